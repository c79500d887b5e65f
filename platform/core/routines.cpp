// Routines (coroutines owned by a behaviour) and delayed calls.
#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

// Stops all routines of a behaviour. One that is running, perhaps the caller itself, is only
// flagged, because its frame cannot be destroyed while it executes; Resume destroys it once
// control comes back.
void EngineAccess::StopRoutines(Behaviour* b) {
    for (auto& s : b->routines_) {
        if (s->done()) continue;
        s->stopped = true;
        if (!s->running && s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
    }
    b->routines_.clear();
}

// Entries are flagged, not erased, because RunInvokes may be walking the list by index and erasing
// would shift it.
void EngineAccess::CancelInvokes(Behaviour* b) {
    for (auto& inv : E().invokes)
        if (inv.owner == b) inv.cancelled = true;
}

// Runs the routine to its next suspension or its end, then records what it waits for. The running
// flag tells the stop functions to leave the frame alone meanwhile. The promise lives inside the
// frame, so its wait is read only after the finished and stopped cases have returned.
void EngineAccess::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done() || !s->handle) return;
    auto& e = E();
    auto& promise = s->handle.promise();
    promise.wait = WaitRequest{};
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        s->finished = true;
        s->handle.destroy();
        s->handle = {};
        return;
    }
    if (s->stopped) {
        s->handle.destroy();
        s->handle = {};
        return;
    }
    s->wait = std::move(promise.wait);
    // Fixed-step waits are measured in fixed steps and the others in frames, matching the counter
    // each is later compared with.
    s->waitFrame = s->wait.kind == WaitKind::FixedStep ? e.fixedStepCount : e.frameCount;
    switch (s->wait.kind) {
        case WaitKind::Seconds: s->resumeAt = e.time + s->wait.seconds; break;
        case WaitKind::RealSeconds: s->resumeAt = e.unscaledTime + s->wait.seconds; break;
        default: break;
    }
}

bool EngineAccess::ReadyAfterUpdate(RoutineState& s) {
    auto& e = E();
    // A routine that suspended in frame 10 is not looked at again before frame 11, even for a wait
    // of zero seconds. Only a wait of kind None skips this test.
    if (s.waitFrame >= e.frameCount && s.wait.kind != WaitKind::None) return false;
    switch (s.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return e.time + kTimeEpsilon >= s.resumeAt;
        case WaitKind::RealSeconds: return e.unscaledTime + kTimeEpsilon >= s.resumeAt;
        case WaitKind::Until: {
            bool ok = false;
            // An empty condition leaves ok false, so the routine keeps waiting, whereas an empty
            // operation or routine below counts as ready.
            Guarded("routine condition", s.owner, [&] { ok = s.wait.condition && s.wait.condition(); });
            return ok;
        }
        case WaitKind::Operation: return !s.wait.operation || s.wait.operation->isDone;
        case WaitKind::Routine: return !s.wait.routine || s.wait.routine->done();
        default: return false;
    }
}

void EngineAccess::RunRoutines(WaitKind phase) {
    auto& e = E();
    // The count is fixed up front, so routines started during this pass are left for a later one;
    // StartCoroutine has already run them to their first suspension.
    size_t n = e.routines.size();
    for (size_t i = 0; i < n; ++i) {
        // Holding a copy keeps the state alive and usable if the resumed routine starts others and
        // the list reallocates.
        std::shared_ptr<RoutineState> s = e.routines[i];
        if (s->done() || s->running) continue;
        if (!s->ownerAnchor || !s->ownerAnchor->ptr) {
            s->stopped = true;
            continue;
        }
        bool ready = false;
        if (phase == WaitKind::EndOfFrame) {
            ready = s->wait.kind == WaitKind::EndOfFrame;
        } else if (phase == WaitKind::FixedStep) {
            ready = s->wait.kind == WaitKind::FixedStep && s->waitFrame < e.fixedStepCount;
        } else if (s->wait.kind != WaitKind::EndOfFrame && s->wait.kind != WaitKind::FixedStep) {
            ready = ReadyAfterUpdate(*s);
        }
        if (ready) Resume(s);
    }
}

