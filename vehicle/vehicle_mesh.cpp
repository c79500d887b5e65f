#include "vehicle/vehicle_mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/material.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/truck_data.h"
#include "vehicle/vehicle_body_spec.h"

using namespace Platform;

namespace {

constexpr int kVehicleLayer = 9;

// Fixed colours of the parts that are not painted.
const Color kRubber(0.07f, 0.07f, 0.08f);
const Color kDark(0.12f, 0.12f, 0.13f);
const Color kChassis(0.2f, 0.2f, 0.22f);
const Color kChrome(0.72f, 0.73f, 0.76f);
const Color kHeadLens(0.92f, 0.92f, 0.85f);
const Color kTailLens(0.55f, 0.06f, 0.06f);
const Color kAmberLens(0.85f, 0.5f, 0.1f);
const Color kBluePlate(0.1f, 0.25f, 0.7f);
const Color kYellowPlate(0.95f, 0.78f, 0.1f);
const Color kDash(0.16f, 0.16f, 0.17f);
const Color kLining(0.55f, 0.55f, 0.53f);
const Color kSeat(0.22f, 0.28f, 0.4f);
const Color kMirrorGlass(0.6f, 0.7f, 0.8f);
const Color kTrailerPaint(0.78f, 0.79f, 0.81f);
const Color kTrailerStripe(0.75f, 0.1f, 0.1f);

const Quaternion kAlongX = Quaternion::Euler(0, 0, 90);
const Quaternion kAlongZ = Quaternion::Euler(90, 0, 0);

// Shared by every vehicle: the vertex colours carry the part colours.
std::shared_ptr<Material> TrimMaterial() {
    static auto m = Material::Plain("VehicleTrim", Color::white);
    return m;
}
std::shared_ptr<Material> LampMaterial() {
    static auto m = Material::Plain("VehicleLamp", Color::white, "Unlit/Color");
    return m;
}
std::shared_ptr<Material> OuterGlassMaterial() {
    static auto m = Material::Plain("VehicleGlassOuter", Color(0.12f, 0.17f, 0.22f, 0.8f));
    return m;
}
std::shared_ptr<Material> InnerGlassMaterial() {
    static auto m = Material::Plain("VehicleGlassInner", Color(0.55f, 0.65f, 0.7f, 0.18f));
    return m;
}

GameObject* Part(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kVehicleLayer);
    return go;
}

// Hangs the shape under the parent as a drawn child whose vertices are in
// the model's own space (the model as it stands while being built).
GameObject* Attach(MeshBuilder& shape, const std::string& name, Transform* parent, Transform* model,
                   std::shared_ptr<Material> material) {
    if (shape.empty() || !parent) return nullptr;
    GameObject* go = Part(name, parent);
    go->transform()->SetPositionAndRotation(model->position(), model->rotation());
    go->AddComponent<MeshFilter>()->mesh = shape.Take(name);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::move(material);
    return go;
}

// A shape drawn in its holder's own space.
void AttachLocal(MeshBuilder& shape, const std::string& name, Transform* parent, std::shared_ptr<Material> material) {
    if (shape.empty() || !parent) return;
    GameObject* go = Part(name, parent);
    go->AddComponent<MeshFilter>()->mesh = shape.Take(name);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(material);
}

bool HasColour(const Color& c) { return c.a > 0.01f; }

// The glassed part of a body above the belt line: pillars, roof and an
// optional solid back wall in `frame`, the panes in `glass`.
struct Cabin {
    float zRear = 0, zFront = 0, yBelt = 0, yRoof = 0, halfWidth = 0;
    float roofThickness = 0.08f;
    bool rearWall = false;
    std::vector<float> pillars;  // z of the side pillars between front and rear
};

void AddCabinFrame(MeshBuilder& frame, const Cabin& c, const Color& color) {
    const float hw = c.halfWidth, top = c.yRoof - c.roofThickness, h = top - c.yBelt, my = (c.yBelt + top) * 0.5f;
    std::vector<float> zs = c.pillars;
    zs.push_back(c.zFront - 0.07f);
    zs.push_back(c.zRear + 0.07f);
    for (float z : zs)
        for (float side : {-1.0f, 1.0f}) frame.Box({side * (hw - 0.05f), my, z}, {0.1f, h, 0.14f}, color);
    frame.Span({-hw, top, c.zRear}, {hw, c.yRoof, c.zFront}, color);
    if (c.rearWall) frame.Span({-hw, c.yBelt, c.zRear}, {hw, top, c.zRear + 0.08f}, color);
}

