/*
 * Builds drivable vehicles and trailers in code from a catalogue record or trailer body and a
 * VehicleBodySpec. Build and BuildTrailer share one path: work out the mass, make the root with
 * its Rigidbody, add box colliders, let AddWheels size and place the wheels, then fill in the
 * controller or trailer component and have VehicleMesh draw the result. An Engine::BuildScope
 * stays open through each build, so components wake only when the whole model stands. A tractor
 * and its trailer meet at two points, the tractor's FifthWheel marker and the trailer's hitch,
 * which PlaceOnFifthWheel brings together. RegisterCatalogueModels makes Build reachable through
 * prefab paths.
 */
#include "vehicle/vehicle_model_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/prefabs.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "vehicle/cockpit.h"
#include "vehicle/door_animation.h"
#include "vehicle/figures/driver_figure.h"
#include "vehicle/input/player_input_base.h"
#include "vehicle/package/car_sounds.h"
#include "vehicle/package/load_levelling.h"
#include "vehicle/player.h"
#include "vehicle/truck.h"
#include "vehicle/truck_body_config.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_base.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle/vehicle_mesh.h"

using namespace Platform;

namespace {

constexpr int kVehicleLayer = 9;
constexpr float kG = 9.81f;

// A truck cab on its air-sprung mounts: its body, the stops of its pitch and
// roll, and the springs and dampers that hold it level (about 1.9 Hz with
// half the damping that would stop it swinging).
constexpr float kCabMass = 400.0f;
// Both stops are half-ranges: the joint below lets the cab pitch from -3 to +3 degrees and roll 2
// degrees to either side.
constexpr float kCabPitchDegrees = 3.0f;
constexpr float kCabRollDegrees = 2.0f;
constexpr float kCabSpring = 20000.0f;  // N*m per radian
constexpr float kCabDamper = 1700.0f;   // N*m*s per radian

// The position is local to the parent. With active false the object is switched off before the
// caller can add components to it. Names matter, because the FifthWheel marker is later looked up
// by name.
GameObject* Child(const std::string& name, Transform* parent, const Vector3& at, bool active = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kVehicleLayer);
    go->transform()->SetLocalPosition(at);
    if (!active) go->SetActive(false);
    return go;
}

// The offset goes into the child's transform and only the size into the collider, so the center is
// given in the parent's space.
void AddBox(Transform* parent, const std::string& name, const Vector3& center, const Vector3& size) {
    GameObject* go = Child(name, parent, center);
    go->AddComponent<BoxCollider>()->SetSize(size);
}

// z is measured in the root's space, positive towards the nose. The front flag decides both the
// share of the load and the wheel names.
struct Axle {
    float z;
    bool front;
};

