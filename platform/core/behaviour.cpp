// Behaviours: registration, wake, enable and disable, Start, and the hook
// lists the frame walks.
#include "platform/core/engine_state.h"

namespace Platform {

using namespace detail;

// Files the component under its dynamic type, so it must run once the object is fully constructed;
// inside a base constructor typeid would name the base. The first component of a type creates the
// type's entry. Entries are held by unique_ptr, so the pointers in byType and typeEntry_ stay
// valid as the list grows.
void EngineAccess::RegisterComponent(Component* c) {
    auto& registry = Types();
    std::type_index type(typeid(*c));
    auto it = registry.byType.find(type);
    TypeEntry* entry;
    if (it == registry.byType.end()) {
        registry.types.push_back(std::make_unique<TypeEntry>(type, dynamic_cast<Behaviour*>(c) != nullptr));
        entry = registry.types.back().get();
        registry.byType.emplace(type, entry);
    } else {
        entry = it->second;
    }
    entry->members.Insert(c);
    c->typeEntry_ = entry;
    if (entry->behaviour) {
        auto* b = static_cast<Behaviour*>(c);
        b->camera_ = dynamic_cast<Camera*>(b) != nullptr;
        E().behaviours.Insert(b);
    }
}

// The cleared typeEntry_ makes a second call, or one for a component never registered, do nothing.
void EngineAccess::UnregisterComponent(Component* c) {
    auto* entry = static_cast<TypeEntry*>(c->typeEntry_);
    if (!entry) return;
    entry->members.Erase(c);
    c->typeEntry_ = nullptr;
    if (entry->behaviour) E().behaviours.Erase(static_cast<Behaviour*>(c));
}

void EngineAccess::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    E().pendingStart.push_back(b);
}

void EngineAccess::RunPendingStarts() {
    auto& e = E();
    // In the order queued; a Start may queue more, which start in this pass.
    for (size_t i = 0; i < e.pendingStart.size(); ++i) {
        Behaviour* b = e.pendingStart[i];
        // Cleared before the checks, so a behaviour skipped here because it is disabled can be
        // queued again by a later EnableNow.
        b->startQueued_ = false;
        if (!b->alive() || b->started_ || !b->enabledState_) continue;
        b->started_ = true;
        Guarded("Start", b, [&] { b->Start(); });
        // Start may have destroyed or disabled the behaviour, so both are checked again. Joining
        // only after Start keeps the per-frame hooks from running before it.
        if (b->alive() && b->enabledState_) JoinHookLists(b);
    }
    e.pendingStart.clear();
}

void EngineAccess::JoinHookLists(Behaviour* b) {
    auto& e = E();
    // Only lists not joined yet: with hooks_ 6 (update and late update) and listed_ 2, join is 4,
    // so just the late update list is added to. Repeated calls therefore make no duplicate
    // entries.
    const uint8_t join = b->hooks_ & ~b->listed_;
    if (join & Behaviour::kFixedUpdateHook) e.fixedUpdates.Add(b);
    if (join & Behaviour::kUpdateHook) e.updates.Add(b);
    if (join & Behaviour::kLateUpdateHook) e.lateUpdates.Add(b);
    b->listed_ |= join;
}

void EngineAccess::LeaveHookLists(Behaviour* b) {
    auto& e = E();
    if (b->listed_ & Behaviour::kFixedUpdateHook) e.fixedUpdates.Remove(b);
    if (b->listed_ & Behaviour::kUpdateHook) e.updates.Remove(b);
    if (b->listed_ & Behaviour::kLateUpdateHook) e.lateUpdates.Remove(b);
    b->listed_ = 0;
}