void AddCabinGlass(MeshBuilder& glass, const Cabin& c) {
    const float hw = c.halfWidth, top = c.yRoof - c.roofThickness, h = top - c.yBelt, my = (c.yBelt + top) * 0.5f;
    const float len = c.zFront - c.zRear;
    glass.Box({0, my, c.zFront - 0.04f}, {2 * hw - 0.12f, h, 0.02f});
    for (float side : {-1.0f, 1.0f}) glass.Box({side * (hw - 0.03f), my, (c.zFront + c.zRear) * 0.5f}, {0.02f, h, len - 0.1f});
    if (!c.rearWall) glass.Box({0, my, c.zRear + 0.04f}, {2 * hw - 0.12f, h, 0.02f});
}

// A steering wheel in its own x/y plane, facing -z (the driver).
void AddSteeringWheel(MeshBuilder& s, float radius) {
    const int n = 12;
    const float seg = 2.0f * Mathf::PI * radius / n * 1.15f;
    for (int i = 0; i < n; ++i) {
        float a = 360.0f * i / n;
        Quaternion q = Quaternion::Euler(0, 0, a);
        s.Box(q * Vector3(0, radius, 0), {seg, 0.035f, 0.035f}, kRubber, q);
    }
    s.Box(Vector3::zero, {2 * radius, 0.03f, 0.02f}, kDark);
    s.Box({0, -radius * 0.5f, 0}, {0.03f, radius, 0.02f}, kDark);
    s.Box({0, 0, 0.01f}, {0.1f, 0.1f, 0.05f}, kDark);
}

// Where the lit lamps go, gathered while the body is laid out.
struct Lamps {
    std::vector<std::pair<Vector3, Vector3>> front, tail, reverse, signalLeft, signalRight;
};

void AttachLamps(const Lamps& lamps, Transform* model) {
    struct Slot {
        const char* object;
        const std::vector<std::pair<Vector3, Vector3>>* boxes;
        Color color;
        float out;  // stands a little proud of the lens, each lamp its own depth
    };
    const Slot slots[] = {{"FrontLight", &lamps.front, Color(1.0f, 1.0f, 0.88f), 0.01f},
                          {"BackLight", &lamps.tail, Color(0.85f, 0.12f, 0.1f), 0.01f},
                          {"BrakeLight", &lamps.tail, Color(1.0f, 0.2f, 0.2f), 0.02f},
                          {"ReverseLight", &lamps.reverse, Color(1.0f, 1.0f, 1.0f), 0.01f},
                          {"SignalLeft", &lamps.signalLeft, Color(1.0f, 0.6f, 0.05f), 0.01f},
                          {"SignalRight", &lamps.signalRight, Color(1.0f, 0.6f, 0.05f), 0.01f}};
    for (const Slot& slot : slots) {
        Transform* holder = model->Find(slot.object);
        if (!holder) continue;
        MeshBuilder s;
        for (const auto& [at, size] : *slot.boxes) {
            Vector3 c = at;
            c.z += at.z >= 0 ? slot.out : -slot.out;
            s.Box(c, size + Vector3(0.01f, 0.01f, 0.0f), slot.color);
        }
        Attach(s, "Lamp", holder, model, LampMaterial());
    }
}

// Headlamp and tail-lamp lenses and their indicator corners.
void AddLampPair(MeshBuilder& trim, Lamps& lamps, float x, float y, float z, const Vector3& size, bool front) {
    for (float side : {-1.0f, 1.0f}) {
        Vector3 at(side * x, y, z);
        trim.Box(at, size, front ? kHeadLens : kTailLens);
        (front ? lamps.front : lamps.tail).push_back({at, size});
        Vector3 corner(side * (x + size.x * 0.5f + 0.08f), y, z);
        Vector3 csize(0.12f, size.y, size.z);
        trim.Box(corner, csize, kAmberLens);
        (side < 0 ? lamps.signalLeft : lamps.signalRight).push_back({corner, csize});
        if (!front) {
            Vector3 rev(side * (x - size.x * 0.5f - 0.07f), y, z);
            Vector3 rsize(0.1f, size.y, size.z);
            trim.Box(rev, rsize, Color(0.85f, 0.85f, 0.85f));
            lamps.reverse.push_back({rev, rsize});
        }
    }
}

