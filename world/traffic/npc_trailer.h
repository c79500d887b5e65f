#pragma once
// What NPC vehicles tow. A towing car with `AddTrailer` makes its trailer
// once and keeps it as a rigid child, whose `ParentOfTrailer` ties rays that
// hit it back to the car; a truck with `NPCTrailerCreater` draws one trailer
// and load when it first starts and mounts it under its coupling.
// `ShowHideWheels` hides an attachment's wheels far from the player.
// Trailers never simulate: kinematic bodies with solid boxes, moved as the
// car's child.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace Platform {
class BoxCollider;
class Rigidbody;
class Joint;
}  // namespace Platform
class CarAIController;

struct BoxColliderManager {
    Platform::Ref<Platform::BoxCollider> boxCollider;
    bool isTrigger = false;
    void Init(Platform::BoxCollider* box);
    void SetPhysic(bool isOpen);
};

class ParentOfTrailer : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> par;
    Platform::Ref<CarAIController> carAIController;
    Platform::Ref<Platform::Rigidbody> rig;
    Platform::Ref<Platform::Joint> joint;
    std::vector<BoxColliderManager> boxColliderList;
    bool isPhysic = true;

    Platform::GameObject* PAR() const { return par.get(); }
    void SetPAR(Platform::GameObject* p) { par = p; }
    void InitTag();
    void SetPhysic(bool isOpen);
    void Start() override;
};

class AddTrailer : public Platform::Behaviour {
public:
    std::string trailerPrefab;
    Platform::Vector3 trailerInitPosition;
    Platform::Ref<Platform::GameObject> trailer;

    void Init();
    void SetIgnoreCollisions();
    void Start() override;
};

struct NPCTrailerGroup {
    std::string trailerPrefab;
    std::vector<std::string> goodsList;
    // The new trailer with one drawn load below it (none when the template
    // is missing, logged).
    Platform::GameObject* Create() const;
};

class NPCTrailerCreater : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> trailerParent;
    std::vector<NPCTrailerGroup> trailerPrefabList;
    // The mounted trailer (once per instance).
    Platform::Ref<Platform::GameObject> created;

    void CreateRandomTrailer();
    void Start() override { CreateRandomTrailer(); }
    // Trailer and load draws: their own stream.
    static Platform::RandomStream& Rng() { return Platform::Random::Stream("npc_trailer"); }
};

class ShowHideWheels : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> wheelsList;
    float hideDistance = 100.0f;
    // Whether an object of that name counts as a wheel ("wheel" or "Wheel").
    static bool IsWheelName(const std::string& name);
    void Start() override;
    void Update() override;

private:
    bool shown_ = true;
    bool known_ = false;
};
