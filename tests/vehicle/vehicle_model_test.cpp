/*
 * Checks catalogue vehicles as physics bodies: distinct save keys, standing on their springs at
 * the recorded mass, the effect of goods on mass, springs and axle loads, and copying a registered
 * model into the player's vehicle. Tests take records from the fixture's config and build them
 * either with Spawn, which also registers the player's vehicle and steps one second, or with
 * VehicleModelBuilder, leaving registration and stepping to the test. Spring and wheel readings
 * need that stepping first. Running Engine::Init and SetUp again replaces config, so records must
 * then be looked up afresh.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/core/prefabs.h"
#include "vehicle/player.h"
#include "vehicle/truck.h"
#include "vehicle/vehicle_base.h"
#include "vehicle/vehicle_body_spec.h"
#include "vehicle_drive_fixture.h"

using namespace Platform;
using namespace VehicleTest;
using VehiclePhysics::CarController;

namespace {

class VehicleModelTest : public DriveFixture {};

TEST_F(VehicleModelTest, ShippedStateKeysOfVehiclesAndTrailersNeverCollide) {
    // Vehicles, trailer bodies and equipment all store under "TruckData" + id.
    std::set<std::string> keys;
    // One set serves both lists, so a trailer body with the same key as a vehicle fails just as
    // two equal vehicles do; insert reports false in second for a key already present.
    for (const auto& t : config->truckList) EXPECT_TRUE(keys.insert(t->SaveKey()).second) << t->SaveKey();
    for (const auto& b : config->truckBodyList) EXPECT_TRUE(keys.insert(b->SaveKey()).second) << b->SaveKey();
    EXPECT_EQ(keys.size(), config->truckList.size() + config->truckBodyList.size());
}

TEST_F(VehicleModelTest, EveryShippedVehicleStandsOnItsSpringsAndIsThePlayer) {
    // The ids are copied out first because each pass below resets the engine and replaces config,
    // so the loop must not walk a list belonging to the old catalogue.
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
        // Record weights are in tonnes and the body's mass in kilograms, hence the factor of 1000.
        EXPECT_NEAR(car->rigid()->mass(), rec->weight * 1000.0f, 1.0f) << rec->id;
        EXPECT_EQ(Player::Instance(), car->GetComponent<Player>());
        EXPECT_EQ(VehiclePhysics::VehicleScene::activePlayerVehicle(), car);
        bool truck = rec->type == TCCarType::Truck;
        // The leading colons are needed: inside this fixture plain Truck names the inherited
        // record builder function, not the component. Together with the next check, a truck must
        // have Truck and no Car, and any other type Car and no Truck.
        EXPECT_EQ(car->GetComponent<::Truck>() != nullptr, truck) << rec->id;
        EXPECT_EQ(car->GetComponent<Tarn::VehicleSimulationEngine::Vehicle::Car>() == nullptr, truck) << rec->id;
    }
}

TEST_F(VehicleModelTest, LoadAddsMassAndAMissingBodyRowFallsBackToTheCar) {
    auto rec = config->GetTruckDataFromID("4");
    // Load is a share of the record's capacity, so 1.0 adds the whole LoadCapacity to the empty
    // weight.
    auto* loaded = VehicleModelBuilder::Build(*rec, 1.0f);
    EXPECT_NEAR(loaded->GetComponent<Rigidbody>()->mass(), (rec->weight + rec->LoadCapacity) * 1000.0f, 1.0f);
    // Emptied so that the name found in the log below can come from this lookup alone.
    Debug::ClearHistory();
    VehicleBodySpec s = VehicleBodySpec::Get("hovercraft");
    EXPECT_EQ(s.key, "car");
    EXPECT_TRUE(Debug::HistoryContains("hovercraft"));
}

// Goods change the mass and the spring rates, not the ride height; a
// coupled trailer's goods press on the tractor's fifth wheel; a tractor's own
// goods ride on its trailer; a payload that is no weight is none.
TEST_F(VehicleModelTest, GoodsChangeTheMassAndTheSpringsNotTheRideHeight) {
    auto rec = config->GetTruckDataFromID("4");
    CarController* lorry = Spawn("4");
    const float empty = lorry->rigid()->mass(), y = lorry->transform()->position().y;
    const float springEmpty = lorry->RearLeftWheelCollider->suspensionSpring().spring;
    lorry->SetPayload(rec->LoadCapacity * 1000.0f);
    Step(3.0f);
    EXPECT_FLOAT_EQ(lorry->rigid()->mass(), empty + rec->LoadCapacity * 1000.0f);
    EXPECT_NEAR(lorry->transform()->position().y, y, 0.05f) << "levelled";
    for (auto* w : lorry->AllWheels()) EXPECT_NEAR(w->compression(), 0.5f, 0.12f) << w->name();
    // The height can hold under a full load because the spring rate rises with the mass; with the
    // empty rate the lorry would sink.
    EXPECT_GT(lorry->RearLeftWheelCollider->suspensionSpring().spring, springEmpty * 2.0f);
    // The first bad value meets a full payload, so it must clear the goods already aboard, not
    // merely be ignored.
    for (float bad : {-500.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        lorry->SetPayload(bad);
        EXPECT_FLOAT_EQ(lorry->payload, 0.0f) << bad;
        EXPECT_FLOAT_EQ(lorry->rigid()->mass(), empty) << bad;
    }

    Engine::Init();
    SetUp();
    // Built without Spawn, so the payload is read before any trailer is coupled: a load of 1.0
    // must leave the tractor itself with none.
    auto* tractor = VehicleModelBuilder::Build(*config->GetTruckDataFromID("1"), 1.0f)->GetComponent<CarController>();
    EXPECT_FLOAT_EQ(tractor->payload, 0.0f) << "a tractor's goods ride on its trailer";
    VehiclePhysics::VehicleScene::RegisterPlayerVehicle(tractor);
    auto* trailer = VehicleModelBuilder::AttachNewTrailer(tractor, config->truckBodyList.front().get(), 0.0f);
    Step(2.0f);
    // Baselines with the empty trailer coupled and settled; the checks after loading compare
    // against these.
    const float frontEmpty = tractor->FrontLeftWheelCollider->sprungMass();
    const float rearEmpty = tractor->RearLeftWheelCollider->sprungMass();
    const float kingpinEmpty = trailer->KingpinLoad();
    trailer->SetPayload(25000.0f);
    Step(3.0f);
    // KingpinLoad is a force, so the mass is multiplied by 9.81: of the 25000 kg of goods, more
    // than 5000 kg, a fifth, must press on the tractor. The sprungMass checks below are in
    // kilograms.
    EXPECT_GT(trailer->KingpinLoad(), kingpinEmpty + 5000.0f * 9.81f);
    EXPECT_GT(tractor->RearLeftWheelCollider->sprungMass(), rearEmpty + 1500.0f) << "the drive axles carry it";
    EXPECT_GT(tractor->FrontLeftWheelCollider->sprungMass(), frontEmpty);
    for (auto* w : tractor->AllWheels()) EXPECT_NEAR(w->compression(), 0.5f, 0.15f) << w->name();
    for (auto& w : trailer->wheels) EXPECT_NEAR(w->compression(), 0.5f, 0.15f) << w->name();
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
    // A copy whose handles still pointed at the source's wheels would steer and drive the wrong
    // vehicle; the next check confirms that the front left wheel belongs to the copy.
    EXPECT_EQ(spawned->AllWheels().size(), 4u) << "the wheel handles follow the copy";
    EXPECT_EQ(spawned->FrontLeftWheelCollider->GetComponentInParent<VehiclePhysics::CarController>(), spawned);
}

}  // namespace
