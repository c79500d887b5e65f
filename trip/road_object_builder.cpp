/*
 * Turns a chunk's road object records into game objects under the environment root, then passes
 * what enters their trigger boxes to the trip's checks. Build picks a function by each record's
 * kind, and that function places the object, adds trigger boxes and plain box meshes, and attaches
 * the components that act on it. At run time the trigger behaviours narrow colliders down to the
 * player's vehicle or a traffic car and call the lane or check beside or above them. The
 * auto-drive rules left on the objects give a pass speed read from the same cameras and signals.
 */
#include "trip/road_object_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "trip/door.h"
#include "trip/npc_car_trip_link.h"
#include "trip/player_controller.h"
#include "trip/toll_station_controller.h"
#include "trip/trip_stations.h"
#include "trip/truck_event_trigger.h"
#include "world/chunck.h"
#include "world/road_network_db.h"
#include "world/sky_time_controller.h"
#include "world/street_lamp.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/train_road_controller.h"

using namespace Platform;

namespace {

const std::shared_ptr<Material>& Look(const char* name, const Color& color) {
    // One material per look; the looks are few and live for the run.
    static std::map<std::string, std::shared_ptr<Material>> looks;
    // The name alone is the key: the colour counts on the first call for a name and is ignored
    // after that, so two looks of different colours need different names.
    auto& look = looks[name];
    if (!look) look = Material::Plain(name, color);
    return look;
}

GameObject* Child(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go;
}

void Draw(GameObject* go, const Vector3& size, const char* look, const Color& color) {
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = Look(look, color);
}

// An object at the record's place, turned to its traffic, on the road.
GameObject* Placed(const std::string& name, const EnvRoadObject& o, Transform* parent) {
    GameObject* go = Child(name, parent);
    go->transform()->SetLocalPosition(o.position);
    // Slope is dropped so that the object stands upright. A forward of (0, 1, 0) flattens to zero
    // length, which has no direction to normalise, so it falls back to +z.
    Vector3 f = o.forward;
    f.y = 0.0f;
    if (f.magnitude() < 1e-4f) f = Vector3(0, 0, 1);
    go->transform()->SetLocalRotation(Quaternion::LookRotation(f.normalized()));
    return go;
}

// A trigger box standing on the object's ground, on the world's area layer.
void TriggerBox(GameObject* go, const Vector3& size) {
    go->SetLayer(TripRoadObjectBuilder::kLayer);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    // The box reaches 1 m below the object's origin: a height of 6 gives a centre at y = 2 and a
    // span from -1 to 5.
    box->SetCenter(Vector3(0.0f, size.y / 2.0f - 1.0f, 0.0f));
    box->SetTrigger(true);
}

// The booth above a chunk's lanes, with the toll of its record (made once
// per environment).
GameObject* Booth(Chunck& chunck, GameObject& envRoot) {
    // The chunk's first lane makes the booth and the later ones find it by name, so they share it.
    // Without a toll record it has no pay component.
    if (Transform* t = envRoot.transform()->Find("TollBooth")) return t->gameObject();
    GameObject* booth = Child("TollBooth", envRoot.transform());
    if (TollBoothData* record = chunck.tollBoothData()) booth->AddComponent<TollStationEnterExitPayMoney>()->payMoney = record->payMoney;
    return booth;
}

constexpr float kTollApproach = 80.0f;
constexpr float kTollApproachKmh = 30.0f;

void TollLane(Chunck& chunck, GameObject& envRoot, const EnvRoadObject& o) {
    GameObject* booth = Booth(chunck, envRoot);
    GameObject* go = Placed("TollLane", o, booth->transform());
    TriggerBox(go, o.size);
    auto* lane = go->AddComponent<TollStationController>();
    lane->boothId = chunck.data.tollBoothId;
    if (TollBoothData* record = chunck.tollBoothData())
        if (auto city = record->city()) lane->boothCityId = city->id;
    go->AddComponent<TollLaneTrigger>();
    // The kiosk on the lane's left and the arm across the lane; the arm
    // swings up and holds nothing back (it has no collider).
    const float half = o.size.x / 2.0f;
    GameObject* kiosk = Child("Kiosk", go->transform());
    kiosk->transform()->SetLocalPosition(Vector3(-half - 1.5f, 1.5f, 0.0f));
    Draw(kiosk, Vector3(2.5f, 3.0f, 4.0f), "TollKiosk", Color(0.85f, 0.85f, 0.8f, 1.0f));
    // Its windows glow by night.
    {
        // Draw has already made this look, so the blank colour passed here is ignored. The
        // material is shared, so the emission colour applies to all kiosks.
        const std::shared_ptr<Material>& look = Look("TollKiosk", Color());
        look->SetColor("_EmissionColor", Color(0.45f, 0.4f, 0.28f, 1.0f));
        auto* glow = kiosk->AddComponent<DayNightMaterialEmission>();
        glow->delayStream = StreetLamp::kStream;
        glow->materials = {look};
    }
    GameObject* canopy = Child("Canopy", go->transform());
    canopy->transform()->SetLocalPosition(Vector3(0.0f, 6.5f, 0.0f));
    Draw(canopy, Vector3(o.size.x + 4.0f, 0.6f, 10.0f), "TollCanopy", Color(0.2f, 0.45f, 0.75f, 1.0f));
    // The hinge sits on the lane's left edge with the arm half a lane to its right, so turning it
    // swings the arm about its end, not its middle.
    GameObject* hinge = Child("Barrier", go->transform());
    hinge->transform()->SetLocalPosition(Vector3(-half, 1.0f, 2.5f));
    GameObject* arm = Child("Arm", hinge->transform());
    arm->transform()->SetLocalPosition(Vector3(half, 0.0f, 0.0f));
    Draw(arm, Vector3(o.size.x, 0.15f, 0.15f), "TollArm", Color(0.9f, 0.2f, 0.15f, 1.0f));
    lane->door = hinge->AddComponent<Door>();
    // The NPC cars come to the lane at a crawl, so that the lane's hold
    // stops them in it: a speed limit from 80 m before the lane through it.
    GameObject* approach = Child("NpcApproach", go->transform());
    // With a lane 10 m deep the centre is at z = -35 and the length is 90, so the area runs from
    // -80 to 10, past the lane box's end at 5.
    approach->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -kTollApproach / 2.0f + o.size.z / 2.0f));
    TriggerBox(approach, Vector3(o.size.x, o.size.y, kTollApproach + o.size.z));
    approach->AddComponent<NPCCarControllerArea>()->_moveSpeed = kTollApproachKmh;
    auto* rule = go->AddComponent<TripAutoDriveRule>();
    rule->kind = TripAutoDriveRule::Kind::TollLane;
    rule->halfWidth = o.size.x / 2.0f;
    rule->depth = o.size.z;
}

