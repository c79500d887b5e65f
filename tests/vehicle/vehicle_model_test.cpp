#include <gtest/gtest.h>

#include <set>

#include "platform/core/prefabs.h"
#include "vehicle/player.h"
#include "vehicle/truck.h"
#include "vehicle/vehicle_base.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;

namespace {

class VehicleModelTest : public DriveFixture {};

TEST_F(VehicleModelTest, ShippedStateKeysOfVehiclesAndTrailersNeverCollide) {
    // Vehicles, trailer bodies and equipment all store under "TruckData" + id.
    std::set<std::string> keys;
    for (const auto& t : config->truckList) EXPECT_TRUE(keys.insert(t->SaveKey()).second) << t->SaveKey();
    for (const auto& b : config->truckBodyList) EXPECT_TRUE(keys.insert(b->SaveKey()).second) << b->SaveKey();
    EXPECT_EQ(keys.size(), config->truckList.size() + config->truckBodyList.size());
}

TEST_F(VehicleModelTest, EveryShippedVehicleStandsOnItsSpringsAndIsThePlayer) {
    std::vector<std::string> ids;
    for (const auto& rec : config->truckList) ids.push_back(rec->id);
    for (const std::string& id : ids) {
        Engine::Init();
        SetUp();
        auto rec = config->GetTruckDataFromID(id);
        auto* car = Spawn(rec->id);
        EXPECT_EQ(car->WheelGroundedCount(), 4) << rec->id;
        EXPECT_NEAR(car->FrontLeftWheelCollider->compression(), 0.5f, 0.15f) << rec->id;
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.1f) << rec->id;
        EXPECT_NEAR(car->rigid()->mass(), rec->weight * 1000.0f, 1.0f) << rec->id;
        EXPECT_EQ(Player::Instance(), car->GetComponent<Player>());
        EXPECT_EQ(VehiclePhysics::VehicleScene::activePlayerVehicle(), car);
        bool truck = rec->type == TCCarType::Truck;
        EXPECT_EQ(car->GetComponent<::Truck>() != nullptr, truck) << rec->id;
        EXPECT_EQ(car->GetComponent<Tarn::VehicleSimulationEngine::Vehicle::Car>() == nullptr, truck) << rec->id;
    }
}

TEST_F(VehicleModelTest, LoadAddsMassAndAMissingBodyRowFallsBackToTheCar) {
    auto rec = config->GetTruckDataFromID("4");
    auto* loaded = VehicleModelBuilder::Build(*rec, 1.0f);
    EXPECT_NEAR(loaded->GetComponent<Rigidbody>()->mass(), (rec->weight + rec->LoadCapacity) * 1000.0f, 1.0f);
    Debug::ClearHistory();
    VehicleBodySpec s = VehicleBodySpec::Get("hovercraft");
    EXPECT_EQ(s.key, "car");
    EXPECT_TRUE(Debug::HistoryContains("hovercraft"));
}

TEST_F(VehicleModelTest, CatalogueModelsAreRegisteredPrefabs) {
    VehicleModelBuilder::RegisterCatalogueModels();
    auto rec = config->GetTruckDataFromID("9");
    ASSERT_TRUE(Prefabs::Has("Cars/" + rec->prefabName));
    GameObject* model = Prefabs::Instantiate("Cars/" + rec->prefabName);
    ASSERT_TRUE(model);
    auto* car = model->GetComponent<VehiclePhysics::CarController>();
    ASSERT_TRUE(car);
    auto* spawned = VehiclePhysics::VehicleScene::SpawnPlayerVehicle(car, {10, 0, 10}, Quaternion::identity, true, true);
    ASSERT_TRUE(spawned);
    EXPECT_NE(spawned, car);
    EXPECT_EQ(VehiclePhysics::VehicleScene::activePlayerVehicle(), spawned);
    EXPECT_TRUE(spawned->engineRunning);
    EXPECT_NEAR(spawned->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_EQ(spawned->AllWheels().size(), 4u) << "the wheel handles follow the copy";
    EXPECT_EQ(spawned->FrontLeftWheelCollider->GetComponentInParent<VehiclePhysics::CarController>(), spawned);
}

}  // namespace
