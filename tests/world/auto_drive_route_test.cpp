// The auto-drive on a city crossing's real links: a route that turns back at
// the chunk's entry is joined where the vehicle arrives at it, the end of a
// route is driven to a stop with the vehicle handed back there, a vehicle
// left at the end of a spline with no way on is handed back with a tip, the
// speed shown is the vehicle's own, its own parts do not stop it, and a
// resumed route starts at the link under the vehicle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/spline/spline.h"
#include "support/engine_fixture.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/navigation_manager.h"
#include "world/player_ai_controller_v2.h"
#include "world/world_templates.h"
#include "world_fakes.h"

using namespace Platform;
using Platform::Splines::Spline;

namespace {

class AutoDriveRoute : public TestSupport::EngineTest {
protected:
    BuildingManager* world = nullptr;
    Chunck* crossing = nullptr;
    Pathfinding::PathFinder* finder = nullptr;
    NavigationManager* nav = nullptr;
    GameObject* vehicle = nullptr;
    Rigidbody* body = nullptr;
    VehiclePhysics::CarController* car = nullptr;
    PlayerAIControllerV2* ai = nullptr;
    Player* player = nullptr;
    WorldTest::FakeWorldHost host;
    // The tips the driving display was given.
    const std::vector<std::string>& tips = host.display.tips;

    void SetUp() override {
        EngineTest::SetUp();
        host.Bind();
        WorldTemplates::ClearCache();
        Debug::ClearHistory();
        world = GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
        GameObject* go = WorldTemplates::InstantiateChunk("Chunks/City_Road_X", world->transform());
        ASSERT_NE(go, nullptr);
        crossing = go->GetComponent<Chunck>();
        ChunckData d;
        d.id = 7;
        d.mapScaler = 1;
        crossing->Initialize(d);
        world->chuncks.push_back(crossing);
        world->currentChunck = crossing;
        finder = GameObject::Create(NavigationManager::kPathFinderObjectName)->AddComponent<Pathfinding::PathFinder>();
        NavigationManager::ConfigureGraph(finder->graph);
        finder->graph.Scan();
        nav = GameObject::Create("NavigationManager")->AddComponent<NavigationManager>();

        vehicle = GameObject::Create("Truck");
        vehicle->SetLayer(PlayerAIControllerV2::kVehicleLayer);
        body = vehicle->AddComponent<Rigidbody>();
        vehicle->AddComponent<BoxCollider>()->SetSize({2, 2, 6});
        car = vehicle->AddComponent<VehiclePhysics::CarController>();
        ai = vehicle->AddComponent<PlayerAIControllerV2>();
        ai->CreateRayPoint();
        player = vehicle->AddComponent<Player>();
        host.vehicle.vehicle = vehicle;
        host.vehicle.onAIPath = [this](const std::vector<Spline*>& s) { player->SetAIPath(s); };
        Frame();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }

    // Slot i's enter and exit nodes and the direction into the chunk there.
    Vector3 Enter(int i) const { return crossing->portals[2 * i]->transform()->position(); }
    Vector3 Exit(int i) const { return crossing->portals[2 * i + 1]->transform()->position(); }
    Vector3 Into(int i) const { return crossing->slots[i]->transform()->forward(); }

