/*
 * Reuses built prefab instances so that repeated spawning need not build them again. An instance
 * moves between two lists: the idle handles grouped by prefab path and the spawned handles.
 * Spawning takes from the first, or builds when no live one is left, and despawning moves the
 * instance back. The owner map remembers which path each instance was built from, which is how a
 * returned one finds its idle list. Pools themselves are found by name through a registry of weak
 * handles.
 */
#include "platform/core/object_pool.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/engine_state.h"
#include "platform/core/prefabs.h"

namespace Platform {

std::map<std::string, Ref<ObjectPool>>& ObjectPool::Registry() {
    static std::map<std::string, Ref<ObjectPool>> r;
    return r;
}

ObjectPool* ObjectPool::Find(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it == r.end()) return nullptr;
    // The pool behind the handle has died, so the stale entry is dropped and Get can register a
    // new pool under the name.
    if (!it->second) {
        r.erase(it);
        return nullptr;
    }
    return it->second.get();
}

ObjectPool* ObjectPool::Get(const std::string& name) {
    if (ObjectPool* p = Find(name)) return p;
    GameObject* go = GameObject::Create(name);
    auto* pool = go->AddComponent<ObjectPool>();
    pool->poolName = name;
    Registry()[name] = pool;
    return pool;
}

// Removes the entry only if it still points at this pool, so another pool registered under the
// same name keeps its place.
void ObjectPool::OnDestroy() {
    auto& r = Registry();
    auto it = r.find(poolName);
    if (it != r.end() && it->second.get() == this) r.erase(it);
}

GameObject* ObjectPool::Make(const std::string& prefab) {
    if (!Prefabs::Has(prefab)) {
        Debug::LogError("pool " + poolName + ": no prefab " + prefab);
        return nullptr;
    }
    GameObject* go = Prefabs::Instantiate(prefab, transform());
    if (go) owner_[go] = prefab;
    return go;
}

void ObjectPool::Prewarm(const std::string& prefab, int n) {
    // Map references stay valid when other keys are inserted, so the list can be held while Make
    // runs.
    auto& list = idle_[prefab];
    for (int i = 0; i < n; ++i) {
        GameObject* go = Make(prefab);
        if (!go) return;
        go->SetActive(false);
        list.emplace_back(go);
    }
}

GameObject* ObjectPool::Spawn(const std::string& prefab, const Vector3& position, const Quaternion& rotation) {
    GameObject* go = nullptr;
    auto& list = idle_[prefab];
    // Idle instances can be destroyed while they wait, and their handles then read null. With a
    // live A below a dead handle, the first pass pops the dead one and the second returns A.
    while (!list.empty() && !go) {
        go = list.back().get();
        list.pop_back();
    }
    if (!go) go = Make(prefab);
    if (!go) return nullptr;
    // Placed before activation, so code that runs when a reused instance is activated already sees
    // the new position and rotation.
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    go->SetActive(true);
    spawned_.emplace_back(go);
    return go;
}

bool ObjectPool::Despawn(GameObject* instance) {
    if (!instance) return false;
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Ref<GameObject>& r) { return r.get() == instance; });
    if (it == spawned_.end()) return false;
    // Order does not matter here: swap with the last and drop it.
    *it = spawned_.back();
    spawned_.pop_back();
    // Handed back from the destroy hooks of an object it stands under (a
    // path emptying itself as its chunk goes): its own components have been
    // told they are destroyed, so it goes with its parent instead of coming
    // back out of the pool half dead.
    if (EngineAccess::BeingDestroyed(instance)) return false;
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    idle_[PrefabOf(instance)].emplace_back(instance);
    return true;
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    return instance && std::any_of(spawned_.begin(), spawned_.end(),
                                   [&](const Ref<GameObject>& r) { return r.get() == instance; });
}

int ObjectPool::IdleCount() const {
    int n = 0;
    for (const auto& [k, v] : idle_) n += static_cast<int>(v.size());
    return n;
}

const std::string& ObjectPool::PrefabOf(const GameObject* instance) const {
    static const std::string none;
    auto it = owner_.find(instance);
    return it == owner_.end() ? none : it->second;
}

}  // namespace Platform
