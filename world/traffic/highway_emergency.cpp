/*
 * Stages roadside emergencies on a highway and steers NPC cars around them. The spawner decides in
 * its Start whether the site is activated; the site's Init shows the side that suits the player's
 * heading, and that side, once started, picks a position and puts a random scene there. Trigger
 * zones on the side ask passing cars to change lane and slow them, or remove them while a clearing
 * time runs. The builder assembles all this from plain boxes, and the scene names must be
 * registered before a side starts, or only a log line results.
 */
#include "world/traffic/highway_emergency.h"

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/render/mesh.h"
#include "platform/core/prefabs.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "publisher/bw_analyst.h"
#include "world/player_point.h"
#include "world/world_host.h"

using namespace Platform;

namespace {
// All random choices here share this one stream, so an added or removed draw shifts the ones after
// it.
RandomStream& Rng() { return Random::Stream("emergency"); }
// Beyond this angle to the player's heading a site faces the other way (a
// hair over 120 degrees, so that a heading of 120 is not turned by rounding).
constexpr float kEmergencyTurnAngle = 120.0f + 1e-3f;

// The tag is read from the collider's own object while the controller is looked for up its
// parents, so a car part without the tag is ignored.
CarAIController* CarOf(Collider* other) {
    if (!other || other->gameObject()->tag() != "Car") return nullptr;
    return other->gameObject()->GetComponentInParent<CarAIController>();
}
}  // namespace

// Both headings are flattened first, so slopes do not count. Without a player vehicle the result
// is -1, which Init tests for and CheckAngle passes over, as it is not above the turn angle.
float EmergencyAngleToPlayer(const Transform* t) {
    WorldPlayerVehicle* v = Bindings::Find<WorldPlayerVehicle>();
    if (!t || !v || !v->Vehicle()) return -1.0f;
    Vector3 a = v->Vehicle()->transform()->forward(), b = t->forward();
    a.y = b.y = 0.0f;
    return Vector3::Angle(a, b);
}

// ---------------------------------------------------------------- spawner
bool HighWayEmergencyCreater::Decide() {
    if (BWAnalyst::GetIntValue("CloseEmergencyCreate", 0) == 1) return false;
    // These tests come before the draw, so a refused attempt uses no random number and leaves the
    // counters as they were.
    if (showTimes >= showTimeMax || cdTimes > 0.0f || PlayerPoint::IsIn(transform(), 200.0f)) return false;
    // A configured value above 1 replaces the percentage and stays in the field; 0 and 1 leave it
    // alone. With 30, draws up to 30 pass, about three in ten.
    const int p = BWAnalyst::GetIntValue("EmergencyReflashPer", 0);
    if (p > 1) reflashRom = static_cast<float>(p);
    const float r = Rng().Range(0.0f, 100.0f);
    if (r > reflashRom) return false;
    ++showTimes;
    cdTimes = needCDTime;
    return true;
}

