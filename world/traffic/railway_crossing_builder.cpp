/*
 * Assembles a railway crossing from plain boxes, zones and components under one root object. Build
 * works in a frame where z is the road and x the track, and calls Gate and StopZone twice with
 * opposite traffic directions, so both carriageways share one set of offsets. Look and BoxMesh
 * hand out materials and meshes that stay cached for the life of the process. The root is inactive
 * while the parts go in; the trains stay inactive after it is switched on.
 */
#include "world/traffic/railway_crossing_builder.h"

#include <map>
#include <memory>
#include <string>

#include "customisation/parts/part_animation.h"
#include "framework/utilities/layer_enum.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/train_road_controller.h"

using namespace Platform;

namespace {

constexpr int kSemaphoreLayer = static_cast<int>(LayerEnum::ELayer::semaphore);

// The parent must not be null, since the new object takes its layer from it.
GameObject* Child(const std::string& name, Transform* parent, const Vector3& at = Vector3::zero) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(parent->gameObject()->layer());
    go->transform()->SetLocalPosition(at);
    return go;
}

// The cache is keyed by name alone: the colour counts the first time a name is asked for and is
// ignored afterwards, so looks that differ need different names.
const std::shared_ptr<Material>& Look(const std::string& name, const Color& c) {
    static std::map<std::string, std::shared_ptr<Material>> looks;
    auto& m = looks[name];
    if (!m) m = Material::Plain(name, c);
    return m;
}

const std::shared_ptr<Mesh>& BoxMesh(const Vector3& size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Mesh>> meshes;
    auto& m = meshes[{size.x, size.y, size.z}];
    if (!m) m = Mesh::Box(size);
    return m;
}

// A drawn box of `size` centred at `at` under parent.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                  const std::shared_ptr<Material>& look) {
    GameObject* go = Child(name, parent, at);
    go->AddComponent<MeshFilter>()->mesh = BoxMesh(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

// One carriageway's gate and signal head, in the frame of its traffic
// (forward along the traffic, the track ahead at kGate).
void Gate(Transform* root, const Vector3& traffic, int index) {
    using B = RailwayCrossingBuilder;
    // Local z runs with the traffic and local x to its right. The post at (15.8, 0, -12) therefore
    // lands at (-15.8, 0, 12) in the root's space when the traffic runs back.
    GameObject* side = Child("GateSide" + std::to_string(index), root);
    side->transform()->SetLocalRotation(Quaternion::LookRotation(traffic));
    Transform* s = side->transform();
    const Vector3 post(B::kRoadEdge + 0.8f, 0.0f, -B::kGate);
    Block("Post", s, post + Vector3(0, 1.2f, 0), Vector3(0.4f, 2.4f, 0.4f), Look("CrossingPost", Color(0.9f, 0.9f, 0.9f, 1)));
    // The joint turns the boom about the road's direction; it wakes closed.
    GameObject* joint = Child("GateJoint", s, post + Vector3(0, 1.1f, 0));
    GameObject* boom = Child("Boom", joint->transform());
    // The arm is 14.5 m long and centred 7.55 m inward of the joint, so it spans from 15.5 m to 1
    // m off the road's middle and leaves the other carriageway open.
    const float reach = B::kRoadEdge - 0.5f;
    Block("Arm", boom->transform(), Vector3(-reach / 2.0f - 0.3f, 0, 0), Vector3(reach, 0.18f, 0.18f),
          Look("CrossingBoom", Color(0.85f, 0.12f, 0.1f, 1)));
    for (int k = 0; k < 3; ++k)
        Block("Stripe" + std::to_string(k), boom->transform(), Vector3(-2.5f - 4.5f * k, 0, 0), Vector3(1.5f, 0.2f, 0.2f),
              Look("CrossingStripe", Color::white));
    auto* unit = joint->AddComponent<PartAnimationJointUnit>();
    unit->targetObj = boom->transform();
    unit->openLocalPos = joint->transform()->localPosition();
    // The arm points along negative x, so a negative turn about z lifts it almost upright; a
    // positive one would swing it down into the road.
    unit->openLocalRot = Vector3(0.0f, 0.0f, -85.0f);
    // The signal head beside the post, facing the traffic.
    GameObject* head = Child("Signal", s, post + Vector3(0.6f, 0, 0));
    Block("Mast", head->transform(), Vector3(0, 1.6f, 0), Vector3(0.15f, 3.2f, 0.15f), Look("CrossingMast", Color(0.3f, 0.3f, 0.3f, 1)));
    auto* light = head->AddComponent<TrainRoadLightController>();
    light->whiteLight = Block("White", head->transform(), Vector3(0, 3.5f, -0.15f), Vector3(0.3f, 0.3f, 0.1f),
                              Look("CrossingWhiteLamp", Color(0.95f, 0.95f, 0.9f, 1)));
    for (int k = 0; k < 2; ++k)
        light->redLigths.emplace_back(Block("Red" + std::to_string(k), head->transform(),
                                            Vector3(k ? 0.3f : -0.3f, 2.9f, -0.15f), Vector3(0.3f, 0.3f, 0.1f),
                                            Look("CrossingRedLamp", Color(1.0f, 0.08f, 0.05f, 1))));
}

// A zone closed to cars across one carriageway, ahead of its gate, its
// local x pointing back at the cars that come (they read its first 8 m).
void StopZone(Transform* area, const Vector3& traffic, int index) {
    using B = RailwayCrossingBuilder;
    // For traffic along +z, right is +x and the zone stands at (8, 0, -13), 1 m short of the gate.
    // Looking along right leaves its local x pointing to -z.
    const Vector3 right = Quaternion::LookRotation(traffic) * Vector3::right;
    GameObject* zone = Child("StopZone" + std::to_string(index), area);
    zone->SetLayer(kSemaphoreLayer);
    zone->SetTag("PeopleSemaphore");
    zone->transform()->SetLocalPosition(right * B::kLane - traffic * (B::kGate + 1.0f));
    zone->transform()->SetLocalRotation(Quaternion::LookRotation(right));
    const Vector3 size(7.5f, 4.0f, 13.0f);
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(size);
    // The box begins at the zone's origin instead of being centred on it: 7.5 m back towards the
    // cars, 4 m up, and from 1.5 to 14.5 m off the road's middle.
    box->SetCenter(Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f));
    zone->AddComponent<SemaphorePeople>()->carCan = false;
}

