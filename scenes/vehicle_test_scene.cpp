#include "scenes/vehicle_test_scene.h"

#include <cmath>

#include "framework/settings/setting_units.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_model_builder.h"

using namespace Platform;

namespace Scenes {

namespace {

void Slab(const std::string& name, Transform* parent, const Vector3& at, const Vector3& euler, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    go->AddComponent<BoxCollider>()->SetSize(size);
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
    Slab("Ground", nullptr, {0, -0.5f, 0}, Vector3::zero, {2000, 1, 2000});
    Slab("Straight", nullptr, {0, -0.45f, 300}, Vector3::zero, {12, 1, 600});
    GameObject* curve = GameObject::Create("Curve");
    const float radius = 80.0f;
    for (int i = 0; i < 12; ++i) {
        float a = (i + 0.5f) * 7.5f * Mathf::Deg2Rad;
        Vector3 at(radius - radius * std::cos(a), -0.45f, 600.0f + radius * std::sin(a));
        Slab("Piece" + std::to_string(i), curve->transform(), at, {0, (i + 0.5f) * 7.5f, 0}, {12, 1, 11});
    }
    Slab("Slope", nullptr, {-120, 0.0f, 100}, {-6, 0, 0}, {20, 1, 150});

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
    rig->AddComponent<PlayerCamera>();
    rig->AddComponent<PlayerCameraController>();
    rig->AddComponent<VehicleSim::Core::PlayerCamera>();
}

}  // namespace Scenes