    // A lane of the chunk from a to b.
    Spline* Lane(const Vector3& a, const Vector3& b) {
        auto* s = GameObject::Create("Lane", crossing->transform())->AddComponent<Spline>();
        s->SetPoints({a, (a + b) * 0.5f, b});
        return s;
    }
    // Hands the route between two nodes to the vehicle, as the route finder does.
    void Route(const Vector3& from, const Vector3& to) {
        auto p = std::make_shared<Pathfinding::Path>();
        p->startPoint = from;
        p->endPoint = to;
        finder->Calculate(*p);
        nav->OnPathComplete(p);
    }
    // Starts the auto-drive on a lane of `length` metres that ends `shortOf`
    // metres before slot 0's enter node, coming into the chunk.
    void ArriveAtSlotZero(float shortOf, float length = 80.0f) {
        const Vector3 end = Enter(0) - Into(0) * shortOf;
        Spline* lane = Lane(end - Into(0) * length, end);
        vehicle->transform()->SetPosition(end - Into(0) * length);
        vehicle->transform()->SetRotation(Quaternion::LookRotation(Into(0)));
        player->SetAIPath({lane});
        ASSERT_TRUE(player->TryStartAI());
    }
    float Ahead(const Vector3& of, const Vector3& along) const {
        return Vector3::Dot(of - vehicle->transform()->position(), along);
    }
};

TEST_F(AutoDriveRoute, AUTurnAtTheEntryIsJoinedThereDrivenAndTheVehicleStopsAtTheRouteEnd) {
    ArriveAtSlotZero(2.5f);
    // The portal trigger's new route comes as the front crosses into the
    // next chunk, a few metres before the lane ends.
    for (int i = 0; i < 60 * 10 && Ahead(Enter(0), Into(0)) > 4.0f; ++i) Frame();
    ASSERT_LE(Ahead(Enter(0), Into(0)), 4.0f) << "the vehicle reached the entry";
    Route(Enter(0), Exit(0));
    ASSERT_TRUE(nav->IsRouteEnd(ai->path())) << "the U-turn is the route's only link";
    auto* mover = vehicle->GetComponent<AutoDriveSplineMover>();
    EXPECT_NE(mover->spline.get(), ai->path()) << "on its entry curve";
    EXPECT_TRUE(ai->enabled()) << "the point 30 m along turns away; 3 m along does not";

    Seconds(12.0);
    EXPECT_FALSE(player->IsAIEnabled()) << "handed back at the end";
    EXPECT_LT(Vector3::Dot(vehicle->transform()->forward(), Into(0)), -0.9f) << "turned round";
    EXPECT_NEAR(Vector3::Distance(vehicle->transform()->position() - Vector3::up * vehicle->transform()->position().y,
                                  Exit(0) - Vector3::up * Exit(0).y),
                5.0f, 2.5f)
        << "stopped on the way out, a few metres short of the exit";
    EXPECT_GE(Ahead(Exit(0), -Into(0)), 3.0f) << "its front short of the route's end";
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(tips, std::vector<std::string>{"已到达终点，自动驾驶结束"});
    EXPECT_TRUE(Debug::HistoryContains("arrived at the end of the route"));
}

TEST_F(AutoDriveRoute, AVehicleLeftAtTheEndOfItsSplineIsHandedBackWithATipAndShowsNoSpeed) {
    ArriveAtSlotZero(30.0f, 200.0f);
    Seconds(6.0);
    EXPECT_GT(player->SpeedKmh(), 20.0f) << "the mover's speed, shown while it carries the vehicle";

    // No route comes on from the lane's end (it runs to the entry and stops).
    auto* mover = vehicle->GetComponent<AutoDriveSplineMover>();
    for (int i = 0; i < 60 * 10 && !mover->finished(); ++i) Frame();
    ASSERT_TRUE(mover->finished());
    Frame();
    EXPECT_TRUE(player->IsAIEnabled());
    EXPECT_EQ(player->SpeedKmh(), 0.0f) << "it stands";
    EXPECT_EQ(car->speed, 0.0f);
    Seconds(2.0);
    EXPECT_FALSE(player->IsAIEnabled());
    EXPECT_FALSE(body->isKinematic()) << "the player drives on by hand";
    EXPECT_EQ(tips, std::vector<std::string>{"自动驾驶无法继续，请手动驾驶"});
    EXPECT_TRUE(Debug::HistoryContains("the route spline ended and no next route arrived"));

    // A body held still by the trip reads 0 whatever the physics last measured.
    car->speed = 79.0f;
    body->SetKinematic(true);
    EXPECT_EQ(player->SpeedKmh(), 0.0f);
}

TEST_F(AutoDriveRoute, TheVehiclesOwnPartsAheadOfItsRaysDoNotStopIt) {
    // A part reaching out in front of the ray origins (as a trailer's or a
    // bumper's collider may), tagged as the player's like every body part.
    GameObject* part = GameObject::Create("Bumper", vehicle->transform());
    part->transform()->SetLocalPosition({0, 1, 6});
    part->AddComponent<BoxCollider>()->SetSize({2, 1, 1});
    part->SetTag("Player");
    ArriveAtSlotZero(30.0f, 200.0f);
    const Vector3 start = vehicle->transform()->position();
    Seconds(5.0);
    EXPECT_GT(Vector3::Distance(vehicle->transform()->position(), start), 40.0f);
    EXPECT_FALSE(ai->tempStop);
}

TEST_F(AutoDriveRoute, ARouteThatCannotBeJoinedIsReportedWhenTheSplineEnds) {
    ArriveAtSlotZero(40.0f);
    Seconds(3.0);
    // A route whose spline lies across the heading: refused.
    const Vector3 at = vehicle->transform()->position();
    Spline* across = Lane(at + Vector3::Cross(Vector3::up, Into(0)) * 20.0f, at - Vector3::Cross(Vector3::up, Into(0)) * 200.0f);
    player->SetAIPath({across});
    Seconds(6.0);
    EXPECT_FALSE(player->IsAIEnabled());
    EXPECT_EQ(tips, std::vector<std::string>{"自动驾驶无法继续，请手动驾驶"});
    EXPECT_TRUE(Debug::HistoryContains("turns more than 50 degrees away from the heading"));
}

TEST_F(AutoDriveRoute, AResumedRouteStartsAtTheLinkUnderTheVehicle) {
    // The straight link from slot 0 to slot 2, stood on near its far end
    // (the exit node of slot 2 is the nearest node to the vehicle there).
    Route(Enter(0), Exit(2));
    Spline* straight = ai->path();
    ASSERT_NE(straight, nullptr);
    ASSERT_TRUE(nav->IsRouteEnd(straight));
    const float t = straight->GetParameterAtDistance(straight->Length() - 76.0f);
    const Vector3 on = straight->GetPoint(t), heading = straight->GetTangent(t);
    EXPECT_EQ(nav->RouteStartAt(on + Vector3(1.5f, 0, 0), heading), Enter(0));
    // Facing the other way it is on the lane back, which begins at slot 2.
    EXPECT_EQ(nav->RouteStartAt(on + Vector3(1.5f, 0, 0), -heading), Enter(2));
    // Off every lane: the place itself.
    const Vector3 field = Enter(0) + Vector3(120.0f, 0, 120.0f);
    EXPECT_EQ(nav->RouteStartAt(field, heading), field);
}

}  // namespace
