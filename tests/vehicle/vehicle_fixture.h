#pragma once
// A fresh engine, a fresh data folder with both stores opened in it, an empty
// asset registry and an empty log, the vehicle's interfaces bound as a scene
// binds them, plus small builders for catalogue records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/storage/save_store.h"
#include "scenes/vehicle_bindings.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_config.h"

namespace VehicleTest {

class VehicleFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        Platform::SaveStore::Reload();
        Platform::Resources::ClearRegistry();
        Platform::Debug::ClearHistory();
        DataManager::companyName.clear();
        Scenes::BindVehicle();
    }

    static std::shared_ptr<TruckData> Truck(const std::string& id, TCCarType type = TCCarType::Truck,
                                            TruckData::TruckSize size = TruckData::TruckSize::Small) {
        auto t = std::make_shared<TruckData>();
        t->id = id;
        t->title = "车" + id;
        t->type = type;
        t->truckSize = size;
        return t;
    }

    static std::shared_ptr<TruckBodyConfig> Body(const std::string& id, const std::string& name, int payValue,
                                                 int unlockLevel = 0) {
        auto b = std::make_shared<TruckBodyConfig>();
        b->id = id;
        b->name = name;
        b->payValue = payValue;
        b->unlockLevel = unlockLevel;
        return b;
    }

    // A catalogue object whose lists are set before it wakes.
    static TruckConfig* Catalogue(std::vector<std::shared_ptr<TruckData>> trucks,
                                  std::vector<std::shared_ptr<TruckBodyConfig>> bodies = {}) {
        Platform::Engine::BuildScope scope;
        auto* config = Platform::GameObject::Create("TruckConfig")->AddComponent<TruckConfig>();
        config->truckList = std::move(trucks);
        config->truckBodyList = std::move(bodies);
        return config;
    }

    TestSupport::TempDir dir{"tg-vehicle-"};
};

}  // namespace VehicleTest
