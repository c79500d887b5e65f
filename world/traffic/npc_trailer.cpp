/*
 * There are two ways to tow. AddTrailer instantiates a trailer, turns off collisions between it
 * and the car, gives it the car's tag and parents it to the car; the trailer's own ParentOfTrailer
 * then looks up through its parents for the brain, so it has to hang under the car by the time it
 * starts. NPCTrailerCreater instead draws a trailer with a load and mounts both without that link.
 * It also adds the component that switches wheels by the player's distance.
 */
#include "world/traffic/npc_trailer.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"

using namespace Platform;

// ---------------------------------------------------------------- boxes
void BoxColliderManager::Init(BoxCollider* box) {
    boxCollider = box;
    isTrigger = box && box->isTrigger();
}

void BoxColliderManager::SetPhysic(bool isOpen) {
    // Opening restores the trigger flag recorded by Init; closing makes the box solid even if it
    // began as a trigger.
    if (BoxCollider* b = boxCollider.get()) b->SetTrigger(isOpen ? isTrigger : false);
}

// ---------------------------------------------------------------- trailer link
void ParentOfTrailer::InitTag() {
    // Reads par, so par must be set before the call, as AddTrailer::Init does.
    if (GameObject* p = par.get()) gameObject()->SetTag(p->tag());
}

void ParentOfTrailer::SetPhysic(bool isOpen) {
    isPhysic = isOpen;
    if (Rigidbody* r = rig.get()) r->SetKinematic(!isOpen);
    for (BoxColliderManager& b : boxColliderList) b.SetPhysic(isOpen);
}

void ParentOfTrailer::Start() {
    if (auto* car = GetComponentInParent<CarAIController>(true)) {
        carAIController = car;
        car->trailer = this;
    }
    rig = GetComponent<Rigidbody>();
    joint = GetComponent<ConfigurableJoint>();
    boxColliderList.clear();
    // The boxes are recorded before SetPhysic(false) below clears their trigger flags; in the
    // other order the original flags would be lost.
    for (BoxCollider* b : GetComponentsInChildren<BoxCollider>()) {
        BoxColliderManager m;
        m.Init(b);
        boxColliderList.push_back(m);
    }
    SetPhysic(false);
    // With the body kinematic and carried as a child, the joint is no longer needed; the reference
    // is cleared along with it.
    if (Joint* j = joint.get()) Object::Destroy(j);
    joint.reset();
}

// ---------------------------------------------------------------- towing car
void AddTrailer::SetIgnoreCollisions() {
    GameObject* t = trailer.get();
    if (!t) return;
    const std::vector<Collider*> own = GetComponentsInChildren<Collider>();
    const std::vector<Collider*> towed = t->GetComponentsInChildren<Collider>();
    for (Collider* a : own)
        for (Collider* b : towed)
            if (a != b && !a->transform()->IsChildOf(t->transform()))
                Physics::IgnoreCollision(a, b, true);
}

void AddTrailer::Init() {
    Transform* car = transform();
    // A trailer that is already set is reused: the joint, collision pairs, rotation and tag are
    // redone, but its position is left alone.
    if (!trailer) {
        GameObject* made = Prefabs::Instantiate(trailerPrefab);
        if (!made) {
            Debug::LogWarning("AddTrailer: no trailer template \"" + trailerPrefab + "\"; the car tows nothing");
            return;
        }
        made->transform()->SetPosition(car->TransformPoint(trailerInitPosition));
        made->transform()->SetRotation(car->localRotation());
        trailer = made;
    }
    GameObject* t = trailer.get();
    if (auto* j = t->GetComponent<ConfigurableJoint>()) j->SetConnectedBody(GetComponent<Rigidbody>());
    SetIgnoreCollisions();
    t->transform()->SetRotation(car->localRotation());
    if (auto* link = t->GetComponent<ParentOfTrailer>()) {
        link->par = gameObject();
        link->InitTag();
    }
}

void AddTrailer::Start() {
    // Noted before Init fills the reference. Otherwise a trailer assigned beforehand would also be
    // raised and reparented below.
    const bool fresh = !trailer;
    Init();
    GameObject* t = trailer.get();
    if (!t || !fresh) return;
    t->transform()->SetPosition(t->transform()->position() + Vector3(0.0f, 0.3f, 0.0f));
    t->transform()->SetParent(transform(), true);
}

// ---------------------------------------------------------------- random trailer
GameObject* NPCTrailerGroup::Create() const {
    GameObject* t = Prefabs::Instantiate(trailerPrefab);
    if (!t) return nullptr;
    // An empty goods list makes no draw and leaves the trailer bare; a load that cannot be
    // instantiated does the same after the draw.
    if (!goodsList.empty()) {
        const std::string& load =
            goodsList[static_cast<size_t>(NPCTrailerCreater::Rng().Range(0, static_cast<int>(goodsList.size())))];
        if (GameObject* g = Prefabs::Instantiate(load, t->transform())) {
            g->transform()->SetLocalPosition(Vector3::zero);
            g->transform()->SetLocalRotation(Quaternion::identity);
            g->transform()->SetLocalScale(Vector3::one);
        }
    }
    return t;
}

void NPCTrailerCreater::CreateRandomTrailer() {
    // Guards against a second trailer. If the template fails, created stays empty and a later call
    // draws again.
    if (created || trailerPrefabList.empty()) return;
    const NPCTrailerGroup& g =
        trailerPrefabList[static_cast<size_t>(Rng().Range(0, static_cast<int>(trailerPrefabList.size())))];
    GameObject* t = g.Create();
    if (!t) return;
    Transform* mount = trailerParent ? trailerParent.get() : transform();
    t->transform()->SetParent(mount, false);
    t->transform()->SetLocalPosition(Vector3::zero);
    t->transform()->SetLocalRotation(Quaternion::identity);
    t->transform()->SetLocalScale(Vector3::one);
    // Added after the load is in place, so the wheel scan at its start covers the trailer and the
    // load alike.
    t->AddComponent<ShowHideWheels>();
    created = t;
}

// ---------------------------------------------------------------- wheels
bool ShowHideWheels::IsWheelName(const std::string& name) {
    return name.find("wheel") != std::string::npos || name.find("Wheel") != std::string::npos;
}

void ShowHideWheels::Start() {
    wheelsList.clear();
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>())
        if (IsWheelName(r->gameObject()->name())) wheelsList.emplace_back(r->gameObject());
    // Forces the first Update to apply a state, whatever shown_ holds.
    known_ = false;
}

void ShowHideWheels::Update() {
    const bool show = PlayerPoint::IsIn(transform(), hideDistance);
    // Wheels are touched only when the player crosses the hide distance, not every frame.
    if (known_ && show == shown_) return;
    known_ = true;
    shown_ = show;
    for (auto& w : wheelsList)
        if (w) w->SetActive(show);
}
