/*
 * Assembles a lamp's object tree from a placement, with materials and meshes cached so that all
 * lamps share them. Nothing here switches day to night: Build attaches components that listen for
 * the night flag, one to swap the head's material and one to show the group of night parts. Parts
 * are placed in the lamp's own space, where the arm runs along +z, so only the lamp object itself
 * is turned.
 */
#include "world/street_lamp.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/material.h"
#include "platform/render/mesh.h"
#include "platform/sky/lens_flare.h"
#include "world/sky_time_controller.h"

using namespace Platform;

namespace {

// The name alone is the key: colour and shader count only in the first call for a name, and later
// ones get the material already made. A different look needs a new name, and editing a returned
// material changes every lamp that uses it. The reference stays valid as the map grows, since
// std::map does not move its entries.
const std::shared_ptr<Material>& Look(const char* name, const Color& color, const char* shader = "Standard") {
    static std::map<std::string, std::shared_ptr<Material>> looks;
    auto& look = looks[name];
    if (!look) look = Material::Plain(name, color, shader);
    return look;
}

const Color kWarm(1.0f, 0.86f, 0.55f, 1.0f);

// Every lamp draws the same few shapes: one mesh each, shared by all the
// lamps of the world (nothing edits a lamp's mesh), so that a lamp costs
// its objects and no geometry of its own.
const std::shared_ptr<Mesh>& BoxMesh(const Vector3& size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Mesh>> boxes;
    auto& mesh = boxes[{size.x, size.y, size.z}];
    if (!mesh) mesh = Mesh::Box(size);
    return mesh;
}

const std::shared_ptr<Mesh>& PoolMesh() {
    static const std::shared_ptr<Mesh> pool = Mesh::Cylinder(5.0f, 0.02f, 24);
    return pool;
}

GameObject* Box(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                const std::shared_ptr<Material>& look) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<MeshFilter>()->mesh = BoxMesh(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

// The bulb, its pool of light on the ground below (groundY in the lamp's
// space) and its flare, shown by night only.
void NightLight(GameObject* lamp, const Vector3& bulb, float groundY) {
    GameObject* light = GameObject::Create("NightLight", lamp->transform());
    Box("Bulb", light->transform(), bulb, Vector3(0.7f, 0.12f, 0.35f), Look("LampBulb", kWarm, "Unlit/Color"));
    GameObject* pool = GameObject::Create("LightPool", light->transform());
    // For a canopy bulb 6 m up, groundY is -6 and the pool sits at -5.8, which is 0.2 above the
    // environment's ground.
    pool->transform()->SetLocalPosition(Vector3(bulb.x, groundY + 0.2f, bulb.z));
    pool->AddComponent<MeshFilter>()->mesh = PoolMesh();
    pool->AddComponent<MeshRenderer>()->sharedMaterial = Look("LampPool", Color(1.0f, 0.85f, 0.5f, 0.22f), "Unlit/Color");
    GameObject* glow = GameObject::Create("Flare", light->transform());
    glow->transform()->SetLocalPosition(bulb - Vector3(0, 0.1f, 0));
    auto* flare = glow->AddComponent<Sky::LensFlare>();
    flare->color = kWarm;
    flare->brightness = 0.0f;
    glow->AddComponent<FlareDistanceController>();
    // This component sits on the lamp and not on the light it controls, because it would otherwise
    // be switched off with the light by day and miss the next nightfall.
    auto* show = lamp->AddComponent<DayNightShowObject>();
    show->delayStream = StreetLamp::kStream;
    show->showObjects.emplace_back(light);
    light->SetActive(false);
}

}  // namespace

GameObject* StreetLamp::Build(Transform* parent, const StreetLampPlace& place) {
    GameObject* lamp = GameObject::Create(place.kind == "canopy" ? "CanopyLamp" : "StreetLamp", parent);
    lamp->transform()->SetLocalPosition(place.position);
    Vector3 f = place.forward;
    // The direction is flattened so the pole stands upright. One pointing straight up or down has
    // no length left to normalize, and +z is used instead.
    f.y = 0.0f;
    if (f.magnitude() < 1e-4f) f = Vector3(0, 0, 1);
    lamp->transform()->SetLocalRotation(Quaternion::LookRotation(f.normalized()));
    if (place.kind == "canopy") {
        NightLight(lamp, Vector3::zero, -place.position.y);
        return lamp;
    }
    if (place.kind != "street")
        Debug::LogWarning("lamp of unknown kind \"" + place.kind + "\" in " + (parent ? parent->name() : "?") +
                          ": built as a street lamp");
    const std::shared_ptr<Material>& metal = Look("LampPole", Color(0.45f, 0.47f, 0.5f, 1.0f));
    // Boxes are placed by their middle: the pole's centre at 4.5 makes it span 0 to 9, and the
    // arm's centre at 1.25 makes it reach from the pole to 2.5.
    Box("Pole", lamp->transform(), Vector3(0, kPoleHeight / 2.0f, 0), Vector3(0.25f, kPoleHeight, 0.25f), metal);
    Box("Arm", lamp->transform(), Vector3(0, kPoleHeight, kArmLength / 2.0f), Vector3(0.15f, 0.15f, kArmLength), metal);
    // The head: grey by day, its lit look by night.
    GameObject* head = Box("Head", lamp->transform(), Vector3(0, kPoleHeight - 0.1f, kArmLength), Vector3(0.8f, 0.3f, 1.1f),
                           Look("LampHead", Color(0.55f, 0.57f, 0.6f, 1.0f)));
    auto* swap = head->AddComponent<DayNightChangeMaterial>();
    swap->delayStream = kStream;
    // The empty colour is never used, as "LampHead" was created with its grey just above; this
    // line has to come after it.
    swap->dayMaterials = {Look("LampHead", Color())};
    swap->nightMaterials = {Look("LampHeadLit", Color(0.95f, 0.9f, 0.75f, 1.0f), "Unlit/Color")};
    // The head's underside is at 8.9 - 0.15 = 8.75, and a bulb 0.12 high centred at 8.69 has its
    // top there too, so it hangs flush below the head.
    NightLight(lamp, Vector3(0, kPoleHeight - 0.31f, kArmLength), 0.0f);
    return lamp;
}
