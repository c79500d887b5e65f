// The trip's link on an NPC car: a hit by the player's vehicle switches its
// hazard lights on; a toll lane's hold reaches its brain.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "support/engine_fixture.h"
#include "trip/npc_car_trip_link.h"
#include "world/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/npc_car_visuals.h"
#include "world/traffic/traffic_world.h"

using namespace Platform;

namespace {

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
    TripTrafficCar* asTrip = link;
    asTrip->ByHit();
    EXPECT_FLOAT_EQ(car->lightingController->emergencyTime, NpcCarLightingController::kEmergencySeconds);
    asTrip->SetMustStop(true);
    EXPECT_TRUE(car->mustStop);
    asTrip->MustStopFinish();
    EXPECT_FALSE(car->mustStop);
}

}  // namespace