// The name, colour and look tables are indexed by the type's number, so they must keep the enum's
// order and grow with it; a number above 3 would read past their end.
void TripArea(const EnvRoadObject& o, TruckEventTrigger::TriggerType type, Chunck& chunck, GameObject& envRoot) {
    GameObject* place = Placed("Place", o, envRoot.transform());
    const char* names[] = {"", "FuelArea", "FixArea", "RestArea"};
    TruckEventTrigger* area = TripStations::BuildArea(names[static_cast<int>(type)], static_cast<int>(type), place,
                                                      &envRoot, chunck.transform()->position().y);
    // The placeholder hands the record's pose to BuildArea. It goes before the null check, so a
    // failed build leaves nothing of it behind.
    Object::DestroyImmediate(place);
    if (!area) return;
    if (auto* box = area->GetComponent<BoxCollider>()) {
        box->SetSize(o.size);
        box->SetCenter(Vector3(0.0f, o.size.y / 2.0f - 1.0f, 0.0f));
    }
    const Color colors[] = {Color::white, Color(0.95f, 0.75f, 0.1f, 1.0f), Color(0.3f, 0.55f, 0.9f, 1.0f),
                            Color(0.35f, 0.75f, 0.35f, 1.0f)};
    const char* looks[] = {"", "FuelPaint", "FixPaint", "RestPaint"};
    GameObject* paint = Child("Paint", area->transform());
    paint->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, 0.0f));
    Draw(paint, Vector3(o.size.x, 0.02f, o.size.z), looks[static_cast<int>(type)], colors[static_cast<int>(type)]);
    // The sign at the area's start, beside the road.
    GameObject* sign = Child("Sign", area->transform());
    sign->transform()->SetLocalPosition(Vector3(o.size.x / 2.0f + 1.0f, 2.5f, -o.size.z / 2.0f));
    Draw(sign, Vector3(0.3f, 5.0f, 2.0f), looks[static_cast<int>(type)], colors[static_cast<int>(type)]);
}

