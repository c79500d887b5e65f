#include "scenes/traffic_bindings.h"

#include "bus/bs_line_data.h"
#include "bus/bs_task_data.h"
#include "framework/utilities/layer_enum.h"
#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "trip/npc_car_trip_link.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/people_walk_path.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/traffic_world.h"

namespace Scenes {

namespace {
bool allowed = false;
constexpr float kPeopleDensity = 0.04f;

// NPC plates carry the region of the bus line being driven.
class BusLinePlateRegion : public NpcPlateRegion {
public:
    std::string CurrentLicenseTitle() const override {
        BSTaskDataUnit* task = BSTaskDataManager::CurrentTaskData();
        BSCityData* city = task ? task->CityData() : nullptr;
        return city ? city->licenseTitle : std::string();
    }
};
BusLinePlateRegion plateRegion;
}  // namespace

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
    cars->TractorList = {TrafficWorld::kTractorPrefab};
    cars->runAllows = allowed;
    // The player's vehicle tells a car it hit through the trip's link.
    cars->onCarTaken = [](GameObject* car) {
        if (!car->GetComponent<NpcCarTripLink>()) car->AddComponent<NpcCarTripLink>();
    };
    GameObject::Create("GamePoolManager", root->transform())->AddComponent<GamePoolManager>();
    // The pedestrians: one every 25 m of pavement lane, a few looks.
    auto* people = GameObject::Create("TrafficPeopleManager", root->transform())->AddComponent<TrafficPeopleManager>();
    people->density = kPeopleDensity;
    people->peoplePrefabs = TrafficPeopleManager::DefaultPrefabs();
    root->AddComponent<TrafficWorld>();
    Platform::Bindings::Bind<NpcPlateRegion>(&plateRegion);
}

}  // namespace Scenes
