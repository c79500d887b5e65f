#include "scenes/vehicle_test_scene.h"

#include <algorithm>
#include <cmath>

#include "framework/settings/setting_units.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "vehicle/cameras/chase_fit.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle/vehicle_model_builder.h"

using namespace Platform;

namespace Scenes {

namespace {

const Color kGrass(0.34f, 0.52f, 0.26f);
const Color kTarmac(0.26f, 0.26f, 0.28f);

void Slab(const std::string& name, Transform* parent, const Vector3& at, const Vector3& euler, const Vector3& size,
          const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Box(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>(name);
    r->sharedMaterial->color = color;
}

}  // namespace

void BuildVehicleTestScene(Scene) {
    TruckConfig* config = nullptr;
    {
        Engine::BuildScope scope;
        config = GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        config->UseShippedCatalogue();
    }
    // Ground: the flat field; a straight road ahead; a curve of 90 degrees
    // to the right at its end; a 6 degree slope to the left of the field.
    Slab("Ground", nullptr, {0, -0.5f, 0}, Vector3::zero, {2000, 1, 2000}, kGrass);
    Slab("Straight", nullptr, {0, -0.45f, 300}, Vector3::zero, {12, 1, 600}, kTarmac);
    GameObject* curve = GameObject::Create("Curve");
    const float radius = 80.0f;
    for (int i = 0; i < 12; ++i) {
        float a = (i + 0.5f) * 7.5f * Mathf::Deg2Rad;
        Vector3 at(radius - radius * std::cos(a), -0.45f, 600.0f + radius * std::sin(a));
        Slab("Piece" + std::to_string(i), curve->transform(), at, {0, (i + 0.5f) * 7.5f, 0}, {12, 1, 11},
             kTarmac);
    }
    Slab("Slope", nullptr, {-120, 0.0f, 100}, {-6, 0, 0}, {20, 1, 150}, Color(0.5f, 0.44f, 0.34f));
    {
        // The centre line of the straight, and the sun.
        GameObject* line = GameObject::Create("CentreLine");
        line->transform()->SetPosition({0, 0.06f, 300});
        line->AddComponent<MeshFilter>()->mesh = Mesh::Box({0.15f, 0.01f, 600});
        auto* r = line->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>("CentreLine");
        r->sharedMaterial->color = Color(0.9f, 0.9f, 0.85f);
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 30, 0});
        sun->AddComponent<Light>()->intensity = 0.75f;
    }

    auto record = config->CurrentTruckData();
    VehiclePhysics::CarController* car = nullptr;
    if (record) {
        GameObject* model = VehicleModelBuilder::Build(*record);
        car = model->GetComponent<VehiclePhysics::CarController>();
        VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car, true, true);
        if (model->transform()->Find("FifthWheel") && !config->truckBodyList.empty())
            VehicleModelBuilder::AttachNewTrailer(car, config->CurTruckBodyData().get(), 0.0f);
    }

    Engine::BuildScope scope;
    // The sun: its shadows follow the shadow setting.
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->shadows = LightShadows::Soft;
    sun->AddComponent<LightShadowController>();

    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<VehiclePhysics::ChaseCamera>();
    GameObject* camGo = GameObject::Create("Main Camera", rig->transform());
    camGo->SetTag("MainCamera");
    chase->cam = camGo->AddComponent<Camera>();
    chase->SetTarget(car);
    // Far enough behind to see the whole vehicle, its trailer included.
    if (record) FitChaseToVehicle(*chase, *record, car && car->attachedTrailer);
    rig->AddComponent<PlayerCamera>();
    rig->AddComponent<PlayerCameraController>();
    rig->AddComponent<VehicleSim::Core::PlayerCamera>();
}

}  // namespace Scenes