void SpeedCheck(const EnvRoadObject& o, GameObject& envRoot, bool camera) {
    GameObject* go = Placed(camera ? "SpeedCamera" : "SpeedWarning", o, envRoot.transform());
    if (camera) {
        // The check halves its own width at start: its box is twice as wide.
        TriggerBox(go, Vector3(o.size.x * 2.0f, o.size.y, o.size.z));
        go->AddComponent<HighSpeedTachometerSpeedCheck>()->maxSpeed = o.limit;
        auto* rule = go->AddComponent<TripAutoDriveRule>();
        // The rule takes the record's own width: for a width of 8 the box is 16, the start scale
        // of 0.5 brings it back to 8, and halfWidth is 4.
        rule->halfWidth = o.size.x / 2.0f;
        rule->depth = o.size.z;
        // The sign's controller switches its own object off at start, so it needs an object apart
        // from the check; on the same one it would turn the camera off too.
        GameObject* sign = Child("CameraSign", envRoot.transform());
        sign->AddComponent<HighSpeedTachometerController>()->maxSpeed = o.limit;
    } else {
        TriggerBox(go, o.size);
        go->AddComponent<HighSpeedTachometerSoundCheck>();
    }
    go->AddComponent<PlayerCheckTrigger>();
    // The pole beside the road, outside the check's box.
    GameObject* pole = Child("Pole", envRoot.transform());
    // The pole hangs under the root because the camera's 0.5 scale in x would squeeze it as a
    // child, so the check's rotation is applied by hand. For a width of 8 it stands 5.5 m right of
    // the centre.
    pole->transform()->SetLocalPosition(go->transform()->localPosition() +
                                        go->transform()->localRotation() * Vector3(o.size.x / 2.0f + 1.5f, 3.0f, 0.0f));
    Draw(pole, Vector3(0.3f, 6.0f, 0.3f), camera ? "CameraPole" : "WarningPole",
         camera ? Color(0.3f, 0.3f, 0.3f, 1.0f) : Color(0.1f, 0.35f, 0.8f, 1.0f));
}

void StopLine(const EnvRoadObject& o, GameObject& envRoot) {
    GameObject* go = Placed("StopLine", o, envRoot.transform());
    // The signal is the line's own: a junction's four approaches take two
    // phases, one for each street.
    auto* signal = go->AddComponent<RoadSignalCycle>();
    // Opposite approaches share a phase because the signs are dropped. A forward of (1, 0, 0) gets
    // 23 and starts at red, (0, 0, 1) gets 0 and starts at green; after 23 seconds they have
    // swapped.
    const bool crossStreet = std::abs(o.forward.x) > std::abs(o.forward.z);
    signal->phase = crossStreet ? RoadSignalCycle::kGreen + RoadSignalCycle::kAmber : 0.0f;
    auto* check = go->AddComponent<SemaphoreRedCheck>();
    check->targetLight = signal;
    // The trigger box has its own child object because the check switches it off while the signal
    // is not red; on the parent, the check and the signal's clock would stop with it.
    GameObject* line = Child("Line", go->transform());
    TriggerBox(line, o.size);
    line->AddComponent<StopLineTrigger>();
    check->colliders.emplace_back(line);
    auto* rule = go->AddComponent<TripAutoDriveRule>();
    rule->kind = TripAutoDriveRule::Kind::StopLine;
    rule->halfWidth = o.size.x / 2.0f;
    rule->depth = o.size.z;
    GameObject* paint = Child("Paint", go->transform());
    paint->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, 0.0f));
    Draw(paint, Vector3(o.size.x, 0.02f, 0.5f), "StopLinePaint", Color::white);
}

