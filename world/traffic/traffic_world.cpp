/*
 * Builds traffic from code and layout data. RegisterPrefabs ties prefab names to builder functions
 * for vehicles, trailers and loads, and has to run before those names are asked for. Update scans
 * periodically around the player and passes near, enabled chunks to BuildChunk, which reads the
 * chunk's JSON through the cache in Layout and creates paths, crowds and junctions under the
 * chunk's traffic node. Junctions built this way are kept in a list that NearestLight searches.
 * Meshes and materials come mostly from static caches, so a change to a cached one shows on every
 * object using it.
 */
#include "world/traffic/traffic_world.h"

#include <nlohmann/json.hpp>

#include "framework/utilities/layer_enum.h"
#include "platform/core/debug.h"
#include "platform/core/material.h"
#include "platform/core/prefabs.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh.h"
#include "world/building_config.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "platform/render/text_mesh.h"
#include "platform/sky/lens_flare.h"
#include "world/sky_time_controller.h"
#include "world/traffic/bcycle_gyro.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/car_move.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/npc_trailer.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/walk_path.h"

using namespace Platform;
using nlohmann::json;

namespace {

constexpr int kSemaphoreLayer = static_cast<int>(LayerEnum::ELayer::semaphore);
constexpr int kTrafficCarLayer = static_cast<int>(LayerEnum::ELayer::TrafficCar);

// A value that is no array, or a short one, reads as zero, and elements past the third are
// ignored. An element that is not a number makes get throw.
Vector3 V(const json& a) {
    if (!a.is_array() || a.size() < 3) return Vector3::zero;
    return Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
}

struct CarKind {
    const char* prefab;
    NPCCarType type;
    Vector3 size;
    Color color;
};
// Sizes are full width, height and length. An entry here is enough to add a kind, as
// RegisterPrefabs walks the table.
const CarKind kKinds[] = {
    {"Traffic/Car", NPCCarType::Car, Vector3(1.8f, 1.5f, 4.5f), Color(0.75f, 0.15f, 0.12f, 1.0f)},
    {"Traffic/Bus", NPCCarType::Bus, Vector3(2.5f, 3.2f, 11.0f), Color(0.2f, 0.55f, 0.3f, 1.0f)},
    {"Traffic/Truck", NPCCarType::Truck, Vector3(2.5f, 3.4f, 9.0f), Color(0.3f, 0.35f, 0.6f, 1.0f)},
};

// The lamps' looks: glowing while they are on (an object is on while it is
// active).
std::shared_ptr<Material> LampMaterial(const char* name, const Color& c) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    // The name alone is the key: a second call with the same name gets the first material back,
    // whatever colour it passes.
    auto& m = made[name];
    if (!m) {
        m = Material::Plain(name, c, "Unlit/Color");
        m->EnableKeyword("_EMISSION");
        m->SetColor("_EmissionColor", c);
    }
    return m;
}

std::shared_ptr<Mesh> SharedBox(const Vector3& size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Mesh>> made;
    auto& m = made[{size.x, size.y, size.z}];
    if (!m) m = Mesh::Box(size);
    return m;
}

GameObject* Lamp(const char* name, Transform* parent, const Vector3& at, const Vector3& size,
                 const std::shared_ptr<Material>& look) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kTrafficCarLayer);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<MeshFilter>()->mesh = SharedBox(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = look;
    r->shadowCastingMode = ShadowCastingMode::Off;
    go->AddComponent<FlareDistanceController>()->stream = "npc_flare";
    return go;
}

