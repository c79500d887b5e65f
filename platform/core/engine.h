#pragma once
// The frame loop. Tests and the headless runner step it with an exact delta
// (Engine::Step(1.0 / 60)); nothing reads a wall clock.
#include <functional>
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

// Points of the frame where the other engine services plug in.
enum class EnginePhase {
    Input,          // first in the frame, before anything reads input
    FixedStep,      // after the fixed updates of each fixed step (physics)
    AfterUpdate,    // after routines and delayed calls (tweens)
    AfterLateUpdate,// after late updates and scene activation (UI layout)
    Render,         // after UI layout, before end-of-frame routines
    FrameEnd,       // after end-of-frame routines and destruction
};

class Engine {
public:
    // Starts a run: clocks at zero, no objects. Ends a previous run first.
    static void Init();
    // Ends the run: quit hooks, every object destroyed.
    static void Shutdown();
    static bool running();

    // One frame of dt real seconds.
    static void Step(double dt);
    // Steps frames of dt until the given real seconds have passed.
    static void Advance(double seconds, double dt = 1.0 / 60.0);
    static bool inFrame();

    // Services plug into the frame once per process; systems and init hooks
    // survive Init, which runs every init hook (to reset a service's state).
    static int AddSystem(EnginePhase phase, std::function<void()> fn);
    static int AddInitHook(std::function<void()> fn);
    static void RemoveSystem(int id);

    // Floating origin: moves every root object by offset in one step, then
    // tells each listener (the physics world moves its bodies there).
    static void ShiftOrigin(const Vector3& offset);
    static int AddOriginShiftListener(std::function<void(const Vector3&)> fn);
    static void RemoveOriginShiftListener(int id);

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

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : Engine::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto& c : go->components())
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    if constexpr (std::is_base_of_v<Behaviour, T>) {
                        if (!includeInactive && !static_cast<Behaviour*>(t)->enabled()) continue;
                    }
                    out.push_back(t);
                }
    }
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Platform
