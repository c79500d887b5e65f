/*
 * Runs coroutines and delayed calls through simulated frames and checks when, and in what order,
 * they resume. The routines of Waiter add a word to its events list as they pass their waits, so
 * each test starts some of them, moves time on with Frame or Seconds and compares the list. A
 * frame lasts 1/60 s, which the expected frame counts rely on. Scaled waits and delayed calls
 * follow the time scale, real-time waits do not, and stopping or destroying the owner must leave
 * the list unchanged.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> events;
    bool flag = false;

    Coroutine WaitScaled(double s) {
        co_await WaitForSeconds(s);
        events.push_back("scaled");
    }
    Coroutine WaitReal(double s) {
        co_await WaitForSecondsRealtime(s);
        events.push_back("real");
    }
    Coroutine Frames() {
        events.push_back("f0");
        co_yield nullptr;
        events.push_back("f1");
        co_await NextFrame();
        events.push_back("f2");
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        events.push_back("eof");
    }
    Coroutine Fixed() {
        co_await WaitForFixedUpdate();
        events.push_back("fixed");
    }
    Coroutine Until() {
        co_await WaitUntil([this] { return flag; });
        events.push_back("until");
    }
    Coroutine Op(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        events.push_back("op");
    }
    // Frames runs up to its first wait inside StartCoroutine, so "f0" is recorded before Outer
    // begins to wait on the handle. "outer" can follow only when Frames has ended.
    Coroutine Outer() {
        CoroutineHandle inner = StartCoroutine(Frames());
        co_await inner;
        events.push_back("outer");
    }
    // The yield puts the throw into a later frame, so it happens while the engine resumes the
    // routine and not inside StartCoroutine.
    Coroutine Throws() {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    }

    void Later() { events.push_back("later"); }
    void Tick() { events.push_back("tick"); }
    void Update() override {
        if (markUpdates) events.push_back("update");
    }
    // Off by default, so that tests comparing the whole events list see no update marks unless
    // they ask for them.
    bool markUpdates = false;
};

class Routines : public TestSupport::EngineTest {
protected:
    Waiter* MakeWaiter(const std::string& name = "w") { return GameObject::Create(name)->AddComponent<Waiter>(); }
};

TEST_F(Routines, ScaledWaitStallsUnderATinyTimeScaleWhileARealWaitResumes) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->WaitScaled(1.0));
    w->StartCoroutine(w->WaitReal(1.0));
    // At this scale a scaled second takes 100000 real ones: the 6.05 s that pass below add only
    // about 0.00006 s to the scaled wait.
    Time::SetTimeScale(1e-5f);
    Seconds(0.95);
    EXPECT_TRUE(w->events.empty());
    Seconds(0.1);
    EXPECT_EQ(w->events, std::vector<std::string>{"real"});
    Seconds(5.0);
    EXPECT_EQ(w->events.size(), 1u);
    // Nearly the whole scaled second is still owed, and the one second that follows pays it off.
    Time::SetTimeScale(1.0f);
    Seconds(1.0);
    EXPECT_EQ(w->events, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Routines, ScaledWaitResumesOnTheFrameItsTimeIsReached) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->WaitScaled(1.0));
    // 59 frames make 59/60 s, just short of the wait; the 60th reaches 1 s, and the routine must
    // resume on it, not one frame later.
    Frame(59);
    EXPECT_TRUE(w->events.empty());
    Frame();
    EXPECT_EQ(w->events.size(), 1u);
}

TEST_F(Routines, FrameWaitsRunAfterUpdate) {
    Waiter* w = MakeWaiter();
    Frame();
    w->markUpdates = true;
    w->StartCoroutine(w->Frames());  // runs at once up to its first wait
    EXPECT_EQ(w->events, std::vector<std::string>{"f0"});
    Frame();
    EXPECT_EQ(w->events, (std::vector<std::string>{"f0", "update", "f1"}));
    Frame();
    EXPECT_EQ(w->events, (std::vector<std::string>{"f0", "update", "f1", "update", "f2"}));
}

TEST_F(Routines, OtherWaits) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->EndOfFrame());
    w->StartCoroutine(w->Fixed());
    w->StartCoroutine(w->Until());
    auto op = std::make_shared<AsyncOperation>();
    w->StartCoroutine(w->Op(op));
    Frame();  // 1/60 s: no fixed step yet
    EXPECT_EQ(w->events, std::vector<std::string>{"eof"});
    // Two frames make about 0.033 s, enough for the first fixed step.
    Frame();
    EXPECT_EQ(w->events, (std::vector<std::string>{"eof", "fixed"}));
    // Both conditions are met between frames, so one frame resumes both routines, in the order
    // they were started.
    w->flag = true;
    op->isDone = true;
    Frame();
    EXPECT_EQ(w->events, (std::vector<std::string>{"eof", "fixed", "until", "op"}));
}

TEST_F(Routines, ARoutineCanAwaitAnother) {
    Waiter* w = MakeWaiter();
    w->StartCoroutine(w->Outer());
    // "f1" and "f2" take a frame each; the third leaves Outer time to resume after Frames has
    // ended.
    Frame(3);
    EXPECT_EQ(w->events, (std::vector<std::string>{"f0", "f1", "f2", "outer"}));
}

TEST_F(Routines, RoutinesStopWithTheirObject) {
    Waiter* a = MakeWaiter("a");
    Waiter* b = MakeWaiter("b");
    Waiter* c = MakeWaiter("c");
    a->StartCoroutine(a->WaitScaled(0.5));
    b->StartCoroutine(b->WaitScaled(0.5));
    c->StartCoroutine(c->WaitScaled(0.5));
    // From here on a is not read, as the frames below complete its destruction.
    Object::Destroy(a->gameObject());
    b->gameObject()->SetActive(false);
    c->SetEnabled(false);  // disabling the component alone keeps its routines
    Seconds(1.0);
    EXPECT_TRUE(b->events.empty());
    EXPECT_EQ(c->events, std::vector<std::string>{"scaled"});
    // Activating the object again does not revive the routine that was stopped when it was
    // switched off.
    b->gameObject()->SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(b->events.empty());
}

TEST_F(Routines, StopCoroutineAndStopAll) {
    Waiter* w = MakeWaiter();
    CoroutineHandle h = w->StartCoroutine(w->WaitScaled(0.2));
    w->StartCoroutine(w->WaitReal(0.2));
    EXPECT_TRUE(h.running());
    w->StopCoroutine(h);
    EXPECT_FALSE(h.running());
    // StopAllCoroutines has two routines to stop: this one and the real-time wait started earlier.
    // Both would have ended well within the second that follows.
    w->StartCoroutine(w->WaitScaled(0.2));
    w->StopAllCoroutines();
    Seconds(1.0);
    EXPECT_TRUE(w->events.empty());
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    Waiter* w = MakeWaiter();
    w->gameObject()->SetActive(false);
    CoroutineHandle h = w->StartCoroutine(w->Frames());
    // Frames records "f0" as soon as it starts, so the empty list shows that its body never ran;
    // the handle returned is false.
    EXPECT_FALSE(h);
    EXPECT_TRUE(w->events.empty());
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    Waiter* w = MakeWaiter();
    CoroutineHandle h = w->StartCoroutine(w->Throws());
    // The exception must not leave Frame: it ends this routine and goes to the log.
    Frame(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(Debug::HistoryContains("routine failed"));
}

TEST_F(Routines, DelayedCallsRunOnScaledTimeAndCanBeCancelled) {
    Waiter* w = MakeWaiter();
    w->Invoke(&Waiter::Later, 1.0f);
    EXPECT_TRUE(w->IsInvoking(&Waiter::Later));
    EXPECT_FALSE(w->IsInvoking(&Waiter::Tick));
    Seconds(0.9);
    EXPECT_TRUE(w->events.empty());
    Seconds(0.2);
    EXPECT_EQ(w->events, std::vector<std::string>{"later"});
    EXPECT_FALSE(w->IsInvoking(&Waiter::Later));

    w->events.clear();
    w->Invoke(&Waiter::Later, 0.5f);
    w->Invoke(&Waiter::Tick, 0.5f);
    // Cancelling by method leaves other pending calls alone. IsInvoking without an argument asks
    // for any pending call and still finds Tick.
    w->CancelInvoke(&Waiter::Later);
    EXPECT_TRUE(w->IsInvoking());
    Seconds(1.0);
    EXPECT_EQ(w->events, std::vector<std::string>{"tick"});
}

TEST_F(Routines, RepeatingCallsAndCancelAll) {
    Waiter* w = MakeWaiter();
    w->InvokeRepeating(&Waiter::Tick, 0.5f, 0.25f);
    // The fourth call would come at 1.25 s, so the count stays clear of rounding at the edge.
    Seconds(1.01);  // 0.5, 0.75, 1.0
    EXPECT_EQ(w->events.size(), 3u);
    w->CancelInvoke();
    Seconds(1.0);
    EXPECT_EQ(w->events.size(), 3u);
}

TEST_F(Routines, DelayedCallsStretchUnderATinyTimeScaleAndDieWithTheObject) {
    Waiter* w = MakeWaiter();
    w->Invoke(&Waiter::Later, 0.5f);
    Time::SetTimeScale(1e-5f);
    Seconds(2.0);
    EXPECT_TRUE(w->events.empty());
    Time::SetTimeScale(1.0f);
    Waiter* doomed = MakeWaiter("doomed");
    doomed->Invoke(&Waiter::Later, 0.1f);
    // The pending call must go with its object: made 0.1 s later, it would push into a destroyed
    // list.
    Object::DestroyImmediate(doomed->gameObject());
    Seconds(1.0);
    EXPECT_EQ(w->events, std::vector<std::string>{"later"});
}

}  // namespace
