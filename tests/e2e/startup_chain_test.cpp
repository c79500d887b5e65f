// The start-up chain on the real build list: consent gate, loading screen,
// benchmark, transition, menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/quality/performance_score_controller.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "publisher/analytics_service.h"
#include "publisher/brookway_interface.h"
#include "publisher/interface_manager.h"
#include "publisher/loading_menu.h"
#include "scenes/build_list.h"
#include "scenes/consent_scene.h"
#include "scenes/loading_scene.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace startup_chain_test {

constexpr double kFrame = 1.0 / 60.0;

std::string Record(int status, int updateSwitch = 0) {
    return "{\"market_reviwed_status\": " + std::to_string(status) +
           ", \"itunes_update_ctrl_switch\": " + std::to_string(updateSwitch) + "}";
}

// One run of the app: a fresh engine on the given data folder, the real
// build list, and the times at which the chain's steps happened.
class Chain {
public:
    explicit Chain(bool consentStored) {
        Engine::Init();
        PlayerPrefs::Reload();
        SaveStore::Reload();
        if (consentStored) PlayerPrefs::SetInt("HavePrivacty", 3);  // any non-zero value is consent
        // The intro of a new career was seen: the loading screen leaves for the menu.
        PlayerPrefs::SetInt("EnterGuide", 1);
        Scenes::RegisterBuildList();
        SceneManager::activeSceneChanged().Add([this](Scene, Scene next) {
            scenes.push_back(next.name());
            sceneTimes.push_back(Time::time());
        });
    }
    ~Chain() { Engine::Shutdown(); }

    void Start() { SceneManager::LoadScene(0); }

    // Steps one frame and notes what changed.
    void Frame() {
        Engine::Step(kFrame);
        if (LoadingMenu* menu = FindObjectOfType<LoadingMenu>()) {
            // The scene activates at the end of this frame; its start runs in the next.
            if (loadingStart < 0) loadingStart = Time::time() + kFrame;
            if (menu->isGo && goAt < 0) {
                goAt = Time::time();
                barAtGo = menu->bar ? menu->bar->fillAmount() : -1.0f;
                textAtGo = menu->progressText ? menu->progressText->text() : "";
            }
            if (menu->bar) maxBar = std::max(maxBar, menu->bar->fillAmount());
        }
        if (InterfaceManager* manager = InterfaceManager::Instance()) {
            if (!listening) {
                manager->onInterfaceFinish.Add([this](const BrookwayInterface&) { recordAt = Time::time(); });
                listening = true;
            }
        }
    }
    void RunUntil(double seconds) {
        while (Time::time() + 1e-9 < seconds) Frame();
    }
    double SceneTime(const std::string& name) const {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i] == name) return sceneTimes[i];
        return -1.0;
    }
    int SceneCount(const std::string& name) const {
        return static_cast<int>(std::count(scenes.begin(), scenes.end(), name));
    }

    std::vector<std::string> scenes;
    std::vector<double> sceneTimes;
    double loadingStart = -1.0;  // when the loading screen started
    double recordAt = -1.0;
    double goAt = -1.0;
    float barAtGo = -1.0f;
    float maxBar = 0.0f;
    std::string textAtGo;
    bool listening = false;
};

class StartupChain : public ::testing::Test {
protected:
    std::unique_ptr<TestSupport::TempDir> dir = std::make_unique<TestSupport::TempDir>();
};

