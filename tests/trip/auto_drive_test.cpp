// The auto-drive of the player's vehicle: its start through Player, the
// spline following with the physics off, joining a new route spline, the
// speed rules and the stop that hands the vehicle back to its physics.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/spline/spline.h"
#include "support/engine_fixture.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/player.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "world/player_ai_controller_v2.h"
#include "trip/road_object_builder.h"
#include "trip/road_objects.h"

using namespace Platform;
using Platform::Splines::Spline;

namespace {

// A flat world with two chunks and a truck whose box is 6 m long, made anew for each test. The
// tests give the player a route spline, start the auto-drive and step the engine's time.
class AutoDriveTest : public TestSupport::EngineTest {
protected:
    BuildingManager* world = nullptr;
    Chunck* here = nullptr;
    // Never the current chunk in these tests, so a lane under it stands for a route the auto-drive
    // must refuse.
    Chunck* next = nullptr;
    GameObject* vehicle = nullptr;
    Player* player = nullptr;
    PlayerAIControllerV2* ai = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheel = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 m thick, so with its centre at -0.5 its top lies at y = 0, the height of
        // the lanes.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
        world = GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
        here = GameObject::Create("Here", world->transform())->AddComponent<Chunck>();
        next = GameObject::Create("Next", world->transform())->AddComponent<Chunck>();
        // Whether a lane may be used hangs on this: the start is refused for a lane parented to
        // another chunk.
        world->currentChunck = here;

        vehicle = GameObject::Create("Truck");
        // The layer whose collisions with layer 0 are switched off during the auto-drive; the
        // follow test checks that pair.
        vehicle->SetLayer(PlayerAIControllerV2::kVehicleLayer);
        body = vehicle->AddComponent<Rigidbody>();
        vehicle->AddComponent<BoxCollider>()->SetSize({2, 2, 6});
        GameObject* w = GameObject::Create("Wheel_FL", vehicle->transform());
        wheel = w->AddComponent<WheelCollider>();
        auto* car = vehicle->AddComponent<VehiclePhysics::CarController>();
        car->FrontLeftWheelCollider = wheel;
        ai = vehicle->AddComponent<PlayerAIControllerV2>();
        ai->CreateRayPoint();
        player = vehicle->AddComponent<Player>();
        Frame();
    }

    // A straight lane of the chunk along +z from z0 to z1 at x.
    static Spline* Lane(Chunck* chunck, float x, float z0, float z1) {
        // The parent transform is what ties the lane to its chunk. The middle point is halfway, so
        // 0 to 400 gives points at 0, 200 and 400.
        auto* s = GameObject::Create("Lane", chunck->transform())->AddComponent<Spline>();
        s->SetPoints({{x, 0, z0}, {x, 0, (z0 + z1) / 2}, {x, 0, z1}});
        return s;
    }
    void Place(const Vector3& at, float yaw = 0.0f) {
        vehicle->transform()->SetPosition(at);
        vehicle->transform()->SetEulerAngles({0, yaw, 0});
    }
};

TEST_F(AutoDriveTest, StartsOnlyWithARouteSplineOfTheCurrentChunk) {
    EXPECT_FALSE(player->TryStartAI()) << "no route yet";
    Place({0, 0, 10});
    // There is a route now, but its lane hangs under the neighbouring chunk while the current one
    // is still the first.
    player->SetAIPath({Lane(next, 3, 0, 400)});
    EXPECT_FALSE(player->TryStartAI());
    EXPECT_FALSE(player->IsAIEnabled());
    EXPECT_EQ(vehicle->transform()->position(), Vector3(0, 0, 10)) << "the vehicle stays untouched";
    EXPECT_FALSE(body->isKinematic());

    // Enabled directly all the same: it switches itself off again and hands
    // the vehicle back, stopped and set on the ground.
    body->SetVelocity({0, 0, 5});
    // Goes round TryStartAI, so the controller itself has to notice that the route is of no use.
    // The velocity given just before makes the stop visible.
    ai->SetEnabled(true);
    EXPECT_FALSE(ai->enabled());
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_NEAR(vehicle->transform()->position().y, 0.75f, 0.05f);
}

