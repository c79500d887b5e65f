#pragma once
// The engine's internal state, shared by the sources of platform/core that
// implement objects, transforms, behaviours, routines, scenes, time and the
// frame loop. Nothing outside platform/core includes it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace Platform {

namespace detail {

constexpr double kTimeEpsilon = 1e-9;
constexpr int kPersistentHandle = 1;

// Engine objects in creation order (instance ids rise with creation). A
// removal leaves a hole that keeps its id, so finding stays a binary search;
// holes are swept out once they are many, unless the list is being walked.
template <class T>
class IdList {
public:
    void Insert(T* p) {
        const int id = p->GetInstanceID();
        if (ids_.empty() || ids_.back() < id) {
            ids_.push_back(id);
            items_.push_back(p);
            return;
        }
        size_t at = Find(id);
        if (at < ids_.size() && ids_[at] == id) {
            if (!items_[at]) --holes_;
            items_[at] = p;
            return;
        }
        ids_.insert(ids_.begin() + static_cast<long>(at), id);
        items_.insert(items_.begin() + static_cast<long>(at), p);
    }
    void Erase(const T* p) {
        size_t at = Find(p->GetInstanceID());
        if (at >= ids_.size() || items_[at] != p) return;
        items_[at] = nullptr;
        ++holes_;
        if (!frozen_ && holes_ > 16 && holes_ * 2 > ids_.size()) Sweep();
    }
    void Sweep() {
        if (holes_ == 0) return;
        size_t w = 0;
        for (size_t r = 0; r < items_.size(); ++r) {
            if (!items_[r]) continue;
            items_[w] = items_[r];
            ids_[w] = ids_[r];
            ++w;
        }
        items_.resize(w);
        ids_.resize(w);
        holes_ = 0;
    }
    void Clear() {
        ids_.clear();
        items_.clear();
        holes_ = 0;
    }
    size_t count() const { return items_.size() - holes_; }
    // The members in creation order, holes included (null).
    const std::vector<T*>& items() const { return items_; }
    void SetFrozen(bool frozen) { frozen_ = frozen; }

private:
    size_t Find(int id) const { return static_cast<size_t>(std::lower_bound(ids_.begin(), ids_.end(), id) - ids_.begin()); }
    std::vector<int> ids_;
    std::vector<T*> items_;  // beside the ids, so a walk reads only these
    size_t holes_ = 0;
    bool frozen_ = false;
};

// The behaviours a per-frame hook visits: started, enabled, and of a type
// that overrides the hook, in creation order. Behaviours that join while
// the list is walked join after the walk.
class HookList {
public:
    void Add(Behaviour* b) {
        if (walking_)
            pending_.push_back(b);
        else
            list_.Insert(b);
    }
    void Remove(Behaviour* b) {
        auto it = std::find(pending_.begin(), pending_.end(), b);
        if (it != pending_.end())
            pending_.erase(it);
        else
            list_.Erase(b);
    }
    // Calls f for each; a hook that throws is logged and the walk goes on
    // (one guard for the whole walk, not one per behaviour).
    template <class F>
    void Walk(const char* what, F&& f);
    void Clear() {
        list_.Clear();
        pending_.clear();
    }
    size_t count() const { return list_.count() + pending_.size(); }

private:
    IdList<Behaviour> list_;
    std::vector<Behaviour*> pending_;
    bool walking_ = false;
};

// The live components of one concrete type.
struct TypeEntry : TypeAnswers {
    TypeEntry(std::type_index t, bool b) : type(t), behaviour(b) {}
    std::type_index type;
    bool behaviour = false;
    IdList<Component> members;
};

// Every concrete component type seen in the process, in the order first
// seen; it outlives engine runs, so the look-ups remember their matches.
struct TypeRegistry {
    std::vector<std::unique_ptr<TypeEntry>> types;
    std::unordered_map<std::type_index, TypeEntry*> byType;
};
TypeRegistry& Types();

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool clearing = false;  // its roots are being destroyed all together
    std::vector<GameObject*> roots;
};

struct InvokeEntry {
    Behaviour* owner = nullptr;
    std::shared_ptr<Anchor> anchor;
    MethodKey key;
    std::shared_ptr<std::function<void()>> fn;
    double at = 0.0;
    float repeat = -1.0f;
    bool cancelled = false;
};

struct DeferredDestroy {
    std::shared_ptr<Anchor> anchor;
    double at = 0.0;
};

struct PendingLoad {
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    double startReal = 0.0;
};

struct PendingUnload {
    int handle = 0;
    std::shared_ptr<AsyncOperation> op;
};

struct EnableWatcher {
    int id;
    bool (*matches)(const Component*);
    std::function<void(Component*, bool)> fn;  // empty once removed
};

struct SystemEntry {
    int id;
    std::function<void()> fn;  // empty once removed
};

// What one engine run holds; Init makes it anew.
struct EngineState {
    bool running = false;
    bool inFrame = false;

    // Time.
    double time = 0.0, unscaledTime = 0.0, fixedTime = 0.0;
    float deltaTime = 0.0f, unscaledDeltaTime = 0.0f, fixedDeltaTime = 0.02f;
    float timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
    float frameDeltaTime = 0.0f;
    bool inFixedStep = false;
    long frameCount = 0;
    long fixedStepCount = 0;

