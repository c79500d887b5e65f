// Scene loading: single and additive, synchronous and asynchronous.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Scenes : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The position in this list is the scene's index: First 0, Second 1, Extra 2. Each
        // function fills its scene when that scene is loaded.
        SceneManager::SetBuildList({
            {"First", [](Scene) {
                 GameObject::Create("stays")->AddComponent<TestSupport::Recorder>();
                 GameObject::Create("goes")->AddComponent<TestSupport::Recorder>();
             }},
            {"Second", [](Scene) { GameObject::Create("second")->AddComponent<TestSupport::Recorder>(); }},
            {"Extra", [](Scene) { GameObject::Create("extra"); }},
        });
        SceneManager::sceneLoaded().Add([this](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
        SceneManager::activeSceneChanged().Add([this](Scene, Scene next) { activated.push_back(next.name()); });
    }
    // Names in the order of the events. The two lists are separate because a scene can be loaded
    // without becoming the active one.
    std::vector<std::string> loaded, activated;
};

TEST_F(Scenes, PersistentObjectSurvivesASingleLoad) {
    SceneManager::LoadScene("First");
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Ref<GameObject> stays = GameObject::Find("stays");
    Ref<GameObject> goes = GameObject::Find("goes");
    Object::DontDestroyOnLoad(stays.get());
    EXPECT_TRUE(stays->isPersistent());
    // Loads by index: 1 is "Second".
    SceneManager::LoadScene(1);
    EXPECT_TRUE(stays);
    EXPECT_FALSE(goes);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(activated, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(GameObject::Find("extra")->scene().name(), "Extra");
    // The scene is still there when this call returns; the frame that follows removes it with its
    // objects.
    SceneManager::UnloadSceneAsync("Extra");
    Frame();
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, LoadAskedDuringAFrameHappensAtTheActivationStep) {
    SceneManager::LoadScene("First");
    class Loader : public Behaviour {
    public:
        void Update() override {
            // Inside a frame the call only places a request. The check below runs straight after
            // it and must still see the old scene; the switch comes later in the same frame.
            if (!done) SceneManager::LoadScene("Second");
            done = true;
            EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
        }
        bool done = false;
    };
    GameObject* loader = GameObject::Create("loader");
    loader->AddComponent<Loader>();
    Object::DontDestroyOnLoad(loader);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, AsyncLoadReportsProgressThenActivates) {
    SceneManager::LoadScene("First");
    // 0.5 s at 60 frames a second is about 30 frames. That explains the lower bound of 20 samples
    // below, and the limit of 60 keeps a stuck load from looping for ever.
    SceneManager::SetSimulatedLoadTime(0.5f);
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    std::vector<float> seen;
    for (int i = 0; i < 60 && !op->isDone; ++i) {
        Frame();
        seen.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_GT(seen.size(), 20u);
    // The middle sample lies about halfway through the load, so progress must really climb there
    // and not jump from 0 to its end value.
    EXPECT_GT(seen[seen.size() / 2], 0.3f);
    EXPECT_LT(seen[seen.size() / 2], 0.9f);
    // Progress may stand still but never goes back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, AsyncLoadWaitsForActivationPermission) {
    SceneManager::LoadScene("First");
    auto op = SceneManager::LoadSceneAsync("Second");
    // Without permission the load stops at 0.9 and isDone stays false, however long it waits. A
    // loop that waits for isDone would never end unless something gives permission.
    op->allowSceneActivation = false;
    Seconds(2.0);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    op->allowSceneActivation = true;
    // The waiting load needs just one more frame to activate.
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, UnknownScenesAreRefused) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Nowhere");
    // The list has indexes 0 to 2, so 7 names no scene. Like the unknown name, it leaves the
    // active scene as it was.
    SceneManager::LoadScene(7);
    // A refused asynchronous load gives a null operation, which a caller must check before using
    // it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_TRUE(Debug::HistoryContains("Nowhere"));
}

}  // namespace
