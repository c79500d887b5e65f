#include "scenes/building_demo_scene.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "scenes/framework_bindings.h"
#include "scenes/world_bindings.h"
#include "world/strip/building_demo.h"
#include "world/strip/curved_world.h"
#include "world/strip/road_manager.h"

using namespace Platform;

namespace Scenes {

void BuildBuildingDemoScene(Scene) {
    Scenes::BindFramework();
    BindWorld();
    Engine::BuildScope scope;
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // The camera stands for the player: the highway areas see it pass.
    auto* body = cam->AddComponent<Rigidbody>();
    // Kinematic and without gravity, the body goes where the camera's transform goes; otherwise
    // physics would pull the camera down.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    GameObject* player = GameObject::Create("Player", cam->transform());
    player->SetTag("Player");
    auto* probe = player->AddComponent<SphereCollider>();
    probe->SetRadius(1.0f);
    cam->AddComponent<StripFlyCamera>();
    auto* curved = GameObject::Create("CurvedWorldAutoValue")->AddComponent<CurvedWorldAutoValue>();
    curved->debugText = true;
    auto* manager = GameObject::Create("RoadManager")->AddComponent<RoadManager>();
    manager->mainCamera = cam;
    GameObject::Create("BuildingDemo")->AddComponent<BuildingDemo>();
}

}  // namespace Scenes