// Wheels on axles with springs sized so that the static load sits at half
// travel (the package levels them again whenever the load changes).
std::vector<WheelCollider*> AddWheels(Transform* root, const VehicleBodySpec& s, const std::vector<Axle>& axles,
                                      float mass, float hitchShare, bool trailer,
                                      std::vector<Ref<Transform>>& models) {
    // Suspension travel in metres: the four passenger car keys get the shorter one, all other
    // keys, trailers included, the longer.
    float d = s.key == "car" || s.key == "comfort" || s.key == "sport" || s.key == "suv" ? 0.22f : 0.3f;
    float r = s.wheelRadius;
    // Static loads per axle: the front axles against the others.
    std::vector<float> load(axles.size(), 0.0f);
    // hitchShare is the fraction of the weight that rests on the towing vehicle; Build passes 0,
    // so there the wheels carry everything.
    float weight = mass * kG * (1.0f - hitchShare);
    if (trailer) {
        // Trailer axles share their load equally, wherever they stand.
        for (auto& l : load) l = weight / axles.size();
    } else {
        float zf = 0.0f, zr = 0.0f;
        int nf = 0, nr = 0;
        // Sums and counts the z of the front and the other axles, so each group can be treated as
        // one support at its mean position. With rear axles at -2 and -3.35 the rear support
        // stands at -2.675.
        for (auto& a : axles) (a.front ? (zf += a.z, ++nf) : (zr += a.z, ++nr));
        zf /= std::max(1, nf);
        zr /= std::max(1, nr);
        float front = 0.0f, rear = 0.0f;
        VehiclePhysics::StaticSupports(zf, zr, {{0.0f, weight}}, front, rear);
        // A group's load is split evenly among its axles. The division by nf or nr cannot be by
        // zero, since an axle of that group is at hand when it is done.
        for (size_t i = 0; i < axles.size(); ++i) load[i] = axles[i].front ? front / nf : rear / nr;
    }
    std::vector<WheelCollider*> out;
    const char* sides[] = {"L", "R"};
    int rearIndex = 0;
    for (size_t i = 0; i < axles.size(); ++i) {
        // One front and two rear axles give the suffixes F, R and R2, hence Wheel_FL, Wheel_FR,
        // Wheel_RL, Wheel_RR, Wheel_R2L and Wheel_R2R.
        std::string axleName = axles[i].front ? "F" : (rearIndex == 0 ? "R" : "R" + std::to_string(rearIndex + 1));
        if (!axles[i].front) ++rearIndex;
        // Left comes before right on each axle, and axles keep the order of the list. Build picks
        // wheels by index and depends on this.
        for (int side = 0; side < 2; ++side) {
            float x = (side == 0 ? -1.0f : 1.0f) * s.track * 0.5f;
            float perWheel = load[i] * 0.5f;
            // The collider hangs half the travel above the wheel's resting centre. With r 0.5 and
            // d 0.3 it sits at 0.65; sprung to half travel the centre is at 0.5 and the tyre just
            // touches y = 0. The drawn model below is placed straight at that resting height.
            GameObject* go = Child("Wheel_" + axleName + sides[side], root, {x, r + d * 0.5f, axles[i].z});
            auto* w = go->AddComponent<WheelCollider>();
            w->SetRadius(r);
            w->SetSuspensionDistance(d);
            w->SetMass(r > 0.45f ? 60.0f : 20.0f);
            // Spring and damper start at zero and only the half-travel target is set here;
            // SizeSpring then gets the static load of this one wheel, half its axle's.
            w->SetSuspensionSpring({0.0f, 0.0f, 0.5f});
            VehiclePhysics::SizeSpring(w, perWheel);
            // Wheel forces act at the height of the centre of mass instead of at the ground, which
            // keeps cornering and braking from tipping the body much.
            w->SetForceAppPointDistance(s.comHeight);
            // The values are peak slip, peak grip, sliding slip, sliding grip and stiffness.
            // Lengthwise, grip peaks at slip 0.4 and falls to 60% from slip 0.8; sideways it falls
            // to 75%.
            w->SetForwardFriction({0.4f, s.grip, 0.8f, s.grip * 0.6f, 1.0f});
            w->SetSidewaysFriction({0.25f, s.grip, 0.5f, s.grip * 0.75f, 1.0f});
            w->SetWheelDampingRate(0.5f);
            out.push_back(w);
            GameObject* model = Child("WheelModel_" + axleName + sides[side], root, {x, r, axles[i].z});
            // Pushed in step with the collider, so models[i] belongs to the wheel at the same
            // index in the returned list.
            models.push_back(model->transform());
        }
    }
    return out;
}

}  // namespace