void EngineAccess::EnableNow(Behaviour* b) {
    if (!b->alive() || b->enabledState_ || !b->enabled_ || !b->awoken_) return;
    if (!b->gameObject_->activeInHierarchy_) return;
    // Set before OnEnable runs, so a nested EnableNow returns at once and a DisableNow from inside
    // the hook takes effect.
    b->enabledState_ = true;
    if (b->camera_) E().cameras.Insert(static_cast<Camera*>(b));
    Guarded("OnEnable", b, [&] { b->OnEnable(); });
    // OnEnable, and below it a watcher, can destroy or disable the behaviour; going on would list
    // or queue one that is no longer enabled.
    if (!b->alive() || !b->enabledState_) return;
    if (!E().enableWatchers.empty()) NotifyEnabled(b, true);
    if (!b->alive() || !b->enabledState_) return;
    if (b->started_)
        JoinHookLists(b);
    else
        QueueStart(b);
}

void EngineAccess::DisableNow(Behaviour* b) {
    if (!b->enabledState_) return;
    // Cleared first, so a nested call does not run OnDisable twice. A Start still queued stays in
    // the queue, and RunPendingStarts skips it unless the behaviour is enabled again by then.
    b->enabledState_ = false;
    LeaveHookLists(b);
    if (b->camera_) E().cameras.Erase(static_cast<Camera*>(b));
    Guarded("OnDisable", b, [&] { b->OnDisable(); });
    if (!E().enableWatchers.empty()) NotifyEnabled(b, false);
}

void detail::NotifyEnabled(Behaviour* b, bool enabled) {
    auto& watchers = E().enableWatchers;
    // Walks by index and rereads the size, since a watcher that adds another can reallocate the
    // list. Entries with an empty fn were unwatched.
    for (size_t i = 0; i < watchers.size(); ++i)
        if (watchers[i].fn && watchers[i].matches(b)) {
            auto fn = watchers[i].fn;  // a watcher may add or remove watchers
            Guarded("enable watcher", b, [&] { fn(b, enabled); });
        }
}

int detail::WatchEnabled(bool (*matches)(const Component*), std::function<void(Component*, bool)> fn) {
    auto& e = E();
    int id = e.nextWatcherId++;
    e.enableWatchers.push_back({id, matches, std::move(fn)});
    return id;
}

void Engine::UnwatchEnabled(int id) {
    auto& watchers = E().enableWatchers;
    for (auto& w : watchers)
        if (w.id == id) w.fn = nullptr;  // in place: a notification may be running
}

void EngineAccess::WakeNow(Behaviour* b) {
    if (!b->alive() || !b->gameObject_->activeInHierarchy_) return;
    if (!b->awoken_) {
        // Marked before the call, so Awake runs once even if it leads back here. On an inactive
        // object nothing is marked, and Awake waits for a later wake.
        b->awoken_ = true;
        Guarded("Awake", b, [&] { b->Awake(); });
    }
    EnableNow(b);
}

void EngineAccess::WakeOrDefer(Behaviour* b) {
    auto& e = E();
    if (e.buildDepth > 0)
        e.toWake.push_back(b);
    else
        WakeNow(b);
}

// Takes the behaviour off the engine's lists without running OnDisable or telling the watchers,
// unlike DisableNow.
void EngineAccess::KillBehaviourState(Behaviour* b) {
    // Delayed calls of a dead behaviour are dropped when their time comes
    // (their handle reads null), so no search of the pending calls here.
    StopRoutines(b);
    LeaveHookLists(b);
    if (b->camera_) E().cameras.Erase(static_cast<Camera*>(b));
}

Behaviour::~Behaviour() {
    for (auto& s : routines_) {
        s->stopped = true;
        // Destroying a coroutine that is not suspended is undefined, so a running routine is only
        // marked stopped and keeps its handle.
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
        }
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !alive()) return;
    enabled_ = enabled;
    if (enabled) {
        // On an inactive object only the flag changes; EnableNow reads it when the object is next
        // woken.
        if (gameObject()->activeInHierarchy()) EngineAccess::WakeOrDefer(this);
    } else {
        EngineAccess::DisableNow(this);
    }
}

}  // namespace Platform
