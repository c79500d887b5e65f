#pragma once
// Routines: C++20 coroutines owned by a Behaviour and resumed by the frame
// loop. A routine function returns Coroutine and co_awaits one of the waits
// below (or co_yields nullptr for one frame).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/event.h"

namespace Platform {

class Behaviour;

// An operation that finishes over several frames (scene loads).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    Event<AsyncOperation*> completed;
};

enum class WaitKind {
    None,         // runs on at once
    NextFrame,    // after the Update of the next frame
    Seconds,      // scaled seconds
    RealSeconds,  // unscaled seconds
    EndOfFrame,   // at the end of this frame
    FixedStep,    // after the next fixed step
    Until,        // until a condition holds (checked once a frame)
    Operation,    // until an async operation is done
    Routine,      // until another routine ends
};

struct RoutineState;

struct WaitRequest {
    WaitRequest() = default;
    WaitRequest(WaitKind k) : kind(k) {}
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineState> routine;
};

class Coroutine {
public:
    struct promise_type {
        WaitRequest wait;
        RoutineState* state = nullptr;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // co_yield nullptr: wait one frame.
        std::suspend_always yield_value(std::nullptr_t) {
            wait = WaitRequest{WaitKind::NextFrame};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// The engine's record of one running routine.
struct RoutineState {
    Coroutine::Handle handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<detail::Anchor> ownerAnchor;
    WaitRequest wait;
    double resumeAt = 0.0;
    long waitFrame = 0;  // frame in which the current wait began
    bool running = false;
    bool finished = false;
    bool stopped = false;
    ~RoutineState();
    bool done() const { return finished || stopped; }
};

// What StartCoroutine hands out: stop it with StopCoroutine, await it from
// another routine.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const { return state_ && !state_->done(); }
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const CoroutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// ---- waits ----
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().wait = std::move(request);
    }
    void await_resume() const noexcept {}
};

inline WaitAwaitable NextFrame() { return {WaitRequest{WaitKind::NextFrame}}; }
inline WaitAwaitable WaitForSeconds(double scaledSeconds) {
    WaitRequest r{WaitKind::Seconds};
    r.seconds = scaledSeconds;
    return {std::move(r)};
}
inline WaitAwaitable WaitForSecondsRealtime(double realSeconds) {
    WaitRequest r{WaitKind::RealSeconds};
    r.seconds = realSeconds;
    return {std::move(r)};
}
inline WaitAwaitable WaitForEndOfFrame() { return {WaitRequest{WaitKind::EndOfFrame}}; }
inline WaitAwaitable WaitForFixedUpdate() { return {WaitRequest{WaitKind::FixedStep}}; }
inline WaitAwaitable WaitUntil(std::function<bool()> condition) {
    WaitRequest r{WaitKind::Until};
    r.condition = std::move(condition);
    return {std::move(r)};
}
inline WaitAwaitable WaitWhile(std::function<bool()> condition) {
    WaitRequest r{WaitKind::Until};
    r.condition = [c = std::move(condition)] { return !c(); };
    return {std::move(r)};
}
inline WaitAwaitable WaitFor(std::shared_ptr<AsyncOperation> op) {
    WaitRequest r{WaitKind::Operation};
    r.operation = std::move(op);
    return {std::move(r)};
}
inline WaitAwaitable WaitFor(const CoroutineHandle& routine) {
    WaitRequest r{WaitKind::Routine};
    r.routine = routine.state();
    return {std::move(r)};
}
inline WaitAwaitable operator co_await(std::shared_ptr<AsyncOperation> op) { return WaitFor(std::move(op)); }
inline WaitAwaitable operator co_await(const CoroutineHandle& routine) { return WaitFor(routine); }

}  // namespace Platform
