#pragma once
// The tweening library: values driven over time from a getter and a setter,
// virtual values, delayed calls and sequences, with the standard eases,
// loops, delays and callbacks, on the scaled or the unscaled clock.
//
// Every tween advances once per frame after Update (with the routines and
// delayed calls done), by Time::deltaTime() or, with SetUpdate(true), by
// Time::unscaledDeltaTime(). A tween created during a frame takes its first
// step on the next frame; one created between frames on the next frame too.
// Start values are read on that first step (after any delay), so settings
// chained right after creation all apply. Completing applies the exact end
// value. A completed tween is killed unless SetAutoKill(false). A tween with
// a target (SetTarget, set by every shortcut) is killed once the target has
// been destroyed. Engine::Init kills every tween without callbacks.
//
// Game code holds tweens by handle (TweenHandle, or the typed Tweener and
// TweenSequence); a handle stays valid after its tween died and then reads
// as inactive. Every call on an empty handle is a no-op.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace Platform {

enum class LoopType {
    Restart,      // each loop starts over from the start value
    Yoyo,         // every other loop runs back to the start value
    Incremental,  // each loop continues from where the last one ended
};

enum class RotateMode {
    Fast,           // shortest way to the end rotation (never beyond 360)
    FastBeyond360,  // the Euler angles as given, whole turns included
    WorldAxisAdd,   // adds the given Euler turn about the world axes
    LocalAxisAdd,   // adds the given Euler turn about the object's own axes
};

using TweenCallback = std::function<void()>;

class Tween;  // the library's record behind a handle (tween_internal.h)
class Tweener;
class TweenSequence;

// A shared handle to a tween: queries and playback control.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}
    // A component copied by Object::Instantiate starts with no tween: the
    // original's running tweens stay the original's.
    TweenHandle(const TweenHandle& other) : tween_(detail::g_cloneMap ? nullptr : other.tween_) {}
    TweenHandle& operator=(const TweenHandle& other) {
        tween_ = detail::g_cloneMap ? nullptr : other.tween_;
        return *this;
    }
    TweenHandle(TweenHandle&&) noexcept = default;
    TweenHandle& operator=(TweenHandle&&) noexcept = default;

    // True when the handle refers to a tween, alive or not (see IsActive).
    explicit operator bool() const { return tween_ != nullptr; }
    bool operator==(const TweenHandle& other) const { return tween_ == other.tween_; }
    void reset() { tween_.reset(); }
    const std::shared_ptr<Tween>& get() const { return tween_; }

    // ---- state (false or 0 on an empty handle) ----
    // Not killed yet (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    // Every loop done.
    bool IsComplete() const;
    bool IsBackwards() const;
    // Inside a sequence, which then controls it.
    bool IsNested() const;
    bool HasId(int id) const;
    bool HasId(const std::string& id) const;
    Object* target() const;
    // Seconds played, delay excluded; with includeLoops the finished loops count.
    float Elapsed(bool includeLoops = true) const;
    // One loop's duration, or every loop's (infinity with endless loops).
    float Duration(bool includeLoops = true) const;
    // Elapsed / Duration, 0..1.
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    float ElapsedDelay() const;
    int Loops() const;
    int CompletedLoops() const;

    // ---- control (refused with a warning on a tween inside a sequence) ----
    void Play();
    void Pause();
    void TogglePause();
    // Plays towards the end / towards the start.
    void PlayForward();
    void PlayBackwards();
    // Back to the start and playing again (the delay too unless told otherwise).
    void Restart(bool includeDelay = true);
    // Back to the start values and paused.
    void Rewind(bool includeDelay = true);
    // Plays back to the start pose from where it stands, without callbacks,
    // and stops there (a yoyo loop goes back the short way).
    void SmoothRewind();
    // Jumps to a time of the whole timeline (loops included), no callbacks.
    void Goto(float to, bool andPlay = false);
    // Jumps to the end of the last loop (no effect with endless loops).
    void Complete(bool withCallbacks = true);
    // Kills the tween, completing it first when asked. OnKill runs.
    void Kill(bool complete = false);

protected:
    void ApplyEase(Ease ease, float overshoot, float period) const;
    void ApplyEase(EaseFunction curve) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyDelay(float seconds) const;
    void ApplyUpdate(bool ignoreTimeScale) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyTarget(const Object* target) const;
    void ApplyId(int id) const;
    void ApplyId(std::string id) const;
    void ApplyRelative(bool relative) const;
    enum class Hook { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };
    void ApplyCallback(Hook hook, TweenCallback callback) const;

    std::shared_ptr<Tween> tween_;
};

