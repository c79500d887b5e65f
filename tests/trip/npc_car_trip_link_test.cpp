// The trip's link on an NPC car: a hit by the player's vehicle switches its
// hazard lights on; a toll lane's hold reaches its brain.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "support/engine_fixture.h"
#include "trip/npc_car_trip_link.h"
#include "trip/road_object_builder.h"
#include "world/chunck.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/traffic_car_manager.h"
#include "world/traffic/traffic_world.h"

using namespace Platform;

namespace {

// Runs on the engine fixture and not on the trip one, so each test registers the prefabs and
// creates the objects it needs.
class NpcCarTripLinkTest : public TestSupport::EngineTest {};

TEST_F(NpcCarTripLinkTest, AHitByThePlayerSwitchesTheHazardLightsOnAndATollHoldReachesTheBrain) {
    TrafficWorld::RegisterPrefabs();
    GameObject::Create("Player")->AddComponent<PlayerPoint>();
    GameObject* go = Prefabs::Instantiate("Traffic/Car");
    go->transform()->SetPosition(Vector3(0, 0, 30));
    auto* link = go->AddComponent<NpcCarTripLink>();
    Frame();
    auto* car = go->GetComponent<CarAIController>();
    ASSERT_TRUE(car->lightingController);
    // Held through the interface that the player's BodyHit also takes, so the calls below follow
    // the route a real hit would.
    TripTrafficCar* asTrip = link;
    asTrip->ByHit();
    // No frame runs between the hit and this check, so the time is compared at its full value.
    EXPECT_FLOAT_EQ(car->lightingController->emergencyTime, NpcCarLightingController::kEmergencySeconds);
    asTrip->SetMustStop(true);
    EXPECT_TRUE(car->mustStop);
    asTrip->MustStopFinish();
    EXPECT_FALSE(car->mustStop);
}

// NPC cars come to a toll lane at a crawl, stop in it while it holds them,
// and go one at a time as it opens: the car behind queues.
TEST_F(NpcCarTripLinkTest, NpcCarsQueueAtATollLaneAndLeaveOneAtATime) {
    TrafficWorld::RegisterPrefabs();
    CarWalkPath* path = nullptr;
    {
        Engine::BuildScope scope;
        auto* m = GameObject::Create("Traffic")->AddComponent<TrafficCarManager>();
        m->CarList = m->BusList = m->TruckList = {"Traffic/Car"};
        m->onCarTaken = [](GameObject* car) {
            // The check keeps a car that is taken a second time from getting a second link.
            if (!car->GetComponent<NpcCarTripLink>()) car->AddComponent<NpcCarTripLink>();
        };
        GameObject::Create("Pools")->AddComponent<GamePoolManager>();
        path = GameObject::Create("Path")->AddComponent<CarWalkPath>();
        // Nine points 100 m apart, from z = -400 to z = 400, lead straight through the lane at z =
        // 0.
        for (int i = 0; i <= 8; ++i) path->pathPoint.push_back(Vector3(0, 0, -400.0f + 100.0f * static_cast<float>(i)));
    }
    GameObject* env = GameObject::Create("env_Road_Toll");
    auto* chunck = GameObject::Create("Road_Toll")->AddComponent<Chunck>();
    EnvRoadObject lane;
    lane.kind = "tollLane";
    lane.position = Vector3(0, 0, 0);
    lane.forward = Vector3(0, 0, 1);
    // The 10 m along z make the lane reach from -5 to 5, the bounds used in the loop below.
    lane.size = Vector3(14, 8, 10);
    TripRoadObjectBuilder::Instance().Build(*chunck, *env, {lane});
    Frame();
    path->PathStartInit();
    path->SpawnOnePeople(0, true);
    // The gap of three seconds puts the second car behind the first on the same path.
    Seconds(3.0);
    path->SpawnOnePeople(0, true);
    ASSERT_EQ(CarAIController::All().size(), 2u);
    // The rest of the test takes this list to be in the order of spawning, with the leading car at
    // index 0.
    CarAIController* first = CarAIController::All()[0];
    CarAIController* second = CarAIController::All()[1];
    bool firstHeld = false, secondHeld = false;
    float firstLeft = -1.0f, secondLeft = -1.0f;
    float slowest = 1e9f;
    // Runs for at most 7200 frames, counted as 120 s, and stops early once the second car is past
    // z = 20. If a car never gets through, its time stays at -1 and the checks below fail instead
    // of the loop hanging.
    for (int f = 0; f < 60 * 120 && secondLeft < 0.0f; ++f) {
        Frame();
        const float t = static_cast<float>(f) / 60.0f;
        const float z1 = first->transform()->position().z, z2 = second->transform()->position().z;
        if (first->mustStop && first->curMoveSpeed < 1.0f) {
            firstHeld = true;
            // With 2.25 m counted to each side of the centre, a held car must overlap the lane:
            // its front is past -5 and its rear is not yet past 5.
            EXPECT_GT(z1 + 2.25f, -5.0f);
            EXPECT_LT(z1 - 2.25f, 5.0f);
        }
        // Here the overlap is part of the condition, so a second car standing in the queue short
        // of the lane does not count as held in it.
        if (z2 + 2.25f > -5.0f && z2 - 2.25f < 5.0f && second->curMoveSpeed < 1.0f && second->mustStop) secondHeld = true;
        // A negative time means not left yet, so only the first frame past z = 20 is recorded.
        if (z1 > 20.0f && firstLeft < 0.0f) firstLeft = t;
        if (z2 > 20.0f && secondLeft < 0.0f) secondLeft = t;
        // The gap is sampled only on the second car's approach, where it would run into a car
        // waiting in the lane.
        if (z2 > -130.0f && z2 < -10.0f) slowest = std::min(slowest, z1 - z2);
    }
    EXPECT_TRUE(firstHeld);
    EXPECT_TRUE(secondHeld);
    EXPECT_GT(firstLeft, 0.0f);
    EXPECT_GT(secondLeft, firstLeft);
    // 4.5 m is twice 2.25, so centres closer than that would mean overlapping cars.
    EXPECT_GT(slowest, 4.5f) << "the second car ran into the first";
}

}  // namespace