// The spec supplies dimensions and drive data; the record supplies weight, capacity, name and seat
// count. Trucks get a sprung cab and a Truck component, while buses and all other types get the
// Car component, buses with seats and doors besides.
GameObject* VehicleModelBuilder::Build(const TruckData& record, float loadFactor, Transform* parent) {
    VehicleBodySpec s = VehicleBodySpec::Get(VehicleBodySpec::KeyOf(record));
    bool isTruck = record.type == TCCarType::Truck;
    bool isBus = record.type == TCCarType::Bus;
    bool tractor = s.key == "tractor";
    // Everything wakes once the whole model stands.
    Engine::BuildScope scope;
    // A tractor's goods ride on its trailer.
    const float emptyMass = std::max(0.3f, record.weight) * 1000.0f;
    // Record weights are in tonnes, masses here in kilograms. A capacity of 20 at factor 0.5 gives
    // 10000 kg, and a factor of 1.5 counts as 1. A factor that is not finite means no load;
    // std::clamp would let NaN through into the mass.
    const float payload =
        tractor || !std::isfinite(loadFactor) ? 0.0f
                                              : std::clamp(loadFactor, 0.0f, 1.0f) * std::max(0.0f, record.LoadCapacity) * 1000.0f;
    const float mass = emptyMass + payload;

    GameObject* root = GameObject::Create(record.prefabName.empty() ? "Vehicle" + record.id : record.prefabName, parent);
    root->SetLayer(kVehicleLayer);
    Transform* t = root->transform();
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    // The road's resistance is the controller's (rolling and air drag).
    rb->SetDrag(0.0f);
    rb->SetAngularDrag(0.5f);

    // Body colliders.
    GameObject* body = Child("Body", t, Vector3::zero);
    // The colliders start at 0.8 of the wheel radius, so they stay off the ground. With radius 0.5
    // and height 3 the box is 2.6 high, centred at 1.7, and spans 0.4 to 3.0.
    float clearance = s.wheelRadius * 0.8f;
    // A tractor needs room above its frame for the trailer's front. At length 6 the cab box covers
    // z 0.6 to 3 and the frame box -3 to 0.6. With a clearance of 0.4 the frame box ends at 1.2,
    // under the trailer box that begins at 1.3.
    if (tractor) {
        float cabLen = 2.4f;
        AddBox(body->transform(), "CabBox", {0, clearance + (s.height - clearance) * 0.5f, s.length * 0.5f - cabLen * 0.5f},
               {s.width, s.height - clearance, cabLen});
        float frameLen = s.length - cabLen;
        AddBox(body->transform(), "FrameBox", {0, clearance + 0.4f, -s.length * 0.5f + frameLen * 0.5f},
               {s.width * 0.9f, 0.8f, frameLen});
    } else {
        AddBox(body->transform(), "BodyBox", {0, clearance + (s.height - clearance) * 0.5f, 0},
               {s.width, s.height - clearance, s.length});
    }

    // Axles: the front one and the rear ones.
    std::vector<Axle> axles{{s.wheelbase * 0.5f, true}, {-s.wheelbase * 0.5f, false}};
    // The wheelbase runs to the first rear axle; the others follow 1.35 m apart behind it. A
    // wheelbase of 4 with two extra axles gives rear axles at -2, -3.35 and -4.7.
    for (int k = 0; k < s.extraRearAxles; ++k) axles.push_back({-s.wheelbase * 0.5f - 1.35f * (k + 1), false});
    std::vector<Ref<Transform>> models;
    auto wheels = AddWheels(t, s, axles, mass, 0.0f, false, models);

    GameObject* com = Child("COM", t, {0, s.comHeight, 0});
    auto* car = root->AddComponent<VehiclePhysics::CarController>();
    // Indices 0 to 3 exist because the axle list starts with one front and one rear axle. Changing
    // that order would swap steered and rear wheels.
    car->FrontLeftWheelCollider = wheels[0];
    car->FrontRightWheelCollider = wheels[1];
    car->RearLeftWheelCollider = wheels[2];
    car->RearRightWheelCollider = wheels[3];
    for (size_t i = 4; i < wheels.size(); ++i) car->ExtraRearWheelsCollider.push_back(wheels[i]);
    car->wheelModels = models;
    car->COM = com->transform();
    car->engineTorque = s.engineTorque;
    car->minEngineRPM = s.minRPM;
    car->maxEngineRPM = s.maxRPM;
    car->gearRatios = s.gearRatios;
    car->totalGears = static_cast<int>(s.gearRatios.size());
    car->finalRatio = s.finalRatio;
    car->reverseRatio = s.reverseRatio;
    car->brakeTorque = s.brakeTorque;
    car->handbrakeTorque = s.handbrakeTorque;
    car->steerAngle = s.steerAngle;
    car->highspeedsteerAngle = s.highSpeedSteerAngle;
    car->maxspeed = s.maxSpeed;
    // Clamped before the cast, so a drive number outside 0 to 3 becomes the nearest wheel type.
    car->wheelTypeChoice = static_cast<VehiclePhysics::WheelType>(std::clamp(s.drive, 0, 3));
    car->gearShiftingDelay = isTruck || isBus ? 0.5f : 0.3f;
    car->emptyMass = emptyMass;
    car->payload = payload;
    // Goods sit on the load bed behind the cab, a little above the chassis.
    car->payloadCentre = isTruck ? Vector3(0, s.comHeight + 0.3f, -s.length * 0.12f) : Vector3(0, s.comHeight, 0);
    car->rollingResistance = s.rollingResistance;
    car->dragArea = s.dragArea;

    // Markers, lights and cab.
    float eyeZ = isTruck || isBus ? s.length * 0.5f - 1.1f : -0.1f;
    // Eye height above the ground. The camera, both cockpits and the cab hang from it, so moving
    // it moves them together.
    float eyeY = isTruck ? s.height * 0.72f : (isBus ? 2.3f : 1.15f);
    Child("HoodCamera", t, {-s.width * 0.2f, eyeY, eyeZ});
    GameObject* wheelCam = Child("WheelCamera", t, {-s.width * 0.5f - 0.4f, 0.6f, s.wheelbase * 0.5f - 1.2f});
    wheelCam->transform()->SetLocalEulerAngles({5, 0, 0});
    // Lamps start switched off; what is drawn under one of these objects appears when the object
    // is activated.
    for (const char* n : {"FrontLight", "BackLight", "BrakeLight", "ReverseLight", "SignalLeft", "SignalRight"})
        Child(n, t, {0, s.height * 0.4f, 0}, false);
    Child("All Audio Sources", t, Vector3::zero);
    root->AddComponent<VehiclePhysics::CarSounds>();
    // The driver's view starts hidden and the outside view shown, both at the same point half a
    // metre below the eyes.
    GameObject* fps = Child("Cockpit_FPS", t, {0, eyeY - 0.5f, eyeZ}, false);
    GameObject* tps = Child("Cockpit_TPS", t, {0, eyeY - 0.5f, eyeZ});
    GameObject* cab = Child("Cab", t, {0, eyeY - 0.6f, eyeZ});
    auto* cockpit = cab->AddComponent<Cockpit>();
    cockpit->debugSuspensionPoint = Child("SuspensionPoint", cab->transform(), {0, 0.6f, 0})->transform();
    if (isTruck) {
        // The cab's own body, hung from the frame on a mount below its
        // middle: it pitches and rolls a little on the frame, sprung back
        // level, within the mounts' stops. The centre of mass is given in the
        // cab's own space and the cab sits on its body at its place on the
        // frame, so the point is the cab's middle in the frame's space.
        const Vector3 cabAt = cab->transform()->localPosition();
        const Vector3 middle{0, 0.5f, 0.2f};
        cockpit->COM = Child("CabCOM", cab->transform(), cabAt + middle)->transform();
        GameObject* mount = Child("CabJoint", cab->transform(), Vector3::zero, false);
        mount->AddComponent<Rigidbody>()->SetMass(kCabMass);
        auto* joint = mount->AddComponent<ConfigurableJoint>();
        // Keeps the z of the cab's middle but drops its 0.5 m of height, so the cab's weight sits
        // above the pivot. The same point serves as both anchors, so the joint starts without
        // stretch.
        const Vector3 mountAt = cabAt + Vector3(0, 0, middle.z);
        joint->SetAnchor(mountAt);
        joint->SetConnectedAnchor(mountAt);
        // The cab cannot shift against the frame or turn about the vertical; pitch about x and
        // roll about z are the only freedoms left.
        joint->SetXMotion(ConfigurableJointMotion::Locked);
        joint->SetYMotion(ConfigurableJointMotion::Locked);
        joint->SetZMotion(ConfigurableJointMotion::Locked);
        joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
        joint->SetLowAngularXLimit({-kCabPitchDegrees});
        joint->SetHighAngularXLimit({kCabPitchDegrees});
        joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
        joint->SetAngularZMotion(ConfigurableJointMotion::Limited);
        joint->SetAngularZLimit({kCabRollDegrees});
        joint->SetAngularXDrive({kCabSpring, kCabDamper});
        // The joint has one drive for Y and Z together. Yaw is locked, so in effect this one holds
        // the roll.
        joint->SetAngularYZDrive({kCabSpring, kCabDamper});
        cockpit->cockpitJoint = mount;
    }
    GameObject* anchor = Child("AudioAnchor", t, {0, 1.0f, s.length * 0.3f});

    auto* player = root->AddComponent<Player>();
    player->fpsCockpit = fps;
    player->tpsCockpit = tps;
    player->audioSourceAnchor = anchor->transform();

    if (isBus) {
        GameObject* seatRoot = Child("Seats", t, {0, 1.2f, 0});
        // Four abreast either side of the aisle, rows from behind the front
        // door to the rear, closer together when many must fit.
        int n = std::max(1, record.maxPassengerCount);
        // Rounds up, so 45 passengers need 12 rows, the last one partly filled.
        int rows = (n + 3) / 4;
        float front = s.length * 0.3f, room = front + s.length * 0.5f - 0.8f;
        // In a 12 m bus the first row is at 3.6 and the rows may stretch over 8.8 m, ending 0.8 m
        // before the rear. 50 seats make 13 rows at 0.73 m; fewer rows keep 0.8 m. A single row
        // has no gap to divide by.
        float pitch = rows > 1 ? std::min(0.8f, room / (rows - 1)) : 0.8f;
        const float across[] = {-0.95f, -0.5f, 0.5f, 0.95f};
        // i % 4 picks the place across and i / 4 the row, so seat 5 is the second place in the
        // second row.
        for (int i = 0; i < n; ++i)
            Child("Seat" + std::to_string(i), seatRoot->transform(), {across[i % 4], 0, front - (i / 4) * pitch});
        player->seatRoot = seatRoot->transform();
        // Both points lie 0.8 m outside the right wall, level with the doors. Their z values
        // repeat doorZ below and must change with it.
        player->passengerPoints = {Child("PassengerPoint0", t, {s.width * 0.5f + 0.8f, 0, s.length * 0.5f - 1.0f})->transform(),
                                   Child("PassengerPoint1", t, {s.width * 0.5f + 0.8f, 0, -0.5f})->transform()};
        GameObject* doors = Child("Doors", t, Vector3::zero);
        auto* anim = root->AddComponent<DoorAnimation>();
        anim->openClip = anim->openBagageClip = Platform::AudioClip::Load("Sounds/Vehicle/door_open");
        anim->closeClip = anim->closeBagageClip = Platform::AudioClip::Load("Sounds/Vehicle/door_close");
        // Each door swings outwards on one step to its open marker.
        float doorZ[] = {s.length * 0.5f - 1.0f, -0.5f};
        for (int i = 0; i < 2; ++i) {
            Vector3 at{s.width * 0.5f, 1.2f, doorZ[i]};
            DoorAnimation::Door door;
            door.doorTransform = Child("Door" + std::to_string(i), doors->transform(), at)->transform();
            // The marker is a sibling of the door, not its child, so it stays put while the door
            // moves towards it.
            Transform* open = Child("Door" + std::to_string(i) + "Open", doors->transform(), at + Vector3(0.05f, 0, 0))->transform();
            open->SetLocalEulerAngles({0.0f, -80.0f, 0.0f});
            door.animations.push_back({open, 0.6f});
            anim->doors.push_back(std::move(door));
        }
    }

    if (isTruck) {
        auto* truck = root->AddComponent<Truck>();
        // The unladen point matches the controller's COM height; the laden one is 0.25 m higher
        // and 0.4 m further back.
        truck->COM = Child("COMBase", t, {0, s.comHeight, 0})->transform();
        truck->COMLoad = Child("COMLoad", t, {0, s.comHeight + 0.25f, -0.4f})->transform();
        truck->gearRatio = s.gearRatios;
        truck->brakeTorque = static_cast<int>(s.brakeTorque);
        // A spec without a laden brake torque falls back to the ordinary one. The casts drop any
        // fraction.
        truck->brakeTorqueLoad = static_cast<int>(s.brakeTorqueLoad > 0.0f ? s.brakeTorqueLoad : s.brakeTorque);
        // Only tractors get this marker, and BuildCarriedTrailer uses it to tell whether a trailer
        // can be carried. Its height equals that of the trailer's hitch, so a coupled trailer
        // stands level with the tractor.
        if (tractor) Child("FifthWheel", t, {0, 1.25f, -s.wheelbase * 0.5f + 0.35f});
    } else {
        root->AddComponent<Tarn::VehicleSimulationEngine::Input::MappedInput>();
        root->AddComponent<Tarn::VehicleSimulationEngine::Vehicle::Car>();
    }
    // Must come before BuildCab: the steering wheel is not set anywhere above, and the driver's
    // grips need the one that dressing adds.
    VehicleMesh::Dress(root, s, record);
    // The driver's and the co-driver's seat, eyes at the hood camera's
    // height, the driver's grips on the drawn steering wheel.
    DriverCabLayout seats;
    // The same sideways offset as HoodCamera. The eye height below likewise undoes the 0.6 m by
    // which Cab was set under the eyes; change these pairs together.
    seats.seatSide = s.width * 0.2f;
    seats.eyeHeight = 0.6f;
    DriverFigure::BuildCab(cab->transform(), car->SteeringWheel.get(), seats);
    return root;
}