// Mirror arms and housings on the holder, the glasses as its children.
void AddMirrors(Transform* model, float x, float y, float z, const Vector3& housing) {
    GameObject* holder = Part("Mirrors", model);
    MeshBuilder arms;
    const char* names[] = {"MirrorL", "MirrorR"};
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        arms.Span({side * (x - 0.25f), y - 0.02f, z - 0.02f}, {side * x, y + 0.02f, z + 0.02f}, kDark);
        arms.Box({side * x, y, z}, housing, kDark);
        MeshBuilder glass;
        glass.Box({side * x, y, z - housing.z * 0.5f - 0.006f}, {housing.x * 0.85f, housing.y * 0.85f, 0.01f},
                  kMirrorGlass);
        Attach(glass, names[i], holder->transform(), model, TrimMaterial());
    }
    Attach(arms, "Arms", holder->transform(), model, TrimMaterial());
}

// Two blades resting along the foot of the windscreen, each pivoting at its
// own base (the pivots are the children of "Wipers").
void AddWipers(Transform* model, float y, float z, float span) {
    GameObject* holder = Part("Wipers", model);
    for (int i = 0; i < 2; ++i) {
        GameObject* pivot = Part("Wiper" + std::to_string(i), holder->transform());
        pivot->transform()->SetLocalPosition({(i == 0 ? -0.5f : 0.5f) * span + span * 0.35f, y, z});
        MeshBuilder blade;
        blade.Box({-span * 0.35f, 0, 0}, {span * 0.7f, 0.03f, 0.03f}, kRubber);
        AttachLocal(blade, "Blade", pivot->transform(), TrimMaterial());
    }
}

void AddExhaust(Transform* model, const Vector3& at, float radius, float length, const Quaternion& axis) {
    GameObject* holder = Part("Exhaust", model);
    MeshBuilder pipe;
    pipe.Cylinder(at, radius, length, kChrome, axis, 10);
    Attach(pipe, "Pipe", holder->transform(), model, TrimMaterial());
}

// The wheels: a shared tyre mesh under each drawn wheel, and the wheel
// positions for the mudguards.
std::vector<Vector3> DressWheels(Transform* model, float radius, float width, float rearWidth) {
    std::vector<Vector3> rear;
    for (Transform* child : model->children()) {
        const std::string& n = child->gameObject()->name();
        if (n.rfind("WheelModel_", 0) != 0) continue;
        bool front = n.rfind("WheelModel_F", 0) == 0;
        if (!front) rear.push_back(child->localPosition());
        GameObject* tyre = Part("Tyre", child);
        tyre->AddComponent<MeshFilter>()->mesh = VehicleMesh::WheelMesh(radius, front ? width : rearWidth);
        tyre->AddComponent<MeshRenderer>()->sharedMaterial = TrimMaterial();
    }
    return rear;
}

void AddMudguards(MeshBuilder& trim, const std::vector<Vector3>& wheels, float radius, float width) {
    for (const Vector3& w : wheels)
        trim.Box({w.x, w.y + radius + 0.08f, w.z}, {width + 0.08f, 0.05f, 2 * radius + 0.25f}, kDark);
}

// The paint: the record's head material (recoloured to the saved head
// colour) or a material of the model's own.
std::shared_ptr<Material> PaintMaterial(const TruckData& record, const Color& fallback) {
    Color head = record.HeadColor();
    if (!HasColour(head)) head = fallback;
    if (auto shared = record.headMaterial()) {
        shared->color = head;
        return shared;
    }
    return Material::Plain("Paint" + record.id, head);
}

Vector3 Marker(Transform* model, const char* name, const Vector3& fallback) {
    Transform* t = model->Find(name);
    return t ? t->localPosition() : fallback;
}