// Brake lights and indicators at the back (indicators also at the front
// corners), a rear plate and the silent horn.
void AddLamps(GameObject* car, const Vector3& size, bool bigVehicle) {
    GameObject* lights = GameObject::Create("Lights", car->transform());
    auto* control = lights->AddComponent<NpcCarLightingController>();
    // The lamps are 0.06 deep, so a centre 0.03 beyond the body puts their inner face flush with
    // it: for the 4.5 long car, back is -2.28 and that face lies at -2.25.
    const float back = -size.z / 2.0f - 0.03f, front = size.z / 2.0f + 0.03f;
    const float side = size.x / 2.0f - 0.25f;
    const float y = bigVehicle ? 1.0f : 0.85f;
    const auto brake = LampMaterial("NpcBrakeLight", Color(1.0f, 0.05f, 0.05f, 1.0f));
    const auto amber = LampMaterial("NpcIndicator", Color(1.0f, 0.6f, 0.05f, 1.0f));
    const Vector3 tail(0.35f, 0.16f, 0.06f), blink(0.2f, 0.12f, 0.06f);
    for (float sx : {-1.0f, 1.0f})
        control->breakLights.emplace_back(
            Lamp("BrakeLight", lights->transform(), Vector3(sx * side, y, back), tail, brake)
                ->GetComponent<FlareDistanceController>());
    for (float sx : {-1.0f, 1.0f}) {
        auto& list = sx < 0.0f ? control->leftIndicatorLights : control->rightIndicatorLights;
        // Indicators sit further out than the brake lights but still overlap them sideways (on the
        // car, centre 0.8 against 0.65), so the rear ones are raised by 0.2 to clear them.
        const float x = sx * (size.x / 2.0f - 0.1f);
        list.emplace_back(Lamp(sx < 0.0f ? "IndicatorL" : "IndicatorR", lights->transform(), Vector3(x, y + 0.2f, back),
                               blink, amber)
                              ->GetComponent<FlareDistanceController>());
        list.emplace_back(Lamp(sx < 0.0f ? "IndicatorFL" : "IndicatorFR", lights->transform(),
                               Vector3(x, y - 0.1f, front), blink, amber)
                              ->GetComponent<FlareDistanceController>());
    }
    // The plate: blue for cars, yellow for buses and trucks.
    GameObject* plate = GameObject::Create("Plate", car->transform());
    plate->SetLayer(kTrafficCarLayer);
    plate->transform()->SetLocalPosition(Vector3(0.0f, y - 0.35f, back - 0.01f));
    plate->AddComponent<MeshFilter>()->mesh = SharedBox(Vector3(0.46f, 0.15f, 0.02f));
    static const auto blue = Material::Plain("NpcPlateBlue", Color(0.1f, 0.25f, 0.75f, 1.0f));
    static const auto yellow = Material::Plain("NpcPlateYellow", Color(0.95f, 0.75f, 0.1f, 1.0f));
    plate->AddComponent<MeshRenderer>()->sharedMaterial = bigVehicle ? yellow : blue;
    // The plate is 0.02 thick, so text at -0.012 floats 2 mm off its rear face; level with it, the
    // two surfaces would flicker.
    GameObject* text = GameObject::Create("PlateText", plate->transform());
    text->SetLayer(kTrafficCarLayer);
    // Read from behind: the camera there looks along the car's forward.
    text->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.012f));
    auto* line = text->AddComponent<TextMesh>();
    line->fontSize = 0.1f;
    line->color = bigVehicle ? Color(0.05f, 0.05f, 0.05f, 1.0f) : Color::white;
    plate->AddComponent<NPCLicensePlate>();
    if (CarAIHornManager* horn = CarAIHornManager::Create()) {
        horn->transform()->SetParent(car->transform(), false);
        horn->transform()->SetLocalPosition(Vector3::zero);
    }
}

// The vehicle's origin lies on the ground under its middle: collider and body are raised by half
// their height, so the 1.5 high car reaches from 0 to 1.5. The rigid body starts kinematic, so
// physics forces do not move it.
GameObject* BuildCar(const CarKind& k, Transform* parent) {
    GameObject* go = GameObject::Create("NpcCar", parent);
    go->SetLayer(kTrafficCarLayer);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(k.size);
    box->SetCenter(Vector3(0.0f, k.size.y / 2.0f, 0.0f));
    go->AddComponent<NPCCarInfo>()->npcCarType = k.type;
    // One mesh and one material per kind for the run.
    static std::map<std::string, std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>> looks;
    auto& look = looks[k.prefab];
    // A new entry holds null pointers, so the first vehicle of a kind fills both halves and later
    // ones reuse them.
    if (!look.first) look = {Mesh::Box(k.size), Material::Plain(k.prefab, k.color)};
    GameObject* shape = GameObject::Create("Body", go->transform());
    shape->SetLayer(kTrafficCarLayer);
    shape->transform()->SetLocalPosition(Vector3(0.0f, k.size.y / 2.0f, 0.0f));
    shape->AddComponent<MeshFilter>()->mesh = look.first;
    shape->AddComponent<MeshRenderer>()->sharedMaterial = look.second;
    AddLamps(go, k.size, k.type != NPCCarType::Car);
    go->AddComponent<MovePath>();
    go->AddComponent<CarAIController>();
    return go;
}

// ---- tractor-trailers
std::shared_ptr<Material> Paint(const std::string& name, const Color& c) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    // As with the lamps, the name decides and the first colour stays. BuildTractor and
    // BuildTrailer both ask for NpcChassis and NpcTyre, so their colours have to be changed in
    // both places; otherwise the look depends on which ran first.
    auto& m = made[name];
    if (!m) m = Material::Plain(name, c);
    return m;
}