void HighWayEmergencyCreater::Start() {
    haveCreate = Decide();
    if (haveCreate && site) site->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- sites
void HighWayEmergency135Controller::Awake() {
    // Both sides are hidden here so that nothing of either shows until Init has picked one.
    if (leftEmergency) leftEmergency->gameObject()->SetActive(false);
    if (rightEmergency) rightEmergency->gameObject()->SetActive(false);
}

void HighWayEmergency135Controller::Init() {
    const float a = EmergencyAngleToPlayer(transform());
    if (a < 0.0f) {
        Debug::Log("emergency site " + gameObject()->name() + " started without a player vehicle: nothing shown");
        return;
    }
    // As built below, the right side has yaw 0 and the left 180. A player driving along the site's
    // forward has angle 0 and gets the right side; an oncoming one has 180 and gets the left,
    // which faces the player's own way.
    HighWayEmergencyController* side = a > kEmergencyTurnAngle ? leftEmergency.get() : rightEmergency.get();
    if (side) side->gameObject()->SetActive(true);
}

void HighWayEmergencyController::HideAll() {
    for (const auto& u : oneWayList)
        if (u) u->gameObject()->SetActive(false);
    for (const auto& u : twoWayList)
        if (u) u->gameObject()->SetActive(false);
}

void HighWayEmergencyController::CheckAngle() {
    if (!needCheckAngle) return;
    // Half a turn about the vertical makes the site face the player's way; its child positions and
    // zones turn with it.
    if (EmergencyAngleToPlayer(transform()) > kEmergencyTurnAngle)
        transform()->SetRotation(Quaternion::Euler(transform()->eulerAngles() + Vector3(0.0f, 180.0f, 0.0f)));
}

void HighWayEmergencyController::CreateRandom() {
    CheckAngle();
    // The upper bound is exclusive, so this is an even choice between 0 and 1. It is made before
    // the lists are looked at: a side with just one list filled shows nothing when the other is
    // drawn.
    const bool two = Rng().Range(0, 2) == 1;
    auto& units = two ? twoWayList : oneWayList;
    std::vector<EmergencyWayUnit*> live;
    // Null entries are dropped first so that the draw cannot land on one.
    for (const auto& u : units)
        if (u) live.push_back(u.get());
    if (live.empty()) {
        Debug::Log("emergency site " + gameObject()->name() + " has no " + (two ? "two" : "one") +
                   "-lane positions: skipped");
        return;
    }
    currentEmergency = live[static_cast<size_t>(Rng().Range(0, static_cast<int>(live.size())))];
    currentEmergency->CreateEffect(two ? twoWayShowPrefabList : oneWayShowPrefabList);
}

void HighWayEmergencyController::Start() {
    // Hiding must come first, because CreateRandom reactivates the chosen unit.
    HideAll();
    CreateRandom();
}

void EmergencyWayUnit::CreateEffect(const std::vector<std::string>& showList) {
    // Leaves before the activation, so a unit with nothing to show stays hidden.
    if (showList.empty()) return;
    gameObject()->SetActive(true);
    const std::string& name = showList[static_cast<size_t>(Rng().Range(0, static_cast<int>(showList.size())))];
    Transform* parent = showParent ? showParent.get() : transform();
    GameObject* scene = Prefabs::Instantiate(name, parent);
    if (!scene) {
        Debug::Log("emergency scene " + name + " is not a registered template: nothing shown");
        return;
    }
    // The scene takes the parent's place, heading and scale, whatever its template came with.
    scene->transform()->SetLocalPosition(Vector3::zero);
    scene->transform()->SetLocalEulerAngles(Vector3::zero);
    scene->transform()->SetLocalScale(Vector3::one);
}

// ---------------------------------------------------------------- zones
void EmergencyCollider::Update() { clearCarTime -= Time::deltaTime(); }

void EmergencyCollider::OnTriggerStay(Collider* other) {
    CarAIController* car = CarOf(other);
    if (!car) return;
    // The callback repeats while the car is inside, so a car already changing lane gets no second
    // request.
    if (!car->isLaneChange) {
        // With no side named, left is tried first and right when left cannot be done.
        if (changeSide == NpcLaneChangeSide::All) car->npcCarBehaviour.LaneChangeTwoWay(true);
        else car->LaneChange(changeSide == NpcLaneChangeSide::Left);
    }
    car->npcCarBehaviour.emergencyCollider = this;
    car->npcCarBehaviour.emergencySide = changeSide;
    // Last, because the car goes back to the pool here and should not be written to afterwards.
    if (clearCarTime > 0.0f) car->Despawn();
}

// The side may stay as it was: ChangeSide reads it only while a zone is set.
void EmergencyCollider::OnTriggerExit(Collider* other) {
    if (CarAIController* car = CarOf(other)) car->npcCarBehaviour.emergencyCollider.reset();
}

void EmergencyFinishCollider::OnTriggerEnter(Collider* other) {
    CarAIController* car = CarOf(other);
    if (!car) return;
    // Draws 0 to 49 out of 0 to 99 pass, so about half of the cars ask for a lane change on
    // entering.
    if (Rng().Range(0, 100) < 50) car->npcCarBehaviour.LaneChangeTwoWay(true);
}

// ---------------------------------------------------------------- building
namespace {

GameObject* Node(const std::string& name, Transform* parent, const Vector3& at = Vector3::zero) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Materials are shared by name, so the first colour given for a name holds and later ones are
// ignored. The returned reference stays valid because map entries do not move when others are
// added.
const std::shared_ptr<Material>& Look(const std::string& name, const Color& c) {
    static std::map<std::string, std::shared_ptr<Material>> looks;
    auto& m = looks[name];
    if (!m) m = Material::Plain(name, c);
    return m;
}

void Block(Transform* parent, const Vector3& at, const Vector3& size, const char* look, const Color& c,
           float yaw = 0.0f) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Mesh>> meshes;
    auto& mesh = meshes[{size.x, size.y, size.z}];
    if (!mesh) mesh = Mesh::Box(size);
    // The given point is the middle of the block's base: a block 1.5 high is raised by 0.75 to
    // stand on it.
    GameObject* go = Node(look, parent, at + Vector3(0, size.y / 2.0f, 0));
    go->transform()->SetLocalEulerAngles(Vector3(0, yaw, 0));
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial = Look(look, c);
}

void Cones(Transform* parent, float from, float to) {
    // The end is included only if a step of 4 lands on it: from -30 to -12 gives five cones, the
    // last at -14.
    for (float z = from; z <= to; z += 4.0f)
        Block(parent, Vector3(-1.2f, 0, z), Vector3(0.4f, 0.7f, 0.4f), "EmergencyCone", Color(1.0f, 0.45f, 0.05f, 1));
}

GameObject* EmergencyScene(const char* name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    Transform* r = root->transform();
    const std::string n = name;
    if (n == "Emergency/Accident") {
        Block(r, Vector3(0.6f, 0, 6), Vector3(1.8f, 1.5f, 4.5f), "EmergencyWreckA", Color(0.7f, 0.7f, 0.75f, 1), 25);
        Block(r, Vector3(-0.4f, 0, 0), Vector3(1.8f, 1.5f, 4.5f), "EmergencyWreckB", Color(0.2f, 0.25f, 0.5f, 1), -15);
        Block(r, Vector3(0.5f, 0, -8), Vector3(2.0f, 2.2f, 5.0f), "EmergencyPolice", Color(0.95f, 0.95f, 0.95f, 1));
        Cones(r, -30, -12);
    } else if (n == "Emergency/Breakdown") {
        Block(r, Vector3(0.8f, 0, 0), Vector3(2.5f, 3.4f, 9.0f), "EmergencyLorry", Color(0.3f, 0.35f, 0.6f, 1));
        Block(r, Vector3(0.0f, 0, -50), Vector3(0.8f, 0.7f, 0.1f), "EmergencyTriangle", Color(0.9f, 0.1f, 0.1f, 1));
    } else {
        Block(r, Vector3(0.6f, 0, 0), Vector3(2.4f, 2.8f, 7.0f), "EmergencyWorksTruck", Color(0.95f, 0.75f, 0.1f, 1));
        Block(r, Vector3(0.6f, 0, -6), Vector3(2.0f, 2.0f, 0.3f), "EmergencyArrowBoard", Color(0.1f, 0.1f, 0.1f, 1));
        Cones(r, -40, 10);
    }
    return root;
}

BoxCollider* Zone(const char* name, Transform* parent, const Vector3& centre, const Vector3& size) {
    GameObject* go = Node(name, parent, centre);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    // Lifts the box by half its height so that it reaches from the object's level upwards.
    box->SetCenter(Vector3(0, size.y / 2.0f, 0));
    return box;
}

// One carriageway's site, in the frame of its traffic: its lane through the
// middle 8 m to the right, the scenes beyond it.
HighWayEmergencyController* Side(const char* name, Transform* parent, float yaw) {
    GameObject* go = Node(name, parent);
    go->transform()->SetLocalEulerAngles(Vector3(0, yaw, 0));
    auto* c = go->AddComponent<HighWayEmergencyController>();
    auto unit = [&](const char* n, float x) {
        GameObject* u = Node(n, go->transform(), Vector3(x, 0, 0));
        auto* w = u->AddComponent<EmergencyWayUnit>();
        w->showParent = Node("Show", u->transform())->transform();
        w->warningParent = Node("Warning", u->transform(), Vector3(0, 0, -60))->transform();
        return w;
    };
    // The shoulder position lies 1 m further from the lane than the outer-lane one, which holds
    // the accident.
    c->oneWayList = {unit("Shoulder", 13.2f)};
    c->twoWayList = {unit("OuterLane", 12.2f)};
    c->oneWayShowPrefabList = {"Emergency/Breakdown", "Emergency/RoadWorks"};
    c->twoWayShowPrefabList = {"Emergency/Accident"};
    // Spans x 1 to 15 and z -65 to -5, so cars meet it before the scene; the finish zone follows
    // at z 10 to 20. The handler sits on the same object as the trigger box.
    Zone("EmergencyZone", go->transform(), Vector3(8, 0, -35), Vector3(14, 4, 60))
        ->gameObject()->AddComponent<EmergencyCollider>();
    Zone("FinishZone", go->transform(), Vector3(8, 0, 15), Vector3(14, 4, 10))
        ->gameObject()->AddComponent<EmergencyFinishCollider>();
    return c;
}

}  // namespace

