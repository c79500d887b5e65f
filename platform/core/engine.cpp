#include "platform/core/engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <stdexcept>

#include "platform/core/application.h"
#include "platform/core/debug.h"

namespace Platform {

// ---------------------------------------------------------------------------
// Names and identities
// ---------------------------------------------------------------------------

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* out = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : info.name();
    std::free(out);
    std::string result;
    result.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), instanceId_(++g_nextInstanceId) {
    anchor_->ptr = this;
}

namespace {
using CloneMap = std::unordered_map<const detail::Anchor*, std::shared_ptr<detail::Anchor>>;
}

std::shared_ptr<detail::Anchor> detail::RemapAnchorForClone(const std::shared_ptr<detail::Anchor>& anchor) {
    auto* map = static_cast<CloneMap*>(g_cloneMap);
    auto it = map->find(anchor.get());
    return it == map->end() ? anchor : it->second;
}

Object::Object(const Object& other) : instanceId_(++g_nextInstanceId), name_(other.name_) {
    // A clone takes the identity prepared for it, so handles copied into the
    // clone already point here.
    anchor_ = detail::RemapAnchor(other.anchor_);
    if (anchor_ == other.anchor_) anchor_ = std::make_shared<detail::Anchor>();
    anchor_->ptr = this;
}

Object::~Object() { anchor_->ptr = nullptr; }

// ---------------------------------------------------------------------------
// Engine state
// ---------------------------------------------------------------------------

namespace {

constexpr double kTimeEpsilon = 1e-9;
constexpr int kPersistentHandle = 1;

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

struct InvokeEntry {
    Behaviour* owner = nullptr;
    std::shared_ptr<detail::Anchor> anchor;
    MethodKey key;
    std::function<void()> fn;
    double at = 0.0;
    float repeat = -1.0f;
    bool cancelled = false;
};

struct DeferredDestroy {
    std::shared_ptr<detail::Anchor> anchor;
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
    EnginePhase phase;
    std::function<void()> fn;
};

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

    std::vector<std::unique_ptr<GameObject>> objects;
    bool objectsDirty = false;
    std::vector<Behaviour*> behaviours;
    bool behavioursDirty = false;
    std::vector<Behaviour*> pendingStart;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<InvokeEntry> invokes;
    std::vector<DeferredDestroy> deferred;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    int buildDepth = 0;
    std::vector<Behaviour*> toWake;
    int buildingScene = 0;

    std::vector<std::pair<std::string, SceneManager::Builder>> buildList;
    std::vector<SceneRecord> scenes;
    int activeScene = 0;
    int nextSceneHandle = 2;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    float simulatedLoadTime = 0.5f;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> initHooks;
    int nextSystemId = 1;
    int quitHook = 0;
};

EngineState& E() {
    static EngineState state;
    return state;
}