// Parts are for show: they get no collider, so rays and contacts meet the box on the root of the
// vehicle or trailer.
GameObject* Part(const char* name, Transform* parent, const Vector3& center, const std::shared_ptr<Mesh>& mesh,
                 const std::shared_ptr<Material>& look, const Quaternion& turn = Quaternion::identity) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kTrafficCarLayer);
    go->transform()->SetLocalPosition(center);
    go->transform()->SetLocalRotation(turn);
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

std::shared_ptr<Mesh> WheelMesh() {
    static std::shared_ptr<Mesh> m = Mesh::Cylinder(0.5f, 0.35f, 12);
    return m;
}

// A cylinder stands along y; this quarter turn about z lays it across the vehicle, along x.
const Quaternion kAxle = Quaternion::Euler(0.0f, 0.0f, 90.0f);

// A tractor unit: the cab in front, the chassis and coupling behind it; the
// trailer it draws hangs from "Coupling" (whose kingpin is its origin).
constexpr float kTractorLength = 6.4f;
// Mass of the whole rig, trailer included, as it moves as one rigid body. The wheel springs below
// are worked out from it, so they follow a change here.
constexpr float kRigMass = 9000.0f;
GameObject* BuildTractor(Transform* parent) {
    const Vector3 size(2.5f, 3.4f, kTractorLength);
    GameObject* go = GameObject::Create("NpcCar", parent);
    go->SetLayer(kTrafficCarLayer);
    go->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Vector3(0.0f, size.y / 2.0f, 0.0f));
    go->AddComponent<NPCCarInfo>()->npcCarType = NPCCarType::Truck;
    GameObject* cab = Part("Cab", go->transform(), Vector3(0.0f, 2.0f, 1.9f), SharedBox(Vector3(2.5f, 2.8f, 2.4f)),
                           Paint("NpcTractorCab", Color(0.85f, 0.85f, 0.82f, 1.0f)));
    // Placed in the cab's frame: the cab is 2.4 deep with its front at 1.2, so the 0.02 thick pane
    // at 1.21 lies just on the outside.
    Part("Windscreen", cab->transform(), Vector3(0.0f, 0.45f, 1.21f), SharedBox(Vector3(2.2f, 1.0f, 0.02f)),
         Paint("NpcGlass", Color(0.12f, 0.16f, 0.2f, 1.0f)));
    Part("Chassis", go->transform(), Vector3(0.0f, 0.75f, -1.0f), SharedBox(Vector3(1.2f, 0.4f, 4.2f)),
         Paint("NpcChassis", Color(0.15f, 0.15f, 0.16f, 1.0f)));
    for (float z : {2.0f, -1.3f, -2.6f})
        for (float x : {-1.05f, 1.05f})
            Part("Wheel", go->transform(), Vector3(x, 0.5f, z), WheelMesh(),
                 Paint("NpcTyre", Color(0.06f, 0.06f, 0.06f, 1.0f)), kAxle);
    // The cab's colour is drawn once per truck.
    auto* colour = go->AddComponent<CarChangeColor>();
    colour->units.push_back(ColorUnit{Ref<MeshRenderer>(cab->GetComponent<MeshRenderer>()), 0});
    colour->colors = {Color(0.85f, 0.85f, 0.82f, 1.0f), Color(0.75f, 0.12f, 0.1f, 1.0f), Color(0.15f, 0.3f, 0.65f, 1.0f),
                      Color(0.2f, 0.5f, 0.25f, 1.0f), Color(0.9f, 0.6f, 0.1f, 1.0f)};
    // The wheel level near the player: the steered front axle and, under
    // the trailer's tail, the rear axle the rig rolls on (as one rigid body).
    auto* wheels = go->AddComponent<CarWheels>();
    wheels->useCustomCenterOfMass = true;
    // Far behind the tractor's own middle, because the trailer's weight counts too; it lies
    // between the axles at 2.0 and -12.2, a little nearer the front one.
    wheels->centerOfMassOffset = Vector3(0.0f, 1.0f, -4.5f);
    // The rear pair stands for the trailer's three axles: with the coupling at -1.6, the middle
    // one, -10.7 in the trailer, comes to -12.3 here. The list is filled front left, front right,
    // rear left, rear right.
    for (float z : {2.0f, -12.2f})
        for (float x : {-1.05f, 1.05f}) {
            GameObject* w = GameObject::Create("WheelCollider", go->transform());
            w->SetLayer(kTrafficCarLayer);
            w->transform()->SetLocalPosition(Vector3(x, 0.75f, z));
            auto* wc = w->AddComponent<WheelCollider>();
            wc->SetRadius(0.5f);
            wc->SetMass(60.0f);
            wc->SetSuspensionDistance(0.3f);
            // With the load spread evenly, each of the four wheels carries 9000 * 9.81 / 4, about
            // 22073 N. Divided by 0.15 m this gives a rate of about 147150 N/m, so the weight at
            // rest takes up half of the 0.3 m travel.
            wc->SetSuspensionSpring({kRigMass * 9.81f / 4.0f / 0.15f, kRigMass * 4.0f, 0.5f});
            wheels->WheelColliders.emplace_back(wc);
        }
    go->GetComponent<Rigidbody>()->SetMass(kRigMass);
    auto* drive = go->AddComponent<CarMove>();
    drive->m_CarDriveType = CarDriveType::RearWheelDrive;
    drive->m_SpeedType = SpeedType::KPH;
    drive->m_Topspeed = 100.0f;
    drive->m_FullTorqueOverAllWheels = 12000.0f;
    drive->m_BrakeTorque = 40000.0f;
    // Our tyres report their slip in metres a second.
    drive->m_SlipLimit = 2.0f;
    GameObject* coupling = GameObject::Create("Coupling", go->transform());
    coupling->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -1.6f));
    auto* creater = go->AddComponent<NPCTrailerCreater>();
    // The trailer's nose reaches 0.6 ahead of its kingpin, so with the coupling at -1.6 it starts
    // at -1.0. The cab ends at 0.7, which leaves a gap of 1.7 m for turning.
    creater->trailerParent = coupling->transform();
    // The paths must match the names given in RegisterPrefabs. The second list names the loads;
    // the box and the tank have none.
    creater->trailerPrefabList = {
        NPCTrailerGroup{"Traffic/Trailer/Box", {}},
        NPCTrailerGroup{"Traffic/Trailer/Flatbed", {"Traffic/Load/Container", "Traffic/Load/Steel"}},
        NPCTrailerGroup{"Traffic/Trailer/Tank", {}},
    };
    AddLamps(go, size, true);
    go->AddComponent<MovePath>();
    go->AddComponent<CarAIController>();
    return go;
}

