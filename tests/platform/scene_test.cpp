/*
 * Checks four parts of the engine: scene loading, events, the random source and the choice of the
 * main camera. The scene tests share a fixture that registers three small scenes and records which
 * were loaded and which became active. The event tests count calls on simple receivers to show
 * when two handlers are equal and when a removal takes effect. Random and Camera are used through
 * static calls, so those tests set the seed or create the cameras they need before they check
 * anything.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Scenes : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the scene list and the handlers are added to an engine
        // that is already prepared.
        EngineTest::SetUp();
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
    std::vector<std::string> loaded, activated;
};

TEST_F(Scenes, PersistentObjectSurvivesASingleLoad) {
    SceneManager::LoadScene("First");
    Ref<GameObject> stays = GameObject::Find("stays");
    Ref<GameObject> goes = GameObject::Find("goes");
    // Moves the object out of reach of the single load below, which destroys "goes" because it was
    // not marked.
    Object::DontDestroyOnLoad(stays.get());
    EXPECT_TRUE(stays->isPersistent());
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
    // An additive load adds a second scene beside the first and does not make it active; the new
    // object belongs to "Extra" all the same.
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(GameObject::Find("extra")->scene().name(), "Extra");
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
            if (!done) SceneManager::LoadScene("Second");
            // Limits the loader to one request. The object is persistent and outlives the switch,
            // so later updates would otherwise ask again.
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
    SceneManager::SetSimulatedLoadTime(0.5f);
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    std::vector<float> seen;
    // Ends as soon as the load is done; the limit of 60 frames is about twice the 30 that the
    // simulated 0.5 s needs.
    for (int i = 0; i < 60 && !op->isDone; ++i) {
        Frame();
        seen.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_GT(seen.size(), 20u);
    EXPECT_GT(seen[seen.size() / 2], 0.3f);
    EXPECT_LT(seen[seen.size() / 2], 0.9f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, AsyncLoadWaitsForActivationPermission) {
    SceneManager::LoadScene("First");
    auto op = SceneManager::LoadSceneAsync("Second");
    op->allowSceneActivation = false;
    Seconds(2.0);
    // 0.9 is where progress waits for permission; the step to done comes only with activation.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, UnknownScenesAreRefused) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_TRUE(Debug::HistoryContains("Nowhere"));
}

// A plain class outside the engine's object system, unlike ObjReceiver below, which is a component
// and can be destroyed by the engine.
class Receiver {
public:
    void Hit() { ++hits; }
    void Other() { ++others; }
    int hits = 0, others = 0;
};

class ObjReceiver : public Behaviour {
public:
    void Hit(int v) { sum += v; }
    int sum = 0;
};

TEST(Events, HandlerIdentityFollowsReceiverAndMethod) {
    Event<> ev;
    Receiver a, b;
    ev.Add(&a, &Receiver::Hit);
    // The same handler may be added twice and then runs twice, so one Invoke brings a.hits to 2.
    ev.Add(&a, &Receiver::Hit);
    ev.Add(&b, &Receiver::Hit);
    ev.Invoke();
    EXPECT_EQ(a.hits, 2);
    // Equality goes by receiver and method, so a handler built on the spot matches the registered
    // ones, and one of the two goes. The next run takes a from 2 to 3 and b from 1 to 2.
    ev.Remove(Bind(&a, &Receiver::Hit));  // made anew, still removes one
    ev.Remove(&a, &Receiver::Other);      // not registered: nothing
    ev.Invoke();
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 2);
    EXPECT_EQ(ev.count(), 2u);
    EXPECT_TRUE(Bind(&a, &Receiver::Hit) == Bind(&a, &Receiver::Hit));
    EXPECT_FALSE(Bind(&a, &Receiver::Hit) == Bind(&b, &Receiver::Hit));
    EXPECT_FALSE(Bind(&a, &Receiver::Hit) == Bind(&a, &Receiver::Other));
}

TEST(Events, LambdasAreEqualOnlyToThemselvesAndChangesApplyNextRun) {
    Event<int> ev;
    int total = 0;
    Handler<int> h = [&](int v) { total += v; };
    // The same text as h but a separate lambda, so removing it below takes nothing away and h
    // still adds 1.
    Handler<int> same = [&](int v) { total += v; };
    ev += h;
    ev -= same;
    ev.Invoke(1);
    EXPECT_EQ(total, 1);
    // Declared before it is assigned, so that the lambda can capture it by reference and pass
    // itself to the removal.
    Handler<int> self;
    self = [&](int v) {
        total += 100;
        ev -= self;
    };
    ev += self;
    ev.Invoke(1);  // self still runs in this run
    // 1 from the first run, then 1 from h and 100 from self. The removal made during that run
    // counts from the next, which adds only 1 and gives 103.
    EXPECT_EQ(total, 102);
    ev.Invoke(1);
    EXPECT_EQ(total, 103);
}

TEST_F(Scenes, HandlersOfDestroyedObjectsAreSkipped) {
    Event<int> ev;
    auto* r = GameObject::Create("r")->AddComponent<ObjReceiver>();
    ev.Add(r, &ObjReceiver::Hit);
    ev.Invoke(2);
    EXPECT_EQ(r->sum, 2);
    // The event still holds the handler while its receiver is gone, so the next Invoke has to
    // notice that and skip it. r dangles from here on, and its sum can no longer be read.
    Object::DestroyImmediate(r->gameObject());
    ev.Invoke(2);  // must not touch the dead receiver
    Frame();
}

TEST(RandomSource, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 5));
    // Setting the same seed again restarts the sequence, so the next 20 draws must equal the first
    // 20.
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<size_t>(i)]);
    // The whole-number range leaves out its upper bound: Range(3, 6) gives 3, 4 or 5, and this
    // flag shows that 5 does come up. The float range may return both of its ends.
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawTop |= v == 5;
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawTop);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace

#include "platform/core/camera.h"
#include "platform/core/screen.h"

namespace {

class Cameras : public TestSupport::EngineTest {};

TEST_F(Cameras, MainIsTheEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("ui camera");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* go = GameObject::Create("main camera");
    // Tagged before the camera is added, so the camera has to pick up a tag that is already there.
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    cam->SetEnabled(false);
    // The ui camera is still enabled, but without the tag it does not step in as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
    Screen::SetResolution(1024, 768);
    // The aspect follows the new screen size, 1024 / 768, about 1.333.
    EXPECT_NEAR(other->GetComponent<Camera>()->aspect(), 1024.0f / 768.0f, 1e-6f);
}

}  // namespace