// The stop line short of a railway crossing's gate: red while the
// crossing's lamps are.
void RailStopLine(const EnvRoadObject& o, GameObject& envRoot) {
    GameObject* go = Placed("RailStopLine", o, envRoot.transform());
    TrainRoadController* crossing = nullptr;
    float best = 0.0f;
    // The nearest crossing by world distance wins, so the line is placed before the search and the
    // crossings must already stand under the root.
    for (TrainRoadController* c : envRoot.GetComponentsInChildren<TrainRoadController>(true)) {
        const float d = Vector3::Distance(c->transform()->position(), go->transform()->position());
        if (!crossing || d < best) crossing = c, best = d;
    }
    if (!crossing) {
        Debug::LogWarning("rail stop line in " + envRoot.name() + " without a railway crossing: skipped");
        Object::DestroyImmediate(go);
        return;
    }
    auto* signal = go->AddComponent<RailCrossingSignal>();
    signal->crossing = crossing;
    auto* check = go->AddComponent<SemaphoreRedCheck>();
    check->targetLight = signal;
    GameObject* line = Child("Line", go->transform());
    TriggerBox(line, o.size);
    line->AddComponent<StopLineTrigger>();
    check->colliders.emplace_back(line);
    GameObject* paint = Child("Paint", go->transform());
    paint->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, 0.0f));
    Draw(paint, Vector3(o.size.x, 0.02f, 0.5f), "StopLinePaint", Color::white);
}

}  // namespace

// One red lamp is enough. Without a crossing the answer is false, and the stop-line check then
// keeps its box switched off.
bool RailCrossingSignal::redOn() const {
    if (!crossing) return false;
    for (const auto& l : crossing->lights)
        if (l && l->isRed) return true;
    return false;
}

TripRoadObjectBuilder& TripRoadObjectBuilder::Instance() {
    static TripRoadObjectBuilder builder;
    return builder;
}

void TripRoadObjectBuilder::Build(Chunck& chunck, GameObject& envRoot, const std::vector<EnvRoadObject>& objects) {
    using Type = TruckEventTrigger::TriggerType;
    // Apart from the booth, nothing is looked up before it is made, so a second call on the same
    // root would add the objects again.
    for (const EnvRoadObject& o : objects) {
        if (o.kind == "tollLane") TollLane(chunck, envRoot, o);
        else if (o.kind == "fuel") TripArea(o, Type::Fuel, chunck, envRoot);
        else if (o.kind == "fix") TripArea(o, Type::Fix, chunck, envRoot);
        else if (o.kind == "rest") TripArea(o, Type::Rest, chunck, envRoot);
        else if (o.kind == "speedWarning") SpeedCheck(o, envRoot, false);
        else if (o.kind == "speedCamera") SpeedCheck(o, envRoot, true);
        else if (o.kind == "stopLine") StopLine(o, envRoot);
        else if (o.kind == "railStopLine") RailStopLine(o, envRoot);
        else Debug::LogWarning("road object of unknown kind \"" + o.kind + "\" in " + envRoot.name() + ": skipped");
    }
}

