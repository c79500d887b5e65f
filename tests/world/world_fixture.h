#pragma once
// A game scene's road world: the configuration hub with the shipped maps,
// the chunk world, the path-finding service, the route finder, and a player
// vehicle object, a driving display and a job standing in for the layers
// above the world.
#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/pathfinding/path_finder.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "world_fakes.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/chunck_triggers.h"
#include "world/config_data_manager.h"
#include "world/navigation_game_controller.h"
#include "world/navigation_manager.h"
#include "world/world_templates.h"

namespace WorldTest {

class WorldFixture : public TestSupport::EngineTest {
protected:
    ConfigDataManager* hub = nullptr;
    BuildingManager* world = nullptr;
    Platform::Pathfinding::PathFinder* finder = nullptr;
    NavigationManager* nav = nullptr;
    Platform::GameObject* vehicle = nullptr;
    std::unique_ptr<TestSupport::TempDir> dir;
    FakeWorldHost host;

    void SetUp() override {
        EngineTest::SetUp();
        dir = std::make_unique<TestSupport::TempDir>("tg-world-");
        WorldTemplates::ClearCache();
        Platform::Resources::ClearRegistry();
        hub = Platform::GameObject::Create("ConfigDataManager")->AddComponent<ConfigDataManager>();
        vehicle = Platform::GameObject::Create("PlayerVehicle");
        vehicle->SetTag("Player");
        host.vehicle.vehicle = vehicle;
        host.Bind();
    }
    void TearDown() override {
        EngineTest::TearDown();
        dir.reset();
    }

    // Loads the shipped maps (or uses `db`) and builds the world.
    void Build(std::shared_ptr<RoadNetworkDB> db = nullptr) {
        if (db)
            hub->editorRoadNetwarkDB = db;
        else
            hub->LoadShippedData();
        finder = Platform::GameObject::Create(NavigationManager::kPathFinderObjectName)
                     ->AddComponent<Platform::Pathfinding::PathFinder>();
        world = Platform::GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
        world->debug = false;
        world->BuildMap();
        nav = Platform::GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
    }

    // Scans the graph the way the route finder does, without its first route.
    void ScanGraph() {
        NavigationManager::ConfigureGraph(finder->graph);
        finder->graph.Scan();
        nav->nodeMap.clear();
        for (const auto& n : finder->graph.nodes()) nav->nodeMap.push_back(n.position);
    }

    // A route computed at once, as the seeker's answer would be.
    std::shared_ptr<Platform::Pathfinding::Path> RouteNow(const Platform::Vector3& a, const Platform::Vector3& b) {
        auto p = std::make_shared<Platform::Pathfinding::Path>();
        p->startPoint = a;
        p->endPoint = b;
        finder->Calculate(*p);
        return p;
    }
};

}  // namespace WorldTest
