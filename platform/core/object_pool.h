#pragma once
// Named object pools: a pool hands out instances of prefabs (registered
// builders, by asset path) and takes them back. An instance taken back is
// deactivated and kept below the pool's own object, ready for the next
// spawn of the same prefab, so a steady stream of spawns and despawns
// builds nothing new. Pools live in a registry by name; a pool's object is
// an ordinary scene object and goes with its scene.
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {

class ObjectPool : public Behaviour {
public:
    std::string poolName;

    // An instance of the prefab at the position and rotation, active, below
    // the pool (the caller parents it where it belongs). None when the
    // prefab is unknown (logged).
    GameObject* Spawn(const std::string& prefab, const Vector3& position, const Quaternion& rotation);
    // Back into the pool: deactivated and kept below the pool. An object that
    // is not one of this pool's instances is left alone and false returned;
    // so is one being destroyed with an object above it, which the pool
    // forgets.
    bool Despawn(GameObject* instance);
    // Whether the object is one of this pool's instances out in the world.
    bool IsSpawned(const GameObject* instance) const;
    int SpawnedCount() const { return static_cast<int>(spawned_.size()); }
    int IdleCount() const;
    // The prefab an instance of this pool was made from ("" for none).
    const std::string& PrefabOf(const GameObject* instance) const;

    // Makes room for n spawns of the prefab ahead of time.
    void Prewarm(const std::string& prefab, int n);

    void OnDestroy() override;

    // The registry: the live pool of that name, or one made now on a new
    // object of that name.
    static ObjectPool* Get(const std::string& name);
    // The live pool of that name, or none.
    static ObjectPool* Find(const std::string& name);

private:
    GameObject* Make(const std::string& prefab);
    std::map<std::string, std::vector<Ref<GameObject>>> idle_;
    std::map<const GameObject*, std::string> owner_;
    std::vector<Ref<GameObject>> spawned_;
    static std::map<std::string, Ref<ObjectPool>>& Registry();
};

}  // namespace Platform