SceneRecord* FindScene(int handle) {
    for (auto& s : E().scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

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

void RunSystems(EnginePhase phase) {
    auto& e = E();
    if (e.systems.empty()) return;
    auto copy = e.systems;
    for (auto& s : copy)
        if (s.phase == phase) Guarded("engine system", nullptr, s.fn);
}

}  // namespace

// The engine's internals, with access to the objects' private state.
struct EngineAccess {
    static void RegisterBehaviour(Behaviour* b) {
        auto& e = E();
        b->updateSlot_ = e.behaviours.size();
        e.behaviours.push_back(b);
    }

    static void QueueStart(Behaviour* b) {
        if (b->started_ || b->startQueued_) return;
        b->startQueued_ = true;
        E().pendingStart.push_back(b);
    }

    static void EnableNow(Behaviour* b) {
        if (!b->alive() || b->enabledState_ || !b->enabled_ || !b->awoken_) return;
        if (!b->gameObject_->activeInHierarchy_) return;
        b->enabledState_ = true;
        Guarded("OnEnable", b, [&] { b->OnEnable(); });
        if (b->alive() && b->enabledState_) QueueStart(b);
    }

    static void DisableNow(Behaviour* b) {
        if (!b->enabledState_) return;
        b->enabledState_ = false;
        Guarded("OnDisable", b, [&] { b->OnDisable(); });
    }

    static void WakeNow(Behaviour* b) {
        if (!b->alive() || !b->gameObject_->activeInHierarchy_) return;
        if (!b->awoken_) {
            b->awoken_ = true;
            Guarded("Awake", b, [&] { b->Awake(); });
        }
        EnableNow(b);
    }

    static void WakeOrDefer(Behaviour* b) {
        auto& e = E();
        if (e.buildDepth > 0)
            e.toWake.push_back(b);
        else
            WakeNow(b);
    }

    static void StopRoutines(Behaviour* b) {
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

    static void CancelInvokes(Behaviour* b) {
        for (auto& inv : E().invokes)
            if (inv.owner == b) inv.cancelled = true;
    }

    // Activation changes below (and including) go.
    static void PropagateActive(GameObject* go, bool active) {
        if (go->activeInHierarchy_ == active) return;
        go->activeInHierarchy_ = active;
        std::vector<Component*> comps;
        comps.reserve(go->components_.size());
        for (auto& c : go->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (!b || !b->alive()) continue;
            if (active) {
                WakeOrDefer(b);
            } else {
                DisableNow(b);
                StopRoutines(b);
            }
        }
        std::vector<Transform*> kids = go->transform_->children_;
        for (Transform* t : kids) {
            GameObject* child = t->gameObject_;
            if (!child->alive() || child->transform_->parent_ != go->transform_) continue;
            if (child->activeSelf_) PropagateActive(child, active && go->activeInHierarchy_);
        }
    }

    static void CollectPreOrder(GameObject* go, std::vector<GameObject*>& out) {
        out.push_back(go);
        for (Transform* t : go->transform_->children_) CollectPreOrder(t->gameObject_, out);
    }

    static void KillBehaviourState(Behaviour* b) {
        StopRoutines(b);
        CancelInvokes(b);
        auto& e = E();
        if (b->updateSlot_ < e.behaviours.size() && e.behaviours[b->updateSlot_] == b) {
            e.behaviours[b->updateSlot_] = nullptr;
            e.behavioursDirty = true;
        }
    }

    static void DestroyComponentNow(Component* c) {
        if (!c->alive()) return;
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogWarning("a Transform cannot be destroyed on its own: " + c->name());
            return;
        }
        GameObject* go = c->gameObject_;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            DisableNow(b);
            if (b->awoken_ && !b->destroyedState_) {
                b->destroyedState_ = true;
                Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
            }
            KillBehaviourState(b);
        }
        c->ReleaseAnchor();
        auto& comps = go->components_;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i].get() == c) {
                E().deadComponents.push_back(std::move(comps[i]));
                comps.erase(comps.begin() + static_cast<long>(i));
                break;
            }
        }
    }

    static void DetachFromParentOrScene(GameObject* go) {
        Transform* t = go->transform_;
        if (t->parent_) {
            auto& sib = t->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
            t->parent_ = nullptr;
        } else if (SceneRecord* s = FindScene(go->sceneHandle_)) {
            s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), go), s->roots.end());
        }
    }

    static void DestroyObjectNow(GameObject* go) {
        if (!go->alive()) return;
        go->destroyScheduled_ = true;
        std::vector<GameObject*> all;
        CollectPreOrder(go, all);
        // Disable callbacks first, then destroy callbacks, while every Ref
        // still resolves.
        for (GameObject* g : all) {
            for (size_t i = 0; i < g->components_.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) DisableNow(b);
        }
        for (GameObject* g : all) {
            for (size_t i = 0; i < g->components_.size(); ++i) {
                auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
                if (!b || !b->awoken_ || b->destroyedState_) continue;
                b->destroyedState_ = true;
                Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
            }
        }
        // Hooks may have added children; collect again.
        all.clear();
        CollectPreOrder(go, all);
        DetachFromParentOrScene(go);
        auto& e = E();
        for (GameObject* g : all) {
            for (auto& c : g->components_) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) KillBehaviourState(b);
                c->ReleaseAnchor();
            }
            g->activeInHierarchy_ = false;
            g->ReleaseAnchor();
            if (g->slot_ < e.objects.size() && e.objects[g->slot_].get() == g) {
                e.deadObjects.push_back(std::move(e.objects[g->slot_]));
                e.objectsDirty = true;
            }
        }
    }

    static void FlushDead() {
        auto& e = E();
        if (!e.pendingStart.empty()) {
            e.pendingStart.erase(std::remove_if(e.pendingStart.begin(), e.pendingStart.end(),
                                                [](Behaviour* b) { return !b->alive(); }),
                                 e.pendingStart.end());
        }
        if (!e.toWake.empty()) {
            e.toWake.erase(std::remove_if(e.toWake.begin(), e.toWake.end(), [](Behaviour* b) { return !b->alive(); }),
                           e.toWake.end());
        }
        e.invokes.erase(std::remove_if(e.invokes.begin(), e.invokes.end(),
                                       [](const InvokeEntry& i) { return i.cancelled; }),
                        e.invokes.end());
        e.routines.erase(std::remove_if(e.routines.begin(), e.routines.end(),
                                        [](const std::shared_ptr<RoutineState>& r) { return r->done() && !r->running; }),
                         e.routines.end());
        e.deadComponents.clear();
        e.deadObjects.clear();
        if (e.behavioursDirty) {
            size_t w = 0;
            for (size_t r = 0; r < e.behaviours.size(); ++r) {
                if (!e.behaviours[r]) continue;
                e.behaviours[w] = e.behaviours[r];
                e.behaviours[w]->updateSlot_ = w;
                ++w;
            }
            e.behaviours.resize(w);
            e.behavioursDirty = false;
        }
        if (e.objectsDirty) {
            size_t w = 0;
            for (size_t r = 0; r < e.objects.size(); ++r) {
                if (!e.objects[r]) continue;
                if (w != r) e.objects[w] = std::move(e.objects[r]);
                e.objects[w]->slot_ = w;
                ++w;
            }
            e.objects.resize(w);
            e.objectsDirty = false;
        }
    }

    // ---- routines ----
    static void Resume(const std::shared_ptr<RoutineState>& s) {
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
        s->waitFrame = s->wait.kind == WaitKind::FixedStep ? e.fixedStepCount : e.frameCount;
        switch (s->wait.kind) {
            case WaitKind::Seconds: s->resumeAt = e.time + s->wait.seconds; break;
            case WaitKind::RealSeconds: s->resumeAt = e.unscaledTime + s->wait.seconds; break;
            default: break;
        }
    }

    static bool ReadyAfterUpdate(RoutineState& s) {
        auto& e = E();
        if (s.waitFrame >= e.frameCount && s.wait.kind != WaitKind::None) return false;
        switch (s.wait.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return e.time + kTimeEpsilon >= s.resumeAt;
            case WaitKind::RealSeconds: return e.unscaledTime + kTimeEpsilon >= s.resumeAt;
            case WaitKind::Until: {
                bool ok = false;
                Guarded("routine condition", s.owner, [&] { ok = s.wait.condition && s.wait.condition(); });
                return ok;
            }
            case WaitKind::Operation: return !s.wait.operation || s.wait.operation->isDone;
            case WaitKind::Routine: return !s.wait.routine || s.wait.routine->done();
            default: return false;
        }
    }

    static void RunRoutines(WaitKind phase) {
        auto& e = E();
        size_t n = e.routines.size();
        for (size_t i = 0; i < n; ++i) {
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

    // ---- delayed calls ----
    static void RunInvokes() {
        auto& e = E();
        size_t n = e.invokes.size();
        for (size_t i = 0; i < n; ++i) {
            if (e.invokes[i].cancelled) continue;
            if (!e.invokes[i].anchor->ptr) {
                e.invokes[i].cancelled = true;
                continue;
            }
            if (e.time + kTimeEpsilon < e.invokes[i].at) continue;
            std::function<void()> fn = e.invokes[i].fn;
            Behaviour* owner = e.invokes[i].owner;
            if (e.invokes[i].repeat > 0.0f)
                e.invokes[i].at += e.invokes[i].repeat;
            else
                e.invokes[i].cancelled = true;
            Guarded("delayed call", owner, fn);
        }
    }

    // ---- scenes ----
    static int NewScene(const std::string& name, int buildIndex) {
        auto& e = E();
        SceneRecord rec;
        rec.handle = e.nextSceneHandle++;
        rec.name = name;
        rec.buildIndex = buildIndex;
        e.scenes.push_back(rec);
        return rec.handle;
    }

    static void UnloadSceneNow(int handle) {
        SceneRecord* s = FindScene(handle);
        if (!s) return;
        std::vector<GameObject*> roots = s->roots;
        for (GameObject* go : roots) DestroyObjectNow(go);
        auto& e = E();
        Scene scene{handle};
        e.sceneUnloaded.Invoke(scene);
        e.scenes.erase(std::remove_if(e.scenes.begin(), e.scenes.end(),
                                      [&](const SceneRecord& r) { return r.handle == handle; }),
                       e.scenes.end());
        if (e.activeScene == handle) {
            e.activeScene = 0;
            for (auto& r : e.scenes)
                if (r.handle != kPersistentHandle) {
                    e.activeScene = r.handle;
                    break;
                }
        }
    }

    static void LoadNow(int buildIndex, LoadSceneMode mode) {
        auto& e = E();
        if (buildIndex < 0 || buildIndex >= static_cast<int>(e.buildList.size())) return;
        Scene previous{e.activeScene};
        if (mode == LoadSceneMode::Single) {
            std::vector<int> handles;
            for (auto& s : e.scenes)
                if (s.handle != kPersistentHandle) handles.push_back(s.handle);
            for (int h : handles) UnloadSceneNow(h);
        }
        const auto& entry = e.buildList[static_cast<size_t>(buildIndex)];
        int handle = NewScene(entry.first, buildIndex);
        if (mode == LoadSceneMode::Single || e.activeScene == 0) e.activeScene = handle;
        {
            Engine::BuildScope scope;
            int savedBuilding = e.buildingScene;
            e.buildingScene = handle;
            Guarded("scene builder", nullptr, [&] { entry.second(Scene{handle}); });
            e.buildingScene = savedBuilding;
        }
        if (e.activeScene == handle && previous.handle != handle)
            e.activeSceneChanged.Invoke(previous, Scene{handle});
        e.sceneLoaded.Invoke(Scene{handle}, mode);
    }

    static void RunSceneActivation() {
        auto& e = E();
        // Unloads first.
        if (!e.pendingUnloads.empty()) {
            auto unloads = std::move(e.pendingUnloads);
            e.pendingUnloads.clear();
            for (auto& u : unloads) {
                UnloadSceneNow(u.handle);
                u.op->progress = 1.0f;
                u.op->isDone = true;
                u.op->completed.Invoke(u.op.get());
            }
        }
        bool asyncBlocked = false;
        size_t i = 0;
        while (i < e.pendingLoads.size()) {
            PendingLoad load = e.pendingLoads[i];
            if (!load.op) {
                e.pendingLoads.erase(e.pendingLoads.begin() + static_cast<long>(i));
                LoadNow(load.buildIndex, load.mode);
                continue;
            }
            double elapsed = e.unscaledTime - load.startReal;
            float progress = e.simulatedLoadTime <= 0.0f
                                 ? 0.9f
                                 : static_cast<float>(std::min(0.9, 0.9 * elapsed / e.simulatedLoadTime));
            if (!load.op->isDone) load.op->progress = std::max(load.op->progress, progress);
            bool ready = progress >= 0.9f && load.op->allowSceneActivation && !asyncBlocked;
            if (!ready) {
                // Loads activate in the order they were asked for.
                asyncBlocked = true;
                ++i;
                continue;
            }
            e.pendingLoads.erase(e.pendingLoads.begin() + static_cast<long>(i));
            LoadNow(load.buildIndex, load.mode);
            load.op->progress = 1.0f;
            load.op->isDone = true;
            load.op->completed.Invoke(load.op.get());
        }
    }

    static void AddRoot(GameObject* go, int sceneHandle) {
        SceneRecord* s = FindScene(sceneHandle);
        if (!s) {
            // No scene: start an empty one so the object has a home.
            sceneHandle = NewScene("Untitled", -1);
            E().activeScene = sceneHandle;
            s = FindScene(sceneHandle);
        }
        go->sceneHandle_ = sceneHandle;
        s->roots.push_back(go);
    }

    static int RootScene(const GameObject* go) {
        const Transform* t = go->transform_;
        while (t->parent_) t = t->parent_;
        return t->gameObject_->sceneHandle_;
    }

    static GameObject* CreateObject(const std::string& name, Transform* parent,
                                    std::unique_ptr<Transform> t = nullptr) {
        auto& e = E();
        std::unique_ptr<GameObject> go(new GameObject());
        GameObject* raw = go.get();
        raw->SetName(name);
        raw->slot_ = e.objects.size();
        e.objects.push_back(std::move(go));
        if (!t) {
            t = std::make_unique<Transform>();
            t->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<Transform>(static_cast<const Transform&>(c));
            };
        }
        t->gameObject_ = raw;
        raw->transform_ = t.get();
        raw->components_.push_back(std::move(t));
        if (parent && parent->alive()) {
            parent->children_.push_back(raw->transform_);
            raw->transform_->parent_ = parent;
            raw->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
        } else {
            AddRoot(raw, e.buildingScene ? e.buildingScene : e.activeScene);
            raw->activeInHierarchy_ = true;
        }
        return raw;
    }
};

