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
    struct Entry {
        int id;
        T* ptr;
    };

    void Insert(T* p) {
        const int id = p->GetInstanceID();
        if (entries_.empty() || entries_.back().id < id) {
            entries_.push_back({id, p});
            return;
        }
        auto it = Find(id);
        if (it != entries_.end() && it->id == id) {
            if (!it->ptr) --holes_;
            it->ptr = p;
            return;
        }
        entries_.insert(it, Entry{id, p});
    }
    void Erase(const T* p) {
        auto it = Find(p->GetInstanceID());
        if (it == entries_.end() || it->ptr != p) return;
        it->ptr = nullptr;
        ++holes_;
        if (!frozen_ && holes_ > 16 && holes_ * 2 > entries_.size()) Sweep();
    }
    bool Contains(const T* p) const {
        auto it = const_cast<IdList*>(this)->Find(p->GetInstanceID());
        return it != entries_.end() && it->ptr == p;
    }
    void Sweep() {
        if (holes_ == 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.ptr; }),
                       entries_.end());
        holes_ = 0;
    }
    void Clear() {
        entries_.clear();
        holes_ = 0;
    }
    size_t count() const { return entries_.size() - holes_; }
    // Entries, holes included (ptr null).
    const std::vector<Entry>& entries() const { return entries_; }
    void SetFrozen(bool frozen) { frozen_ = frozen; }

private:
    typename std::vector<Entry>::iterator Find(int id) {
        return std::lower_bound(entries_.begin(), entries_.end(), id,
                                [](const Entry& e, int value) { return e.id < value; });
    }
    std::vector<Entry> entries_;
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
    template <class F>
    void Walk(F&& f) {
        walking_ = true;
        list_.SetFrozen(true);
        const auto& entries = list_.entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (Behaviour* b = entries[i].ptr) f(b);
        list_.SetFrozen(false);
        walking_ = false;
        list_.Sweep();
        if (!pending_.empty()) {
            for (Behaviour* b : pending_) list_.Insert(b);
            pending_.clear();
        }
    }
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
struct TypeEntry {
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
    std::function<void()> fn;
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

    int quitHook = 0;
};
EngineState& E();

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

// Runs a hook; an exception is logged and the frame goes on.
template <class F>
void Guarded(const char* what, const Object* obj, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("exception in ") + what + " of " + (obj ? obj->name() : std::string("?")) + ": " +
                        ex.what());
    } catch (...) {
        Debug::LogError(std::string("unknown exception in ") + what);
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