// A semi-trailer from its kingpin back: a solid box for the rays (tagged as
// a car, so a hit on it is a hit on the truck), its deck or body, and three
// rear axles named as wheels.
constexpr float kTrailerLength = 13.0f;
// The body word picks the shape and also ends the paint's name, so each body keeps its own colour.
// Box and Tank have their own branches; any other word gives a bare deck, which is how Flatbed is
// built.
GameObject* BuildTrailer(Transform* parent, const char* body, const Color& colour) {
    GameObject* go = GameObject::Create("NpcTrailer", parent);
    go->SetLayer(kTrafficCarLayer);
    go->SetTag("Car");
    // Middle of the body in the kingpin's frame: 0.6 - 6.5 = -5.9, so the trailer runs from 0.6 in
    // front to -12.4 behind. BuildLoad repeats this sum, and the two must stay equal for loads to
    // sit on the deck.
    const float mid = 0.6f - kTrailerLength / 2.0f;
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3(2.5f, 2.8f, kTrailerLength));
    box->SetCenter(Vector3(0.0f, 2.6f, mid));
    const std::string kind = body;
    const auto paint = Paint(std::string("NpcTrailer") + body, colour);
    if (kind == "Box") {
        Part("Body", go->transform(), Vector3(0.0f, 2.65f, mid), SharedBox(Vector3(2.5f, 2.7f, kTrailerLength)), paint);
    } else if (kind == "Tank") {
        Part("Deck", go->transform(), Vector3(0.0f, 1.2f, mid), SharedBox(Vector3(1.6f, 0.3f, kTrailerLength)),
             Paint("NpcChassis", Color(0.15f, 0.15f, 0.16f, 1.0f)));
        static std::shared_ptr<Mesh> tank = Mesh::Cylinder(1.2f, kTrailerLength - 1.0f, 16);
        Part("Tank", go->transform(), Vector3(0.0f, 2.55f, mid), tank, paint, Quaternion::Euler(90.0f, 0.0f, 0.0f));
    } else {
        Part("Deck", go->transform(), Vector3(0.0f, 1.3f, mid), SharedBox(Vector3(2.5f, 0.25f, kTrailerLength)), paint);
    }
    for (float z : {-9.4f, -10.7f, -12.0f})
        for (float x : {-1.05f, 1.05f})
            Part("Wheel", go->transform(), Vector3(x, 0.5f, z), WheelMesh(),
                 Paint("NpcTyre", Color(0.06f, 0.06f, 0.06f, 1.0f)), kAxle);
    // Mounts at the trailer's tail for the truck's brake lights and rear
    // indicators (they would be hidden behind the trailer on the tractor).
    GameObject* lamps = GameObject::Create("LampMounts", go->transform());
    auto* move = lamps->AddComponent<NpcCarLightingMove>();
    const float tail = 0.6f - kTrailerLength - 0.03f;
    auto mount = [&](const char* name, float x, float y) {
        GameObject* m = GameObject::Create(name, lamps->transform());
        m->transform()->SetLocalPosition(Vector3(x, y, tail));
        return Ref<Transform>(m->transform());
    };
    // Left comes before right, the order in which AddLamps fills breakLights. Each side has a
    // single indicator mount, as the front indicators are not hidden by the trailer.
    move->breakLights = {mount("BrakeL", -1.0f, 1.0f), mount("BrakeR", 1.0f, 1.0f)};
    move->leftIndicatorLights = {mount("IndicatorL", -1.15f, 1.25f)};
    move->rightIndicatorLights = {mount("IndicatorR", 1.15f, 1.25f)};
    return go;
}

