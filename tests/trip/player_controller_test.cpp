/*
 * Checks the rules the player controller applies while driving: complaints, cruise, air brake,
 * holds, tolls, goods and collisions. The tests set speed, brake or flags, advance the engine by
 * chosen steps, and read what comes out as events, sounds, stored data or orders to the vehicle.
 * Many steps are 0.25 s, which binary floating point holds exactly, so their sums land precisely
 * on a time limit. The complaint and vibrate events are static and outlive a test, so listeners
 * have to be removed again.
 */
#include "trip/player_controller.h"

#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "trip_fixture.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_manager.h"

namespace {

class PlayerControllerTest : public TestSupport::TripTest {
protected:
    std::vector<std::string> complaints;
    // Kept as a member because TearDown must hand the same handler to Remove.
    Platform::Handler<const std::string&> listener{[this](const std::string& t) { complaints.push_back(t); }};
    void SetUp() override {
        TripTest::SetUp();
        // Added before the player exists, so a complaint in the very first frame would be caught
        // too.
        PlayerController::complaint.Add(listener);
        Display();
        Player();
        Frame();
    }
    void TearDown() override {
        // The handler captures this fixture; left in the static event, it would write into a
        // destroyed list during a later test.
        PlayerController::complaint.Remove(listener);
        TripTest::TearDown();
    }
    // Advances by a step of the caller's choice, so tests can stop exactly on a limit or just past
    // it.
    static void Step(double dt, int times = 1) {
        for (int i = 0; i < times; ++i) Platform::Engine::Step(dt);
    }
};

TEST_F(PlayerControllerTest, OverspeedIsReportedOncePerEpisode) {
    vehicle.speedKmh = 121;
    Step(0.25, 20);  // 5 s: not yet
    EXPECT_TRUE(complaints.empty());
    Step(0.1);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints[0], "公交车开出了F1的感觉，我要投诉司机！");
    Step(0.25, 40);
    EXPECT_EQ(complaints.size(), 1u);  // still the same episode
    vehicle.speedKmh = 120;
    // A single step at 120, which is not overspeed, ends the episode and restarts its clock.
    Step(0.25);
    vehicle.speedKmh = 121;
    // 21 steps make 5.25 s, just over the 5 s that a new episode needs.
    Step(0.25, 21);
    EXPECT_EQ(complaints.size(), 2u);
}

TEST_F(PlayerControllerTest, AReportWithinASecondOfTheLastIsDropped) {
    PlayerController* p = Player();
    p->OverSpeed(true);
    Step(0.25, 3);
    p->OverSpeed(false);  // a speed camera 0.75 s later
    EXPECT_EQ(complaints.size(), 1u);
    Step(0.25, 2);
    // This is 1.25 s after the first report but only 0.5 s after the dropped one, so a dropped
    // report must not restart the one-second wait.
    p->OverSpeed(false);
    EXPECT_EQ(complaints.size(), 2u);
}

TEST_F(PlayerControllerTest, WrongWayCountsAfterMoreThanTwoSeconds) {
    PlayerController* p = Player();
    p->isRetrograde = true;
    Step(0.25, 8);  // exactly 2 s
    EXPECT_TRUE(complaints.empty());
    // 2.01 s in all: the limit has to be passed, not just reached.
    Step(0.01);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints[0], "逆行！太危险了，下次打死也不坐这路车了。");

    // The lane rule: against the lane's direction and faster than 1 m/s.
    p->TrafficTriggerStay(Platform::Vector3(0, 0, -1), 1.5f);
    EXPECT_TRUE(p->isRetrograde);
    p->TrafficTriggerStay(Platform::Vector3(0, 0, -1), 0.5f);
    // The direction is as wrong as before, but at 0.5 m/s the flag must be cleared, not merely
    // left unset.
    EXPECT_FALSE(p->isRetrograde);
    p->TrafficTriggerStay(Platform::Vector3(0.3f, 0, -1), 5.0f);  // about 163 degrees
    // Fast enough, but 0.3 to the side turns the direction by about 17 degrees, and 180 - 17 = 163
    // no longer counts as against the lane.
    EXPECT_FALSE(p->isRetrograde);
}

