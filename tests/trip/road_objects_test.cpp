/*
 * Puts roadside objects into a simulated trip and checks which complaints reach the player, which
 * colliders stand and how far moving parts have turned. The fixture listens to the static
 * complaint event, so a report shows up as one more text in the shared vector. The tests call the
 * enter and exit methods themselves instead of driving a body through the colliders. Delayed
 * effects are then bracketed in simulated time, with one check shortly before the expected moment
 * and one after it.
 */
#include "trip/road_objects.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "trip/road_object_builder.h"
#include "world/chunck.h"
#include "world/traffic/railway_crossing_builder.h"
#include "world/traffic/train_road_controller.h"
#include "trip_fixture.h"

namespace {

class RoadObjects : public TestSupport::TripTest {
protected:
    std::vector<std::string> complaints;
    // The handler captures this fixture and writes to the vector declared above it, so the vector
    // is built first and destroyed last.
    Platform::Handler<const std::string&> listener{[this](const std::string& t) { complaints.push_back(t); }};
    void SetUp() override {
        TripTest::SetUp();
        PlayerController::complaint.Add(listener);
        Display();
        Player();
        Frame();
    }
    void TearDown() override {
        // The event is static and outlives the test. A listener left on it would call into a
        // destroyed fixture at the next complaint.
        PlayerController::complaint.Remove(listener);
        TripTest::TearDown();
    }
};

// The limit itself is still allowed: 80 gives no report and 81 gives one. A report comes between
// 0.6 and 0.8 s after the pass, and the second entry within the same enabling adds none.
TEST_F(RoadObjects, SpeedCamerasReportOnlyAboveTheirLimitAndOncePerEnabling) {
    auto* camera = Platform::GameObject::Create("Camera")->AddComponent<HighSpeedTachometerSpeedCheck>();
    struct Case {
        float speed;
        size_t reports;
    } cases[] = {{80, 0}, {81, 1}};
    for (const auto& c : cases) {
        complaints.clear();
        vehicle.speedKmh = c.speed;
        camera->gameObject()->SetActive(false);
        camera->gameObject()->SetActive(true);  // its chunk streamed in again
        camera->PlayerColliderEnter();
        camera->PlayerColliderEnter();
        Seconds(0.6);
        EXPECT_TRUE(complaints.empty());
        Seconds(0.2);
        EXPECT_EQ(complaints.size(), c.reports) << c.speed;
        // Brings each pass to 2.0 s before the next case switches the camera off.
        Seconds(1.2);
    }
    // The log is not cleared between the cases, so this is their total.
    EXPECT_EQ(Platform::AudioLog::Count("拍照"), 2);
    EXPECT_FLOAT_EQ(camera->transform()->localScale().x, 0.5f);
}

// A signal whose colour the test sets by hand. Being a Behaviour too, it also serves the barrier
// and wiper tests as a plain component to pass around or disable.
class Light : public Platform::Behaviour, public TripTrafficLight {
public:
    bool red = false;
    bool redOn() const override { return red; }
};

TEST_F(RoadObjects, StopLinesCountOnlyAlongTheirDirectionWhileRed) {
    auto* line = Platform::GameObject::Create("StopLine")->AddComponent<SemaphoreRedCheck>();
    auto* light = Platform::GameObject::Create("Light")->AddComponent<Light>();
    line->targetLight = light;
    line->colliders.emplace_back(Platform::GameObject::Create("Col", line->transform()));
    light->red = true;
    // The line takes over the light's state during a frame, so each change of colour needs one
    // before the collider is checked.
    Frame();
    EXPECT_TRUE(line->colliders[0]->activeSelf());
    light->red = false;
    Frame();
    EXPECT_FALSE(line->colliders[0]->activeSelf());

    line->PlayerEnter(Platform::Quaternion::Euler(0, 40, 0) * Platform::Vector3::forward);  // the cross street
    EXPECT_TRUE(complaints.empty());
    // The light is already off red here and the call still reports. Red acts through the collider
    // being active, not through a test inside PlayerEnter.
    line->PlayerEnter(Platform::Vector3::forward);
    line->PlayerEnter(Platform::Vector3::forward);  // within the 10 s cool-down
    EXPECT_EQ(complaints.size(), 1u);
}

TEST_F(RoadObjects, TheBarrierArmOpensForTheVehicleAndClosesASecondAfter) {
    auto* arm = Platform::GameObject::Create("Arm")->AddComponent<BalustradeController>();
    arm->door = Platform::GameObject::Create("Bar", arm->transform())->transform();
    // Stands for a part of the vehicle, as it hangs below the player's transform. The same pointer
    // is given on entering and on leaving.
    auto* collider = Platform::GameObject::Create("Body", Player()->transform())->AddComponent<Light>();
    arm->PlayerColliderEnter(collider);
    Seconds(2);
    EXPECT_NEAR(arm->door->localEulerAngles().z, 90, 1);
    arm->PlayerColliderExit(collider);
    // At 0.9 s after leaving the arm must still be fully up; by 2.9 s it must be down.
    Seconds(0.9);
    EXPECT_NEAR(arm->door->localEulerAngles().z, 90, 1);
    Seconds(2);
    EXPECT_NEAR(arm->door->localEulerAngles().z, 0, 1);
}

TEST_F(RoadObjects, WipersRestWhileOff) {
    auto* wipers = Platform::GameObject::Create("Wipers")->AddComponent<WindShieldController>();
    auto* unit = Platform::GameObject::Create("Wiper", wipers->transform());
    // Stands in for the component that moves the wiper. It turns nothing, so the blade keeps its
    // 60 degrees while on, and any later turn comes from the controller.
    unit->AddComponent<Light>();
    unit->transform()->SetLocalEulerAngles(Platform::Vector3(0, 0, 60));
    wipers->units.emplace_back(unit->transform());
    wipers->SetStage(true);
    Seconds(1);
    EXPECT_NEAR(unit->transform()->localEulerAngles().z, 60, 0.1);
    wipers->SetStage(false);
    // Checked with no frame in between, so SetStage itself must disable the component. The return
    // to 0 degrees takes time.
    EXPECT_FALSE(unit->GetComponent<Light>()->enabled());
    Seconds(2);
    EXPECT_NEAR(unit->transform()->localEulerAngles().z, 0, 0.5);
}

TEST_F(RoadObjects, MoveToRootClimbsToTheTopOfItsTree) {
    auto* top = Platform::GameObject::Create("Top");
    auto* mid = Platform::GameObject::Create("Mid", top->transform());
    auto* mover = Platform::GameObject::Create("Mover", mid->transform());
    mover->AddComponent<MoveToRoot>();
    // The move happens between 0.9 and 1.1 s after the component is added. The mover ends directly
    // below Top and does not become a root itself.
    Seconds(0.9);
    EXPECT_EQ(mover->transform()->parent(), mid->transform());
    Seconds(0.2);
    EXPECT_EQ(mover->transform()->parent(), top->transform());
}

}  // namespace