// A load is built in the trailer's frame, with its origin at the kingpin and its height already
// set for the flatbed, whose deck top is at 1.425. The container's underside is at 2.75 - 1.3 =
// 1.45.
GameObject* BuildLoad(Transform* parent, const char* kind) {
    GameObject* go = GameObject::Create("NpcLoad", parent);
    go->SetLayer(kTrafficCarLayer);
    const float mid = 0.6f - kTrailerLength / 2.0f;
    if (std::string(kind) == "Container") {
        static const Color shades[] = {Color(0.7f, 0.2f, 0.1f, 1.0f), Color(0.15f, 0.35f, 0.6f, 1.0f)};
        Part("Container", go->transform(), Vector3(0.0f, 2.75f, mid), SharedBox(Vector3(2.44f, 2.6f, 12.2f)),
             Paint("NpcContainer", shades[0]));
    } else {
        for (int i = 0; i < 4; ++i)
            Part("Coil", go->transform(), Vector3(0.0f, 2.2f, mid - 4.5f + 3.0f * static_cast<float>(i)),
                 Mesh::Cylinder(0.8f, 1.6f, 12), Paint("NpcSteel", Color(0.55f, 0.57f, 0.6f, 1.0f)), kAxle);
    }
    return go;
}

// ---- light heads
struct LampLooks {
    std::shared_ptr<Material> off[3], on[3];  // red, yellow, green
    std::shared_ptr<Material> housing;
    std::shared_ptr<Mesh> lamp, box, pole;
};
const LampLooks& Looks() {
    static LampLooks l;
    if (l.lamp) return l;
    const Color lit[3] = {Color(1.0f, 0.1f, 0.05f, 1.0f), Color(1.0f, 0.7f, 0.05f, 1.0f), Color(0.1f, 1.0f, 0.35f, 1.0f)};
    const char* names[3] = {"LampRed", "LampYellow", "LampGreen"};
    for (int i = 0; i < 3; ++i) {
        // An unlit lamp is a dark shade of its lit colour: a red of 1.0 becomes 0.22 + 0.05 =
        // 0.27. The alpha is set to opaque afterwards, as the scaling is meant for the colour
        // alone.
        l.off[i] = Material::Plain(std::string(names[i]) + "Off", lit[i] * 0.22f + Color(0.05f, 0.05f, 0.05f, 0.0f));
        l.off[i]->color.a = 1.0f;
        l.on[i] = Material::Plain(std::string(names[i]) + "On", lit[i], "Unlit/Color");
        l.on[i]->EnableKeyword("_EMISSION");
        l.on[i]->SetColor("_EmissionColor", lit[i]);
    }
    l.housing = Material::Plain("LampHousing", Color(0.12f, 0.12f, 0.13f, 1.0f));
    // A lamp: its rim (sub-mesh 0, the housing's material) and its glass
    // (sub-mesh 1, the lamp's own), facing -z.
    MeshBuilder b;
    b.Box(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.36f, 0.36f, 0.06f));
    // What follows goes to sub-mesh 1, so BuildHead's material list must be housing first, glass
    // second. The glass reaches to -0.055, past the rim's face at -0.03, and so stays visible.
    b.SetSubMesh(1);
    b.Box(Vector3(0.0f, 0.0f, -0.04f), Vector3(0.28f, 0.28f, 0.03f));
    l.lamp = b.Take("SignalLamp");
    l.box = Mesh::Box(Vector3(0.46f, 1.3f, 0.3f));
    l.pole = Mesh::Box(Vector3(0.14f, 4.0f, 0.14f));
    return l;
}