RoutineState::~RoutineState() {
    if (handle && !running) handle.destroy();
}

void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("exception in routine: ") + ex.what());
    } catch (...) {
        Debug::LogError("unknown exception in routine");
    }
}

// ---------------------------------------------------------------------------
// Object
// ---------------------------------------------------------------------------

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!IsAlive(obj)) return;
    auto& e = E();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyScheduled_ && delaySeconds <= 0.0f) return;
        if (delaySeconds <= 0.0f) go->destroyScheduled_ = true;
    }
    double at = delaySeconds > 0.0f ? e.time + delaySeconds : -std::numeric_limits<double>::infinity();
    e.deferred.push_back({obj->anchor(), at});
}

void Object::DestroyImmediate(Object* obj) {
    if (!IsAlive(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        EngineAccess::DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        EngineAccess::DestroyComponentNow(c);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!IsAlive(obj)) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    if (go->sceneHandle_ == kPersistentHandle) return;
    EngineAccess::DetachFromParentOrScene(go);
    EngineAccess::AddRoot(go, kPersistentHandle);
}

// ---------------------------------------------------------------------------
// Component
// ---------------------------------------------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}
bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->CompareTag(t); }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }
void Component::SetName(const std::string& n) {
    if (gameObject_) gameObject_->SetName(n);
}

