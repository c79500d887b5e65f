/*
 * Runs scene changes from request to arrival and checks which scenes load, in what order and with
 * what on the screen. A request normally goes through the LoadingManager to the transition scene,
 * waits for a physics step, loads the target in the background and then activates it. The fixture
 * registers small scenes and records what it sees at each load, and the tests set the simulated
 * load time to decide how long the transition lasts. The last group starts a second change at
 * different moments of the first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/scene_flow/loading_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/scene_flow/transition_controller.h"
#include "platform/ui/ui.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace scene_change_test {

// The real build list plus a start scene holding the changer and the two
// targets; every scene load is recorded with the probe's physics-step count.
class SceneChange : public TestSupport::EngineTest {
protected:
    // The menu and game scenes are registered after the real build list, so that a change to them
    // creates a simple root object the tests can look for.
    void SetUp() override {
        EngineTest::SetUp();
        ::Scenes::RegisterBuildList();
        SceneManager::AddToBuild("Start", [](Scene) {
            GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
            // Placed in the start scene so that a test can see whether leaving the scene removes
            // it.
            GameObject::Create("PaintingSystem");
        });
        SceneManager::AddToBuild(SceneConfig::MenuScene, [](Scene) { GameObject::Create("MenuRoot"); });
        SceneManager::AddToBuild(SceneConfig::GameScene, [](Scene) { GameObject::Create("GameRoot"); });
        GameObject* probe = GameObject::Create("Probe");
        // The counter has to survive scene loads; otherwise the step counts taken at two different
        // loads could not be subtracted.
        Object::DontDestroyOnLoad(probe);
        steps = probe->AddComponent<TestSupport::Recorder>();
        // Adds one entry to all three lists per load, so the same index describes the same load in
        // each of them. Clear them together or the indexes drift apart.
        SceneManager::sceneLoaded().Add([this](Scene s, LoadSceneMode) {
            loaded.push_back(s.name());
            stepsAtLoad.push_back(steps->fixedUpdates);
            paintingAtLoad.push_back(GameObject::Find("PaintingSystem") != nullptr);
        });
    }

    void StartScene() {
        SceneManager::LoadScene("Start");
        Frame();  // the changer's start makes it persistent
    }
    std::string Active() const { return SceneManager::GetActiveScene().name(); }

    Ref<TestSupport::Recorder> steps;
    std::vector<std::string> loaded;
    std::vector<int> stepsAtLoad;
    std::vector<bool> paintingAtLoad;
};

TEST_F(SceneChange, DelayZeroPassesThroughTheTransitionSceneAndOnePhysicsStep) {
    SceneManager::SetSimulatedLoadTime(0.0f);  // the target is ready as soon as it is asked for
    StartScene();
    // Drops the record of the start scene, making index 0 the transition scene and index 1 the
    // target.
    loaded.clear();
    stepsAtLoad.clear();
    paintingAtLoad.clear();

    SceneConfig::EnterMenuScene();
    EXPECT_EQ(GameObject::Find("PaintingSystem"), nullptr) << "removed at once, not at the end of the frame";
    // With a load time of zero, four frames are enough for the transition scene, the physics step
    // and the target.
    Frame(4);

    ASSERT_EQ(loaded, (std::vector<std::string>{"TransitionScene", "BSMenuScene"}));
    EXPECT_EQ(stepsAtLoad[1] - stepsAtLoad[0], 1) << "one physics step between the screen and the target";
    EXPECT_EQ(paintingAtLoad[0], false);
    EXPECT_EQ(Active(), "BSMenuScene");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // The transition screen must not leave its instance behind once the target has replaced it.
    EXPECT_EQ(TransitionController::Instance(), nullptr);
    ASSERT_NE(LoadingManager::Instance(), nullptr);
    // The changer came from the start scene, yet it must live on to serve the next change.
    EXPECT_TRUE(LoadingManager::Instance()->gameObject()->isPersistent());
}

TEST_F(SceneChange, TheTransitionScreenFollowsTheLoadOnScaledTime) {
    SceneManager::SetSimulatedLoadTime(2.0f);
    StartScene();
    SceneConfig::EnterGameScene();
    Frame(3);
    ASSERT_EQ(Active(), "TransitionScene");
    TransitionController* screen = TransitionController::Instance();
    ASSERT_NE(screen, nullptr);
    Seconds(1.0);
    EXPECT_GT(screen->targetPer, 0.3f);
    EXPECT_LT(screen->targetPer, 0.6f);
    EXPECT_GT(screen->currentPer, 0.0f);
    EXPECT_LT(screen->currentPer, screen->targetPer) << "eases toward the load, never ahead";

    // Near-zero time scale: the load goes on, the shown progress stands.
    Time::SetTimeScale(1e-5f);
    float shown = screen->currentPer;
    Seconds(0.5);
    // At this scale 0.5 s of real time moves the shown value by about 0.0025 % of the remaining
    // distance, far below the tolerance.
    EXPECT_NEAR(screen->currentPer, shown, 1e-3f);
    EXPECT_GT(screen->targetPer, 0.6f);
    Seconds(1.0);
    EXPECT_EQ(Active(), "BSGameScene");
}

TEST_F(SceneChange, ShownProgressEasesByFrameTimeTimesFiveAndPrintsOneDecimal) {
    // Loads the transition scene directly, without a changer, so the test can set the target
    // progress by hand. The screen is expected to exist at once, before a frame has run.
    SceneManager::LoadScene("TransitionScene");
    TransitionController* screen = TransitionController::Instance();
    ASSERT_NE(screen, nullptr);
    screen->targetPer = 0.9f;
    Frame();  // 1/60 s x 5 = 1/12 of the way: a shown progress of 0.075
    EXPECT_NEAR(screen->currentPer, 0.075f, 1e-5f);
    EXPECT_EQ(screen->progressText->text(), "加载中 7.5%（不消耗流量）");
    EXPECT_NEAR(screen->bar->fillAmount(), 0.075f, 1e-5f);
    // The truck's position is the progress as a share of the canvas width: on a canvas 1000 units
    // wide it would stand at 75.
    EXPECT_NEAR(screen->truckRect->anchoredPosition().x, screen->canvasRect->rect().width * 0.075f, 0.01f);
    // With a width of zero the truck check above would compare 0 with 0 and prove nothing.
    EXPECT_GT(screen->canvasRect->rect().width, 0.0f);
}

TEST_F(SceneChange, WithoutAChangerTheTargetLoadsDirectly) {
    // This scene has no LoadingManager, and the record below shows that no transition scene comes
    // in between.
    SceneManager::AddToBuild("Bare", [](Scene) { GameObject::Create("PaintingSystem"); });
    SceneManager::LoadScene("Bare");
    Frame();
    SceneConfig::EnterMenuScene();
    Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Bare", "BSMenuScene"}));
    EXPECT_EQ(Active(), "BSMenuScene");
}

TEST_F(SceneChange, AnUnknownSceneIsRefusedBeforeTheTransitionScreen) {
    StartScene();
    LoadingManager::Instance()->ChangeScene("NoSuchScene", 0.0f);
    // Ample time for a change with no delay to reach the transition screen, had it been accepted.
    Frame(10);
    EXPECT_EQ(Active(), "Start");
    EXPECT_TRUE(Debug::HistoryContains("NoSuchScene"));
}

// A second change asked for while the first runs: the game always ends on
// the target of the change whose transition screen came last, never on the
// transition screen.
struct Overlap {
    const char* name;
    // Both delays are in seconds and run from their own request, not from the start of the test.
    float firstDelay;
    int framesBeforeSecond;  // after the first change was asked for
    float secondDelay;
    const char* expected;
};

// Makes GoogleTest print the case name instead of the raw bytes of the struct. It is found through
// the type's namespace, so it must stay in the same one.
void PrintTo(const Overlap& c, std::ostream* os) { *os << c.name; }

class SceneChangeOverlap : public SceneChange, public ::testing::WithParamInterface<Overlap> {};

TEST_P(SceneChangeOverlap, EndsOnATargetNotOnTheTransitionScene) {
    const Overlap& c = GetParam();
    // Half a second is 30 frames at 60 per second: the case with 12 frames lands in the middle of
    // the first load, and the one with 31 close to its end.
    SceneManager::SetSimulatedLoadTime(0.5f);
    StartScene();
    LoadingManager* changer = LoadingManager::Instance();
    changer->ChangeScene(SceneConfig::MenuScene, c.firstDelay);
    Frame(c.framesBeforeSecond);
    changer->ChangeScene(SceneConfig::GameScene, c.secondDelay);
    // The slowest case waits 1.5 s and then loads for 0.5 s, about 2 s in all, so every case has
    // settled by now.
    Seconds(4.0);
    EXPECT_EQ(Active(), c.expected);
    // The overlapping changes must not leave a second scene loaded beside the target.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// In the last two cases one change is complete before the other begins: a second change delayed by
// 1 s starts after the menu arrived at about 0.5 s, and a first change delayed by 1.5 s starts
// after the game scene did, so the menu wins.
INSTANTIATE_TEST_SUITE_P(
    Timings, SceneChangeOverlap,
    ::testing::Values(Overlap{"SameFrame", 0.0f, 0, 0.0f, "BSGameScene"},
                      Overlap{"WhileFirstWaitsForPhysics", 0.0f, 1, 0.0f, "BSGameScene"},
                      Overlap{"WhileFirstTargetLoads", 0.0f, 12, 0.0f, "BSGameScene"},
                      Overlap{"JustBeforeFirstTargetActivates", 0.0f, 31, 0.0f, "BSGameScene"},
                      Overlap{"SecondDelayedPastFirstTarget", 0.0f, 0, 1.0f, "BSGameScene"},
                      Overlap{"FirstDelayedPastSecond", 1.5f, 0, 0.0f, "BSMenuScene"}),
    [](const ::testing::TestParamInfo<Overlap>& info) { return std::string(info.param.name); });

}  // namespace scene_change_test