// The parts of a cab or cabin seen from the driver's seat: the cabin frame
// in lining colours, dashboard, instruments, seats, the steering wheel.
void DressInterior(Transform* model, VehiclePhysics::CarController* car, const Cabin& cabin, const Vector3& eye,
                   float wheelRadius, float wheelTilt, bool bus) {
    Transform* fps = model->Find("Cockpit_FPS");
    if (!fps) return;
    MeshBuilder inner, glass;
    AddCabinFrame(inner, cabin, kLining);
    AddCabinGlass(glass, cabin);
    const float hw = cabin.halfWidth - 0.05f;
    // The wheel half a metre before the eye (well past the near clip), the
    // dashboard from just beyond it to the windscreen.
    const float wheelZ = eye.z + 0.5f;
    const float dashFront = cabin.zFront - 0.05f, dashBack = std::min(wheelZ + 0.12f, dashFront - 0.15f);
    // The dashboard reaches up to half a metre below the eye (a high
    // driver's seat looks over a tall one), the floor and door tops below
    // the windows are trimmed.
    const float dashTop = std::max(cabin.yBelt + 0.08f, eye.y - 0.5f);
    inner.Span({-hw, cabin.yBelt - 0.25f, dashBack}, {hw, dashTop, dashFront}, kDash);
    inner.Span({-hw, cabin.yBelt, cabin.zRear}, {hw, cabin.yBelt + 0.01f, dashBack}, kDash);
    // The instrument cluster before the driver, two dials in it.
    inner.Box({eye.x, dashTop + 0.05f, dashBack + 0.08f}, {0.36f, 0.12f, 0.06f}, kRubber);
    for (float dx : {-0.08f, 0.08f})
        inner.Cylinder({eye.x + dx, dashTop + 0.05f, dashBack + 0.045f}, 0.045f, 0.01f, kLining, kAlongZ, 12);
    // Seats: the driver's and, but for a bus, the co-driver's.
    for (float x : bus ? std::vector<float>{eye.x} : std::vector<float>{eye.x, -eye.x}) {
        inner.Box({x, eye.y - 0.7f, eye.z - 0.05f}, {0.5f, 0.12f, 0.5f}, kSeat);
        inner.Box({x, eye.y - 0.3f, eye.z - 0.35f}, {0.5f, 0.7f, 0.1f}, kSeat);
    }
    Attach(inner, "Interior", fps, model, TrimMaterial());
    Attach(glass, "Glass", fps, model, InnerGlassMaterial());

    // The rim goes on the steering wheel the controller turns; a model
    // without one gets its own, tilted on a mount before the driver.
    Transform* wheel = car ? car->SteeringWheel.get() : nullptr;
    if (!wheel) {
        GameObject* mount = Part("SteeringWheelMount", fps);
        const float wheelY = std::min(eye.y - 0.36f, dashTop + 0.12f);
        mount->transform()->SetPositionAndRotation(model->TransformPoint({eye.x, wheelY, wheelZ}),
                                                   model->rotation() * Quaternion::Euler(wheelTilt, 0, 0));
        wheel = Part("SteeringWheel", mount->transform())->transform();
        if (car) car->SteeringWheel = wheel;
    }
    MeshBuilder ring;
    AddSteeringWheel(ring, wheelRadius);
    AttachLocal(ring, "Rim", wheel, TrimMaterial());
}