// ---------------------------------------------------------------------------
// GameObject
// ---------------------------------------------------------------------------

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return EngineAccess::CreateObject(name, parent);
}

GameObject* GameObject::CreateWithTransform(std::unique_ptr<Transform> transform, const std::string& name,
                                            Transform* parent) {
    return EngineAccess::CreateObject(name, parent, std::move(transform));
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original)) return nullptr;
    if (parent && !parent->alive()) parent = nullptr;
    std::vector<GameObject*> sources;
    EngineAccess::CollectPreOrder(const_cast<GameObject*>(original), sources);
    CloneMap map;
    for (GameObject* src : sources) {
        map[src->anchor().get()] = std::make_shared<detail::Anchor>();
        for (auto& c : src->components_) map[c->anchor().get()] = std::make_shared<detail::Anchor>();
    }
    std::unordered_map<const GameObject*, GameObject*> copies;
    GameObject* root = nullptr;
    Engine::BuildScope scope;  // the copy wakes once it is whole
    void* savedMap = detail::g_cloneMap;
    detail::g_cloneMap = &map;
    try {
        for (GameObject* src : sources) {
            auto& e = E();
            std::unique_ptr<GameObject> holder(new GameObject());
            GameObject* go = holder.get();
            go->anchor_ = map[src->anchor().get()];
            go->anchor_->ptr = go;
            go->SetName(src->name());
            go->tag_ = src->tag_;
            go->layer_ = src->layer_;
            go->activeSelf_ = src->activeSelf_;
            go->slot_ = e.objects.size();
            e.objects.push_back(std::move(holder));
            copies[src] = go;
            for (auto& c : src->components_) {
                if (!c->alive()) continue;
                if (!c->cloner_) {
                    Debug::LogWarning("component " + c->GetTypeName() + " of " + src->name() + " cannot be copied");
                    continue;
                }
                std::unique_ptr<Component> copy = c->cloner_(*c);
                copy->cloner_ = c->cloner_;
                copy->gameObject_ = go;
                if (auto* t = dynamic_cast<Transform*>(copy.get()); t && !go->transform_) go->transform_ = t;
                go->components_.push_back(std::move(copy));
            }
            if (!go->transform_) {  // never without a transform
                auto t = std::make_unique<Transform>();
                t->gameObject_ = go;
                go->transform_ = t.get();
                go->components_.insert(go->components_.begin(), std::move(t));
            }
            if (src == original) {
                root = go;
            } else {
                Transform* p = copies[src->transform_->parent_->gameObject_]->transform_;
                p->children_.push_back(go->transform_);
                go->transform_->parent_ = p;
            }
        }
    } catch (...) {
        detail::g_cloneMap = savedMap;
        throw;
    }
    detail::g_cloneMap = savedMap;

    // Place the copy's root.
    Transform* rt = root->transform_;
    const Transform* ot = original->transform_;
    if (parent) {
        parent->children_.push_back(rt);
        rt->parent_ = parent;
        if (worldPositionStays) {
            rt->SetPosition(ot->position());
            rt->SetRotation(ot->rotation());
        }
    } else {
        EngineAccess::AddRoot(root, E().activeScene);
        rt->localPosition_ = ot->position();
        rt->localRotation_ = ot->rotation();
        rt->localScale_ = ot->lossyScale();
    }
    // Activation flags, then wake (deferred to the end of the scope).
    for (GameObject* src : sources) {
        GameObject* go = copies[src];
        Transform* p = go->transform_->parent_;
        go->activeInHierarchy_ = go->activeSelf_ && (p ? p->gameObject_->activeInHierarchy_ : true);
        for (auto& c : go->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                EngineAccess::RegisterBehaviour(b);
                if (go->activeInHierarchy_) EngineAccess::WakeOrDefer(b);
            }
        }
    }
    return root;
}