// Without a body the trailer weighs 6 t empty and can carry 30 t, so a load factor of 0.5 gives
// 21000 kg in all.
GameObject* VehicleModelBuilder::BuildTrailer(const TruckBodyConfig* body, float loadFactor, Transform* parent) {
    VehicleBodySpec s = VehicleBodySpec::Get("trailer");
    float weight = body ? body->weight : 6.0f;
    float cap = body ? body->LoadCapacity : 30.0f;
    const float emptyMass = std::max(1.0f, weight) * 1000.0f;
    const float payload =
        std::isfinite(loadFactor) ? std::clamp(loadFactor, 0.0f, 1.0f) * std::max(0.0f, cap) * 1000.0f : 0.0f;
    float mass = emptyMass + payload;
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Trailer" + (body ? body->id : std::string()), parent);
    root->SetLayer(kVehicleLayer);
    Transform* t = root->transform();
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetDrag(0.0f);
    rb->SetAngularDrag(0.5f);
    GameObject* bodyGo = Child("Body", t, Vector3::zero);
    AddBox(bodyGo->transform(), "BodyBox", {0, 1.3f + (s.height - 1.3f) * 0.5f, 0}, {s.width, s.height - 1.3f, s.length});
    float hitchZ = s.length * 0.5f - 1.3f;
    std::vector<Axle> axles;
    // Here extraRearAxles is the total number of axles, at least one. They run forward from 1 m
    // before the rear end: a length of 13.6 with three axles puts them at -5.8, -4.5 and -3.2.
    for (int k = 0; k < std::max(1, s.extraRearAxles); ++k) axles.push_back({-s.length * 0.5f + 1.0f + 1.3f * k, false});
    float axleZ = 0.0f;
    for (auto& a : axles) axleZ += a.z;
    axleZ /= axles.size();
    // The hitch carries the share of the weight in front of the axles.
    float comZ = -0.5f;
    // Balance of moments about the mean axle position. With that at -4.5, the hitch at 5.5 and the
    // centre of mass at -0.5, the hitch carries 4 / 10 = 0.4 of the weight and the three axles 0.2
    // each. The hitch has to lie ahead of the axles.
    float hitchShare = (comZ - axleZ) / (hitchZ - axleZ);
    std::vector<Ref<Transform>> models;
    auto wheels = AddWheels(t, s, axles, mass, hitchShare, true, models);
    auto* trailer = root->AddComponent<VehiclePhysics::TruckTrailer>();
    for (auto* w : wheels) trailer->wheels.push_back(w);
    trailer->wheelModels = models;
    trailer->COM = Child("COM", t, {0, s.comHeight, comZ})->transform();
    // In the trailer's own space; PlaceOnFifthWheel lays this point on the tractor's marker.
    trailer->hitch = {0, 1.25f, hitchZ};
    trailer->brakeTorque = s.brakeTorque;
    trailer->emptyMass = emptyMass;
    trailer->payload = payload;
    // Goods stand on the floor (1.3 m up), over the middle of the bed.
    trailer->payloadCentre = Vector3(0, std::max(s.comHeight, 1.3f), comZ);
    trailer->rollingResistance = s.rollingResistance;
    trailer->dragArea = s.dragArea;
    VehicleMesh::DressTrailer(root, s);
    return root;
}