// A train along the track: the locomotive first, its cars trailing.
GameObject* Train(Transform* root, const std::string& name, float side, int cars, float carLength, const Color& body) {
    using B = RailwayCrossingBuilder;
    GameObject* train = Child(name, root, Vector3(side * B::kTrainStart, 0.0f, 0.0f));
    const Vector3 heading(-side, 0.0f, 0.0f);
    // The origin is the train's nose and all its parts lie behind it at negative local z. With
    // side -1 the nose starts at x = -240 and heads for +x.
    train->transform()->SetLocalRotation(Quaternion::LookRotation(heading));
    train->SetTag("Train");
    const float loco = 18.0f;
    // A car takes its length plus a 1 m gap: 18 + 8 * 23 = 202 m for the passenger train. The
    // collider and the run rely on this sum, so it must agree with the spacing in the loop below.
    const float length = loco + cars * (carLength + 1.0f);
    Block("Locomotive", train->transform(), Vector3(0, 2.4f, -loco / 2.0f), Vector3(3.2f, 4.0f, loco),
          Look("TrainLocomotive", Color(0.15f, 0.35f, 0.2f, 1)));
    for (int k = 0; k < cars; ++k) {
        const float z = -loco - 1.0f - k * (carLength + 1.0f) - carLength / 2.0f;
        // The look's name includes the train's, because a shared name would give both trains the
        // colour of the first.
        Block("Car" + std::to_string(k), train->transform(), Vector3(0, 2.2f, z), Vector3(3.1f, 3.6f, carLength),
              Look(name + "Car", body));
    }
    auto* rb = train->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    auto* box = train->AddComponent<BoxCollider>();
    box->SetSize(Vector3(3.2f, 4.0f, length));
    box->SetCenter(Vector3(0.0f, 2.4f, -length / 2.0f));
    auto* mover = train->AddComponent<TrainMover>();
    mover->speed = B::kTrainSpeed;
    // The run ends with the tail at the far end of the track: at 202 m long, the nose covers 240 +
    // 250 + 202 = 692 m to x = 452, which puts the tail at 250.
    mover->runLength = B::kTrainStart + B::kTrackHalf + length;
    train->SetActive(false);
    return train;
}

}  // namespace

// The place is read in the parent's space. The layer rule set first is global to the physics, so
// another crossing merely sets it again.
TrainRoadController* RailwayCrossingBuilder::Build(Transform* parent, const RailwayCrossingPlace& place) {
    // The crossing zones stand in the way of the rays only, never of a body.
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(kSemaphoreLayer, layer, true);
    GameObject* root = Child("RailwayCrossing", parent, place.position);
    // Built asleep, so that the controller wakes with its parts in place.
    root->SetActive(false);
    // The slope is dropped so that the crossing stands level. A direction such as (0, 5, 0) has no
    // length left after that and falls back to forward.
    Vector3 f = place.forward;
    f.y = 0.0f;
    root->transform()->SetLocalRotation(Quaternion::LookRotation(f.sqrMagnitude() > 1e-6f ? f.normalized() : Vector3::forward));
    Transform* r = root->transform();
    // The track: ballast, sleepers' band and the two rails, across the road.
    Block("Ballast", r, Vector3(0, 0.04f, 0), Vector3(2 * kTrackHalf, 0.08f, 4.2f), Look("TrackBallast", Color(0.45f, 0.42f, 0.38f, 1)));
    for (int k = 0; k < 2; ++k)
        Block("Rail" + std::to_string(k), r, Vector3(0, 0.14f, k ? 0.72f : -0.72f), Vector3(2 * kTrackHalf, 0.12f, 0.12f),
              Look("TrackRail", Color(0.6f, 0.6f, 0.62f, 1)));
    Gate(r, Vector3::forward, 0);
    Gate(r, Vector3::back, 1);
    GameObject* area = Child("SemaphoreArea", r);
    StopZone(area->transform(), Vector3::forward, 0);
    StopZone(area->transform(), Vector3::back, 1);
    GameObject* passenger = Train(r, "PassengerTrain", -1.0f, 8, 22.0f, Color(0.2f, 0.45f, 0.3f, 1));
    GameObject* goods = Train(r, "GoodsTrain", 1.0f, 12, 14.0f, Color(0.45f, 0.2f, 0.15f, 1));
    auto* crossing = root->AddComponent<TrainRoadController>();
    crossing->trainClones = {passenger, goods};
    crossing->semaphoreArea = area;
    crossing->middleTime = place.middleTime;
    // The controller's trains, area and time have to be set above this line, before it wakes. The
    // trains carry their own inactive flag and stay off.
    root->SetActive(true);
    return crossing;
}