// Runs each due call at most once per pass. Entries are indexed afresh on each access because a
// call may append to the list, and calls added meanwhile wait for the next pass.
void EngineAccess::RunInvokes() {
    auto& e = E();
    size_t n = e.invokes.size();
    for (size_t i = 0; i < n; ++i) {
        if (e.invokes[i].cancelled) continue;
        if (!e.invokes[i].anchor->ptr) {
            e.invokes[i].cancelled = true;
            continue;
        }
        if (e.time + kTimeEpsilon < e.invokes[i].at) continue;
        // Shared, not copied: a call may schedule more and move the list.
        std::shared_ptr<std::function<void()>> fn = e.invokes[i].fn;
        Behaviour* owner = e.invokes[i].owner;
        // Updated before the call, so a one-shot call no longer counts as pending while it runs. A
        // repeat advances from its due time, not the current time: due at 1.0 with repeat 0.5 and
        // run at 1.2, it is next due at 1.5.
        if (e.invokes[i].repeat > 0.0f)
            e.invokes[i].at += e.invokes[i].repeat;
        else
            e.invokes[i].cancelled = true;
        Guarded("delayed call", owner, *fn);
    }
}

RoutineState::~RoutineState() {
    if (handle && !running) handle.destroy();
}

// Rethrows to get at the exception and logs it. Nothing escapes to the code that resumed the
// routine, which then ends as if it had returned.
void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("exception in routine: ") + ex.what());
    } catch (...) {
        Debug::LogError("unknown exception in routine");
    }
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    if (!alive() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '" +
                          (gameObject() ? gameObject()->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    state->handle.promise().state = state.get();
    state->owner = this;
    state->ownerAnchor = anchor();
    // Listed before the first Resume, so a body that stops its behaviour's routines right away
    // finds itself among them. Resume runs at once, so the returned handle may already be
    // finished.
    routines_.push_back(state);
    E().routines.push_back(state);
    EngineAccess::Resume(state);
    return CoroutineHandle(state);
}

void Behaviour::StopCoroutine(const CoroutineHandle& routine) {
    auto& s = routine.state();
    if (!s || s->owner != this || s->done()) return;
    s->stopped = true;
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
}

void Behaviour::StopAllCoroutines() {
    // StopCoroutine erases from routines_, so the loop walks a copy.
    auto copy = routines_;
    for (auto& s : copy) StopCoroutine(CoroutineHandle(s));
}

// Even a zero or negative delay does not call at once; the entry becomes due at the current scaled
// time and waits for RunInvokes.
void Behaviour::ScheduleInvoke(MethodKey key, std::function<void()> fn, float delay, float repeat) {
    if (!alive()) return;
    auto& e = E();
    InvokeEntry entry;
    entry.owner = this;
    entry.anchor = anchor();
    entry.key = key;
    entry.fn = std::make_shared<std::function<void()>>(std::move(fn));
    entry.at = e.time + std::max(0.0f, delay);
    entry.repeat = repeat;
    e.invokes.push_back(std::move(entry));
}

void Behaviour::CancelInvokeKey(const MethodKey& key) {
    for (auto& inv : E().invokes)
        if (inv.owner == this && !inv.cancelled && inv.key == key) inv.cancelled = true;
}

void Behaviour::CancelInvoke() { EngineAccess::CancelInvokes(this); }

bool Behaviour::IsInvokingKey(const MethodKey& key) const {
    for (auto& inv : E().invokes)
        if (inv.owner == this && !inv.cancelled && inv.key == key) return true;
    return false;
}

bool Behaviour::IsInvoking() const {
    for (auto& inv : E().invokes)
        if (inv.owner == this && !inv.cancelled) return true;
    return false;
}


}  // namespace Platform