// The result is in the tractor's local space. A model without the marker gets a fixed default
// point, and a null tractor gives zero.
Vector3 VehicleModelBuilder::FifthWheel(const GameObject* tractor) {
    if (!tractor) return Vector3::zero;
    Transform* f = tractor->transform()->Find("FifthWheel");
    return f ? f->localPosition() : Vector3(0, 1.25f, -1.5f);
}

void VehicleModelBuilder::PlaceOnFifthWheel(VehiclePhysics::TruckTrailer* trailer,
                                            const VehiclePhysics::CarController* tractor) {
    if (!trailer || !tractor) return;
    Transform* tt = tractor->transform();
    const Vector3 fifth = tt->TransformPoint(FifthWheel(tractor->gameObject()));
    const Quaternion q = tt->rotation();
    // The trailer takes the tractor's rotation, so it stands straight behind. Subtracting the
    // turned hitch offset makes the two points meet: for a tractor at the origin with its marker
    // at z -1.65 and a hitch at 5.5, the trailer's origin lands at z -7.15.
    trailer->transform()->SetPositionAndRotation(fifth - q * trailer->hitch, q);
}

VehiclePhysics::TruckTrailer* VehicleModelBuilder::AttachNewTrailer(VehiclePhysics::CarController* tractor,
                                                                    const TruckBodyConfig* body, float loadFactor) {
    if (!tractor) return nullptr;
    GameObject* go = BuildTrailer(body, loadFactor);
    auto* trailer = go->GetComponent<VehiclePhysics::TruckTrailer>();
    // Placed first, so the hitch already lies on the fifth wheel when the two are attached.
    PlaceOnFifthWheel(trailer, tractor);
    trailer->AttachTrailer(tractor);
    return trailer;
}