namespace {

// The stop line at a level crossing's gate takes the crossing's lamps as its
// signal: a vehicle passing it while they are red is reported, and a line
// without a crossing is skipped.
TEST_F(RoadObjects, TheRailStopLineIsRedWhileTheCrossingsLampsAre) {
    Platform::GameObject* env = Platform::GameObject::Create("env_Road_Rail");
    // The crossing has to stand under the environment before the stop line is built, because the
    // builder looks there for the lamps to link.
    TrainRoadController* crossing = RailwayCrossingBuilder::Build(env->transform(), RailwayCrossingPlace{});
    auto* chunck = Platform::GameObject::Create("Road_Rail")->AddComponent<Chunck>();
    EnvRoadObject line;
    line.kind = "railStopLine";
    line.position = Platform::Vector3(8, 0, -12);
    line.size = Platform::Vector3(14, 8, 2);
    TripRoadObjectBuilder::Instance().Build(*chunck, *env, {line});
    auto checks = env->GetComponentsInChildren<SemaphoreRedCheck>(true);
    ASSERT_EQ(checks.size(), 1u);
    // The cast gives null for any other kind of signal, and the assertion then stops the test
    // before the pointer is used.
    auto* signal = dynamic_cast<RailCrossingSignal*>(checks[0]->targetLight.get());
    ASSERT_TRUE(signal);
    EXPECT_EQ(signal->crossing.get(), crossing);
    Frame();
    EXPECT_FALSE(signal->redOn());
    EXPECT_FALSE(checks[0]->colliders[0]->activeSelf());
    for (const auto& l : crossing->lights) l->isRed = true;
    Frame();
    EXPECT_TRUE(signal->redOn());
    EXPECT_TRUE(checks[0]->colliders[0]->activeSelf());
    checks[0]->PlayerEnter(Platform::Vector3::forward);
    EXPECT_EQ(complaints.size(), 1u);

    // The same chunk and stop line again, so the absent crossing is the only difference.
    Platform::GameObject* bare = Platform::GameObject::Create("env_Road");
    TripRoadObjectBuilder::Instance().Build(*chunck, *bare, {line});
    EXPECT_TRUE(bare->GetComponentsInChildren<SemaphoreRedCheck>(true).empty());
}

}  // namespace