// A head on a pole at `at` (in the zone's frame), its lamps toward `facing`:
// red over yellow over green, or red over green for a pedestrian head.
void BuildHead(TLGraphicsControl* head, const Vector3& at, const Vector3& facing, bool pedestrian) {
    const LampLooks& l = Looks();
    Transform* t = head->transform();
    t->SetLocalPosition(at);
    // The lamps look along -z, so +z is turned away from the target: for facing (1, 0, 0) the
    // head's forward becomes (-1, 0, 0).
    t->SetLocalRotation(Quaternion::LookRotation(-facing));
    auto part = [&](const char* name, const Vector3& p, const std::shared_ptr<Mesh>& mesh,
                    const std::vector<std::shared_ptr<Material>>& mats) {
        GameObject* go = GameObject::Create(name, t);
        go->SetLayer(kSemaphoreLayer);
        go->transform()->SetLocalPosition(p);
        go->AddComponent<MeshFilter>()->mesh = mesh;
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(mats);
        return r;
    };
    // Height of the housing's centre. The car pole, 4 m long about 2.0, ends at 4.0, just inside
    // the housing, which begins at 4.6 - 0.65 = 3.95.
    const float top = pedestrian ? 2.6f : 4.6f;
    part("Pole", Vector3(0.0f, top / 2.0f - 0.3f, 0.05f), pedestrian ? Mesh::Box(Vector3(0.12f, top, 0.12f)) : l.pole,
         {l.housing});
    part("Housing", Vector3(0.0f, top, 0.0f), l.box, {l.housing});
    const int kinds[3] = {0, 1, 2};
    for (int k : kinds) {
        // No yellow lamp is made and mshY is left alone; BuildChunk turns hasYellow off for these
        // heads to match.
        if (pedestrian && k == 1) continue;
        // Gives 5.0, 4.6 and 4.2 for a car head, 2.82 and 2.38 for a pedestrian one; the lamps are
        // 0.36 high, so they do not touch.
        const float y = pedestrian ? top + (k == 0 ? 0.22f : -0.22f) : top + 0.4f - 0.4f * static_cast<float>(k);
        MeshRenderer* r = part(k == 0 ? "LampR" : (k == 1 ? "LampY" : "LampG"), Vector3(0.0f, y, -0.17f), l.lamp,
                               {l.housing, l.off[k]});
        (k == 0 ? head->mshR : (k == 1 ? head->mshY : head->mshG)) = r;
    }
    // The plain names take the dark materials and the names ending in G the glowing ones. The
    // lamps themselves were given the dark ones above, so a new head starts unlit.
    head->red = l.off[0];
    head->yellow = l.off[1];
    head->green = l.off[2];
    head->redG = l.on[0];
    head->yellowG = l.on[1];
    head->greenG = l.on[2];
}

}  // namespace

void TrafficWorld::RegisterPrefabs() {
    BcycleGyroPath::RegisterPrefabs();
    for (const CarKind& k : kKinds)
        if (!Prefabs::Has(k.prefab)) Prefabs::Register(k.prefab, [&k](Transform* parent) { return BuildCar(k, parent); });
    CarAIHornManager::RegisterPrefab();
    // The tractor's name stands for the whole group: trailers and loads are registered together
    // with it, so this one test covers them all.
    if (Prefabs::Has(kTractorPrefab)) return;
    Prefabs::Register(kTractorPrefab, [](Transform* parent) { return BuildTractor(parent); });
    Prefabs::Register("Traffic/Trailer/Box", [](Transform* parent) {
        return BuildTrailer(parent, "Box", Color(0.9f, 0.9f, 0.88f, 1.0f));
    });
    Prefabs::Register("Traffic/Trailer/Flatbed", [](Transform* parent) {
        return BuildTrailer(parent, "Flatbed", Color(0.25f, 0.25f, 0.27f, 1.0f));
    });
    Prefabs::Register("Traffic/Trailer/Tank", [](Transform* parent) {
        return BuildTrailer(parent, "Tank", Color(0.8f, 0.82f, 0.85f, 1.0f));
    });
    Prefabs::Register("Traffic/Load/Container", [](Transform* parent) { return BuildLoad(parent, "Container"); });
    Prefabs::Register("Traffic/Load/Steel", [](Transform* parent) { return BuildLoad(parent, "Steel"); });
}

const json* TrafficWorld::Layout(const std::string& name) {
    auto it = layouts_.find(name);
    // A null entry counts as found: a missing or unreadable file is tried once and not read again.
    if (it != layouts_.end()) return it->second.get();
    std::shared_ptr<json> parsed;
    if (auto text = Resources::LoadText(std::string("world/Traffic/") + name + ".json")) {
        try {
            auto j = json::parse(text->text);
            if (j.is_object()) parsed = std::make_shared<json>(std::move(j));
        } catch (const std::exception& e) {
            Debug::LogError("world/Traffic/" + name + ".json is not a readable traffic layout: " + e.what());
        }
    }
    layouts_[name] = parsed;
    return parsed.get();
}