namespace {
GameObject* FindByPath(const std::string& path) {
    std::string p = path;
    bool rootOnly = !p.empty() && p[0] == '/';
    if (rootOnly) p.erase(0, 1);
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (auto& s : E().scenes) {
        for (GameObject* root : s.roots) {
            if (!root->activeInHierarchy() || root->name() != first) continue;
            if (rest.empty()) return root;
            Transform* t = root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return FindByPath(nameOrPath);
    for (auto& go : E().objects)
        if (go && go->alive() && go->activeInHierarchy_ && go->name() == nameOrPath) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& go : E().objects)
        if (go && go->alive() && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& go : E().objects)
        if (go && go->alive() && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
    return out;
}

void GameObject::SetActive(bool active) {
    if (!alive() || activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent_;
    bool hier = active && (p ? p->gameObject_->activeInHierarchy_ : true);
    EngineAccess::PropagateActive(this, hier);
}

Scene GameObject::scene() const { return Scene{EngineAccess::RootScene(this)}; }
bool GameObject::isPersistent() const { return EngineAccess::RootScene(this) == kPersistentHandle; }

Component* GameObject::AttachComponent(std::unique_ptr<Component> comp) {
    if (!comp) return nullptr;
    Component* raw = comp.get();
    if (!alive()) {
        Debug::LogWarning("component added to a destroyed object");
        E().deadComponents.push_back(std::move(comp));
        return raw;
    }
    raw->gameObject_ = this;
    components_.push_back(std::move(comp));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        EngineAccess::RegisterBehaviour(b);
        if (activeInHierarchy_) EngineAccess::WakeOrDefer(b);
    }
    return raw;
}

// ---------------------------------------------------------------------------
// Transform
// ---------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent && !parent->alive()) parent = nullptr;
    if (parent == parent_) return;
    for (Transform* t = parent; t; t = t->parent_) {
        if (t == this) {
            Debug::LogWarning("cannot parent " + name() + " under its own descendant");
            return;
        }
    }
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject_;
    int scene = EngineAccess::RootScene(go);
    EngineAccess::DetachFromParentOrScene(go);
    if (parent) {
        parent->children_.push_back(this);
        parent_ = parent;
    } else {
        EngineAccess::AddRoot(go, scene);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
            localScale_ = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
        } else {
            localScale_ = ws;
        }
    }
    bool hier = go->activeSelf_ && (parent_ ? parent_->gameObject_->activeInHierarchy_ : true);
    EngineAccess::PropagateActive(go, hier);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    if (SceneRecord* s = FindScene(gameObject_->sceneHandle_)) {
        auto& roots = s->roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
    }
    return 0;
}

namespace {
template <class V, class T>
void MoveInList(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_)
        MoveInList(parent_->children_, this, index);
    else if (SceneRecord* s = FindScene(gameObject_->sceneHandle_))
        MoveInList(s->roots, gameObject_, index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->alive() && c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string::npos) return const_cast<Transform*>(next);
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    auto kids = children_;
    for (Transform* t : kids) t->SetParent(nullptr, true);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vector3 p = parent_->lossyScale();
    return Vector3(p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeToSelf)
        localRotation_ = localRotation_ * q;
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool relativeToSelf) {
    if (relativeToSelf)
        localRotation_ = localRotation_ * Quaternion::AngleAxis(angle, axis);
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = position();
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// ---------------------------------------------------------------------------
// Behaviour
// ---------------------------------------------------------------------------

Behaviour::~Behaviour() {
    for (auto& s : routines_) {
        s->stopped = true;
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
        if (gameObject()->activeInHierarchy()) EngineAccess::WakeOrDefer(this);
    } else {
        EngineAccess::DisableNow(this);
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
    auto copy = routines_;
    for (auto& s : copy) StopCoroutine(CoroutineHandle(s));
}

void Behaviour::ScheduleInvoke(MethodKey key, std::function<void()> fn, float delay, float repeat) {
    if (!alive()) return;
    auto& e = E();
    InvokeEntry entry;
    entry.owner = this;
    entry.anchor = anchor();
    entry.key = key;
    entry.fn = std::move(fn);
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

// ---------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------

float Time::deltaTime() { return E().deltaTime; }
float Time::unscaledDeltaTime() { return E().unscaledDeltaTime; }
double Time::time() { return E().time; }
double Time::unscaledTime() { return E().unscaledTime; }
double Time::realtimeSinceStartup() { return E().unscaledTime; }
double Time::fixedTime() { return E().fixedTime; }
float Time::fixedDeltaTime() { return E().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    if (step > 0.0f) E().fixedDeltaTime = step;
}
float Time::fixedUnscaledDeltaTime() {
    auto& e = E();
    return e.timeScale > 0.0f ? e.fixedDeltaTime / e.timeScale : e.fixedDeltaTime;
}
float Time::timeScale() { return E().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogWarning("time scale must be zero or more");
        return;
    }
    E().timeScale = scale;
}
float Time::maximumDeltaTime() { return E().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) {
    if (value > 0.0f) E().maximumDeltaTime = value;
}
long Time::frameCount() { return E().frameCount; }
bool Time::inFixedTimeStep() { return E().inFixedStep; }

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------

std::string Scene::name() const {
    SceneRecord* s = FindScene(handle);
    return s ? s->name : std::string();
}
int Scene::buildIndex() const {
    SceneRecord* s = FindScene(handle);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const { return FindScene(handle) != nullptr; }
bool Scene::IsValid() const { return FindScene(handle) != nullptr; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneRecord* s = FindScene(handle);
    return s ? s->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    SceneRecord* s = FindScene(handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

void SceneManager::SetBuildList(std::vector<std::pair<std::string, Builder>> scenes) { E().buildList = std::move(scenes); }
void SceneManager::AddToBuild(const std::string& name, Builder builder) {
    auto& list = E().buildList;
    for (auto& entry : list)
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    list.emplace_back(name, std::move(builder));
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(E().buildList.size()); }
std::string SceneManager::BuildSceneName(int buildIndex) {
    auto& list = E().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(buildIndex)].first;
}
int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = E().buildList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].first == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& e = E();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(e.buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build list");
        return;
    }
    if (e.inFrame || e.buildDepth > 0) {
        e.pendingLoads.push_back({buildIndex, mode, nullptr, e.unscaledTime});
        return;
    }
    EngineAccess::LoadNow(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& e = E();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(e.buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    e.pendingLoads.push_back({buildIndex, mode, op, e.unscaledTime});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene s = GetSceneByName(name);
    if (!s.IsValid() || s.handle == kPersistentHandle) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    E().pendingUnloads.push_back({s.handle, op});
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene{E().activeScene}; }
bool SceneManager::SetActiveScene(Scene scene) {
    auto& e = E();
    if (!scene.IsValid() || scene.handle == kPersistentHandle) return false;
    if (e.activeScene == scene.handle) return true;
    Scene previous{e.activeScene};
    e.activeScene = scene.handle;
    e.activeSceneChanged.Invoke(previous, scene);
    return true;
}
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : E().scenes)
        if (s.name == name && s.handle != kPersistentHandle) return Scene{s.handle};
    return Scene{0};
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : E().scenes)
        if (s.buildIndex == buildIndex && s.handle != kPersistentHandle) return Scene{s.handle};
    return Scene{0};
}
int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : E().scenes)
        if (s.handle != kPersistentHandle) ++n;
    return n;
}
Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : E().scenes) {
        if (s.handle == kPersistentHandle) continue;
        if (n++ == index) return Scene{s.handle};
    }
    return Scene{0};
}
Scene SceneManager::PersistentScene() { return Scene{kPersistentHandle}; }
void SceneManager::SetSimulatedLoadTime(float realSeconds) { E().simulatedLoadTime = std::max(0.0f, realSeconds); }
float SceneManager::SimulatedLoadTime() { return E().simulatedLoadTime; }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return E().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return E().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return E().activeSceneChanged; }

