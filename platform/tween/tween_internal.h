#pragma once
// The records behind tween handles, and the update list. Used by the
// library's own files only.
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // ---- settings ----
    double duration = 0.0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    Ease ease = Ease::Unset;
    float overshoot = Ease::kDefaultOvershoot;
    float period = 0.0f;
    EaseFunction customEase;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    Ref<Object> target;
    bool hasTarget = false;
    std::variant<std::monostate, int, std::string> id;

    TweenCallback onStart, onPlay, onPause, onRewind, onUpdate, onStepComplete, onComplete, onKill;
    // Run at the end of every loop before OnStepComplete (delayed calls).
    TweenCallback stepAction;

    // ---- state ----
    bool active = true;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool startupDone = false;
    bool startFired = false;
    bool delayComplete = true;
    double elapsedDelay = 0.0;
    int completedLoops = 0;
    double position = 0.0;  // inside the current loop
    long createdFrame = -1;  // the frame it was made in (skipped then), -1 between frames
    Tween* parent = nullptr;  // the sequence driving it
    unsigned generation = 0;  // bumped by jumps, so callbacks that jump end the step
    const char* kind = "tween";

    static constexpr double kTimeEpsilon = 1e-6;

    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    double FullPosition() const { return complete ? FullDuration() : completedLoops * duration + position; }
    bool TargetLost() const { return hasTarget && !target.get(); }

    // One frame of a tween on the update list.
    void Advance(double dt);
    // Moves to a time of the whole timeline (delay excluded) and applies it.
    void GotoFull(double full, bool callbacks);
    // Back to the start values (if it has started), loops reset.
    void ResetToStart();

    void DoPlay();
    void DoPause();
    void DoPlayForward();
    void DoPlayBackwards();
    void DoRestart(bool includeDelay);
    void DoRewind(bool includeDelay);
    void DoSmoothRewind();
    void DoGoto(double to, bool andPlay);
    void DoComplete(bool withCallbacks);
    void DoKill(bool complete);
    // Silent kill (no callbacks), nested tweens too; drops every callback.
    void Deactivate();

    void Fire(const TweenCallback& callback, const char* what);
    double EaseValue(double t) const;

protected:
    // Reads the start values; false when the tween cannot run.
    virtual bool Startup() { return true; }
    // Applies loop `cycle` at eased progress (0..1, yoyo already folded in).
    virtual void Render(int cycle, double eased, bool callbacks) = 0;
    // Rewinding to before the start (sequences rewind their tweens).
    virtual void RenderStart() { RenderCycle(0, 0.0, false); }
    virtual void ReleaseFunctions() {}

    void RenderCycle(int cycle, double t01, bool callbacks);
};

// A tween whose start and apply steps are functions (shakes, text, calls).
class FuncTween : public Tween {
public:
    std::function<bool()> startup;
    std::function<void(int cycle, double eased)> apply;

protected:
    bool Startup() override { return startup ? startup() : true; }
    void Render(int cycle, double eased, bool) override {
        if (apply) apply(cycle, eased);
    }
    void ReleaseFunctions() override {
        startup = nullptr;
        apply = nullptr;
    }
};

// Support for Tweener::From on the value tweens.
class FromCapable {
public:
    virtual ~FromCapable() = default;
    virtual bool ApplyFrom(bool isRelative) = 0;
};

class SequenceTween : public Tween {
public:
    struct Item {
        double at = 0.0;
        double length = 0.0;
        std::shared_ptr<Tween> tween;  // null for a callback
        TweenCallback callback;
        double state = -1.0;  // last applied local time, -1 before its start
        bool touched = false;
    };
    std::vector<Item> items;  // by start time, ties in insertion order
    double lastInsert = 0.0;

    SequenceTween() {
        ease = Ease::Linear;
        kind = "sequence";
    }
    // Adds a tween at a time of the timeline; false (logged) when refused.
    bool InsertTween(double at, const std::shared_ptr<Tween>& tween, const char* what);
    void InsertCallback(double at, TweenCallback callback);
    void Shift(double by);
    bool Locked(const char* what) const;

protected:
    void Render(int cycle, double eased, bool callbacks) override;
    void RenderStart() override;
    void ReleaseFunctions() override;

private:
    void RenderAt(double s, bool callbacks);
    void ResetItems();
    void AddItem(Item item);
    double prevS_ = -1.0;
    int lastCycle_ = 0;
};

// The update list: every tween outside a sequence.
class TweenManager {
public:
    static TweenManager& Get();
    void Add(const std::shared_ptr<Tween>& tween);
    void Update();
    void Reset();
    std::vector<std::shared_ptr<Tween>> Snapshot() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// A new tween on the update list.
template <class T>
std::shared_ptr<T> NewTween() {
    auto t = std::make_shared<T>();
    TweenManager::Get().Add(t);
    return t;
}

}  // namespace Platform