// The door leaves' holders: "Door" and a number (the doors' open markers
// beside them are not drawn).
bool IsDoor(const std::string& name) {
    return name.size() > 4 && name.rfind("Door", 0) == 0 &&
           std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::shared_ptr<Mesh> VehicleMesh::WheelMesh(float radius, float width) {
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> cache;
    auto key = std::make_pair(static_cast<int>(std::lround(radius * 1000)), static_cast<int>(std::lround(width * 1000)));
    auto& slot = cache[key];
    if (slot) return slot;
    MeshBuilder s;
    s.Cylinder(Vector3::zero, radius, width, kRubber, kAlongX, 18);
    s.Cylinder(Vector3::zero, radius * 0.62f, width + 0.02f, kChrome, kAlongX, 14);
    s.Cylinder(Vector3::zero, radius * 0.18f, width + 0.06f, kDark, kAlongX, 8);
    // Three spokes across the rim show the wheel turning.
    for (float a : {0.0f, 60.0f, 120.0f})
        s.Box(Vector3::zero, {width + 0.04f, radius * 0.1f, radius * 1.15f}, kChassis, Quaternion::Euler(a, 0, 0));
    slot = s.Take("Wheel");
    return slot;
}

void VehicleMesh::Dress(GameObject* model, const VehicleBodySpec& s, const TruckData& record) {
    if (!model) return;
    Transform* m = model->transform();
    Transform* body = m->Find("Body");
    if (!body) body = m;
    auto* car = model->GetComponent<VehiclePhysics::CarController>();
    const float L = s.length, W = s.width, H = s.height, r = s.wheelRadius, hw = W * 0.5f;
    const bool bus = s.key == "bus";
    const bool tractor = s.key == "tractor";
    const bool truck = !bus && (tractor || s.key.find("truck") != std::string::npos);
    const bool big = bus || truck;
    const Vector3 eye = Marker(m, "HoodCamera", {-W * 0.2f, H * 0.7f, 0});

    MeshBuilder paint, cargo, trim, cabPaint, outerGlass;
    Lamps lamps;
    Cabin cabin;
    Color stripe = record.BodyColor();
    Color cargoColour = HasColour(record.truckBodyColor()) ? record.truckBodyColor() : Color(0.85f, 0.85f, 0.85f);
    float wheelRadius = 0.18f, wheelTilt = 25.0f;

    if (!big) {
        // A car: the lower body up to the belt line, a glassed cabin over
        // the seats, bonnet before it and boot behind.
        const float low = r * 0.9f;
        const float roof = std::max(H, eye.y + 0.18f);
        const float belt = std::min(H * 0.57f, eye.y - 0.3f);
        paint.Span({-hw, low, -L * 0.5f}, {hw, belt, L * 0.5f});
        cabin = {eye.z - 1.35f, eye.z + 0.85f, belt, roof, hw - 0.07f, 0.07f, false, {eye.z - 0.35f}};
        trim.Span({-hw + 0.02f, 0.18f, -s.wheelbase * 0.5f + r + 0.05f}, {hw - 0.02f, low, s.wheelbase * 0.5f - r - 0.05f},
                  kDark);
        for (float end : {1.0f, -1.0f}) {
            trim.Box({0, low + 0.06f, end * (L * 0.5f + 0.03f)}, {W - 0.04f, 0.22f, 0.12f}, kDark);
            trim.Box({0, low + 0.08f, end * (L * 0.5f + 0.1f)}, {0.44f, 0.14f, 0.02f}, kBluePlate);
        }
        trim.Box({0, belt - 0.18f, L * 0.5f + 0.01f}, {W * 0.32f, 0.14f, 0.03f}, kRubber);
        AddLampPair(trim, lamps, hw - 0.32f, belt - 0.12f, L * 0.5f + 0.01f, {0.36f, 0.12f, 0.04f}, true);
        AddLampPair(trim, lamps, hw - 0.3f, belt - 0.1f, -L * 0.5f - 0.01f, {0.3f, 0.11f, 0.04f}, false);
        if (HasColour(stripe))
            for (float side : {-1.0f, 1.0f})
                trim.Box({side * (hw + 0.005f), belt - 0.12f, 0}, {0.01f, 0.05f, L - 0.4f}, stripe);
        AddMirrors(m, hw + 0.12f, belt + 0.08f, cabin.zFront - 0.15f, {0.12f, 0.1f, 0.06f});
        AddWipers(m, belt + 0.03f, cabin.zFront + 0.02f, W * 0.42f);
        AddExhaust(m, {hw - 0.45f, low + 0.02f, -L * 0.5f - 0.05f}, 0.04f, 0.2f, kAlongZ);
    } else if (truck) {
        // A cab-over truck: the cab at the front, a frame under it all and,
        // but for a tractor, a cargo box behind the cab.
        const float cabLen = tractor ? 2.4f : std::clamp(L * 0.28f, 1.7f, 2.4f);
        const float front = L * 0.5f, cabRear = front - cabLen;
        const float cabLow = r * 1.6f, belt = eye.y - 0.5f;
        const float frameY = r * 0.8f + 0.45f;
        paint.Span({-hw, cabLow, cabRear}, {hw, belt, front});
        cabin = {cabRear, front, belt, H, hw, 0.22f, true, {}};
        trim.Box({0, cabLow - 0.12f, front + 0.03f}, {W, 0.42f, 0.2f}, kDark);
        trim.Box({0, cabLow - 0.1f, front + 0.14f}, {0.44f, 0.22f, 0.02f}, kYellowPlate);
        trim.Box({0, cabLow + (belt - cabLow) * 0.5f, front + 0.02f}, {W * 0.5f, (belt - cabLow) * 0.55f, 0.03f}, kRubber);
        AddLampPair(trim, lamps, hw - 0.32f, cabLow + 0.16f, front + 0.03f, {0.34f, 0.18f, 0.05f}, true);
        if (HasColour(stripe))
            for (float side : {-1.0f, 1.0f})
                trim.Box({side * (hw + 0.01f), belt - 0.25f, cabRear + cabLen * 0.5f}, {0.02f, 0.16f, cabLen - 0.1f},
                         stripe);
        for (float side : {-1.0f, 1.0f})
            trim.Box({side * 0.45f, frameY, 0}, {0.2f, 0.3f, L - 0.2f}, kChassis);
        std::vector<Vector3> wheelsAt = DressWheels(m, r, 0.32f, 0.55f);
        AddMudguards(trim, wheelsAt, r, 0.55f);
        // Fuel tank and battery box between the axles.
        trim.Cylinder({-(hw - 0.32f), r + 0.12f, cabRear - 0.75f}, 0.3f, 1.2f, kChrome, kAlongZ, 14);
        trim.Box({hw - 0.35f, r + 0.12f, cabRear - 0.6f}, {0.5f, 0.5f, 0.8f}, kDark);
        if (tractor) {
            Vector3 fifth = Marker(m, "FifthWheel", {0, 1.25f, -1.5f});
            trim.Cylinder(fifth - Vector3(0, 0.07f, 0), 0.5f, 0.12f, kDark, Quaternion::identity, 14);
            trim.Span({-0.5f, frameY + 0.15f, fifth.z - 0.6f}, {0.5f, fifth.y - 0.13f, fifth.z + 0.6f}, kChassis);
            AddLampPair(trim, lamps, 0.75f, frameY, -L * 0.5f - 0.02f, {0.26f, 0.14f, 0.04f}, false);
            trim.Box({0, frameY - 0.2f, -L * 0.5f + 0.05f}, {W - 0.4f, 0.12f, 0.1f}, kDark);
        } else {
            const float floor = 2.0f * r + 0.15f;
            cargo.Span({-hw, floor, -L * 0.5f}, {hw, H, cabRear - 0.15f});
            trim.Box({0, floor - 0.25f, -L * 0.5f + 0.05f}, {W - 0.2f, 0.14f, 0.1f}, kDark);
            AddLampPair(trim, lamps, hw - 0.35f, floor - 0.1f, -L * 0.5f - 0.02f, {0.28f, 0.14f, 0.04f}, false);
            trim.Box({0, floor - 0.3f, -L * 0.5f - 0.01f}, {0.44f, 0.22f, 0.02f}, kYellowPlate);
        }
        AddMirrors(m, hw + 0.22f, belt + 0.25f, front - 0.2f, {0.08f, 0.38f, 0.14f});
        AddWipers(m, belt + 0.06f, front + 0.03f, W * 0.38f);
        AddExhaust(m, {hw - 0.2f, (1.0f + H + 0.35f) * 0.5f, cabRear - 0.14f}, 0.08f, H + 0.35f - 1.0f,
                   Quaternion::identity);
        wheelRadius = 0.22f;
        wheelTilt = 50.0f;
    } else {
        // A bus: a low body, a band of windows with pillars all along, a
        // deep roof, the doors on the right.
        const float low = r + 0.1f, belt = 1.25f;
        // The body below the windows, open where the doors are: an open
        // door shows its steps and the dark inside.
        std::vector<float> doorZ;
        if (Transform* doors = m->Find("Doors"))
            for (Transform* door : doors->children())
                if (IsDoor(door->gameObject()->name())) doorZ.push_back(door->localPosition().z);
        std::sort(doorZ.begin(), doorZ.end());
        const float doorHalf = 0.56f;
        float from = -L * 0.5f;
        for (float z : doorZ) {
            paint.Span({-hw, low, from}, {hw, belt, z - doorHalf});
            // The far side of the body and the floor stay closed.
            paint.Span({-hw, low, z - doorHalf}, {hw - 0.3f, belt, z + doorHalf});
            trim.Span({hw - 0.3f, 0.25f, z - doorHalf}, {hw - 0.02f, 0.42f, z + doorHalf}, kDark);
            trim.Span({hw - 0.3f, low, z - doorHalf}, {hw - 0.02f, low + 0.12f, z + doorHalf}, kDark);
            trim.Span({hw - 0.32f, low + 0.12f, z - doorHalf}, {hw - 0.3f, belt, z + doorHalf}, Color(0.1f, 0.11f, 0.13f));
            from = z + doorHalf;
        }
        paint.Span({-hw, low, from}, {hw, belt, L * 0.5f});
        std::vector<float> pillars;
        int bays = std::max(1, static_cast<int>((L - 1.0f) / 1.7f));
        for (int i = 1; i < bays; ++i) pillars.push_back(-L * 0.5f + (L / bays) * i);
        cabin = {-L * 0.5f, L * 0.5f, belt, H, hw, 0.45f, false, pillars};
        for (float side : {-1.0f, 1.0f}) cargo.Box({side * (hw + 0.01f), belt - 0.3f, 0}, {0.02f, 0.28f, L - 0.3f});
        for (float end : {1.0f, -1.0f}) {
            trim.Box({0, low + 0.1f, end * (L * 0.5f + 0.04f)}, {W, 0.3f, 0.12f}, kDark);
            trim.Box({0, low + 0.12f, end * (L * 0.5f + 0.11f)}, {0.44f, 0.22f, 0.02f}, kYellowPlate);
        }
        AddLampPair(trim, lamps, hw - 0.35f, low + 0.45f, L * 0.5f + 0.02f, {0.36f, 0.16f, 0.04f}, true);
        AddLampPair(trim, lamps, hw - 0.3f, low + 0.5f, -L * 0.5f - 0.02f, {0.3f, 0.2f, 0.04f}, false);
        // Passenger seats where the seat markers are.
        if (Transform* seats = m->Find("Seats"))
            for (Transform* seat : seats->children()) {
                Vector3 p = seats->localPosition() + seat->localPosition();
                trim.Box({p.x, 1.0f, p.z}, {0.45f, 0.12f, 0.45f}, kSeat);
                trim.Box({p.x, 1.3f, p.z - 0.2f}, {0.45f, 0.55f, 0.08f}, kSeat);
            }
        // Door leaves hang on the door objects, so they move as the doors open.
        if (Transform* doors = m->Find("Doors"))
            for (Transform* door : doors->children()) {
                if (!IsDoor(door->gameObject()->name())) continue;
                // A glazed leaf in a dark frame, a rubber edge where the
                // two halves meet.
                MeshBuilder leaf;
                leaf.Box({0.03f, -0.02f, 0}, {0.04f, 2.1f, 1.1f}, Color(0.16f, 0.2f, 0.24f));
                leaf.Box({0.052f, 0.38f, 0}, {0.01f, 1.05f, 0.9f}, Color(0.36f, 0.46f, 0.55f));
                leaf.Box({0.052f, -0.62f, 0}, {0.01f, 0.5f, 0.9f}, Color(0.3f, 0.36f, 0.42f));
                leaf.Box({0.055f, -0.02f, 0}, {0.012f, 2.0f, 0.05f}, kRubber);
                AttachLocal(leaf, "Leaf", door, TrimMaterial());
            }
        // The air conditioner on the roof and the engine grille at the back.
        trim.Box({0, H + 0.12f, -L * 0.12f}, {W * 0.6f, 0.24f, 2.4f}, Color(0.78f, 0.8f, 0.82f));
        trim.Box({0, low + 0.75f, -L * 0.5f - 0.02f}, {W * 0.62f, 0.34f, 0.03f}, kDark);
        // Destination signs, and the on-board Wi-Fi and multimedia signs.
        struct Sign {
            const char* name;
            Vector3 at, size;
            Color color;
        };
        const Sign signs[] = {{"LedScreenTop", {0, H - 0.25f, L * 0.5f + 0.01f}, {W * 0.6f, 0.24f, 0.03f}, Color(1.0f, 0.55f, 0.1f)},
                              {"LedScreenBottom", {hw + 0.01f, belt + 0.25f, L * 0.5f - 2.3f}, {0.03f, 0.2f, 0.8f},
                               Color(1.0f, 0.55f, 0.1f)},
                              {"Wifi", {hw + 0.012f, belt + 0.7f, L * 0.5f - 3.0f}, {0.02f, 0.15f, 0.25f},
                               Color(0.2f, 0.5f, 0.95f)},
                              {"Multimedia", {hw + 0.012f, belt + 0.7f, L * 0.5f - 3.4f}, {0.02f, 0.15f, 0.25f},
                               Color(0.2f, 0.8f, 0.4f)}};
        for (const Sign& sign : signs) {
            GameObject* holder = Part(sign.name, m);
            holder->transform()->SetLocalPosition(sign.at);
            MeshBuilder face;
            face.Box(Vector3::zero, sign.size, sign.color);
            AttachLocal(face, "Face", holder->transform(), LampMaterial());
        }
        AddMirrors(m, hw + 0.3f, 2.2f, L * 0.5f + 0.25f, {0.1f, 0.38f, 0.2f});
        AddWipers(m, belt + 0.05f, L * 0.5f + 0.03f, W * 0.4f);
        AddExhaust(m, {hw - 0.5f, low, -L * 0.5f - 0.06f}, 0.06f, 0.2f, kAlongZ);
        wheelRadius = 0.26f;
        wheelTilt = 55.0f;
    }
    if (!truck) DressWheels(m, r, big ? 0.32f : 0.22f, big ? 0.5f : 0.22f);
    AddCabinFrame(cabPaint, cabin, Color::white);
    AddCabinGlass(outerGlass, cabin);

    std::shared_ptr<Material> paintMaterial = PaintMaterial(record, Color(0.8f, 0.8f, 0.82f));
    Attach(paint, "Paint", body, m, paintMaterial);
    Attach(cargo, "Cargo", body, m, Material::Plain("Cargo" + record.id, bus && HasColour(stripe) ? stripe : cargoColour));
    Attach(trim, "Trim", body, m, TrimMaterial());
    if (Transform* tps = m->Find("Cockpit_TPS")) {
        Attach(cabPaint, "CabPaint", tps, m, paintMaterial);
        Attach(outerGlass, "Glass", tps, m, OuterGlassMaterial());
    }
    DressInterior(m, car, cabin, eye, wheelRadius, wheelTilt, bus);
    AttachLamps(lamps, m);
}

void VehicleMesh::DressTrailer(GameObject* trailer, const VehicleBodySpec& s) {
    if (!trailer) return;
    Transform* m = trailer->transform();
    Transform* body = m->Find("Body");
    if (!body) body = m;
    const float L = s.length, W = s.width, H = s.height, r = s.wheelRadius, hw = W * 0.5f;
    const float floor = 1.3f;
    MeshBuilder box, trim;
    Lamps lamps;
    box.Span({-hw, floor, -L * 0.5f}, {hw, H, L * 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        trim.Box({side * (hw + 0.01f), floor + 0.2f, 0}, {0.02f, 0.12f, L - 0.2f}, kTrailerStripe);
        trim.Box({side * 0.5f, floor - 0.15f, -0.5f}, {0.2f, 0.3f, L - 1.2f}, kChassis);
        // Landing legs behind the hitch, each on a foot.
        trim.Box({side * 0.8f, 0.72f, L * 0.5f - 2.8f}, {0.12f, 1.15f, 0.12f}, kChassis);
        trim.Box({side * 0.8f, 0.12f, L * 0.5f - 2.8f}, {0.3f, 0.06f, 0.3f}, kDark);
    }
    trim.Box({0, 0.6f, -L * 0.5f + 0.1f}, {W - 0.2f, 0.14f, 0.12f}, kDark);
    trim.Box({0, floor + 0.3f, -L * 0.5f - 0.01f}, {0.44f, 0.22f, 0.02f}, kYellowPlate);
    AddLampPair(trim, lamps, hw - 0.35f, floor + 0.12f, -L * 0.5f - 0.02f, {0.3f, 0.14f, 0.04f}, false);
    std::vector<Vector3> wheelsAt = DressWheels(m, r, 0.5f, 0.5f);
    AddMudguards(trim, wheelsAt, r, 0.5f);
    Attach(box, "Cargo", body, m, Material::Plain("TrailerPaint", kTrailerPaint));
    Attach(trim, "Trim", body, m, TrimMaterial());
}
