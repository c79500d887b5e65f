/*
 * Drives tweens one frame at a time and compares the values they write, and the callbacks they
 * run, with figures worked out by hand. Frame and Seconds move the clock, and the figures rest on
 * 60 frames to a second, so a tween of 0.5 s ends on its 30th frame. A tween reads and writes
 * through the getter and setter it was given or through a shortcut's target; callbacks add to
 * counters or logs that show how often and in what order they ran. End values are often compared
 * exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

using TweenTest = TestSupport::EngineTest;

// ---------------------------------------------------------------------------
// Eases
// ---------------------------------------------------------------------------

struct EaseCase {
    Ease ease;
    float t;
    float expected;
    // Matters to the back curves: out-back at 0.5 is 1 + 0.25 * (1.70158 - 2.70158 * 0.5), about
    // 1.0877, and with overshoot 0 it drops to 1 - 0.125 = 0.875.
    float overshoot = Ease::kDefaultOvershoot;
};

TEST(TweenEase, PennerValues) {
    // Worked from the formulas, such as in-out-quad at 0.25: 2 * 0.25 * 0.25 = 0.125, and in-expo
    // at 0.5: 2 to the power -5 = 0.03125.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},  // the library default is out-quad
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 0.875f, 0.0f},  // no overshoot: out-cubic
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Ease::Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
            << Ease::Name(c.ease) << " at " << c.t;

    // Every curve starts and ends exactly; out-back peaks about 10% over.
    for (int id = Ease::Unset; id <= Ease::InOutBounce; ++id) {
        // The loop counts through the ids, so it relies on their values running without a gap from
        // Unset to InOutBounce.
        Ease e(static_cast<Ease::Id>(id));
        // Exact equality matters at the ends: the bare in-expo formula gives 2 to the power -10 at
        // 0, so a tween would start with a small jump.
        EXPECT_EQ(Ease::Evaluate(e, 0.0f), 0.0f) << Ease::Name(e);
        EXPECT_EQ(Ease::Evaluate(e, 1.0f), 1.0f) << Ease::Name(e);
    }
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Ease::Evaluate(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
}

// ---------------------------------------------------------------------------
// Timing
// ---------------------------------------------------------------------------

TEST_F(TweenTest, MoveReachesItsExactEndOnTheFrameItsDurationElapses) {
    Transform* t = GameObject::Create("mover")->transform();
    int completed = 0;
    Tweener move = DOMove(t, Vector3(1.3f, -2.7f, 0.1f), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frame(30);
    EXPECT_NEAR(t->position().x, 0.65f, 1e-4f);
    Frame(29);
    EXPECT_NE(t->position().x, 1.3f);
    EXPECT_TRUE(move.IsPlaying());
    Frame(1);
    // No tolerance here: the last frame has to write the end itself, not a sum or product that
    // rounds close to it.
    EXPECT_EQ(t->position().x, 1.3f);
    EXPECT_EQ(t->position().y, -2.7f);
    EXPECT_EQ(t->position().z, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());  // auto-killed
    Frame(5);
    EXPECT_EQ(completed, 1);
}

class TweenStarter : public Behaviour {
public:
    float value = 0.0f;
    Tweener tween;
    void Update() override {
        // An empty handle tests false, so a later Update does not start a second tween over the
        // first.
        if (!tween) tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f);
    }
};

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNextAndKeepsItsFullDuration) {
    auto* starter = GameObject::Create("starter")->AddComponent<TweenStarter>();
    Frame();  // Update creates the tween; the tween update of this frame skips it
    ASSERT_TRUE(starter->tween.IsActive());
    EXPECT_EQ(starter->value, 0.0f);
    // The 0.5 s run for 30 frames counted from the frame after creation. At 29 of them the default
    // out-quad is still just short, at 1 - (1/30)^2.
    Frame(29);
    EXPECT_LT(starter->value, 1.0f);
    Frame();
    EXPECT_EQ(starter->value, 1.0f);
}

TEST_F(TweenTest, UnscaledTweenRunsAtFullSpeedWhileAScaledOneStalls) {
    float scaled = 0.0f, unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Small but not zero: after 60 frames the scaled tween stands near 1e-5, which proves that it
    // moves, though hardly.
    Time::SetTimeScale(1e-5f);
    Frame(60);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_LT(scaled, 1e-4f);
    EXPECT_GT(scaled, 0.0f);
}

struct LoopCase {
    LoopType type;
    float at125;  // value after 1.25 s of two 1 s loops from 0 to 1
    float atEnd;
};

TEST_F(TweenTest, LoopTypes) {
    // A quarter into the second loop, Restart is at 0.25, Yoyo comes back from 1 to 0.75 and
    // Incremental goes on from 1 to 1.25. After it they stand at 1, 0 and 2.
    const LoopCase cases[] = {
        {LoopType::Restart, 0.25f, 1.0f},
        {LoopType::Yoyo, 0.75f, 0.0f},
        {LoopType::Incremental, 1.25f, 2.0f},
    };
    for (const auto& c : cases) {
        Engine::Init();
        float v = 0.0f;
        int steps = 0, completes = 0;
        Tweener tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(2, c.type)
                         .OnStepComplete([&] { ++steps; })
                         .OnComplete([&] { ++completes; });
        Seconds(1.0);
        // The end of a loop is a step; completion waits for the last loop.
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(completes, 0);
        Seconds(0.25);
        EXPECT_NEAR(v, c.at125, 1e-4f) << static_cast<int>(c.type);
        Seconds(0.75);
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingUntilKilled) {
    Transform* t = GameObject::Create("pulse")->transform();
    Tweener pulse = DOScale(t, 1.2f, 0.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    float lo = 10.0f, hi = 0.0f;
    // One swing takes 0.2 s, or 12 frames, so 120 frames hold ten swings and touch both ends. lo
    // and hi start outside the range, so the first frame replaces them.
    for (int i = 0; i < 120; ++i) {
        Frame();
        lo = std::min(lo, t->localScale().x);
        hi = std::max(hi, t->localScale().x);
    }
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_NEAR(lo, 1.0f, 1e-3f);
    EXPECT_NEAR(hi, 1.2f, 1e-3f);
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

// ---------------------------------------------------------------------------
// Delayed calls, ids and targets
// ---------------------------------------------------------------------------

class DelayedCaller : public Behaviour {
public:
    int calls = 0;
    long firedAt = -1;
    bool scheduled = false;
    void Update() override {
        // The flag lets one Update schedule the call; without it each frame would add another.
        if (scheduled) return;
        scheduled = true;
        // Made inside Update, so the tween update of the same frame must leave it alone, even
        // though its delay is already over.
        Tweens::DelayedCall(-1.0f, [this] {
            ++calls;
            firedAt = Time::frameCount();
        });
    }
};

TEST_F(TweenTest, DelayedCallWithNegativeDelayRunsOnTheNextUpdate) {
    int outside = 0;
    Tweens::DelayedCall(-0.5f, [&] { ++outside; });
    EXPECT_EQ(outside, 0);  // never inside the call that made it
    Frame();
    EXPECT_EQ(outside, 1);

    auto* caller = GameObject::Create("caller")->AddComponent<DelayedCaller>();
    Frame();
    const long made = Time::frameCount();
    EXPECT_EQ(caller->calls, 0);
    Frame();
    EXPECT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->firedAt, made + 1);
    Frame(3);
    EXPECT_EQ(caller->calls, 1);
    EXPECT_EQ(outside, 1);

    int timed = 0;
    Tweens::DelayedCall(0.5f, [&] { ++timed; });
    Frame(29);
    EXPECT_EQ(timed, 0);
    Frame();
    EXPECT_EQ(timed, 1);
}

TEST_F(TweenTest, KillByTargetAndById) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    std::vector<std::string> log;
    // A plain kill runs OnKill but not OnComplete, so the log ends up with one entry.
    DOLocalMoveX(a, 5.0f, 1.0f).OnKill([&] { log.push_back("a-move killed"); }).OnComplete([&] { log.push_back("a-move done"); });
    DOScale(a, 2.0f, 1.0f);
    DOScale(b, 3.0f, 1.0f);
    int fired = 0;
    // All three calls are still pending when the kills run, 3 frames or 0.05 s later.
    Tweens::DelayedCall(0.2f, [&] { ++fired; }).SetId(7);
    Tweens::DelayedCall(0.2f, [&] { ++fired; }).SetId("route-gate");
    Tweens::DelayedCall(0.2f, [&] { ++fired; }).SetId(8);
    Frame(3);

    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(log, std::vector<std::string>{"a-move killed"});
    const float aX = a->localPosition().x;
    EXPECT_GT(aX, 0.0f);

    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("route-gate"), 1);
    EXPECT_EQ(Tweens::Kill(7), 0);
    EXPECT_EQ(Tweens::Kill(b, true), 1);  // completing first applies the end
    EXPECT_EQ(b->localScale(), Vector3(3.0f, 3.0f, 3.0f));

    // Longer than what any of the tweens had left, so a survivor would show itself in the
    // position, the count or the total.
    Seconds(1.0);
    EXPECT_EQ(a->localPosition().x, aX);  // stays where the kill left it
    EXPECT_EQ(fired, 1);                   // only id 8 ran
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweens) {
    GameObject* go = GameObject::Create("doomed");
    bool killed = false, called = false;
    Tweener move = DOMove(go->transform(), Vector3(10, 0, 0), 1.0f).OnKill([&] { killed = true; });
    // Tied to the object through SetTarget, the call dies with it. The 60 frames below pass its
    // 0.5 s, so called would be true otherwise.
    Tweens::DelayedCall(0.5f, [&] { called = true; }).SetTarget(go);
    Frame(5);
    Object::Destroy(go);
    Frame(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, InitKillsEveryTweenOfTheLastRun) {
    float v = 0.0f;
    bool killed = false;
    Tweener tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnKill([&] { killed = true; });
    Frame();
    // Init drops the tween without running OnKill, unlike Kill on a target, whose callback does
    // run.
    Engine::Init();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(killed);  // silently
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

class TweenHolder : public Behaviour {
public:
    TweenHandle tween;
};

TEST_F(TweenTest, CopiedObjectDoesNotShareTheOriginalsTween) {
    GameObject* go = GameObject::Create("holder");
    auto* holder = go->AddComponent<TweenHolder>();
    holder->tween = DOScale(go->transform(), 2.0f, 1.0f);
    GameObject* copy = Object::Instantiate(go);
    auto* copied = copy->GetComponent<TweenHolder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->tween);
    // Kill on an empty handle does nothing; were the handle shared, it would stop the original's
    // tween.
    copied->tween.Kill();
    EXPECT_TRUE(holder->tween.IsActive());
}

// ---------------------------------------------------------------------------
// Rotations, shakes, text
// ---------------------------------------------------------------------------

TEST_F(TweenTest, RotateModes) {
    Transform* fast = GameObject::Create("fast")->transform();
    fast->SetEulerAngles(Vector3(0, 350, 0));
    // Takes the short way: from 350 to 10 is +20, so half-way is 360, the same as 0. DeltaAngle
    // makes 359.99 and 0.01 both count as near 0.
    DORotate(fast, Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Transform* spin = GameObject::Create("spin")->transform();
    // Start and end are the same orientation here; FastBeyond360 keeps the full turn, so half-way
    // is 180.
    DORotate(spin, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform* added = GameObject::Create("added")->transform();
    added->SetLocalEulerAngles(Vector3(0, 90, 0));
    // LocalAxisAdd turns about the object's own axes, hence the start rotation stands on the left
    // of the product checked at the end.
    DOLocalRotate(added, Vector3(30, 0, 0), 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(Mathf::DeltaAngle(fast->eulerAngles().y, 0.0f), 0.0f, 0.01f);  // through 0, not 180
    EXPECT_NEAR(spin->eulerAngles().z, 180.0f, 0.01f);
    Seconds(0.5);
    EXPECT_EQ(fast->rotation(), Quaternion::Euler(0, 10, 0));
    EXPECT_NEAR(Mathf::DeltaAngle(spin->eulerAngles().z, 0.0f), 0.0f, 0.01f);
    EXPECT_EQ(added->localRotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, 0, 0));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    Transform* t = GameObject::Create("shaken")->transform();
    t->SetLocalPosition(Vector3(1, 2, 3));
    DOShakePosition(t, 0.5f, Vector3(0.5f, 0.5f, 0.0f));
    bool moved = false;
    for (int i = 0; i < 29; ++i) {
        Frame();
        Vector3 d = t->localPosition() - Vector3(1, 2, 3);
        // Latched, so that a shake which never moves fails the test; the bounds alone would let it
        // pass.
        moved = moved || d.magnitude() > 0.05f;
        EXPECT_LE(std::abs(d.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(d.y), 0.5f + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);
    }
    EXPECT_TRUE(moved);
    Frame();
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(t->localPosition().y, 2.0f);
    EXPECT_EQ(t->localPosition().z, 3.0f);
}

TEST_F(TweenTest, TypewriterCountsCharactersNotBytes) {
    Text* text = GameObject::Create("label")->AddComponent<Text>();
    // Four characters in 1 s make one every 0.25 s, though each takes three bytes in UTF-8.
    DOText(text, "你好世界", 1.0f).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_EQ(text->text(), "你");
    Seconds(0.25);
    EXPECT_EQ(text->text(), "你好");
    Seconds(0.5);
    EXPECT_EQ(text->text(), "你好世界");

    // A tag counts as one character and never shows in part.
    const std::string rich = "<color=#ff0000>红</color>色";
    // The texts that may show: four steps, tag, 红, closing tag, 色, plus the empty start.
    const std::vector<std::string> prefixes = {"", "<color=#ff0000>", "<color=#ff0000>红",
                                               "<color=#ff0000>红</color>", rich};
    text->SetText("");
    DOText(text, rich, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), text->text()), prefixes.end()) << text->text();
    }
    EXPECT_EQ(text->text(), rich);
}

// ---------------------------------------------------------------------------
// Sequences
// ---------------------------------------------------------------------------

TEST_F(TweenTest, SequencePlaysItsTimelineInOrder) {
    Transform* t = GameObject::Create("door")->transform();
    std::vector<std::string> log;
    // Timeline: move and scale from 0 to 1 s, a pause to 1.5 s where open runs, the second move to
    // 2.5 s. InsertCallback takes a time from the start, so early runs at 0.25 s although it is
    // added after the others.
    TweenSequence seq = Tweens::Sequence()
                            .Append(DOLocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
                            .Join(DOScale(t, 2.0f, 1.0f).SetEase(Ease::Linear))
                            .AppendInterval(0.5f)
                            .AppendCallback([&] { log.push_back("open"); })
                            .Append(DOLocalMoveX(t, 3.0f, 1.0f).SetEase(Ease::Linear))
                            .InsertCallback(0.25f, [&] { log.push_back("early"); })
                            .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // the nested tweens left the update list

    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    Seconds(1.0);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);  // the second move is just starting
    EXPECT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "open"}));
    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);  // the second move starts where the first ended
    Seconds(0.5);
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "open", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceRewindsSmoothlyBackToItsStart) {
    Transform* t = GameObject::Create("door")->transform();
    // Auto-kill is off because a sequence killed at its end could not be rewound or restarted.
    TweenSequence seq = Tweens::Sequence()
                            .Append(DOLocalMove(t, Vector3(0, 0, 1), 0.5f).SetEase(Ease::Linear))
                            .Join(DOLocalRotate(t, Vector3(0, 90, 0), 0.5f))
                            .Append(DOLocalMoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
                            .SetAutoKill(false);
    Seconds(1.0);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_EQ(t->localPosition(), Vector3(2, 0, 1));

    seq.SmoothRewind();
    EXPECT_TRUE(seq.IsPlaying());
    // Half a second back undoes the second move alone: x returns to 0 while z stays at 1.
    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);  // back along the same path
    EXPECT_NEAR(t->localPosition().z, 1.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(t->localPosition(), Vector3::zero);
    EXPECT_EQ(t->localRotation(), Quaternion::identity);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_TRUE(seq.IsActive());

    seq.Restart();
    Seconds(1.0);
    EXPECT_EQ(t->localPosition(), Vector3(2, 0, 1));
}

TEST_F(TweenTest, LoopingSequenceReplaysItsTweensAndCallbacks) {
    float v = 0.0f;
    int calls = 0;
    Tweens::Sequence()
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3);
    // One loop lasts 0.5 s, so 0.75 s is half-way through the second and the callback has run at 0
    // and 0.5 s.
    Seconds(0.75);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(v, 0.5f, 1e-4f);  // the second loop starts over from 0
    // The third loop ends at 1.5 s; the callback at its start does not run a fourth time there.
    Seconds(0.75);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(v, 1.0f);
}

}  // namespace