TEST_F(AutoDriveTest, FollowsTheLaneWithThePhysicsOffAndHandsTheVehicleBackOnStop) {
    // One metre beside the lane at x = 3, so that the snap on starting shows in the position.
    Place({2, 0, 10});
    Spline* lane = Lane(here, 3, 0, 400);
    player->SetAIPath({lane});
    ASSERT_TRUE(player->TryStartAI());
    EXPECT_TRUE(player->IsAIEnabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(wheel->enabled());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(PlayerAIControllerV2::kVehicleLayer, 0));
    EXPECT_NEAR(vehicle->transform()->position().x, 3.0f, 0.01f) << "snapped onto the lane";
    // Read after the start, because snapping onto the lane may already have moved the vehicle.
    const float startZ = vehicle->transform()->position().z;

    // Ends just before the vehicle is due to set off; a longer wait here would let it move and
    // break the check.
    Seconds(1.9);
    EXPECT_NEAR(vehicle->transform()->position().z, startZ, 0.01f) << "still in its start blink";
    Seconds(10.0);
    const Vector3 p = vehicle->transform()->position();
    EXPECT_GT(p.z, startZ + 20.0f);
    EXPECT_NEAR(p.x, 3.0f, 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "kept on the ground";

    player->StopAI();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(wheel->enabled());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(PlayerAIControllerV2::kVehicleLayer, 0));
    const float stoppedZ = vehicle->transform()->position().z;
    Seconds(1.0);
    // Half a metre leaves the freed body room to settle; a mover still at work would carry it
    // further, having covered over 20 m in the 10 s above.
    EXPECT_NEAR(vehicle->transform()->position().z, stoppedZ, 0.5f) << "the mover no longer carries it";
}

TEST_F(AutoDriveTest, ANewRouteSplineIsJoinedOnlyWithinFiftyDegreesOfTheHeading) {
    Place({0, 0, 0});
    // The lane begins 5 m behind the vehicle, which therefore starts within it and not at its end.
    player->SetAIPath({Lane(here, 0, -5, 400)});
    ASSERT_TRUE(player->TryStartAI());
    // Long enough to get past the start blink, so the new routes meet a vehicle that is already
    // driving.
    Seconds(3.0);
    auto* mover = vehicle->GetComponent<AutoDriveSplineMover>();
    ASSERT_TRUE(mover);
    // Kept to compare identity: a refused route must leave this very spline on the mover.
    Spline* before = mover->spline.get();

    // A spline that runs 60 degrees off the heading at its point 30 m ahead.
    const Vector3 at = vehicle->transform()->position();
    // The direction is (sin 60, 0, cos 60), about (0.87, 0, 0.5). The spline is straight, so it
    // has this heading at the point 30 m ahead as well, 10 degrees over the limit.
    const float a = 60.0f * Mathf::Deg2Rad;
    auto* skew = GameObject::Create("Skew", here->transform())->AddComponent<Spline>();
    // It starts at the vehicle's own position, so the angle and not the distance is what rules it
    // out.
    skew->SetPoints({at, at + Vector3(std::sin(a), 0, std::cos(a)) * 100.0f, at + Vector3(std::sin(a), 0, std::cos(a)) * 200.0f});
    player->SetAIPath({skew});
    EXPECT_EQ(mover->spline.get(), before) << "refused: it keeps to its spline";

    // Parallel to the heading and 1 m to the side: the angle is 0, yet the vehicle still has to be
    // led across.
    auto* ahead = Lane(here, at.x + 1.0f, at.z, at.z + 300.0f);
    player->SetAIPath({ahead});
    // Right after joining, the mover is on neither the old spline nor the new one but on a curve
    // between them; the next check completes this.
    EXPECT_NE(mover->spline.get(), before) << "on the entry curve";
    EXPECT_NE(mover->spline.get(), ahead);
    Seconds(6.0);
    EXPECT_EQ(mover->spline.get(), ahead) << "the entry curve ends on the new spline";
    EXPECT_NEAR(vehicle->transform()->position().x, at.x + 1.0f, 0.05f);
}

