// The order of one frame, and the per-frame hook lists.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/core/camera.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

using Log = std::vector<std::string>;
// One log shared by hooks, coroutines, systems and the scene callback, so that their relative
// order shows in a single list.
Log& Events() {
    static Log log;
    return log;
}

class Probe : public Behaviour {
public:
    void Start() override { Events().push_back("Start"); }
    void FixedUpdate() override { Events().push_back("FixedUpdate"); }
    void Update() override {
        Events().push_back("Update");
        // Only asks for the load: the scene arrives after LateUpdate of the same frame, as the
        // expected list shows.
        SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    }
    void LateUpdate() override {
        Events().push_back("LateUpdate");
        // Destroyed in the middle of the frame, the object still reaches the end-of-frame routine
        // before OnDisable and OnDestroy run.
        Destroy(gameObject());
    }
    void OnDisable() override { Events().push_back("OnDisable"); }
    void OnDestroy() override { Events().push_back("OnDestroy"); }
    void Called() { Events().push_back("delayed call"); }

    Coroutine AfterFixedStep() {
        co_await WaitForFixedUpdate();
        Events().push_back("routine: fixed step");
    }
    Coroutine NextFrameRoutine() {
        co_yield nullptr;
        Events().push_back("routine: next frame");
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Events().push_back("routine: end of frame");
    }
};

class FrameOrder : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
    }
    // The systems call back into this file's log, so they are unregistered by id before the base
    // fixture shuts down.
    void TearDown() override {
        for (int id : systems_) Engine::RemoveSystem(id);
        EngineTest::TearDown();
    }
    void Record(EnginePhase phase, std::string what) {
        // The text is captured by value because the callback runs long after this call has
        // returned.
        systems_.push_back(Engine::AddSystem(phase, [what] { Events().push_back(what); }));
    }
    std::vector<int> systems_;
};

TEST_F(FrameOrder, OneFrameWithAPhysicsStepRunsEveryPhaseInItsPlace) {
    // Registers a recorder in each phase, so a phase that moves, or a new one, changes the log and
    // fails the comparison.
    for (int p = 0; p < kEnginePhaseCount; ++p) {
        auto phase = static_cast<EnginePhase>(p);
        Record(phase, phase == EnginePhase::FixedStep ? "physics" : EnginePhaseName(phase));
    }
    SceneManager::AddToBuild("Next", [](Scene) {});
    SceneManager::sceneLoaded().Add([](Scene s, LoadSceneMode) { Events().push_back("scene loaded: " + s.name()); });

    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    probe->StartCoroutine(probe->AfterFixedStep());
    probe->StartCoroutine(probe->NextFrameRoutine());
    probe->StartCoroutine(probe->EndOfFrame());
    probe->Invoke(&Probe::Called, 0.0f);

    // The routines and the delayed call were set up before this step, so it is already the "next
    // frame" for the yielding routine, and the zero delay runs out within it.
    Engine::Step(0.02);  // exactly one fixed step

    const Log expected = {
        "Input",
        "Start",
        "FixedUpdate",
        "physics",
        "routine: fixed step",
        "Update",
        "routine: next frame",
        "delayed call",
        "AfterUpdate",
        "MainThreadCalls",
        "WebAnswers",
        "Tweens",
        "Audio",
        "LateUpdate",
        "scene loaded: Next",
        "UILayout",
        "Render",
        "routine: end of frame",
        "OnDisable",
        "OnDestroy",
        "FrameEnd",
    };
    std::cout << "one frame:\n";
    for (const std::string& e : Events()) std::cout << "  " << e << '\n';
    EXPECT_EQ(Events(), expected);
}

class FixedRecorder : public Behaviour {
public:
    void Start() override { Events().push_back(name() + ": Start"); }
    void FixedUpdate() override { Events().push_back(name() + ": FixedUpdate"); }
};

// Creates its object once, from Update, which comes after that frame's fixed steps.
class SpawnsInUpdate : public Behaviour {
public:
    void Update() override {
        if (!spawned) GameObject::Create("spawned")->AddComponent<FixedRecorder>();
        spawned = true;
    }
    bool spawned = false;
};

// The first step spawns the object too late for its fixed update and logs nothing. In the second,
// Start has to come before FixedUpdate although fixed steps run ahead of Update.
TEST_F(FrameOrder, StartPrecedesTheFirstFixedUpdateOfAComponentAddedLate) {
    GameObject::Create("spawner")->AddComponent<SpawnsInUpdate>();
    Engine::Step(0.02);
    EXPECT_EQ(Events(), Log{});
    Engine::Step(0.02);
    EXPECT_EQ(Events(), (Log{"spawned: Start", "spawned: FixedUpdate"}));
}

