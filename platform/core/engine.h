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
    std::vector<size_t> unknown;  // concrete types with no member to test yet
    // The member lists (creation order, null holes) of the concrete types
    // that are T.
    std::vector<const std::vector<Component*>*> lists;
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
// Brings the query up to date with the concrete types seen so far.
const std::vector<const std::vector<Component*>*>& MatchingTypes(TypeQuery& query);
// On an active object, and enabled when T is a behaviour.
template <class T>
bool ActiveForLookup(const Component* c) {
    if (!c->gameObject()->activeInHierarchy()) return false;
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return static_cast<const Behaviour*>(c)->enabled();
    else
        return true;
}
void SortByCreation(std::vector<Component*>& components);
int WatchEnabled(bool (*matches)(const Component*), std::function<void(Component*, bool)> fn);
}  // namespace detail

template <class T>
int Engine::WatchEnabled(std::function<void(T*, bool)> fn) {
    return detail::WatchEnabled(&detail::IsA<T>,
                                [fn = std::move(fn)](Component* c, bool on) { fn(detail::As<T>(c), on); });
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    static detail::TypeQuery query{&detail::IsA<T>};
    const auto& lists = detail::MatchingTypes(query);
    std::vector<T*> out;
    if (lists.size() == 1) {
        for (Component* c : *lists[0])
            if (c && (includeInactive || detail::ActiveForLookup<T>(c))) out.push_back(detail::As<T>(c));
        return out;
    }
    // Several concrete types: merged into creation order.
    std::vector<Component*> all;
    for (const auto* list : lists)
        for (Component* c : *list)
            if (c && (includeInactive || detail::ActiveForLookup<T>(c))) all.push_back(c);
    detail::SortByCreation(all);
    out.reserve(all.size());
    for (Component* c : all) out.push_back(detail::As<T>(c));
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    static detail::TypeQuery query{&detail::IsA<T>};
    Component* best = nullptr;
    for (const auto* list : detail::MatchingTypes(query))
        for (Component* c : *list) {
            if (!c) continue;
            if (best && c->GetInstanceID() >= best->GetInstanceID()) break;
            if (includeInactive || detail::ActiveForLookup<T>(c)) {
                best = c;
                break;
            }
        }
    return best ? detail::As<T>(best) : nullptr;
}

}  // namespace Platform