void HighWayEmergencyBuilder::RegisterPrefabs() {
    // The check lets this be called again without a second registration. The lambda keeps only the
    // pointer, which is enough because string literals last as long as the program.
    for (const char* name : {"Emergency/Accident", "Emergency/Breakdown", "Emergency/RoadWorks"})
        if (!Prefabs::Has(name)) Prefabs::Register(name, [name](Transform* parent) { return EmergencyScene(name, parent); });
}

HighWayEmergencyCreater* HighWayEmergencyBuilder::Build(Transform* parent, const Vector3& position,
                                                        const Vector3& forward) {
    GameObject* root = Node("HighWayEmergency", parent, position);
    // Kept inactive while it is put together, so that no component wakes before its references are
    // set; the site's Awake needs both sides to hide them.
    root->SetActive(false);
    Vector3 f = forward;
    f.y = 0.0f;
    // A zero or vertical direction has no level part to normalize, so the world's forward is used
    // instead.
    root->transform()->SetLocalRotation(Quaternion::LookRotation(f.sqrMagnitude() > 1e-6f ? f.normalized() : Vector3::forward));
    GameObject* siteObject = Node("Site", root->transform());
    auto* site = siteObject->AddComponent<HighWayEmergency135Controller>();
    site->rightEmergency = Side("RightEmergency", siteObject->transform(), 0.0f);
    // Turned by 180, its lane 8 m to the right lies at x -8 in the site's frame, across from the
    // right side's.
    site->leftEmergency = Side("LeftEmergency", siteObject->transform(), 180.0f);
    // Must happen before the root is activated again, or the site would come up without the
    // spawner's decision.
    siteObject->SetActive(false);
    auto* spawner = root->AddComponent<HighWayEmergencyCreater>();
    spawner->site = site;
    root->SetActive(true);
    return spawner;
}