    // Objects own their components; dead ones are freed at the frame's end.
    std::vector<std::unique_ptr<GameObject>> objects;
    bool objectsDirty = false;
    // Empty slots in objects: the table is closed up once they are a quarter
    // of it, not after every destruction (a streamed world holds a hundred
    // thousand objects).
    size_t objectHoles = 0;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    // Registries and indexes.
    IdList<Behaviour> behaviours;
    HookList fixedUpdates, updates, lateUpdates;
    IdList<Camera> cameras;  // enabled cameras
    std::unordered_map<std::string, IdList<GameObject>> names;
    std::unordered_map<std::string, IdList<GameObject>> tags;

    std::vector<Behaviour*> pendingStart;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<InvokeEntry> invokes;
    std::vector<DeferredDestroy> deferred;

    int buildDepth = 0;
    std::vector<Behaviour*> toWake;
    int buildingScene = 0;

    std::vector<SceneRecord> scenes;
    int activeScene = 0;
    int nextSceneHandle = 2;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    std::vector<EnableWatcher> enableWatchers;
    int nextWatcherId = 1;

    int quitHook = 0;
};
EngineState& E();
// Tells the enable watchers that b became enabled (or stopped being).
void NotifyEnabled(Behaviour* b, bool enabled);

// What survives engine runs: the build list, the services and their hooks.
struct ProcessState {
    std::vector<std::pair<std::string, SceneManager::Builder>> buildList;
    std::vector<SystemEntry> systems[kEnginePhaseCount];
    std::vector<SystemEntry> initHooks;
    int nextSystemId = 1;
    float simulatedLoadTime = 0.5f;
};
ProcessState& P();

SceneRecord* FindScene(int handle);

// Logs the exception being handled as a failure of the hook `what` of obj.
[[gnu::noinline, gnu::cold]] void LogHookFailure(const char* what, const Object* obj);

// Runs a hook; an exception is logged and the frame goes on.
template <class F>
void Guarded(const char* what, const Object* obj, F&& f) {
    try {
        f();
    } catch (...) {
        LogHookFailure(what, obj);
    }
}

template <class F>
void HookList::Walk(const char* what, F&& f) {
    walking_ = true;
    list_.SetFrozen(true);
    const std::vector<Behaviour*>& items = list_.items();
    size_t i = 0;
    while (i < items.size()) {
        try {
            for (; i < items.size(); ++i)
                if (Behaviour* b = items[i]) f(b);
        } catch (...) {
            LogHookFailure(what, items[i]);
            ++i;
        }
    }
    list_.SetFrozen(false);
    walking_ = false;
    list_.Sweep();
    if (!pending_.empty()) {
        for (Behaviour* b : pending_) list_.Insert(b);
        pending_.clear();
    }
}

}  // namespace detail

// The engine's internals, with access to the objects' private state.
struct EngineAccess {
    // ---- components and behaviours (behaviour.cpp) ----
    static void RegisterComponent(Component* c);
    static void UnregisterComponent(Component* c);
    static void QueueStart(Behaviour* b);
    static void RunPendingStarts();
    static void JoinHookLists(Behaviour* b);
    static void LeaveHookLists(Behaviour* b);
    static void EnableNow(Behaviour* b);
    static void DisableNow(Behaviour* b);
    static void WakeNow(Behaviour* b);
    static void WakeOrDefer(Behaviour* b);
    static void KillBehaviourState(Behaviour* b);
    // The component as a behaviour, or null, from its type's registry.
    static Behaviour* AsBehaviour(Component* c) {
        if (auto* entry = static_cast<detail::TypeEntry*>(c->typeEntry_))
            return entry->behaviour ? static_cast<Behaviour*>(c) : nullptr;
        return dynamic_cast<Behaviour*>(c);
    }

    // ---- objects (game_object.cpp) ----
    static GameObject* CreateObject(const std::string& name, Transform* parent,
                                    std::unique_ptr<Transform> t = nullptr);
    static void IndexObject(GameObject* go);
    static void UnindexObject(GameObject* go);
    static void PropagateActive(GameObject* go, bool active);
    static void CollectPreOrder(GameObject* go, std::vector<GameObject*>& out);
    static void DestroyComponentNow(Component* c);
    static void DetachFromParentOrScene(GameObject* go);
    static void DestroyObjectNow(GameObject* go);
    // Whether the object, or one above it, is inside DestroyObjectNow (its
    // destroy hooks are running).
    static bool BeingDestroyed(const GameObject* go);
    // Destroys every root of the scene (and what their hooks add to it).
    static void DestroyRoots(detail::SceneRecord& scene);
    static void FlushDead();

    // ---- routines and delayed calls (routines.cpp) ----
    static void StopRoutines(Behaviour* b);
    static void CancelInvokes(Behaviour* b);
    static void Resume(const std::shared_ptr<RoutineState>& s);
    static bool ReadyAfterUpdate(RoutineState& s);
    static void RunRoutines(WaitKind phase);
    static void RunInvokes();

    // ---- scenes (scene_manager.cpp) ----
    static int NewScene(const std::string& name, int buildIndex);
    static void UnloadSceneNow(int handle);
    static void LoadNow(int buildIndex, LoadSceneMode mode);
    static void RunSceneActivation();
    static void AddRoot(GameObject* go, int sceneHandle);
    static int RootScene(const GameObject* go);
};

}  // namespace Platform