TEST_F(PlayerControllerTest, TheAutoDriveSkipsTheTrafficChecks) {
    PlayerController* p = Player();
    p->aiEnabled = true;
    vehicle.speedKmh = 150;
    p->isRetrograde = true;
    // Ten seconds, well past both the 5 s for overspeed and the 2 s for the wrong way.
    Step(0.25, 40);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(PlayerControllerTest, CruiseHoldsTheSpeedItEngagedAtUntilBraking) {
    PlayerController* p = Player();
    vehicle.speedKmh = 1.5f;
    p->IsAutoCruise = true;
    Frame();
    // 1.5 km/h is too slow to engage, so the controller takes the request back within the frame.
    EXPECT_FALSE(p->IsAutoCruise);
    EXPECT_FALSE(vehicle.gasHeld);

    vehicle.speedKmh = 50;
    p->IsAutoCruise = true;
    Frame(10);
    EXPECT_TRUE(vehicle.gasHeld);
    // Cruise holds the gas down and caps the top speed at the 50 it engaged at. Ten frames of this
    // still give one announcement.
    EXPECT_FLOAT_EQ(vehicle.topSpeed, 50);
    EXPECT_EQ(Platform::AudioLog::Count("定速巡航已开启"), 1);

    vehicle.brake = 0.2f;
    Frame();
    EXPECT_FALSE(p->IsAutoCruise);
    EXPECT_FALSE(vehicle.gasHeld);
    // The cap must go together with the gas, or the vehicle would stay limited to 50 after cruise
    // ended.
    EXPECT_FLOAT_EQ(vehicle.topSpeed, 100);
    EXPECT_EQ(Platform::AudioLog::Count("定速巡航已关闭"), 1);
}

TEST_F(PlayerControllerTest, TheAirBrakeSoundsAfterMoreThanHalfASecondOfBraking) {
    vehicle.brake = 0.5f;
    // Exactly 0.5 s of braking, which is not more than half a second, so the release stays silent.
    Step(0.25, 2);
    vehicle.brake = 0;
    Step(0.25);
    EXPECT_EQ(Platform::AudioLog::Count("气刹"), 0);
    vehicle.brake = 0.5f;
    Step(0.25, 2);
    // Brings the braking to 0.51 s; the sound then comes with the release.
    Step(0.01);
    vehicle.brake = 0;
    Step(0.25);
    EXPECT_EQ(Platform::AudioLog::Count("气刹"), 1);
}

TEST_F(PlayerControllerTest, HoldsTheVehicleOnlyWhileAskedEveryFrame) {
    PlayerController* p = Player();
    p->playerStop = true;
    Frame();
    EXPECT_TRUE(vehicle.kinematic);
    // The request is used up by the frame that obeys it. Nobody repeats it here, so the vehicle is
    // let go.
    Frame();
    EXPECT_FALSE(vehicle.kinematic);
}

TEST_F(PlayerControllerTest, TollsAreTakenWithoutABalanceCheck) {
    CNPlayerDataManager::SetMoney(4);
    Player()->TollStationPayMoney(10);
    // 4 - 10 = -6: the balance may go below zero.
    EXPECT_EQ(CNPlayerDataManager::Money(), -6);
    EXPECT_EQ(Platform::AudioLog::Count("收费站"), 1);
}

TEST_F(PlayerControllerTest, GoodsFlagReachesTheStoredJob) {
    JobDataObject& job = StartJob();
    Player()->SetGoodsLoad(true);
    // Read through the reference to the started job, so the flag must reach that object and not a
    // copy.
    EXPECT_TRUE(job.isGoodsLoad);
    Player()->SetGoodsLoad(false);
    EXPECT_FALSE(job.isGoodsLoad);
}

}  // namespace