// Drive is called by hand here, without engine frames, so that one call is exactly one step of the
// slowdown.
TEST_F(AutoDriveTest, AStopRequestLowersTheSpeedByFourPercentAFrameThenStops) {
    ai->moveSpeed = 10.0f;
    ai->speedDecrease = 2.0f;
    ai->curMoveSpeed = 10.0f;
    ai->tempStop = true;
    float last = ai->curMoveSpeed;
    int frames = 0;
    // The bound on the frames ends the loop even if the speed never reaches 0; the checks below
    // then fail instead of the test hanging.
    while (ai->curMoveSpeed > 0.0f && frames < 1000) {
        ai->Drive();
        ++frames;
        if (ai->curMoveSpeed > 0.0f) {
            EXPECT_NEAR(ai->curMoveSpeed, last * 0.96f, 1e-4f);
            // Multiplying by 0.96 alone would never reach 0, so a speed that falls below 0.15 is
            // set to 0 at once.
            EXPECT_GE(ai->curMoveSpeed, 0.15f);
        }
        last = ai->curMoveSpeed;
    }
    EXPECT_EQ(ai->curMoveSpeed, 0.0f);
    EXPECT_EQ(ai->mover->speed, 0.0f);
    // The number of steps n for which 10 * 0.96^n first falls below 0.15. The quotient is about
    // 102.9, so 103: step 102 still gives about 0.156, and step 103 would give 0.149 and becomes
    // 0.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(std::log(0.15 / 10.0) / std::log(0.96))));
}

// Answers with whatever the test sets, so the rules can be tried without a second vehicle in the
// scene.
struct Ahead : AutoDriveCarAhead {
    bool stop = false;
    float speed = 0.0f;
    bool TempStop() const override { return stop; }
    float Speed() const override { return speed; }
};
// The same for a crossing with a light; the table below leaves flicker at false throughout.
struct Crossing : AutoDriveCrossing {
    bool carCan = false;
    int people = 0;
    bool flicker = false;
    bool CarCan() const override { return carCan; }
    int HowMany() const override { return people; }
    bool Flicker() const override { return flicker; }
};

TEST(AutoDriveRules, WantedSpeedAndStopForWhatTheRaysSee) {
    // No rule gives a negative speed, so finding -1 afterwards proves that the rule left the speed
    // alone.
    constexpr float kStart = 10.0f, kUnset = -1.0f;
    // Returns a value; each rule keeps it in a local, so the pointer it passes on stays valid
    // during the call.
    auto car = [](bool stopping, float itsSpeed) {
        Ahead a;
        a.stop = stopping;
        a.speed = itsSpeed;
        return a;
    };
    auto crossing = [](bool carCan, int people) {
        Crossing c;
        c.carCan = carCan;
        c.people = people;
        return c;
    };
    using Rule = std::function<void(float&, bool&)>;
    // One situation: the rule is called with its inputs bound in, and speed and stop are what it
    // must leave in the two references.
    struct Case {
        const char* what;
        Rule rule;
        float speed;  // kUnset: not written
        bool stop;
    };
    // The distances lie on both sides of the limit passed last: 5 and 20 around 12 for cars, 10
    // and 30 around 15 for lights. A car's 5 or 9 is slower or faster than the vehicle's own 8.
    // The faster car's case sets stop beforehand, to show that the rule clears it.
    const Case cases[] = {
        {"a person 12 m ahead halves the speed", [](float& v, bool& s) { AutoDriveRules::PlayerInView(12, kStart, v, s); },
         kStart / 2, false},
        {"a person closer than 10 m stops", [](float& v, bool& s) { AutoDriveRules::PlayerInView(9, kStart, v, s); },
         kUnset, true},
        {"a far car: full speed",
         [&](float& v, bool& s) { auto a = car(false, 5); AutoDriveRules::CarInView(&a, 8, true, 20, kStart, v, s, 12); },
         kStart, false},
        {"a far stopping car: half speed",
         [&](float& v, bool& s) { auto a = car(true, 5); AutoDriveRules::CarInView(&a, 8, true, 20, kStart, v, s, 12); },
         kStart / 2, false},
        {"a near car while kinematic: stop",
         [&](float& v, bool& s) { auto a = car(false, 9); AutoDriveRules::CarInView(&a, 8, true, 5, kStart, v, s, 12); },
         kUnset, true},
        {"a near slower car: stop",
         [&](float& v, bool& s) { auto a = car(false, 5); AutoDriveRules::CarInView(&a, 8, false, 5, kStart, v, s, 12); },
         kUnset, true},
        {"a near faster car: go on",
         [&](float& v, bool& s) { s = true; auto a = car(false, 9); AutoDriveRules::CarInView(&a, 8, false, 5, kStart, v, s, 12); },
         kUnset, false},
        {"red light close: stop",
         [&](float& v, bool& s) { auto c = crossing(false, 0); AutoDriveRules::SemaphoreInView(&c, 10, kStart, false, v, s, 15); },
         kUnset, true},
        {"red light close, inside and nobody crossing: go",
         [&](float& v, bool& s) { auto c = crossing(false, 0); AutoDriveRules::SemaphoreInView(&c, 10, kStart, true, v, s, 15); },
         kStart, false},
        {"green close with people crossing: stop",
         [&](float& v, bool& s) { auto c = crossing(true, 2); AutoDriveRules::SemaphoreInView(&c, 10, kStart, false, v, s, 15); },
         kUnset, true},
        {"red light far: half speed",
         [&](float& v, bool& s) { auto c = crossing(false, 0); AutoDriveRules::SemaphoreInView(&c, 30, kStart, false, v, s, 15); },
         kStart / 2, false},
        {"green far and empty: full speed",
         [&](float& v, bool& s) { auto c = crossing(true, 0); AutoDriveRules::SemaphoreInView(&c, 30, kStart, false, v, s, 15); },
         kStart, false},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that no result leaks into the next one.
        float speed = kUnset;
        bool stop = false;
        c.rule(speed, stop);
        // Exact comparison works because 10, 5 and -1 have exact float values.
        EXPECT_EQ(speed, c.speed) << c.what;
        EXPECT_EQ(stop, c.stop) << c.what;
    }
}

}  // namespace