// ---------------------------------------------------------------------------
// Engine
// ---------------------------------------------------------------------------

Engine::BuildScope::BuildScope() { ++E().buildDepth; }
Engine::BuildScope::~BuildScope() {
    auto& e = E();
    if (--e.buildDepth > 0) return;
    // Wake in creation order; wakes may create and queue more.
    for (size_t i = 0; i < e.toWake.size(); ++i) {
        Behaviour* b = e.toWake[i];
        if (b->alive()) EngineAccess::WakeNow(b);
    }
    e.toWake.clear();
}

void Engine::Init() {
    if (E().running) Shutdown();
    auto& e = E();
    auto buildList = std::move(e.buildList);
    auto systems = std::move(e.systems);
    auto initHooks = std::move(e.initHooks);
    int nextSystemId = e.nextSystemId;
    float loadTime = e.simulatedLoadTime;
    e.~EngineState();
    new (&e) EngineState();
    e.buildList = std::move(buildList);
    e.systems = std::move(systems);
    e.initHooks = std::move(initHooks);
    e.nextSystemId = nextSystemId;
    e.simulatedLoadTime = loadTime;
    e.running = true;
    SceneRecord persistent;
    persistent.handle = kPersistentHandle;
    persistent.name = "DontDestroyOnLoad";
    e.scenes.push_back(persistent);
    Application::ResetForRun();
    Application::SetPlaying(true);
    Mathf::SetDeltaTimeSource(&Time::deltaTime);
    for (auto& hook : std::vector<SystemEntry>(e.initHooks)) Guarded("engine init hook", nullptr, hook.fn);
    e.quitHook = Application::AddQuitHook([] {
        auto& st = E();
        std::vector<Behaviour*> all = st.behaviours;
        for (Behaviour* b : all)
            if (b && b->alive() && b->awoken_) Guarded("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); });
    });
}

void Engine::Shutdown() {
    auto& e = E();
    if (!e.running) return;
    Application::Quit();
    Application::RemoveQuitHook(e.quitHook);
    std::vector<int> handles;
    for (auto& s : e.scenes) handles.push_back(s.handle);
    for (int h : handles) {
        SceneRecord* s = FindScene(h);
        if (!s) continue;
        auto roots = s->roots;
        for (GameObject* go : roots) EngineAccess::DestroyObjectNow(go);
    }
    for (auto& r : e.routines) {
        r->stopped = true;
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    }
    EngineAccess::FlushDead();
    e.routines.clear();
    e.invokes.clear();
    e.deferred.clear();
    e.scenes.clear();
    e.pendingLoads.clear();
    e.pendingUnloads.clear();
    e.running = false;
    Application::SetPlaying(false);
}

bool Engine::running() { return E().running; }
bool Engine::inFrame() { return E().inFrame; }

void Engine::Step(double dt) {
    auto& e = E();
    if (!e.running) Init();
    if (dt < 0) dt = 0;
    e.inFrame = true;
    ++e.frameCount;

    // Clocks.
    e.unscaledDeltaTime = static_cast<float>(dt);
    e.unscaledTime += dt;
    float scaled = static_cast<float>(std::min<double>(dt, e.maximumDeltaTime)) * e.timeScale;
    e.frameDeltaTime = scaled;
    e.time += scaled;

    RunSystems(EnginePhase::Input);

    // Fixed steps on scaled time.
    while (e.fixedTime + e.fixedDeltaTime <= e.time + kTimeEpsilon) {
        e.fixedTime += e.fixedDeltaTime;
        ++e.fixedStepCount;
        e.inFixedStep = true;
        e.deltaTime = e.fixedDeltaTime;
        size_t n = e.behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = e.behaviours[i];
            if (b && b->enabledState_ && b->started_) Guarded("FixedUpdate", b, [&] { b->FixedUpdate(); });
        }
        RunSystems(EnginePhase::FixedStep);
        EngineAccess::RunRoutines(WaitKind::FixedStep);
        e.inFixedStep = false;
    }
    e.deltaTime = e.frameDeltaTime;

    // Start for new components, in the order they were queued.
    for (size_t i = 0; i < e.pendingStart.size(); ++i) {
        Behaviour* b = e.pendingStart[i];
        b->startQueued_ = false;
        if (!b->alive() || b->started_ || !b->enabledState_) continue;
        b->started_ = true;
        Guarded("Start", b, [&] { b->Start(); });
    }
    e.pendingStart.clear();

    // Update.
    {
        size_t n = e.behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = e.behaviours[i];
            if (b && b->enabledState_ && b->started_) {
                try {
                    b->Update();
                } catch (const std::exception& ex) {
                    Debug::LogError("exception in Update of " + b->name() + ": " + ex.what());
                }
            }
        }
    }

    EngineAccess::RunRoutines(WaitKind::NextFrame);
    EngineAccess::RunInvokes();
    RunSystems(EnginePhase::AfterUpdate);

    {
        size_t n = e.behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = e.behaviours[i];
            if (b && b->enabledState_ && b->started_) Guarded("LateUpdate", b, [&] { b->LateUpdate(); });
        }
    }

    EngineAccess::RunSceneActivation();
    RunSystems(EnginePhase::AfterLateUpdate);
    RunSystems(EnginePhase::Render);
    EngineAccess::RunRoutines(WaitKind::EndOfFrame);

    // Deferred destruction (hooks may destroy more; those go too when due).
    for (size_t i = 0; i < e.deferred.size(); ++i) {
        if (e.deferred[i].at > e.time + kTimeEpsilon) continue;
        auto anchor = e.deferred[i].anchor;
        e.deferred[i].anchor.reset();
        if (!anchor || !anchor->ptr) continue;
        Object* obj = anchor->ptr;
        if (auto* go = dynamic_cast<GameObject*>(obj))
            EngineAccess::DestroyObjectNow(go);
        else if (auto* c = dynamic_cast<Component*>(obj))
            EngineAccess::DestroyComponentNow(c);
    }
    e.deferred.erase(std::remove_if(e.deferred.begin(), e.deferred.end(),
                                    [](const DeferredDestroy& d) { return !d.anchor || !d.anchor->ptr; }),
                     e.deferred.end());
    EngineAccess::FlushDead();
    e.inFrame = false;
    RunSystems(EnginePhase::FrameEnd);
}