namespace {

class HitCarStub : public TripTrafficCar {
public:
    int hits = 0;
    void SetMustStop(bool) override {}
    void MustStopFinish() override {}
    void ByHit() override { ++hits; }
};

// Three effects are followed apart: the car is told of each hit, the complaint is held back for
// ten seconds, and the shake depends on speed and on the time since the last one.
TEST_F(PlayerControllerTest, HittingTrafficComplainsOnceInTenSecondsAndShakesOnHardHits) {
    HitCarStub car;
    std::vector<bool> shakes;
    Platform::Handler<bool> onShake{[&](bool strong) { shakes.push_back(strong); }};
    PlayerController::vibrate.Add(onShake);
    vehicle.speedKmh = 30;  // 8.3 m/s
    Player()->BodyHit(&car, 12);
    Step(0.5);
    // A hit at 3 shakes weakly further down, so 5 would be hard enough; it is the half second
    // since the last shake that keeps this one out.
    Player()->BodyHit(&car, 5);
    EXPECT_EQ(car.hits, 2);
    EXPECT_EQ(complaints.size(), 1u);
    Step(0.6);
    Player()->BodyHit(&car, 0.5f);  // too soft to shake
    EXPECT_EQ(shakes, (std::vector<bool>{true}));
    // Ten more seconds put the next hit 11.1 s after the first complaint.
    Step(0.25, 40);
    // Without a traffic car there is nobody to tell, yet the hit still complains and shakes,
    // weakly this time.
    Player()->BodyHit(nullptr, 3);
    EXPECT_EQ(complaints.size(), 2u);
    EXPECT_EQ(shakes, (std::vector<bool>{true, false}));
    // The handler captures a local list, so it must leave the static event before the test
    // returns.
    PlayerController::vibrate.Remove(onShake);
}

}  // namespace

namespace {

TEST_F(PlayerControllerTest, TheDriverStaysRestedDuringTheTrip) {
    Platform::GameObject::Create("Drivers")->AddComponent<DriverManager>()->CreateRoster("01;0;a;b\n02;0;c;d");
    Frame();
    DataManager::SetPlayerEngrgy(30);
    // The frame itself fills the energy up again, from 30 to 100.
    Frame();
    EXPECT_FLOAT_EQ(DataManager::PlayerEngrgy(), 100);
}

}  // namespace

namespace {

// Unlike HitCarStub this is also a component, so it can sit on the object that was hit and be
// found there.
class TrafficCarStub : public Platform::Behaviour, public TripTrafficCar {
public:
    int hits = 0;
    void SetMustStop(bool) override {}
    void MustStopFinish() override {}
    void ByHit() override { ++hits; }
};

// The physics step's collision report: only a body tagged "Car" is told it
// was hit; every collision shakes by its speed.
TEST_F(PlayerControllerTest, ACollisionReportTellsATaggedTrafficCarAndShakes) {
    std::vector<bool> shakes;
    Platform::Handler<bool> onShake{[&](bool strong) { shakes.push_back(strong); }};
    PlayerController::vibrate.Add(onShake);
    vehicle.speedKmh = 30;
    // Both objects carry the stub, so only the tag can make the difference in the hit count.
    for (const char* tag : {"Car", "Untagged"}) {
        Platform::GameObject* other = Platform::GameObject::Create(tag);
        other->SetTag(tag);
        auto* car = other->AddComponent<TrafficCarStub>();
        Platform::Collision hit;
        hit.collider = other->AddComponent<Platform::BoxCollider>();
        hit.relativeVelocity = {0, 0, -12};
        Player()->OnCollisionEnter(&hit);
        EXPECT_EQ(car->hits, std::string(tag) == "Car" ? 1 : 0) << tag;
        // 1.25 s between the collisions, long enough for the second to shake as well.
        Step(0.25, 5);
    }
    EXPECT_EQ(shakes, (std::vector<bool>{true, true}));
    PlayerController::vibrate.Remove(onShake);
}

}  // namespace