namespace {

// The road ahead slows the auto-drive: a camera to under its limit, a toll
// lane to walking pace, a red light to a stop short of its line, a sharp
// turn to what the bend allows; rules of the other carriageway or already
// passed change nothing.
class AutoDriveRoadTest : public AutoDriveTest {
protected:
    // The speed (km/h) the vehicle has as its front reaches z, driving the
    // lane from the start; the lowest speed on the way there in `lowest`.
    float SpeedAt(float z, float* lowest = nullptr, float limit = 120.0f) {
        // The limit is in seconds of game time, not a speed: each Frame counts as 1/60 s, so 120
        // allows about 7200 frames.
        float low = INFINITY;
        for (double t = 0; t < limit; t += 1.0 / 60.0) {
            Frame();
            // From m/s to km/h: 10 becomes 36.
            const float kmh = ai->curMoveSpeed * 3.6f;
            // The first 3 s of each call are left out, otherwise the standing start would make the
            // lowest speed 0.
            if (t > 3.0) low = std::min(low, kmh);
            // The position is the middle of the 6 m box, so the front is 3 m further on: z = 400
            // is reached at position 397.
            if (vehicle->transform()->position().z + 3.0f >= z) {
                if (lowest) *lowest = low;
                return kmh;
            }
        }
        // Time ran out before z was reached. No real speed is negative, so a lower bound on the
        // result fails; `lowest` is left unwritten.
        return -1.0f;
    }
    void Drive(Spline* lane) {
        Place({3, 0, 1});
        player->SetAIPath({lane});
        ASSERT_TRUE(player->TryStartAI());
    }
    // The defaults put the rule on the tests' lane at x = 3, facing the way the vehicle drives.
    // The kind decides which companion component is added before the rule itself: a camera gets
    // its limit, a stop line its signal, a toll lane neither.
    TripAutoDriveRule* Rule(TripAutoDriveRule::Kind kind, float z, float yaw = 0.0f, float x = 3.0f) {
        GameObject* go = GameObject::Create("Rule", here->transform());
        go->transform()->SetPosition({x, 0, z});
        go->transform()->SetEulerAngles({0, yaw, 0});
        if (kind == TripAutoDriveRule::Kind::Camera) go->AddComponent<HighSpeedTachometerSpeedCheck>()->maxSpeed = 60.0f;
        if (kind == TripAutoDriveRule::Kind::StopLine) go->AddComponent<RoadSignalCycle>();
        auto* rule = go->AddComponent<TripAutoDriveRule>();
        rule->kind = kind;
        return rule;
    }
};

TEST_F(AutoDriveRoadTest, ACameraIsPassedUnderItsLimitAndATollLaneAtWalkingPace) {
    Drive(Lane(here, 3, 0, 1200));
    Rule(TripAutoDriveRule::Kind::Camera, 400);
    Rule(TripAutoDriveRule::Kind::TollLane, 800);
    // The other carriageway's camera, and one standing across the road.
    Rule(TripAutoDriveRule::Kind::Camera, 250, 180.0f, -3.0f);
    // It stands in the vehicle's own lane, so its direction alone tells it from a camera that
    // counts.
    Rule(TripAutoDriveRule::Kind::Camera, 250, 90.0f, 3.0f);
    float lowest = 0.0f;
    // Each SpeedAt call goes on from where the last one ended, so the places asked for have to
    // increase: 400, 600, 800.
    const float atCamera = SpeedAt(400, &lowest);
    EXPECT_GT(lowest, 75.0f - 60.0f) << "cruising on until the camera's approach";
    EXPECT_LE(atCamera, 60.0f);
    // The lower bound makes sure that the vehicle slows to just under the limit and doesn't crawl
    // past.
    EXPECT_GT(atCamera, 45.0f);
    EXPECT_GT(SpeedAt(600), 65.0f) << "on again past the camera";
    EXPECT_NEAR(SpeedAt(800), 20.0f, 1.0f);
}

TEST_F(AutoDriveRoadTest, ARedLightStopsItShortOfTheLineUntilGreen) {
    Drive(Lane(here, 3, 0, 1200));
    TripAutoDriveRule* line = Rule(TripAutoDriveRule::Kind::StopLine, 300);
    auto* signal = line->GetComponent<RoadSignalCycle>();
    // Only drives up to 150 m before the line; the speed is of no interest here.
    SpeedAt(150);
    signal->phase = 0.0f;
    // Set on the way and not at the start, so that the light is still red on arrival. With phase 0
    // the clock alone gives the place in the cycle, and green has been over for half a second.
    signal->clock = RoadSignalCycle::kGreen + 0.5f;  // amber, then red for 23 s
    Seconds(14.0);
    const float front = vehicle->transform()->position().z + 3.0f;
    EXPECT_EQ(ai->curMoveSpeed, 0.0f);
    // With the line at 300, the front has to stand between 1 and 10 m before it.
    EXPECT_LT(front, 299.0f);
    EXPECT_GT(front, 290.0f);
    EXPECT_TRUE(player->IsAIEnabled()) << "waiting, not handed back";
    // The three lengths make one full cycle, and taking off the phase puts the signal exactly at
    // its end, where green begins again.
    signal->clock = RoadSignalCycle::kRed + RoadSignalCycle::kGreen + RoadSignalCycle::kAmber - signal->phase;  // green
    // Confirms the sum above; without green the next check would say nothing about setting off.
    ASSERT_TRUE(signal->greenOn());
    Seconds(5.0);
    // The front is then beyond 313, well over the line, from a standstill.
    EXPECT_GT(vehicle->transform()->position().z, 310.0f);
}

TEST_F(AutoDriveRoadTest, ASharpTurnIsTakenSlowerThanTheStraight) {
    auto* bend = GameObject::Create("Bend", here->transform())->AddComponent<Spline>();
    // 400 m straight, a quarter circle of 20 m, then straight on along +x.
    std::vector<Vector3> points;
    for (float z = 0; z <= 400; z += 50) points.push_back({3, 0, z});
    // Six steps of 15 degrees round the centre (23, 400). The last one ends at (23, 420), heading
    // along +x.
    for (int i = 1; i <= 6; ++i) {
        const float a = i * 3.14159265f / 12.0f;
        points.push_back({3 + 20 - 20 * std::cos(a), 0, 400 + 20 * std::sin(a)});
    }
    // Goes on 50 m after the arc's end, at the spacing of the first straight, up to x = 373.
    for (float x = 73; x <= 400; x += 50) points.push_back({x, 0, 420});
    bend->SetPoints(points);
    Drive(bend);
    // The front is still 100 m before the bend here, so the next check sees the cruising speed,
    // against which the slowing is measured.
    SpeedAt(300);
    EXPECT_GT(ai->curMoveSpeed * 3.6f, 70.0f);
    float lowest = INFINITY;
    // 20 s of frames, watched one by one because the lowest speed may last only a moment within
    // the bend.
    for (int i = 0; i < 60 * 20; ++i) {
        Frame();
        lowest = std::min(lowest, ai->curMoveSpeed * 3.6f);
    }
    EXPECT_LT(lowest, 40.0f);
    // Slowed, but not stopped: a halt in the bend would bring the lowest speed to 0.
    EXPECT_GT(lowest, 10.0f);
    // The arc ends at x = 23, so this lies more than 75 m along the second straight.
    EXPECT_GT(vehicle->transform()->position().x, 100.0f) << "through the bend and on";
}

}  // namespace