void Engine::Advance(double seconds, double dt) {
    if (dt <= 0) return;
    long frames = static_cast<long>(std::llround(seconds / dt));
    for (long i = 0; i < frames; ++i) Step(dt);
}

int Engine::AddSystem(EnginePhase phase, std::function<void()> fn) {
    auto& e = E();
    int id = e.nextSystemId++;
    e.systems.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& s = E().systems;
    s.erase(std::remove_if(s.begin(), s.end(), [&](const SystemEntry& x) { return x.id == id; }), s.end());
    auto& h = E().initHooks;
    h.erase(std::remove_if(h.begin(), h.end(), [&](const SystemEntry& x) { return x.id == id; }), h.end());
}

int Engine::AddInitHook(std::function<void()> fn) {
    auto& e = E();
    int id = e.nextSystemId++;
    e.initHooks.push_back({id, EnginePhase::FrameEnd, std::move(fn)});
    return id;
}

namespace {
struct OriginShiftListener {
    int id;
    std::function<void(const Vector3&)> fn;
};
std::vector<OriginShiftListener>& OriginShiftListeners() {
    static std::vector<OriginShiftListener> listeners;
    return listeners;
}
int nextOriginShiftListenerId = 1;
}  // namespace

void Engine::ShiftOrigin(const Vector3& offset) {
    for (auto& go : E().objects) {
        if (!go || !go->alive() || go->transform()->parent()) continue;
        Transform* t = go->transform();
        t->SetLocalPosition(t->localPosition() + offset);
    }
    auto copy = OriginShiftListeners();
    for (auto& l : copy) Guarded("origin shift listener", nullptr, [&] { l.fn(offset); });
}

int Engine::AddOriginShiftListener(std::function<void(const Vector3&)> fn) {
    int id = nextOriginShiftListenerId++;
    OriginShiftListeners().push_back({id, std::move(fn)});
    return id;
}

void Engine::RemoveOriginShiftListener(int id) {
    auto& l = OriginShiftListeners();
    l.erase(std::remove_if(l.begin(), l.end(), [&](const OriginShiftListener& x) { return x.id == id; }), l.end());
}

std::vector<GameObject*> Engine::AllGameObjects() {
    std::vector<GameObject*> out;
    for (auto& go : E().objects)
        if (go && go->alive()) out.push_back(go.get());
    return out;
}

size_t Engine::LiveBehaviourCount() {
    size_t n = 0;
    for (Behaviour* b : E().behaviours)
        if (b) ++n;
    return n;
}

}  // namespace Platform