// Climbs from the collider towards the root, so a collider on a car's child finds the car. It
// returns the Component, not the TripTrafficCar, so that callers can keep it in a Ref and compare
// pointers.
Component* TollLaneTrigger::TrafficCarOf(const Collider* collider) {
    if (!collider) return nullptr;
    for (Transform* t = collider->transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (dynamic_cast<TripTrafficCar*>(c.get())) return c.get();
    return nullptr;
}

void TollLaneTrigger::OnTriggerEnter(Collider* other) {
    auto* lane = GetComponent<TollStationController>();
    if (!lane || !other) return;
    if (TruckEventTrigger::IsPlayerCollider(other)) {
        lane->PlayerColliderEnter(other);
        return;
    }
    // A car's own sensing boxes are not the car.
    if (other->isTrigger()) return;
    Component* car = TrafficCarOf(other);
    if (!car) return;
    // A car taken back into the pool left without its exits.
    std::erase_if(carsInside_, [](const auto& e) { return !e.first || !e.first->gameObject()->activeInHierarchy(); });
    // Stale entries have to go before this search: a car used again from the pool would just raise
    // its old count, and the lane would not hear of its new entry.
    auto it = std::find_if(carsInside_.begin(), carsInside_.end(), [car](const auto& e) { return e.first.get() == car; });
    if (it != carsInside_.end()) {
        ++it->second;
        return;
    }
    // A car with two body colliders counts 1 and calls CarEnter, then 2 in silence; on the way out
    // it counts 1 in silence, then 0 and calls CarExit.
    carsInside_.emplace_back(car, 1);
    lane->CarEnter(car);
}

void TollLaneTrigger::OnTriggerExit(Collider* other) {
    auto* lane = GetComponent<TollStationController>();
    if (!lane || !other) return;
    lane->PlayerColliderExit(other);
    if (other->isTrigger()) return;
    Component* car = TrafficCarOf(other);
    // The test of car keeps a null car from matching an entry whose own car has been destroyed and
    // reads as null.
    auto it = std::find_if(carsInside_.begin(), carsInside_.end(), [car](const auto& e) { return car && e.first.get() == car; });
    if (it == carsInside_.end() || --it->second > 0) return;
    carsInside_.erase(it);
    lane->CarExit(car);
}

void PlayerCheckTrigger::OnTriggerEnter(Collider* other) {
    if (!TruckEventTrigger::IsPlayerCollider(other)) return;
    if (auto* check = GetComponent<PlayerTriggerCheck>()) check->PlayerColliderEnter();
}

void StopLineTrigger::OnTriggerEnter(Collider* other) {
    if (!TruckEventTrigger::IsPlayerCollider(other)) return;
    PlayerController* player = PlayerController::Instance();
    Transform* parent = transform()->parent();
    if (!player || !parent) return;
    // The box is active while the signal is red, so the check has just the direction left to
    // judge, and it gets the vehicle's forward, not the collider's.
    if (auto* check = parent->GetComponent<SemaphoreRedCheck>()) check->PlayerEnter(player->transform()->forward());
}

bool RoadSignalCycle::greenOn() const {
    // With phase 23 and clock 30 the sum 53 wraps to 7, which is green; the street with phase 0 is
    // then at 30, which is red.
    return std::fmod(clock + phase, kGreen + kAmber + kRed) < kGreen;
}

bool RoadSignalCycle::redOn() const {
    const float period = kGreen + kAmber + kRed;
    const float t = std::fmod(clock + phase, period);
    return t >= kGreen + kAmber;
}

void RoadSignalCycle::Update() { clock += Time::deltaTime(); }

float TripAutoDriveRule::PassSpeed() const {
    switch (kind) {
        case Kind::Camera:
            // Speeds are in m/s and INFINITY means no limit. A camera limit of 80 km/h gives 22.2
            // - 2.2 = 20 m/s, or 72 km/h; the floor of 1 keeps a very low limit from asking for a
            // halt.
            if (auto* camera = GetComponent<HighSpeedTachometerSpeedCheck>())
                return std::max(1.0f, camera->maxSpeed / 3.6f - kCameraMargin);
            return INFINITY;
        case Kind::TollLane: return kTollLaneSpeed;
        case Kind::StopLine:
            if (auto* signal = GetComponent<RoadSignalCycle>()) return signal->greenOn() ? INFINITY : 0.0f;
            return INFINITY;
    }
    return INFINITY;
}
