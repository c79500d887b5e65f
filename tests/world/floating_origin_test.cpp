/*
 * These tests send a vehicle through chunk portals and check what the world does about it. A pass
 * through a trigger makes that trigger's chunk current. In the long drive the scene then shifts
 * until the entered chunk lies at the origin, and graph nodes, splines and routes have to shift
 * along with it. The small-map tests call the triggers directly to pin down when a pass counts,
 * looking at debounce, body and heading, and the last one lets the physics step raise the same
 * pass.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/env_reference.h"
#include "world_fixture.h"

using namespace Platform;
using namespace Platform::Pathfinding;
using namespace WorldTest;

// Drives (by teleports through the portals) from Beijing towards Tianjin on
// the default map: every chunk entry restreams and shifts the world.
class FloatingOrigin : public WorldFixture {};

TEST_F(FloatingOrigin, VehicleStaysNearTheOriginAndTheGraphMovesExactly) {
    Build();
    ScanGraph();
    auto beijing = hub->GetCityData(1);
    auto tianjin = hub->GetCityData(2);
    ASSERT_TRUE(beijing && tianjin);
    Chunck* start = hub->GetChunck(1, 0);
    Chunck* goal = hub->GetChunck(2, 0);
    GameObject* endMarker = goal->NavStop();
    nav->SetStartAndEnd(start->NavStart(), endMarker);
    vehicle->transform()->SetPosition(start->NavStart()->transform()->position());
    // No chunk is named here, so the result has to come from where the vehicle was just put; that
    // is why its position is set first.
    world->UpdateChunck(nullptr);
    ASSERT_EQ(world->currentChunck.get(), start);

    auto route = RouteNow(start->NavStart()->transform()->position(), endMarker->transform()->position());
    ASSERT_FALSE(route->error);
    // The enter nodes of the chunks after the first, in route order.
    std::vector<Ref<GameObject>> entries;
    // Starts at 1 to leave out the node the route begins on.
    for (size_t i = 1; i < route->path.size(); ++i) {
        GameObject* n = route->path[i]->gameObject.get();
        if (n->name().find("_enter") != std::string::npos) entries.push_back(n);
    }
    // The drive reads entries 0 to 7, so fewer than eight would run past the end.
    ASSERT_GT(entries.size(), 8u);
    const size_t steps = 8;
    for (size_t k = 0; k < steps; ++k) {
        GameObject* node = entries[k].get();
        Chunck* ck = node->GetComponentInParent<Chunck>(true);
        vehicle->transform()->SetPosition(node->transform()->position());
        // The heading is copied as well as the position, because a trigger may refuse a vehicle
        // that faces the wrong way.
        vehicle->transform()->SetRotation(node->transform()->rotation());
        auto* trigger = node->GetComponent<ChunckEnterTrigger>();
        ASSERT_TRUE(trigger->Pass(vehicle->transform())) << k;
        EXPECT_EQ(world->currentChunck.get(), ck);
        EXPECT_EQ(world->currentEnter.get(), trigger);
        // The shift is checked after a second of frames, not straight after the pass, when only
        // the current chunk and trigger are expected to have changed.
        Seconds(1.05);
        EXPECT_LT(ck->transform()->position().magnitude(), 1e-3f) << "entered chunk at the origin";
        const Vector3 v = vehicle->transform()->position();
        EXPECT_LE(std::max(std::abs(v.x), std::abs(v.z)), 500.0f) << "vehicle within one chunk of the origin";
        EXPECT_LE(world->activeChuncks.size(), 13u);
    }
    // Graph nodes: scan-time position plus the summed offset, to the
    // millimetre, and where their objects are.
    const Int3 off = Int3::FromVector(world->offsetTotal);
    // Without a real shift the comparisons below would hold trivially, so the total must be large
    // first.
    EXPECT_GT(world->offsetTotal.magnitude(), 2000.0f);
    const auto& g = finder->graph;
    for (int i = 0; i < g.nodeCount(); ++i) {
        // Compared as integers and so exactly: a node scanned at z = 3000 under a total offset of
        // -2500 has to be at 500, with no rounding drift from the eight separate shifts.
        ASSERT_EQ(g.node(i).position, nav->nodeMap[i] + off) << i;
        EXPECT_LT(Vector3::Distance(g.node(i).position.ToVector(), g.node(i).gameObject->transform()->position()), 0.01f);
    }
    // Splines follow their chunks.
    for (auto& ref : world->activeChuncks) {
        Chunck* ck = ref.get();
        for (size_t k = 0; k < ck->miniPaths.size(); ++k)
            EXPECT_LT(Vector3::Distance(ck->splines[k]->GetPoint(0), ck->miniPaths[k].first->transform()->position()), 0.01f);
    }
    // A route after the shifts still reaches the end marker.
    auto again = RouteNow(vehicle->transform()->position(), endMarker->transform()->position());
    EXPECT_FALSE(again->error);
}

// The portal triggers on a small map: the bus-line grid.
class PortalTriggers : public WorldFixture {
protected:
    Chunck* a = nullptr;
    Chunck* b = nullptr;
    ChunckEnterTrigger* enterB = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        hub->LoadShippedData();
        // Set before Build, so that the city is already chosen when the world is built.
        hub->busTaskCityId = "20000";
        Build(nullptr);
        a = world->GetChunck(1);
        b = world->GetChunck(2);
        // Chunk a is made current so that entering b is a real change.
        world->UpdateChunck(a);
        enterB = b->portals[0]->GetComponent<ChunckEnterTrigger>();
        vehicle->transform()->SetRotation(b->portals[0]->transform()->rotation());
    }
};

TEST_F(PortalTriggers, FirstPassCountsAndTheDebounceIsTwoSecondsPerTrigger) {
    // Less than one debounce interval has passed since time zero, so a last-pass time that merely
    // started at 0 would wrongly refuse the first pass.
    EXPECT_LT(Time::time(), 2.0);
    EXPECT_TRUE(enterB->Pass(vehicle->transform())) << "a pass in the first seconds counts";
    EXPECT_EQ(world->currentChunck.get(), b);
    EXPECT_FALSE(enterB->Pass(vehicle->transform())) << "already current";
    // With a current again, the debounce is the one reason left to refuse b.
    world->UpdateChunck(a);
    Seconds(1.5);
    EXPECT_FALSE(enterB->Pass(vehicle->transform())) << "1.5 s after its last pass";
    Seconds(0.5);
    // Exactly 2 s after the accepted pass. The refused try at 1.5 s must not have restarted the
    // wait, or only 0.5 s would have gone by.
    EXPECT_TRUE(enterB->Pass(vehicle->transform()));
}

TEST_F(PortalTriggers, OnlyThePlayersMainBodyCounts) {
    GameObject* wheel = GameObject::Create("wheel", vehicle->transform());
    wheel->SetTag("Player");
    // The wheel carries the player's tag and is listed among the bodies, and is still refused:
    // neither is enough.
    host.vehicle.bodies = {vehicle->transform(), wheel->transform()};
    EXPECT_FALSE(enterB->Pass(wheel->transform()));
    GameObject* other = GameObject::Create("npc");
    EXPECT_FALSE(enterB->Pass(other->transform()));
    EXPECT_TRUE(enterB->Pass(vehicle->transform()));
}

TEST_F(PortalTriggers, WithoutGuardrailsTheHeadingMustFollowTheTrigger) {
    b->SetEnable(true);
    ASSERT_TRUE(b->EnvRef()->noGuardrail);
    const Vector3 fwd = b->portals[0]->transform()->forward();
    // The limit lies at a right angle: at 91 degrees the heading's dot product with the trigger's
    // forward is about -0.017, at 89.5 degrees about +0.009.
    vehicle->transform()->SetRotation(Quaternion::LookRotation(Quaternion::AngleAxis(91, Vector3::up) * fwd));
    EXPECT_FALSE(enterB->Pass(vehicle->transform()));
    vehicle->transform()->SetRotation(Quaternion::LookRotation(Quaternion::AngleAxis(89.5f, Vector3::up) * fwd));
    EXPECT_TRUE(enterB->Pass(vehicle->transform()));
    // The exit trigger measures against its backward direction.
    world->UpdateChunck(a);
    auto* exitB = b->portals[1]->GetComponent<ChunckExitTrigger>();
    vehicle->transform()->SetRotation(Quaternion::LookRotation(b->portals[1]->transform()->forward()));
    EXPECT_FALSE(exitB->Pass(vehicle->transform()));
    vehicle->transform()->SetRotation(Quaternion::LookRotation(b->portals[1]->transform()->forward() * -1.0f));
    EXPECT_TRUE(exitB->Pass(vehicle->transform()));
    EXPECT_EQ(world->currentEnter.get(), enterB) << "exit triggers leave the last enter trigger";
}

// The same pass made by the physics step: the player's body driven through
// the enter trigger's box makes its chunk current, once.
TEST_F(PortalTriggers, ThePlayersBodyThroughTheTriggerBoxMakesItsChunkCurrent) {
    Frame(1);  // the triggers put up their boxes
    auto* body = vehicle->AddComponent<BoxCollider>();
    body->SetSize({2, 2, 4});
    // Kinematic, so the body stays where each step puts it instead of falling.
    vehicle->AddComponent<Rigidbody>()->SetKinematic(true);
    host.vehicle.bodies = {body};
    Transform* portal = enterB->transform();
    const Vector3 through = portal->forward();
    // Runs from 10 m before the box centre to 10 m past it in 0.5 m steps; the body is 4 m long,
    // so it overlaps its last place and cannot skip the box.
    for (int i = -20; i <= 20; ++i) {
        vehicle->transform()->SetPosition(portal->TransformPoint(enterB->boxCenter) + through * (0.5f * i));
        Engine::Step(0.02);
    }
    EXPECT_EQ(world->currentChunck.get(), b);
}