// Unlike AttachNewTrailer, this leaves the trailer as an inactive child of the tractor and does
// not attach it. Returns null when the tractor has no FifthWheel marker.
VehiclePhysics::TruckTrailer* VehicleModelBuilder::BuildCarriedTrailer(VehiclePhysics::CarController* tractor,
                                                                       const TruckBodyConfig* body, float loadFactor) {
    if (!tractor || !tractor->transform()->Find("FifthWheel")) return nullptr;
    // Hidden before anything of it wakes.
    Engine::BuildScope scope;
    // BuildTrailer closes its own scope on return; the outer one is still open then, which leaves
    // time to switch the trailer off.
    GameObject* go = BuildTrailer(body, loadFactor, tractor->transform());
    go->SetActive(false);
    auto* trailer = go->GetComponent<VehiclePhysics::TruckTrailer>();
    PlaceOnFifthWheel(trailer, tractor);
    return trailer;
}

void VehicleModelBuilder::RegisterCatalogueModels() {
    TruckConfig* config = TruckConfig::Instance();
    if (!config) return;
    for (const auto& rec : config->truckList) {
        if (!rec || rec->prefabName.empty()) continue;
        std::string path = "Cars/" + rec->prefabName;
        // The first registration of a path stays. Records that share a prefab name therefore all
        // lead to the first one's model, and calling this again adds nothing twice.
        if (Prefabs::Has(path)) continue;
        std::string id = rec->id;
        // The factory holds a copy of the id, not the record, and looks the record up when a model
        // is made. Models made this way are unladen.
        Prefabs::Register(path, [id](Transform* parent) -> GameObject* {
            TruckConfig* c = TruckConfig::Instance();
            if (!c) return nullptr;
            return Build(*c->GetTruckDataFromID(id), 0.0f, parent);
        });
    }
}