void TrafficWorld::BuildChunk(Chunck* chunck) {
    if (!chunck || !chunck->traffic) return;
    Transform* node = chunck->traffic->transform();
    // This node marks the chunk as handled. It is created before the layout is looked up, so a
    // chunk without one is not tried again at the next scan.
    if (node->Find(kPathsNodeName)) return;
    GameObject* paths = GameObject::Create(kPathsNodeName, node);
    const json* layout = Layout(chunck->gameObject()->name());
    if (!layout) return;
    built_.emplace_back(chunck);
    if (layout->contains("carPaths"))
        for (const json& p : (*layout)["carPaths"]) {
            GameObject* go = GameObject::Create(p.value("name", std::string("Path")), paths->transform());
            auto* path = go->AddComponent<CarWalkPath>();
            path->numberOfWays = p.value("numberOfWays", 1);
            path->lineSpacing = p.value("lineSpacing", 3.5f);
            path->isHighWay = p.value("highway", false);
            // The points have no default, unlike the values above, so every path entry needs them.
            for (const json& q : p["points"]) path->pathPoint.push_back(V(q));
            path->chunck = chunck;
            go->AddComponent<CarWalkPathHelper>();
        }
    if (layout->contains("peoplePaths")) {
        GameObject* people = GameObject::Create(kPeopleNodeName, node);
        for (const json& p : (*layout)["peoplePaths"]) {
            GameObject* go = GameObject::Create(p.value("name", std::string("PeoplePath")), people->transform());
            auto* path = go->AddComponent<PeopleWalkPath>();
            path->numberOfWays = p.value("numberOfWays", 1);
            path->lineSpacing = p.value("lineSpacing", 1.0f);
            // Anything but exactly HugLeft, a missing entry included, means Forward.
            path->direction = p.value("direction", std::string()) == "HugLeft" ? WalkPath::EnumDir::HugLeft
                                                                              : WalkPath::EnumDir::Forward;
            for (const json& q : p["points"]) path->pathPoint.push_back(V(q));
            path->chunck = chunck;
            go->AddComponent<PeoplePathHelper>();
        }
        // Crowds hang under the people node, so they are built only when the layout also has
        // peoplePaths.
        if (layout->contains("crowds"))
            for (const json& c : (*layout)["crowds"])
                TrafficPeopleManager::BuildTalkingGroup(people->transform(), V(c["position"]), c.value("count", 3));
    }
    if (layout->contains("bcyclePaths")) {
        GameObject* bikes = GameObject::Create(kBcycleNodeName, node);
        for (const json& p : (*layout)["bcyclePaths"]) {
            GameObject* go = GameObject::Create(p.value("name", std::string("BcyclePath")), bikes->transform());
            auto* path = go->AddComponent<BcycleGyroPath>();
            path->numberOfWays = p.value("numberOfWays", 1);
            path->Density = p.value("density", 0.01f);
            for (const json& q : p["points"]) path->pathPoint.push_back(V(q));
            path->chunck = chunck;
            go->AddComponent<BcycleGyroPathHelper>();
        }
    }
    if (layout->contains("lights")) {
        GameObject* lights = GameObject::Create(kLightsNodeName, node);
        for (const json& l : (*layout)["lights"]) {
            GameObject* go = GameObject::Create("Semaphore", lights->transform());
            go->SetLayer(kSemaphoreLayer);
            go->transform()->SetLocalPosition(V(l["position"]));
            // The junction itself: no car is placed on it.
            auto* area = go->AddComponent<BoxCollider>();
            area->SetTrigger(true);
            area->SetSize(Vector3(36.0f, 6.0f, 36.0f));
            auto* ss = go->AddComponent<SemaphoreSimulator>();
            int k = 0;
            for (const json& z : l["zones"]) {
                // A zone with no flow, or with FWD, joins the forward lists; any other word puts
                // it in the LR lists.
                const bool fwd = z.value("flow", std::string("FWD")) == "FWD";
                // Zones are created beside the junction, not under it, so their positions in the
                // layout are in the lights node's frame, like the junction's own.
                GameObject* zo = GameObject::Create("Zebra" + std::to_string(k), lights->transform());
                zo->SetLayer(kSemaphoreLayer);
                zo->SetTag("PeopleSemaphore");
                zo->transform()->SetLocalPosition(V(z["position"]));
                zo->transform()->SetLocalRotation(Quaternion::LookRotation(V(z["forward"])));
                const Vector3 size = V(z["size"]);
                auto* box = zo->AddComponent<BoxCollider>();
                box->SetSize(size);
                // The zone's position is the middle of one edge at ground level: the box reaches
                // from 0 to size.x along x, and half of size.z to each side.
                box->SetCenter(Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f));
                auto* zone = zo->AddComponent<SemaphorePeople>();
                zone->semaphoreSimulator = ss;
                // The car head and the pedestrian head of the approach.
                GameObject* head = GameObject::Create("Light" + std::to_string(k), zo->transform());
                auto* car = head->AddComponent<TLGraphicsControl>();
                car->SS = ss;
                GameObject* walk = GameObject::Create("PeopleLight" + std::to_string(k), zo->transform());
                auto* people = walk->AddComponent<TLGraphicsControl>();
                people->SS = ss;
                people->hasYellow = false;
                // The car head at the approach's kerb, facing the cars that
                // come to the crossing; the pedestrian head at the
                // crossing's far kerb, facing across it.
                BuildHead(car, Vector3(-0.6f, 0.0f, size.z / 2.0f + 0.7f), Vector3(1.0f, 0.0f, 0.0f), false);
                BuildHead(people, Vector3(size.x * 0.5f, 0.0f, -size.z / 2.0f - 0.7f), Vector3(0.0f, 0.0f, 1.0f), true);
                (fwd ? ss->FWDlights : ss->LRlights).emplace_back(car);
                (fwd ? ss->FWDpeopleLight : ss->LRpeopleLight).emplace_back(people);
                (fwd ? ss->FWDpeopleZebra : ss->LRpeopleZebra).emplace_back(zone);
                ++k;
            }
            // The pedestrians' own zones: across the whole road, no collider.
            if (l.contains("peopleZones"))
                for (const json& z : l["peopleZones"]) {
                    const bool fwd = z.value("flow", std::string("FWD")) == "FWD";
                    GameObject* zo = GameObject::Create("PeopleZebra" + std::to_string(k++), lights->transform());
                    zo->SetLayer(kSemaphoreLayer);
                    zo->transform()->SetLocalPosition(V(z["position"]));
                    zo->transform()->SetLocalRotation(Quaternion::LookRotation(V(z["forward"])));
                    auto* zone = zo->AddComponent<SemaphorePeople>();
                    zone->peopleOnly = true;
                    zone->zoneSize = V(z["size"]);
                    // Here the position is the middle of the zone's floor, not an edge as for the
                    // crossings above; size and centre are kept as plain fields in place of a
                    // collider.
                    zone->zoneCenter = Vector3(0.0f, zone->zoneSize.y / 2.0f, 0.0f);
                    zone->semaphoreSimulator = ss;
                    (fwd ? ss->FWDpeopleZebra : ss->LRpeopleZebra).emplace_back(zone);
                }
            lights_.emplace_back(ss);
        }
    }
}