// Hook lists: visited for the hooks a type overrides, through its bases
// too, in creation order however often they are disabled and enabled.
class Ticks : public Behaviour {
public:
    void Update() override { Events().push_back(name()); }
};
// Overrides nothing itself; it must still be updated through the override in its base.
class InheritsTicks : public Ticks {};
class NoHooks : public Behaviour {};

class EnablesOther : public Behaviour {
public:
    // Has to be set before the first Update, which uses it unchecked.
    Ticks* other = nullptr;
    void Update() override {
        Events().push_back(name());
        other->SetEnabled(true);
    }
};

// Disabling a component and deactivating its object both take it out of the walk, and coming back
// restores its place by creation. A type with no hooks never shows up.
TEST_F(FrameOrder, UpdatesRunInCreationOrderAcrossDisablingAndInheritedOverrides) {
    auto* a = GameObject::Create("a")->AddComponent<Ticks>();
    auto* b = GameObject::Create("b")->AddComponent<InheritsTicks>();
    GameObject::Create("none")->AddComponent<NoHooks>();
    auto* c = GameObject::Create("c")->AddComponent<Ticks>();
    Engine::Step(1.0 / 60);
    EXPECT_EQ(Events(), (Log{"a", "b", "c"}));

    Events().clear();
    b->SetEnabled(false);
    a->gameObject()->SetActive(false);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(Events(), (Log{"c"}));

    Events().clear();
    a->gameObject()->SetActive(true);
    b->SetEnabled(true);
    Object::DestroyImmediate(c);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(Events(), (Log{"a", "b"}));
}

// "later" was created first, so the walk has already passed its place when "first" enables it
// again. It misses that frame and is back ahead of "first" in the next.
TEST_F(FrameOrder, ABehaviourEnabledDuringUpdateJoinsFromTheNextFrame) {
    auto* later = GameObject::Create("later")->AddComponent<Ticks>();
    auto* first = GameObject::Create("first")->AddComponent<EnablesOther>();
    first->other = later;
    Engine::Step(1.0 / 60);  // both start; "later" updates before "first"
    later->SetEnabled(false);
    Events().clear();
    Engine::Step(1.0 / 60);  // re-enabled by "first" during the walk
    EXPECT_EQ(Events(), (Log{"first"}));
    Events().clear();
    Engine::Step(1.0 / 60);
    EXPECT_EQ(Events(), (Log{"later", "first"}));
}

}  // namespace

namespace {

// Gives the engine regular work of several kinds: fixed, normal and late updates, a moving
// transform, a timed routine and a repeating call.
class Busy : public Behaviour {
public:
    void FixedUpdate() override { ++fixed; }
    void Update() override { transform()->Translate(Vector3(0.0f, 0.0f, 0.1f)); }
    void LateUpdate() override { last = transform()->position(); }
    // Never finishes: each round waits a quarter of a second, counts, and gives up one more frame,
    // so both kinds of waiting are used over and over.
    Coroutine Pulse() {
        for (;;) {
            co_await WaitForSeconds(0.25);
            ++pulses;
            co_yield nullptr;
        }
    }
    void Beat() { ++beats; }
    int fixed = 0, pulses = 0, beats = 0;
    Vector3 last;
};

// Once warm, a frame must not touch the heap, so any container that grows or any temporary string
// made inside Step fails this test.
TEST_F(FrameOrder, ASteadyFrameAllocatesNothing) {
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i) {
        GameObject* root = GameObject::Create("busy");
        GameObject::Create("child", root->transform());
        busy.push_back(root->AddComponent<Busy>());
    }
    for (Busy* b : busy) {
        b->StartCoroutine(b->Pulse());
        b->InvokeRepeating(&Busy::Beat, 0.1f, 0.1f);
    }
    Camera* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->gameObject()->SetTag("MainCamera");
    // 30 steps make half a second, enough for the first pulse at 0.25 s and the first beats at 0.1
    // s, so what they allocate on first use falls outside the measurement.
    for (int i = 0; i < 30; ++i) Engine::Step(1.0 / 60.0);  // everything started and warm

    TestSupport::AllocationCounter::Start();
    // The volatile pointer keeps the compiler from dropping the new and delete pair, which would
    // leave the counter nothing to count.
    int* volatile probe = new int(0);  // the counter counts
    delete probe;
    if (TestSupport::AllocationCounter::Available()) {
        ASSERT_EQ(TestSupport::AllocationCounter::Stop(), 1);
    }

    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 60; ++i) {
        Engine::Step(1.0 / 60.0);
        (void)Camera::main();
        (void)GameObject::FindWithTag("MainCamera");
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0);
    // Guards against passing because nothing ran: the 90 steps make 1.5 s, or about 15 beats.
    EXPECT_GT(busy[0]->fixed, 0);
    EXPECT_GT(busy[0]->pulses, 0);
    EXPECT_GT(busy[0]->beats, 10);
}

}  // namespace
