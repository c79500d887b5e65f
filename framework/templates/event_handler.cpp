/*
 * Holds the bus's non-template parts: emptying both tables for a new engine run, reporting a kind
 * mismatch, and clearing owned events as the scene's component comes and goes.
 */
#include "framework/templates/event_handler.h"

#include "platform/core/engine.h"

namespace Tarn::Utility {

// Runs at each registration, but the static's initialiser adds the hook only the first time.
void EventHandler::PrepareTables() {
    static const bool hooked = [] {
        Platform::Engine::AddInitHook([] {
            s_GlobalEventTable().clear();
            s_EventTable().clear();
        });
        return true;
    }();
    (void)hooked;
}

void EventHandler::ThrowKindMismatch(std::string_view eventName, const char* what, const std::type_info* held,
                                     const std::type_info* given) {
    throw ArgumentException("EventHandler: cannot " + std::string(what) + " a handler of " +
                            Platform::DemangledName(*given) + " for event " + std::string(eventName) +
                            ", which holds handlers of " + Platform::DemangledName(*held));
}

// Clearing comes first, so handlers of the event, which is raised globally, can register owned
// events anew without losing them.
void EventHandler::ClearTable() {
    s_EventTable().clear();
    ExecuteEvent("OnEventHandlerClear");
}

void EventHandler::Awake() { ClearTable(); }

void EventHandler::OnDisable() {
    // Disabling the component (its object still active itself) or destroying
    // it clears; deactivating the object does not.
    if (!alive() || gameObject()->activeSelf()) ClearTable();
}

void EventHandler::OnDestroy() { ClearTable(); }

}  // namespace Tarn::Utility
