#pragma once
// A task-city world for tests: the task data hub with its city, centre and
// order managers built from table texts, a fresh data folder, a pinned wall
// clock and a seeded random source, and catalogue vehicles on request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_data_manager.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_logistics_center_data_manager.h"
#include "career/data/tc_task_data_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "vehicle/truck_data.h"

namespace TestSupport {

struct TCTables {
    std::string cities;
    std::string links;
    std::string centers;
    std::string centerLinks;
};

inline std::shared_ptr<Platform::TextAsset> TextOf(const std::string& text) {
    auto asset = std::make_shared<Platform::TextAsset>();
    asset->text = text;
    return asset;
}

class TCWorldTest : public EngineTest {
protected:
    TempDir dir{"tg-tc-"};

    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        Platform::Debug::ClearHistory();
        TCVehicleCatalogue::Clear();
        // The orders ask the catalogue list the test fills.
        Platform::Bindings::Bind<TCVehicleClasses>(&TCVehicleCatalogue::Classes());
        TCGameConfig::taskCarData = nullptr;
        TCGameConfig::gameModeInt = -1;
        // 2021-03-05 10:20:00 local time.
        Platform::WallClock::SetFixed(Platform::WallClock::FromLocal(2021, 3, 5, 10, 20, 0));
        Platform::Random::InitState(12345);
    }
    void TearDown() override {
        TCVehicleCatalogue::Clear();
        TCGameConfig::taskCarData = nullptr;
        Platform::WallClock::UseSystem();
        EngineTest::TearDown();
    }

    // Builds the hub, which reads the tables and the routes on wake. Table
    // texts left empty are read from the shipped data.
    TCDataManager* Build(const TCTables& t) {
        Platform::Engine::BuildScope scope;
        auto* go = Platform::GameObject::Create("TaskData");
        auto* centers = go->AddComponent<TCLogisticsCenterDataManager>();
        if (!t.centers.empty()) centers->cityLogisticsCenterFile = TextOf(t.centers);
        if (!t.centerLinks.empty()) centers->cityLogisticsCenterLinkFile = TextOf(t.centerLinks);
        auto* cities = go->AddComponent<TCCityDataManager>();
        if (!t.cities.empty()) cities->cityDataFile = TextOf(t.cities);
        if (!t.links.empty()) cities->cityLinkFile = TextOf(t.links);
        cities->logisticsCenterDataManager = centers;
        auto* tasks = go->AddComponent<TCTaskDataManager>();
        auto* hub = go->AddComponent<TCDataManager>();
        hub->cityDataManager = cities;
        hub->taskDataManager = tasks;
        return hub;
    }

    static TCCityDataManager& Cities() { return *TCCityDataManager::Instance(); }
    static std::shared_ptr<TCCityData> City(const std::string& id) { return Cities().GetCityByID(id); }

    static std::shared_ptr<TruckData> AddVehicle(const std::string& id, TCCarType type, int seats, float range,
                                                 int startMoney, int kmMoney, bool owned) {
        auto v = std::make_shared<TruckData>();
        v->id = id;
        v->title = "车" + id;
        v->type = type;
        v->maxPassengerCount = seats;
        v->maxDistance = range;
        v->qibuMoney = startMoney;
        v->kmMoney = kmMoney;
        TCVehicleCatalogue::Add(v);
        if (id != "1") v->SetHaveBuy(owned);
        return v;
    }

    static std::shared_ptr<TCTaskData> Order(const std::string& line) {
        auto order = std::make_shared<TCTaskData>();
        order->StringToData(line);
        return order;
    }
};

}  // namespace TestSupport