// The fluent settings, returning the handle's own type for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self SetEase(Ease ease) { ApplyEase(ease, Ease::kDefaultOvershoot, 0.0f); return self(); }
    // overshoot: the back curves' overshoot, or the elastic curves' amplitude.
    Self SetEase(Ease ease, float overshoot) { ApplyEase(ease, overshoot, 0.0f); return self(); }
    Self SetEase(Ease ease, float amplitude, float period) { ApplyEase(ease, amplitude, period); return self(); }
    Self SetEase(EaseFunction curve) { ApplyEase(std::move(curve)); return self(); }
    // loops: -1 endless; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) { ApplyLoops(loops, type); return self(); }
    Self SetDelay(float seconds) { ApplyDelay(seconds); return self(); }
    // true: the unscaled clock (runs at full speed whatever the time scale).
    Self SetUpdate(bool ignoreTimeScale) { ApplyUpdate(ignoreTimeScale); return self(); }
    Self SetAutoKill(bool autoKill = true) { ApplyAutoKill(autoKill); return self(); }
    // The engine object the tween belongs to: Tweens::Kill(target) finds it,
    // and its destruction kills the tween. Null clears it.
    Self SetTarget(const Object* target) { ApplyTarget(target); return self(); }
    Self SetId(int id) { ApplyId(id); return self(); }
    Self SetId(std::string id) { ApplyId(std::move(id)); return self(); }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) { ApplyRelative(relative); return self(); }

    // First step after the delay (once).
    Self OnStart(TweenCallback cb) { ApplyCallback(Hook::Start, std::move(cb)); return self(); }
    // Each time it is set playing from a pause.
    Self OnPlay(TweenCallback cb) { ApplyCallback(Hook::Play, std::move(cb)); return self(); }
    Self OnPause(TweenCallback cb) { ApplyCallback(Hook::Pause, std::move(cb)); return self(); }
    // Rewind, and a backwards play reaching the start.
    Self OnRewind(TweenCallback cb) { ApplyCallback(Hook::Rewind, std::move(cb)); return self(); }
    // Every step, after the value was applied.
    Self OnUpdate(TweenCallback cb) { ApplyCallback(Hook::Update, std::move(cb)); return self(); }
    // At the end of every loop (the last one included).
    Self OnStepComplete(TweenCallback cb) { ApplyCallback(Hook::StepComplete, std::move(cb)); return self(); }
    Self OnComplete(TweenCallback cb) { ApplyCallback(Hook::Complete, std::move(cb)); return self(); }
    Self OnKill(TweenCallback cb) { ApplyCallback(Hook::Kill, std::move(cb)); return self(); }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

// A tween of one value (To, Virtual, the shortcuts, delayed calls).
class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings<Tweener>::TweenSettings;
    // Turns the tween around: from the given end value (or the current value
    // plus it) to the current value, which jumps to the start at once.
    Tweener From(bool isRelative = false);
};

namespace detail {
Tweener MakeTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tweener MakeTween(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
Tweener MakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tweener MakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tweener MakeTween(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
Tweener MakeTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                  float duration);
template <class>
inline constexpr bool kUnsupportedTweenType = false;
}  // namespace detail

class Tweens {
public:
    // A tween of the value the getter reads and the setter writes, to
    // endValue over duration seconds. The getter's type picks the kind:
    // float (or double), whole numbers (rounded), Vector2, Vector3, Color,
    // Quaternion (shortest-way slerp).
    template <class Getter, class Setter, class End>
    static Tweener To(Getter getter, Setter setter, const End& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        if constexpr (std::is_floating_point_v<T>) {
            return detail::MakeTween([g = std::move(getter)]() mutable { return static_cast<float>(g()); },
                                     [s = std::move(setter)](float v) mutable { s(static_cast<T>(v)); },
                                     static_cast<float>(endValue), duration);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return detail::MakeTween([g = std::move(getter)]() mutable { return static_cast<int>(g()); },
                                     [s = std::move(setter)](int v) mutable { s(static_cast<T>(v)); },
                                     static_cast<int>(endValue), duration);
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                             std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>) {
            return detail::MakeTween(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                                     T(endValue), duration);
        } else {
            static_assert(detail::kUnsupportedTweenType<T>, "Tweens::To: unsupported value type");
        }
    }
    // A value that exists only for the callback: from -> to over duration.
    static Tweener Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Runs callback once delay seconds have passed (a negative or zero delay:
    // on the next update). Loops repeat the call after each further delay.
    static Tweener DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);
    // A new empty sequence (sequence.h).
    static TweenSequence Sequence();

    // The by-target and by-id operations act on the tweens outside sequences
    // and return how many tweens they touched.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = true);
    static int Complete(int id, bool withCallbacks = true);
    static int Complete(const std::string& id, bool withCallbacks = true);
    static int CompleteAll(bool withCallbacks = true);
    static int Pause(const Object* target);
    static int Pause(int id);
    static int Pause(const std::string& id);
    static int PauseAll();
    static int Play(const Object* target);
    static int Play(int id);
    static int Play(const std::string& id);
    static int PlayAll();
    static int Restart(const Object* target, bool includeDelay = true);
    static int Restart(int id, bool includeDelay = true);
    static int Restart(const std::string& id, bool includeDelay = true);
    static int Rewind(const Object* target, bool includeDelay = true);
    static int Rewind(int id, bool includeDelay = true);
    static int Rewind(const std::string& id, bool includeDelay = true);

    // Whether an active tween has this target or id (and, when asked, plays).
    static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const std::string& id, bool alsoCheckIfIsPlaying = false);
    static std::vector<TweenHandle> TweensByTarget(const Object* target, bool playingOnly = false);
    static std::vector<TweenHandle> TweensById(int id, bool playingOnly = false);
    static std::vector<TweenHandle> TweensById(const std::string& id, bool playingOnly = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();
};

}  // namespace Platform

#include "platform/tween/sequence.h"
