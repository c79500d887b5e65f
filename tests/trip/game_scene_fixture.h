#pragma once
// The game scene's managers on the shipped map and the shipped task cities,
// with a truck in the player's garage: the start-up tests and the trailer
// tests build a job on it and run GameCreater's start-up.
#include <string>

#include "career/tc_world.h"
#include "platform/pathfinding/path_finder.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/driver_manager.h"
#include "vehicle/truck_config.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"
#include "world/navigation_manager.h"
#include "scenes/world_bindings.h"
#include "world/world_templates.h"

namespace TestSupport {

class GameSceneTest : public TCWorldTest {
protected:
    ConfigDataManager* hub = nullptr;
    DriverManager* drivers = nullptr;
    GameCreater* creater = nullptr;

    void SetUp() override {
        TCWorldTest::SetUp();
        Scenes::BindWorld();
        WorldTemplates::ClearCache();
        AddVehicle("1", TCCarType::Truck, 2, 500, 200, 10, true);
        Build({});
        Platform::Engine::BuildScope scope;
        using Platform::GameObject;
        GameObject::Create("TruckConfig")->AddComponent<TruckConfig>()->UseShippedCatalogue();
        hub = GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>();
        hub->LoadShippedData();
        GameObject::Create(NavigationManager::kPathFinderObjectName)->AddComponent<Platform::Pathfinding::PathFinder>();
        GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->debug = false;
        GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
        drivers = GameObject::Create("Drivers")->AddComponent<DriverManager>();
        drivers->CreateRoster("01;0;a;b\n02;0;c;d");
        GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
    }
    void TearDown() override {
        TCWorldTest::TearDown();
    }

    // The managers wake, then the order becomes the current job.
    JobDataObject& StartJob(const std::string& order) {
        Frame();
        JobDataObject& job = *JobsDataManager::Instance()->jobDataObject;
        job.SetJob(Order(order));
        return job;
    }
    // GameCreater's start-up over a few frames.
    GameCreater* Run(int frames = 3) {
        creater = Platform::GameObject::Create("GameCreater")->AddComponent<GameCreater>();
        for (int i = 0; i < frames; ++i) Frame();
        return creater;
    }
};

}  // namespace TestSupport
