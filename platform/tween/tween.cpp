/*
 * Animates values over time, runs delayed calls and offers bulk operations on live tweens. A frame
 * flows from TweenManager::Update through Advance, which spends the delay, to GotoFull, which
 * turns an absolute time into a loop and a position, and on to RenderCycle, which eases the
 * progress and hands it to Render. Handles wrap a shared tween and forward to its Do methods,
 * while the Tweens functions pick tweens from a copy of the manager's list. User callbacks may
 * kill or restart the tween that is calling them, so code that runs them checks active and
 * generation before it goes on. A killed tween only turns inactive at first and leaves the list at
 * the end of an update.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/tween/tween_internal.h"

namespace Platform {

namespace {

// The most loop ends applied one by one in a single step; beyond that a
// step skips straight to the new loop (a tiny loop on a huge frame).
constexpr int kMaxLoopsPerStep = 64;

// NaN needs its own test because a comparison with it is false, so the check for negative numbers
// alone would let it through.
double SafeSeconds(float seconds, const char* what) {
    if (std::isnan(seconds) || seconds < 0.0f) {
        Debug::LogWarning(std::string("tween ") + what + " " + std::to_string(seconds) + " is not a valid time; using 0");
        return 0.0;
    }
    return seconds;
}

// inc is the number of whole loops to add on top of the eased progress. From 0 to 10 with inc 2
// and eased 0.5 the result is 0 + 10 * 2.5 = 25.
template <class T>
struct ValueOps {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Interp(const T& start, const T& end, int inc, double eased) {
        return start + (end - start) * static_cast<float>(inc + eased);
    }
};

// Works in double so that end - start cannot overflow an int, then rounds to the nearest whole
// number. From 0 to 5 at eased 0.5 gives 2.5, which lround takes away from zero to 3.
template <>
struct ValueOps<int> {
    static int Add(int a, int b) { return a + b; }
    static int Interp(int start, int end, int inc, double eased) {
        double v = start + (static_cast<double>(end) - start) * (inc + eased);
        return static_cast<int>(std::lround(v));
    }
};

// Rotations combine by multiplication, and the order matters: a relative value is applied on the
// right of the current one.
template <>
struct ValueOps<Quaternion> {
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Interp(const Quaternion& start, const Quaternion& end, int inc, double eased) {
        Quaternion q = Quaternion::SlerpUnclamped(start, end, static_cast<float>(eased));
        if (inc == 0) return q;
        // Each finished loop adds the whole turn once more.
        float angle = 0.0f;
        Vector3 axis;
        (end * Quaternion::Inverse(start)).ToAngleAxis(angle, axis);
        // Takes the short way round, so a turn of 270 degrees counts as -90 and the loops add up
        // in that direction.
        if (angle > 180.0f) angle -= 360.0f;
        // The extra turn goes on the left because it was measured as end * Inverse(start). With a
        // 90 degree turn and inc 2, 180 degrees are added to the slerped rotation.
        return Quaternion::AngleAxis(angle * static_cast<float>(inc), axis) * q;
    }
};

// Tween of one value through a getter and a setter. given keeps the caller's number as passed;
// start and end are worked out from it once, either in Startup or in ApplyFrom.
template <class T>
class ValueTween : public Tween, public FromCapable {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T given{};
    T start{};
    T end{};

    // Swaps the roles: the given value becomes the start and the current value becomes the end. It
    // must come before the first step, and it fails once the start is fixed or when a function is
    // empty.
    bool ApplyFrom(bool isRelative) override {
        if (startupDone || !getter || !setter) return false;
        T current = getter();
        start = isRelative ? ValueOps<T>::Add(current, given) : given;
        end = current;
        // Marks the start as known so that GotoFull skips Startup, which would read the getter
        // again and overwrite both ends.
        startupDone = true;
        // Shows the start value at once instead of waiting for the first step.
        setter(start);
        return true;
    }

protected:
    // Runs at the first step, not at creation, so the value is read as it stands by then. A false
    // result makes GotoFull kill the tween.
    bool Startup() override {
        if (!getter || !setter) return false;
        start = getter();
        end = relative ? ValueOps<T>::Add(start, given) : given;
        return true;
    }
    void Render(int cycle, double eased, bool) override {
        if (!setter) return;
        // Only incremental loops build on the loops before them; the other types play between the
        // same two ends in each cycle.
        int inc = loopType == LoopType::Incremental ? cycle : 0;
        // The two ends are set exactly as stored, so the final value carries no rounding from the
        // interpolation.
        if (inc == 0 && eased == 1.0)
            setter(end);
        else if (inc == 0 && eased == 0.0)
            setter(start);
        else
            setter(ValueOps<T>::Interp(start, end, inc, eased));
    }
    void ReleaseFunctions() override {
        getter = nullptr;
        setter = nullptr;
    }
};

template <class T>
Tweener MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
    // The getter is only stored here; it is first called by Startup or ApplyFrom.
    auto t = NewTween<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->given = end;
    t->duration = SafeSeconds(duration, "duration");
    return Tweener(t);
}

// Ids match by type as well as by value: the number 5 and the text "5" are different ids.
bool SameId(const Tween& t, int id) { return std::holds_alternative<int>(t.id) && std::get<int>(t.id) == id; }
bool SameId(const Tween& t, const std::string& id) {
    return std::holds_alternative<std::string>(t.id) && std::get<std::string>(t.id) == id;
}

// Runs op on every live tween of the update list that matches; returns the count.
template <class Match, class Op>
int ForEachMatching(Match match, Op op) {
    int n = 0;
    // Walks a copy that shares ownership, since op can run callbacks that add or kill tweens. The
    // active test is made at each turn because an earlier op may have killed a later tween.
    for (auto& t : TweenManager::Get().Snapshot()) {
        if (!t->active || t->parent) continue;
        if (!match(*t)) continue;
        op(*t);
        // Counts matches, not effects: pausing a tween that is already paused still adds one.
        ++n;
    }
    return n;
}

auto ByTarget(const Object* target) {
    // A null target matches nothing, so a bulk call with null leaves tweens without a target
    // alone.
    return [target](const Tween& t) { return target && t.hasTarget && t.target.get() == target; };
}
auto ById(int id) {
    return [id](const Tween& t) { return SameId(t, id); };
}
auto ById(const std::string& id) {
    // Holds the id by reference, so the matcher must not outlive the caller's string. The callers
    // here use it up within the same call.
    return [&id](const Tween& t) { return SameId(t, id); };
}
auto Any() {
    return [](const Tween&) { return true; };
}

template <class Match>
std::vector<TweenHandle> Collect(Match match, bool playingOnly) {
    std::vector<TweenHandle> out;
    for (auto& t : TweenManager::Get().Snapshot()) {
        if (!t->active || t->parent || !match(*t)) continue;
        // A tween still waiting out its delay passes this test, because playing is already set
        // while the delay runs.
        if (playingOnly && (!t->playing || t->complete)) continue;
        out.emplace_back(t);
    }
    return out;
}

// True means the tween belongs to a sequence and the caller must leave it alone. A null tween
// gives false, so callers test for null themselves.
bool WarnNested(const std::shared_ptr<Tween>& t, const char* what) {
    if (!t || !t->parent) return false;
    Debug::LogWarning(std::string("tween: ") + what + " ignored on a tween inside a sequence");
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tween
// ---------------------------------------------------------------------------

void Tween::Fire(const TweenCallback& callback, const char* what) {
    if (!callback) return;
    TweenCallback copy = callback;  // the callback may replace itself
    try {
        copy();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception in ") + kind + " " + what + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("exception in ") + kind + " " + what);
    }
}

// Maps progress to eased progress. A custom curve wins over the named ease, and one that throws
// falls back to the plain progress for that call.
double Tween::EaseValue(double t) const {
    if (customEase) {
        try {
            return customEase(static_cast<float>(t));
        } catch (...) {
            return t;
        }
    }
    if (ease == Ease::Linear) return std::clamp(t, 0.0, 1.0);
    return Ease::Evaluate(ease, static_cast<float>(t), overshoot, period);
}

void Tween::RenderCycle(int cycle, double t01, bool callbacks) {
    if (TargetLost()) return;
    double u = t01;
    // Odd yoyo cycles run back: cycle 1 at 0.25 is drawn at 0.75. Mirroring before the ease makes
    // the way back retrace the same curve.
    if (loopType == LoopType::Yoyo && (cycle & 1)) u = 1.0 - u;
    try {
        Render(cycle, EaseValue(u), callbacks);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception applying a ") + kind + ": " + e.what() + "; tween killed");
        // Ends the tween without OnKill. Callers must therefore test active after each render.
        Deactivate();
    } catch (...) {
        Debug::LogError(std::string("exception applying a ") + kind + "; tween killed");
        Deactivate();
    }
}

// Moves the tween to an absolute time that counts loops but not the delay, drawing what lies on
// the way. Without callbacks it only changes state and value; OnKill can still fire if the start
// cannot be read.
void Tween::GotoFull(double full, bool callbacks) {
    if (!active) return;
    // Keeps the tween alive to the end of this method even if a callback drops the last handle to
    // it.
    auto keep = shared_from_this();
    // Restart, rewind, goto and complete raise the generation. A changed number after a callback
    // means the tween was moved from inside it, and the rest of this step would overwrite the new
    // state.
    const unsigned gen = generation;
    if (!startupDone) {
        // Set before Startup runs, so a getter that reenters the tween does not start it a second
        // time.
        startupDone = true;
        bool ok = false;
        try {
            ok = Startup();
        } catch (...) {
            ok = false;
        }
        if (!ok) {
            Debug::LogWarning(std::string(kind) + " could not read its start value and was killed");
            DoKill(false);
            return;
        }
    }
    // A silent move leaves OnStart pending, and the next step with callbacks fires it. Restarting
    // does not clear the flag, so OnStart does not repeat.
    if (callbacks && !startFired) {
        startFired = true;
        Fire(onStart, "OnStart");
        if (!active || gen != generation) return;
    }

    const double total = FullDuration();
    if (std::isnan(full) || full < 0.0) full = 0.0;
    if (full > total) full = total;
    // Snaps to the end when only rounding separates the two, so the tween does not need one more
    // frame to complete.
    if (loops > 0 && full >= total - kTimeEpsilon) full = total;
    const double before = FullPosition();
    const bool forward = full >= before;

    int newLoops;
    double newPos;
    // With no length there is nothing to divide by: a finite tween is finished at once, and an
    // endless one counts one loop per forward step.
    if (duration <= 0.0) {
        newLoops = loops > 0 ? loops : completedLoops + (forward ? 1 : 0);
        newPos = 0.0;
    } else {
        // With duration 2 and 3 loops, time 5 gives 2 finished loops and position 1. Time 6 gives
        // 3, so the tween is complete and its position stays at 2, not 0.
        double cycles = std::floor((full + kTimeEpsilon) / duration);
        if (loops > 0 && cycles >= loops) {
            newLoops = loops;
            newPos = duration;
        } else {
            // Keeps the count within int before the cast, as converting a larger double is
            // undefined.
            cycles = std::min(cycles, static_cast<double>(std::numeric_limits<int>::max() - 1));
            newLoops = static_cast<int>(cycles);
            // The tolerance above can round up to a loop that begins a hair later, which would
            // make the difference slightly negative.
            newPos = std::max(0.0, full - cycles * duration);
        }
    }
    const bool willComplete = loops > 0 && newLoops >= loops;
    const bool wasComplete = complete;
    const int steps = forward ? std::max(0, newLoops - completedLoops) : 0;

    // The end of every loop passed, so sequences run their loops through.
    if (steps > 0) {
        // Going from 0 to 100 finished loops draws only the ends of cycles 36 to 99.
        for (int k = std::max(completedLoops, newLoops - kMaxLoopsPerStep); k < newLoops; ++k) {
            RenderCycle(k, 1.0, callbacks);
            if (!active || gen != generation) return;
        }
    }
    // Stored before OnUpdate and the later callbacks, so code in them that asks a handle sees the
    // new state.
    completedLoops = willComplete ? loops : newLoops;
    position = newPos;
    complete = willComplete;
    if (!willComplete) {
        RenderCycle(newLoops, duration > 0.0 ? newPos / duration : 0.0, callbacks);
        // When loops were passed, the last turn of the loop above has already drawn the final
        // state; this covers completion without one.
        if (!active || gen != generation) return;
    } else if (steps == 0 && !wasComplete) {
        RenderCycle(loops - 1, 1.0, callbacks);
        if (!active || gen != generation) return;
    }
    if (willComplete) playing = false;
    if (!callbacks) return;

    Fire(onUpdate, "OnUpdate");
    if (!active || gen != generation) return;
    // The tween's own action comes before OnStepComplete, and both run once per passed loop up to
    // the same cap.
    for (int i = 0; i < std::min(steps, kMaxLoopsPerStep); ++i) {
        Fire(stepAction, "call");
        if (!active || gen != generation) return;
        Fire(onStepComplete, "OnStepComplete");
        if (!active || gen != generation) return;
    }
    // Fires only on the change to complete, so another step at the end does not repeat it. A
    // nested tween is not killed here, since its sequence may play it again.
    if (willComplete && !wasComplete) {
        Fire(onComplete, "OnComplete");
        if (!active || gen != generation) return;
        if (autoKill && !parent) DoKill(false);
    }
}

// Returns state and value to the start but keeps the start value read earlier; the getter is not
// asked again. Before startup there is no value to draw, so only the counters change.
void Tween::ResetToStart() {
    completedLoops = 0;
    position = 0.0;
    complete = false;
    if (!startupDone || !active) return;
    try {
        RenderStart();
    } catch (...) {
        Debug::LogError(std::string("exception rewinding a ") + kind);
    }
}

void Tween::Advance(double dt) {
    if (!active || !playing) return;
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay + kTimeEpsilon < delay) return;
        // Time left over after the delay goes into the tween: with a delay of 0.5, 0.4 already
        // waited and a step of 0.25, the tween advances by 0.15.
        dt = std::max(0.0, elapsedDelay - delay);
        elapsedDelay = delay;
        delayComplete = true;
    }
    // Playing back is silent until the start is reached, where the tween stops and fires OnRewind.
    // A kill or restart in between suppresses that.
    if (backwards) {
        double to = FullPosition() - dt;
        if (to <= kTimeEpsilon) to = 0.0;
        const unsigned gen = generation;
        GotoFull(to, false);
        if (active && gen == generation && to <= 0.0) {
            playing = false;
            Fire(onRewind, "OnRewind");
        }
        return;
    }
    GotoFull(FullPosition() + dt, true);
}

void Tween::DoPlay() {
    if (!active || playing) return;
    // A finished tween cannot be played on forward; it has to be restarted, rewound or played
    // backwards.
    if (complete && !backwards) return;
    playing = true;
    Fire(onPlay, "OnPlay");
}

void Tween::DoPause() {
    if (!active || !playing) return;
    playing = false;
    Fire(onPause, "OnPause");
}

void Tween::DoPlayForward() {
    if (!active) return;
    backwards = false;
    DoPlay();
}

void Tween::DoPlayBackwards() {
    if (!active) return;
    backwards = true;
    // At time zero there is nothing to play back. A tween that is already playing only turns
    // round, without another OnPlay.
    if (!playing && (complete || FullPosition() > 0.0)) {
        playing = true;
        Fire(onPlay, "OnPlay");
    }
}

void Tween::DoRestart(bool includeDelay) {
    if (!active) return;
    // Raised first so that a GotoFull further up the call stack, whose callback asked for the
    // restart, stops instead of storing its old position.
    ++generation;
    ResetToStart();
    backwards = false;
    if (includeDelay) {
        elapsedDelay = 0.0;
        delayComplete = delay <= 0.0;
    }
    playing = true;
}

// Jumps to the start and stays paused there. OnRewind fires even if the tween was already at the
// start.
void Tween::DoRewind(bool includeDelay) {
    if (!active) return;
    ++generation;
    ResetToStart();
    playing = false;
    backwards = false;
    if (includeDelay) {
        elapsedDelay = 0.0;
        delayComplete = delay <= 0.0;
    }
    Fire(onRewind, "OnRewind");
}

void Tween::DoSmoothRewind() {
    if (!active) return;
    if (!startupDone) {
        DoRewind(true);
        return;
    }
    ++generation;
    // Fold the loops so that the way back is the short one.
    if (duration > 0.0 && loopType != LoopType::Incremental) {
        int cycle = complete ? loops - 1 : completedLoops;
        double pos = complete ? duration : position;
        // With duration 2, a yoyo tween 0.5 into its second cycle shows the same value as at 1.5
        // of the first, so it plays back from 1.5. Incremental loops are not folded because their
        // values differ from loop to loop.
        if (loopType == LoopType::Yoyo && (cycle & 1)) pos = duration - pos;
        completedLoops = 0;
        position = pos;
        complete = false;
    }
    // Counts the delay as served, otherwise Advance would wait it out before moving back.
    delayComplete = true;
    elapsedDelay = delay;
    backwards = true;
    playing = FullPosition() > 0.0 || complete;
    if (!playing) complete = false;
}

// Skips what is left of the delay and moves silently, without OnUpdate or OnComplete. Landing on
// the end still auto-kills, so OnKill may fire.
void Tween::DoGoto(double to, bool andPlay) {
    if (!active) return;
    ++generation;
    delayComplete = true;
    elapsedDelay = delay;
    backwards = false;
    GotoFull(to, false);
    if (!active) return;
    playing = andPlay && !complete;
    if (complete && autoKill && !parent) DoKill(false);
}

void Tween::DoComplete(bool withCallbacks) {
    // An endless tween has no end to jump to, so it is left as it is.
    if (!active || complete || loops < 0) return;
    auto keep = shared_from_this();
    ++generation;
    if (!delayComplete) {
        delayComplete = true;
        elapsedDelay = delay;
    }
    backwards = false;
    GotoFull(FullDuration(), withCallbacks);
    // With callbacks GotoFull does the auto-kill itself after OnComplete; the silent path returns
    // before that point, so it is done here.
    if (active && complete && autoKill && !parent && !withCallbacks) DoKill(false);
}

void Tween::DoKill(bool completeFirst) {
    if (!active) return;
    auto keep = shared_from_this();
    if (completeFirst) {
        DoComplete(true);
        // Completing may already have auto-killed the tween, and OnKill has then been fired.
        if (!active) return;
    }
    // Copied because Deactivate clears the hooks. OnKill then runs on an inactive tween, so a kill
    // from inside it does nothing.
    TweenCallback callback = onKill;
    Deactivate();
    Fire(callback, "OnKill");
}

// Ends the tween without a callback and drops its functions, which frees what they captured,
// including handles to this very tween that would keep it alive. Fire runs a copy, so a callback
// may end its own tween.
void Tween::Deactivate() {
    if (!active) return;
    active = false;
    playing = false;
    onStart = onPlay = onPause = onRewind = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    stepAction = nullptr;
    customEase = nullptr;
    ReleaseFunctions();
}

// ---------------------------------------------------------------------------
// The update list
// ---------------------------------------------------------------------------

namespace {
// The tween update and reset, plugged into the engine at program start.
const bool kPlugged = [] {
    Engine::AddSystem(EnginePhase::Tweens, [] { TweenManager::Get().Update(); });
    Engine::AddInitHook([] { TweenManager::Get().Reset(); });
    return true;
}();
}  // namespace

TweenManager& TweenManager::Get() {
    (void)kPlugged;
    // Built on first use, so it exists even when code asks for it during program start.
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    // Update skips a tween in the frame that created it. The -1 marks one created outside a frame,
    // which may move in the very next update.
    tween->createdFrame = Engine::inFrame() ? Time::frameCount() : -1;
    tweens_.push_back(tween);
}

void TweenManager::Update() {
    const long frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens added while this runs are appended and wait for the next frame.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->active || t->parent) continue;
        // Checked before the playing test, so a paused tween whose target is gone is killed too.
        if (t->TargetLost()) {
            t->DoKill(false);
            continue;
        }
        if (t->createdFrame == frame || !t->playing) continue;
        t->Advance(t->ignoreTimeScale ? unscaled : scaled);
    }
    // Removal waits until the loop is over so that indexes stay valid. Tweens that were added to a
    // sequence leave the list here as well.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<Tween>& t) { return !t->active || t->parent; }),
                  tweens_.end());
}

void TweenManager::Reset() {
    // Empties the list before ending the tweens. OnKill does not fire, and handles that are still
    // held simply become inactive.
    auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all) t->Deactivate();
}

std::vector<std::shared_ptr<Tween>> TweenManager::Snapshot() const { return tweens_; }

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return tween_ && tween_->active; }

bool TweenHandle::IsPlaying() const {
    if (!tween_ || !tween_->active || tween_->complete) return false;
    const Tween* root = tween_.get();
    while (root->parent) root = root->parent;
    return root->active && root->playing && !root->complete;
}

bool TweenHandle::IsComplete() const { return tween_ && tween_->complete; }
bool TweenHandle::IsBackwards() const { return tween_ && tween_->backwards; }
bool TweenHandle::IsNested() const { return tween_ && tween_->parent; }
bool TweenHandle::HasId(int id) const { return tween_ && SameId(*tween_, id); }
bool TweenHandle::HasId(const std::string& id) const { return tween_ && SameId(*tween_, id); }
Object* TweenHandle::target() const { return tween_ ? tween_->target.get() : nullptr; }

float TweenHandle::Elapsed(bool includeLoops) const {
    if (!tween_) return 0.0f;
    if (includeLoops) return static_cast<float>(tween_->FullPosition());
    return static_cast<float>(tween_->complete ? tween_->duration : tween_->position);
}

float TweenHandle::Duration(bool includeLoops) const {
    if (!tween_) return 0.0f;
    return static_cast<float>(includeLoops ? tween_->FullDuration() : tween_->duration);
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    if (!tween_) return 0.0f;
    const Tween& t = *tween_;
    double total = includeLoops ? t.FullDuration() : t.duration;
    double done = includeLoops ? t.FullPosition() : (t.complete ? t.duration : t.position);
    // Endless loops have no total to divide by, so the share of the present loop is given instead.
    if (std::isinf(total)) {
        total = t.duration;
        done = t.position;
    }
    // Avoids dividing by zero: a tween without length is either not done or wholly done.
    if (total <= 0.0) return t.complete ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

float TweenHandle::Delay() const { return tween_ ? static_cast<float>(tween_->delay) : 0.0f; }
float TweenHandle::ElapsedDelay() const { return tween_ ? static_cast<float>(tween_->elapsedDelay) : 0.0f; }
int TweenHandle::Loops() const { return tween_ ? tween_->loops : 0; }
int TweenHandle::CompletedLoops() const { return tween_ ? tween_->completedLoops : 0; }

// This and the following controls do nothing on an empty handle and only warn on a nested tween,
// whose time belongs to its sequence.
void TweenHandle::Play() {
    if (tween_ && !WarnNested(tween_, "Play")) tween_->DoPlay();
}
void TweenHandle::Pause() {
    if (tween_ && !WarnNested(tween_, "Pause")) tween_->DoPause();
}
void TweenHandle::TogglePause() {
    if (!tween_ || WarnNested(tween_, "TogglePause")) return;
    if (tween_->playing)
        tween_->DoPause();
    else
        tween_->DoPlay();
}
void TweenHandle::PlayForward() {
    if (tween_ && !WarnNested(tween_, "PlayForward")) tween_->DoPlayForward();
}
void TweenHandle::PlayBackwards() {
    if (tween_ && !WarnNested(tween_, "PlayBackwards")) tween_->DoPlayBackwards();
}
void TweenHandle::Restart(bool includeDelay) {
    if (tween_ && !WarnNested(tween_, "Restart")) tween_->DoRestart(includeDelay);
}
void TweenHandle::Rewind(bool includeDelay) {
    if (tween_ && !WarnNested(tween_, "Rewind")) tween_->DoRewind(includeDelay);
}
void TweenHandle::SmoothRewind() {
    if (tween_ && !WarnNested(tween_, "SmoothRewind")) tween_->DoSmoothRewind();
}
void TweenHandle::Goto(float to, bool andPlay) {
    if (tween_ && !WarnNested(tween_, "Goto")) tween_->DoGoto(to, andPlay);
}
void TweenHandle::Complete(bool withCallbacks) {
    if (tween_ && !WarnNested(tween_, "Complete")) tween_->DoComplete(withCallbacks);
}
void TweenHandle::Kill(bool complete) {
    if (tween_ && !WarnNested(tween_, "Kill")) tween_->DoKill(complete);
}

void TweenHandle::ApplyEase(Ease ease, float overshoot, float period) const {
    if (!tween_) return;
    tween_->ease = ease;
    tween_->overshoot = overshoot;
    tween_->period = period;
    // EaseValue prefers a custom curve, so it must go for the named ease to take effect. Whichever
    // kind is set last wins.
    tween_->customEase = nullptr;
}

void TweenHandle::ApplyEase(EaseFunction curve) const {
    // A killed tween has dropped its functions; storing a new one would hold its captures for
    // nothing.
    if (tween_ && tween_->active) tween_->customEase = std::move(curve);
}

void TweenHandle::ApplyLoops(int loops, LoopType type) const {
    if (!tween_ || WarnNested(tween_, "SetLoops")) return;
    // Anything below -1 becomes -1 for endless, and 0 becomes 1. GotoFull reads a count that is
    // not above zero as endless, so a 0 must not get through.
    if (loops < -1) loops = -1;
    if (loops == 0) loops = 1;
    tween_->loops = loops;
    tween_->loopType = type;
}

void TweenHandle::ApplyDelay(float seconds) const {
    if (!tween_ || WarnNested(tween_, "SetDelay")) return;
    // The delay is spent before the first step, so it can no longer change once the tween has
    // started.
    if (tween_->startupDone) {
        Debug::LogWarning("tween: SetDelay ignored on a tween that has started");
        return;
    }
    tween_->delay = SafeSeconds(seconds, "delay");
    tween_->elapsedDelay = 0.0;
    tween_->delayComplete = tween_->delay <= 0.0;
}

void TweenHandle::ApplyUpdate(bool ignoreTimeScale) const {
    if (tween_) tween_->ignoreTimeScale = ignoreTimeScale;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (tween_ && !tween_->parent) tween_->autoKill = autoKill;
}

void TweenHandle::ApplyTarget(const Object* target) const {
    if (!tween_) return;
    tween_->target = Ref<Object>(const_cast<Object*>(target));
    // Kept apart from the reference so that a tween that never had a target can be told from one
    // that was given one.
    tween_->hasTarget = target != nullptr;
}

void TweenHandle::ApplyId(int id) const {
    if (tween_) tween_->id = id;
}

void TweenHandle::ApplyId(std::string id) const {
    if (tween_) tween_->id = std::move(id);
}

void TweenHandle::ApplyRelative(bool relative) const {
    if (!tween_) return;
    // Startup has already used the flag to compute the end value, so a later change would have no
    // effect.
    if (tween_->startupDone) {
        Debug::LogWarning("tween: SetRelative ignored on a tween that has started");
        return;
    }
    tween_->relative = relative;
}

void TweenHandle::ApplyCallback(Hook hook, TweenCallback callback) const {
    if (!tween_ || !tween_->active) return;
    Tween& t = *tween_;
    switch (hook) {
        case Hook::Start: t.onStart = std::move(callback); break;
        case Hook::Play: t.onPlay = std::move(callback); break;
        case Hook::Pause: t.onPause = std::move(callback); break;
        case Hook::Rewind: t.onRewind = std::move(callback); break;
        case Hook::Update: t.onUpdate = std::move(callback); break;
        case Hook::StepComplete: t.onStepComplete = std::move(callback); break;
        case Hook::Complete: t.onComplete = std::move(callback); break;
        case Hook::Kill: t.onKill = std::move(callback); break;
    }
}

// Depends on the tween kind offering FromCapable. On failure it only warns and still returns the
// handle, so a chain of settings goes on.
Tweener Tweener::From(bool isRelative) {
    if (!tween_) return *this;
    auto* from = dynamic_cast<FromCapable*>(tween_.get());
    if (!from) {
        Debug::LogWarning(std::string("tween: From is not supported by a ") + tween_->kind);
    } else if (!tween_->active || !from->ApplyFrom(isRelative)) {
        Debug::LogWarning("tween: From must be set before the tween starts");
    }
    return *this;
}

// ---------------------------------------------------------------------------
// Factories and global operations
// ---------------------------------------------------------------------------

namespace detail {
// These overloads name the value types on offer, while the template itself stays private to this
// file.
Tweener MakeTween(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValueTween<float>(std::move(g), std::move(s), end, duration);
}
Tweener MakeTween(std::function<int()> g, std::function<void(int)> s, int end, float duration) {
    return MakeValueTween<int>(std::move(g), std::move(s), end, duration);
}
Tweener MakeTween(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return MakeValueTween<Vector2>(std::move(g), std::move(s), end, duration);
}
Tweener MakeTween(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return MakeValueTween<Vector3>(std::move(g), std::move(s), end, duration);
}
Tweener MakeTween(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeValueTween<Color>(std::move(g), std::move(s), end, duration);
}
Tweener MakeTween(std::function<Quaternion()> g, std::function<void(Quaternion)> s, Quaternion end,
                  float duration) {
    return MakeValueTween<Quaternion>(std::move(g), std::move(s), end, duration);
}
}  // namespace detail

Tweener Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto setter = [cb = std::move(onUpdate)](float v) {
        // The wrapping lambda is never an empty function, so the tween's own test for a setter
        // cannot notice a missing callback; it has to be tested here.
        if (cb) cb(v);
    };
    auto t = MakeValueTween<float>([from] { return from; }, std::move(setter), to, duration);
    t.get()->kind = "virtual tween";
    return t;
}

// The wait is the duration, not the delay, so looping repeats the call: 2 seconds with 3 loops
// calls at 2, 4 and 6. Because the call is a step action, completing without callbacks skips it.
Tweener Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    auto t = NewTween<FuncTween>();
    t->kind = "delayed call";
    t->duration = std::isnan(delay) || delay < 0.0f ? 0.0 : delay;
    t->ease = Ease::Linear;
    t->stepAction = std::move(callback);
    t->ignoreTimeScale = ignoreTimeScale;
    return Tweener(t);
}

int Tweens::Kill(const Object* target, bool complete) {
    return ForEachMatching(ByTarget(target), [&](Tween& t) { t.DoKill(complete); });
}
int Tweens::Kill(int id, bool complete) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoKill(complete); });
}
int Tweens::Kill(const std::string& id, bool complete) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoKill(complete); });
}
int Tweens::KillAll(bool complete) {
    return ForEachMatching(Any(), [&](Tween& t) { t.DoKill(complete); });
}

int Tweens::Complete(const Object* target, bool withCallbacks) {
    // The count includes endless and already finished tweens that match, although DoComplete
    // leaves them unchanged.
    return ForEachMatching(ByTarget(target), [&](Tween& t) { t.DoComplete(withCallbacks); });
}
int Tweens::Complete(int id, bool withCallbacks) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoComplete(withCallbacks); });
}
int Tweens::Complete(const std::string& id, bool withCallbacks) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoComplete(withCallbacks); });
}
int Tweens::CompleteAll(bool withCallbacks) {
    return ForEachMatching(Any(), [&](Tween& t) { t.DoComplete(withCallbacks); });
}

int Tweens::Pause(const Object* target) { return ForEachMatching(ByTarget(target), [](Tween& t) { t.DoPause(); }); }
int Tweens::Pause(int id) { return ForEachMatching(ById(id), [](Tween& t) { t.DoPause(); }); }
int Tweens::Pause(const std::string& id) { return ForEachMatching(ById(id), [](Tween& t) { t.DoPause(); }); }
int Tweens::PauseAll() { return ForEachMatching(Any(), [](Tween& t) { t.DoPause(); }); }

int Tweens::Play(const Object* target) { return ForEachMatching(ByTarget(target), [](Tween& t) { t.DoPlay(); }); }
int Tweens::Play(int id) { return ForEachMatching(ById(id), [](Tween& t) { t.DoPlay(); }); }
int Tweens::Play(const std::string& id) { return ForEachMatching(ById(id), [](Tween& t) { t.DoPlay(); }); }
int Tweens::PlayAll() { return ForEachMatching(Any(), [](Tween& t) { t.DoPlay(); }); }

int Tweens::Restart(const Object* target, bool includeDelay) {
    return ForEachMatching(ByTarget(target), [&](Tween& t) { t.DoRestart(includeDelay); });
}
int Tweens::Restart(int id, bool includeDelay) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoRestart(includeDelay); });
}
int Tweens::Restart(const std::string& id, bool includeDelay) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoRestart(includeDelay); });
}

int Tweens::Rewind(const Object* target, bool includeDelay) {
    return ForEachMatching(ByTarget(target), [&](Tween& t) { t.DoRewind(includeDelay); });
}
int Tweens::Rewind(int id, bool includeDelay) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoRewind(includeDelay); });
}
int Tweens::Rewind(const std::string& id, bool includeDelay) {
    return ForEachMatching(ById(id), [&](Tween& t) { t.DoRewind(includeDelay); });
}

bool Tweens::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
    // Paused tweens count too unless the flag asks for playing ones only.
    return !Collect(ByTarget(target), alsoCheckIfIsPlaying).empty();
}
bool Tweens::IsTweening(int id, bool alsoCheckIfIsPlaying) {
    return !Collect(ById(id), alsoCheckIfIsPlaying).empty();
}
bool Tweens::IsTweening(const std::string& id, bool alsoCheckIfIsPlaying) {
    return !Collect(ById(id), alsoCheckIfIsPlaying).empty();
}

std::vector<TweenHandle> Tweens::TweensByTarget(const Object* target, bool playingOnly) {
    return Collect(ByTarget(target), playingOnly);
}
std::vector<TweenHandle> Tweens::TweensById(int id, bool playingOnly) { return Collect(ById(id), playingOnly); }
std::vector<TweenHandle> Tweens::TweensById(const std::string& id, bool playingOnly) {
    return Collect(ById(id), playingOnly);
}

// Counts top-level tweens only: a sequence is one, whatever it contains.
int Tweens::TotalActiveTweens() { return static_cast<int>(Collect(Any(), false).size()); }
int Tweens::TotalPlayingTweens() { return static_cast<int>(Collect(Any(), true).size()); }

}  // namespace Platform
