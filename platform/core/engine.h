#pragma once
// The frame loop. Tests and the headless runner step it with an exact delta
// (Engine::Step(1.0 / 60)); nothing reads a wall clock.
//
// One frame, in this order (every step is skipped cheaply when it has
// nothing to do):
//   Input systems
//   Start of components enabled since the last frame
//   each fixed step of scaled time: FixedUpdate, FixedStep systems
//     (physics), routines waiting for the fixed step
//   Start of components enabled during the fixed steps
//   Update
//   routines waiting a frame, seconds, a condition, an operation or another
//     routine; delayed calls
//   AfterUpdate, MainThreadCalls, WebAnswers, Tweens, Audio systems
//   LateUpdate
//   scene unloads and loads that are due
//   UILayout systems, Render systems
//   routines waiting for the end of the frame
//   deferred destruction
//   FrameEnd systems (outside the frame)
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"

namespace Platform {

// Points of the frame where the engine services plug in, in frame order.
// Each service has its own phase, so the order of services never depends on
// which of them registered first.
enum class EnginePhase {
    Input,            // first in the frame, before anything reads input
    FixedStep,        // after the fixed updates of each fixed step (physics)
    AfterUpdate,      // after routines and delayed calls
    MainThreadCalls,  // work posted to the main thread (the Java side)
    WebAnswers,       // answers of web requests
    Tweens,
    Audio,
    UILayout,         // after late updates and scene activation
    Render,           // after UI layout, before end-of-frame routines
    FrameEnd,         // after end-of-frame routines and destruction
    AfterLateUpdate = UILayout,
};
inline constexpr int kEnginePhaseCount = static_cast<int>(EnginePhase::FrameEnd) + 1;
const char* EnginePhaseName(EnginePhase phase);

class Engine {
public:
    // Starts a run: clocks at zero, no objects, every random stream reseeded
    // from the run's seed (Random::SetSeed). Ends a previous run first.
    static void Init();
    // Ends the run: quit hooks, every object destroyed.
    static void Shutdown();
    static bool running();

    // One frame of dt real seconds.
    static void Step(double dt);
    // Steps frames of dt until the given real seconds have passed.
    static void Advance(double seconds, double dt = 1.0 / 60.0);
    static bool inFrame();

    // Services plug into the frame once per process, at program start (a
    // registration at namespace scope of the service's source); systems and
    // init hooks survive Init, which runs every init hook (to reset a
    // service's state). Within a phase, systems run in registration order.
    static int AddSystem(EnginePhase phase, std::function<void()> fn);
    static int AddInitHook(std::function<void()> fn);
    static void RemoveSystem(int id);

    // Floating origin: moves every root object by offset in one step, then
    // tells each listener (the physics world moves its bodies there).
    static void ShiftOrigin(const Vector3& offset);
    static int AddOriginShiftListener(std::function<void(const Vector3&)> fn);
    static void RemoveOriginShiftListener(int id);

    // Calls fn(component, true) whenever a behaviour of type T (or of a
    // subtype) becomes enabled and active, fn(component, false) when it
    // stops being so (disabled, deactivated or destroyed), for the rest of
    // the run or until UnwatchEnabled.
    template <class T>
    static int WatchEnabled(std::function<void(T*, bool)> fn);
    static void UnwatchEnabled(int id);

    // Every live object, in creation order.
    static std::vector<GameObject*> AllGameObjects();
    static size_t LiveBehaviourCount();

    // Scene building: objects created inside wake when the scope ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
    };
};

namespace detail {
// A look-up of the live components of one type, answered from the engine's
// per-type registries: the query remembers which concrete types match.
struct TypeQuery {
    bool (*matches)(const Component*);
    size_t seenTypes = 0;
    std::vector<size_t> unknown;   // concrete types with no member to test yet
    std::vector<size_t> matching;  // concrete types that are T
};
template <class T>
bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
template <class T>
T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}
// Visits the matching components in creation order. Without includeInactive
// only those on active objects (and, with onlyEnabled, enabled ones).
int WatchEnabled(bool (*matches)(const Component*), std::function<void(Component*, bool)> fn);
void VisitOfType(TypeQuery& query, bool includeInactive, bool onlyEnabled, void (*visit)(Component*, void*),
                 void* context);
Component* FirstOfType(TypeQuery& query, bool includeInactive, bool onlyEnabled);
}  // namespace detail

template <class T>
int Engine::WatchEnabled(std::function<void(T*, bool)> fn) {
    return detail::WatchEnabled(&detail::IsA<T>,
                                [fn = std::move(fn)](Component* c, bool on) { fn(detail::As<T>(c), on); });
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    static detail::TypeQuery query{&detail::IsA<T>};
    std::vector<T*> out;
    detail::VisitOfType(
        query, includeInactive, std::is_base_of_v<Behaviour, T>,
        [](Component* c, void* ctx) { static_cast<std::vector<T*>*>(ctx)->push_back(detail::As<T>(c)); }, &out);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    static detail::TypeQuery query{&detail::IsA<T>};
    Component* c = detail::FirstOfType(query, includeInactive, std::is_base_of_v<Behaviour, T>);
    return c ? detail::As<T>(c) : nullptr;
}

}  // namespace Platform