SemaphoreSimulator* TrafficWorld::NearestLight(const Vector3& point, float* distance) const {
    SemaphoreSimulator* best = nullptr;
    float bestD = 0.0f;
    for (const auto& s : lights_) {
        // Entries stay in the list after their junction is gone or switched off, so each one is
        // tested here.
        if (!s || !s->isActiveAndEnabled()) continue;
        const float d = Vector3::Distance(s->transform()->position(), point);
        // bestD starts at 0, so the first candidate is taken through !best. On equal distances the
        // one built earlier wins.
        if (!best || d < bestD) {
            best = s.get();
            bestD = d;
        }
    }
    // With no light found this writes 0, so callers must look at the returned pointer first.
    if (distance) *distance = bestD;
    return best;
}

void TrafficWorld::Update() {
    scan_ -= Time::deltaTime();
    if (scan_ > 0.0f) return;
    // Reset before the checks below, so a missing manager or player is looked for again after a
    // full period, not every frame.
    scan_ = kScanPeriod;
    BuildingManager* world = BuildingManager::Instance();
    PlayerPoint* pp = PlayerPoint::Instance();
    // A run without traffic has no traffic layer at all: no lanes, no lights.
    TrafficCarManager* cars = TrafficCarManager::Instance();
    // The player's own switch is not asked here: lanes and lights are built even with it off. A
    // missing TrafficCarManager does not stop the scan either.
    if (!world || !pp || (cars && !cars->runAllows)) return;
    const Vector3 at = pp->transform()->position();
    // The distance runs to the chunk's origin, not its edge. Near chunks come up again in every
    // scan, and BuildChunk turns them away at its marker node.
    for (const auto& c : world->chuncks)
        if (c && c->IsEnable() && Vector3::Distance(c->transform()->position(), at) <= kBuildDistance) BuildChunk(c.get());
}