TEST_F(StartupChain, StoredConsentLoadsTheLoadingSceneInTheFirstStartStep) {
    Chain chain(true);
    chain.Start();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), Scenes::ConsentSceneName);
    chain.Frame();
    EXPECT_EQ(chain.scenes, (std::vector<std::string>{Scenes::ConsentSceneName, Scenes::LoadingSceneName}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(StartupChain, WithoutConsentTheGateWaitsForTheAcceptButton) {
    Chain chain(false);
    chain.Start();
    chain.RunUntil(5.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), Scenes::ConsentSceneName);
    EXPECT_EQ(PlayerPrefs::GetInt("HavePrivacty", 0), 0);
}

// The loading screen leaves 4 s (review status 0) or 3 s (any other status)
// after the record; the benchmark runs only while no score is stored.
TEST_F(StartupChain, LoadingScreenLeavesAfterTheRecordAndBenchmarksOnlyTheFirstStart) {
    struct Case {
        int status;
        bool firstStart;
        double wait;
    };
    const double benchmark = 1.0 + 22 * kFrame;  // two waits of 0.5 s and 22 frames
    for (Case c : {Case{0, true, 4.0}, Case{1, true, 3.0}, Case{2, false, 3.0}, Case{0, false, 4.0}}) {
        SCOPED_TRACE("status " + std::to_string(c.status) + (c.firstStart ? ", first start" : ", later start"));
        dir = std::make_unique<TestSupport::TempDir>();
        Chain chain(true);
        if (!c.firstStart) PerformanceScoreController::SetScore(750.0f);
        chain.Start();
        chain.Frame();
        ASSERT_NE(InterfaceManager::Instance(), nullptr);
        InterfaceManager::Instance()->defaultConfigAndroid = Record(c.status);
        chain.RunUntil(20.0);

        EXPECT_NEAR(chain.recordAt - chain.loadingStart, 0.5, 1.5 * kFrame);
        EXPECT_NEAR(chain.goAt - chain.recordAt, c.wait, 1.5 * kFrame);
        EXPECT_FLOAT_EQ(chain.barAtGo, 1.0f) << "the bar is full from the moment of leaving";
        EXPECT_LE(chain.maxBar, 1.0f);
        EXPECT_EQ(chain.textAtGo, "场景加载中（不消耗流量）");

        double transition = chain.SceneTime("TransitionScene");
        ASSERT_GT(transition, 0.0);
        if (c.firstStart) {
            EXPECT_NEAR(transition - chain.goAt, benchmark, 3 * kFrame);
            EXPECT_GT(PerformanceScoreController::Score(), 1.0f) << "the next start skips the benchmark";
        } else {
            EXPECT_LE(transition - chain.goAt, 2.5 * kFrame) << "no benchmark on a later start";
            EXPECT_FLOAT_EQ(PerformanceScoreController::Score(), 750.0f);
        }
        EXPECT_EQ(chain.scenes.back(), SceneConfig::MenuScene);
        EXPECT_EQ(chain.SceneCount("TransitionScene"), 1);
    }
}

// No announcement until 28 s: the 30 s fallback leaves; the call the late
// record scheduled for 32 s does nothing.
TEST_F(StartupChain, LateRecordLeavesOnceAtTheThirtySecondFallback) {
    Chain chain(true);
    chain.Start();
    chain.Frame();
    InterfaceManager* manager = InterfaceManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->SetEnabled(false);  // it never starts, so it announces nothing by itself
    double start = chain.loadingStart;

    chain.RunUntil(start + 28.0);
    EXPECT_LT(chain.goAt, 0.0);
    BrookwayInterface record;
    record.market_reviwed_status = 0;
    manager->onInterfaceFinish.Invoke(record);
    chain.RunUntil(start + 40.0);

    EXPECT_NEAR(chain.goAt - start, 30.0, 1.5 * kFrame);
    EXPECT_EQ(chain.SceneCount("TransitionScene"), 1);
    EXPECT_EQ(chain.SceneCount(SceneConfig::MenuScene), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneConfig::MenuScene);
}

// The guard itself: with the menu missing from the build list the screen
// stays, and the late record's call at 32 s must not leave a second time
// (the update prompt would be asked for again).
TEST_F(StartupChain, SecondLeaveCallFindsTheScreenGoneOrLeavingAndDoesNothing) {
    Chain chain(true);
    SceneManager::SetBuildList({{Scenes::ConsentSceneName, Scenes::BuildConsentScene},
                                {Scenes::LoadingSceneName, Scenes::BuildLoadingScene}});
    PerformanceScoreController::SetScore(750.0f);
    chain.Start();
    chain.Frame();
    InterfaceManager* manager = InterfaceManager::Instance();
    manager->SetEnabled(false);
    double start = chain.loadingStart;
    chain.RunUntil(start + 28.0);
    manager->onInterfaceFinish.Invoke(BrookwayInterface::FromJson(Record(0, 1)));  // the update prompt on
    chain.RunUntil(start + 31.0);
    EXPECT_EQ(AnalyticsService::EventCount("ShowPopURL"), 1) << "asked for the update prompt when leaving";
    chain.RunUntil(start + 34.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), Scenes::LoadingSceneName);
    EXPECT_EQ(AnalyticsService::EventCount("ShowPopURL"), 1) << "the 32 s call left again";
    EXPECT_TRUE(Debug::HistoryContains("not in the build list"));
}

}  // namespace startup_chain_test
