#include "scenes/traffic_bindings.h"

#include "framework/utilities/layer_enum.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/traffic_world.h"

namespace Scenes {

namespace {
bool allowed = false;
constexpr float kPeopleDensity = 0.04f;
}

void SetTrafficAllowed(bool a) { allowed = a; }
bool TrafficAllowed() { return allowed; }

void BuildTraffic() {
    using Platform::GameObject;
    TrafficWorld::RegisterPrefabs();
    HighWayEmergencyBuilder::RegisterPrefabs();
    TrafficPeopleManager::RegisterPrefabs();
    // The crossing zones stand in the way of the rays only, never of a body.
    const int semaphore = static_cast<int>(LayerEnum::ELayer::semaphore);
    for (int layer = 0; layer < 32; ++layer) Platform::Physics::IgnoreLayerCollision(semaphore, layer, true);
    GameObject* root = GameObject::Create("Traffic");
    auto* cars = root->AddComponent<TrafficCarManager>();
    cars->CarList = {"Traffic/Car"};
    cars->BusList = {"Traffic/Bus"};
    cars->TruckList = {"Traffic/Truck"};
    cars->runAllows = allowed;
    GameObject::Create("GamePoolManager", root->transform())->AddComponent<GamePoolManager>();
    // The pedestrians: one every 25 m of pavement lane, a few looks.
    auto* people = GameObject::Create("TrafficPeopleManager", root->transform())->AddComponent<TrafficPeopleManager>();
    people->density = kPeopleDensity;
    people->peoplePrefabs = TrafficPeopleManager::DefaultPrefabs();
    root->AddComponent<TrafficWorld>();
}

}  // namespace Scenes
