// The trip on a real vehicle: the trip controller over the car controller,
// the world's links answered from Player, the trigger areas fed by the
// physics, and the pose the trip records into the job.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "trip/trip_stations.h"
#include "trip/truck_event_trigger.h"
#include "trip_fixture.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/navigation_manager.h"
#include "trip/trip_world_links.h"

using namespace Platform;
using Type = TruckEventTrigger::TriggerType;

namespace {

// Replaces the plain vehicle record with a physical vehicle. The member named vehicle hides the
// base fixture's record of the same name, and the trip controller is created here, so Player would
// return this one.
class TripVehicleLinksTest : public TestSupport::TripTest {
protected:
    GameObject* vehicle = nullptr;
    VehiclePhysics::CarController* car = nullptr;
    BoxCollider* body = nullptr;

    void SetUp() override {
        TripTest::SetUp();
        vehicle = GameObject::Create("Truck");
        vehicle->SetLayer(9);
        auto* rb = vehicle->AddComponent<Rigidbody>();
        // There is no ground in the scene, so gravity would pull the vehicle away from the
        // positions the tests set.
        rb->SetUseGravity(false);
        body = GameObject::Create("Body", vehicle->transform())->AddComponent<BoxCollider>();
        body->SetSize({2, 2, 6});
        car = vehicle->AddComponent<VehiclePhysics::CarController>();
        vehicle->AddComponent<::Player>();
        vehicle->AddComponent<PlayerController>();
        // The components link up during this frame; nothing here assigns the trip's carController
        // by hand.
        Frame();
    }
    void TearDown() override {
        TripTest::TearDown();
    }
};

TEST_F(TripVehicleLinksTest, TheTripReadsAndSetsTheCarControllerAndTheWorldReachesTheVehicleThroughPlayer) {
    PlayerController* trip = PlayerController::Instance();
    ASSERT_TRUE(trip && trip->carController);
    // No frame runs between this write and the reads below, so the car controller cannot replace
    // the speed with a computed one.
    car->speed = 72.0f;
    trip->carController->SetMaxspeed(55.0f);
    trip->carController->SetPermanentGas(true);
    EXPECT_EQ(trip->Speed(), 72.0f);
    EXPECT_EQ(car->maxspeed, 55.0f);
    EXPECT_TRUE(car->permanentGas);
    trip->carController->SetKinematic(true);
    EXPECT_TRUE(car->isKinematic());

    TripPlayerVehicle world;
    EXPECT_EQ(world.Vehicle(), vehicle);
    const auto bodies = world.BodyColliders();
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.front(), body);
    // The fixture never tags the body; the vehicle's own components have to do it.
    EXPECT_EQ(body->gameObject()->tag(), "Player");
    EXPECT_EQ(world.SpeedKmh(), 72.0f);
    world.Teleport({5, 1, -3});
    EXPECT_EQ(vehicle->transform()->position(), Vector3(5, 1, -3));
}

TEST_F(TripVehicleLinksTest, AStationAreaSetsTheTripEventWhileTheVehicleStandsInIt) {
    GameObject* place = GameObject::Create("Spawn");
    place->transform()->SetPosition({0, 0, 100});
    TruckEventTrigger* area = TripStations::BuildArea("Load", static_cast<int>(Type::Load), place, nullptr);
    ASSERT_TRUE(area);
    // Several frames are stepped after each move so that the physics can notice the overlap and
    // report it to the area.
    Frame(3);
    EXPECT_EQ(PlayerController::Instance()->currentEvent, Type::None);

    // The body is six long, so it covers z from 92 to 98, close to the place at 100.
    vehicle->transform()->SetPosition({2, 1, 95});
    Frame(3);
    EXPECT_EQ(PlayerController::Instance()->currentEvent, Type::Load);

    vehicle->transform()->SetPosition({0, 1, 200});
    Frame(3);
    EXPECT_EQ(PlayerController::Instance()->currentEvent, Type::None);
}

TEST_F(TripVehicleLinksTest, TheJobKeepsThePoseRelativeToTheWorldRootAndTheRouteIds) {
    JobDataObject& job = StartJob();
    Display();
    auto* world = GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
    auto* nav = GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();
    // A root away from the origin separates the two kinds of position: (110, 2, -40) less (100, 0,
    // -50) gives the expected (10, 2, 10), while an absolute pose would fail.
    world->transform()->SetPosition({100, 0, -50});
    nav->lastNavStartChunckId = 42;
    nav->lastNavEndLinkId = 3;
    vehicle->transform()->SetPosition({110, 2, -40});
    vehicle->transform()->SetEulerAngles({0, 90, 0});
    Seconds(1.0);
    EXPECT_EQ(job.playerPosition, Vector3::zero) << "nothing in the first two seconds";
    // Brings the total to 2.5 seconds, past the two-second wait.
    Seconds(1.5);
    EXPECT_NEAR((job.playerPosition - Vector3(10, 2, 10)).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(job.playerAngle.y, 90.0f, 1e-3f);
    EXPECT_EQ(job.lastNavStartChunckID, 42);
    EXPECT_EQ(job.lastNavEndLinkId, 3);
    EXPECT_FALSE(JobsDataManager::IsNewJob()) << "a trip started again resumes at the pose";
}

}  // namespace
