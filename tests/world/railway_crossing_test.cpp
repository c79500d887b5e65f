// The railway crossing: its cycle of open, warning, closing, closed and
// opening with lamps, gates, stop zone and train; the restart on enabling;
// the blinking lamps; crossings that cannot run; and the NPC cars and the
// auto-drive reading its stop zone as a closed crossing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"
#include "world/player_ai_controller_v2.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/railway_crossing_builder.h"
#include "world/traffic/semaphore_simulator.h"
#include "world/traffic/train_road_controller.h"

using namespace Platform;
using State = TrainRoadController::State;

namespace {

// Builds one crossing under env and boils its lamps and gates down to single values, so that a
// whole stage of the cycle can be compared in a few lines.
class RailwayCrossingTest : public TestSupport::EngineTest {
protected:
    // middleTime is how long the crossing stays open between trains. A short value brings the
    // first train sooner; the lengths of the other stages do not depend on it.
    TrainRoadController* Crossing(float middleTime = 30.0f) {
        Engine::BuildScope scope;
        env = GameObject::Create("env_Road_Rail");
        RailwayCrossingPlace place;
        place.middleTime = middleTime;
        return RailwayCrossingBuilder::Build(env->transform(), place);
    }
    static bool AllRed(const TrainRoadController* c) {
        for (const auto& l : c->lights)
            if (!l->isRed) return false;
        // An empty list would pass the loop, so a crossing without lamps is reported as not red.
        return !c->lights.empty();
    }
    static float GateAngle(const TrainRoadController* c) {
        float a = c->doors.front()->transform()->localEulerAngles().z;
        // Brings the angle into the range -180 to 180: a raised gate read as 275 becomes 275 - 360
        // = -85, which can be compared with the table below.
        return a > 180.0f ? a - 360.0f : a;
    }
    GameObject* env = nullptr;
};

TEST_F(RailwayCrossingTest, OneCycleRunsOpenWarningClosingClosedOpeningWithItsTrain) {
    TrainRoadController* c = Crossing();
    ASSERT_TRUE(c->Usable());
    EXPECT_EQ(c->lights.size(), 2u);
    EXPECT_EQ(c->doors.size(), 2u);
    struct Step {
        double at;
        State state;
        bool red, zone, train;
        float gate;  // the first gate's angle about the road: -85 up (open), 0 down
    };
    // Times are seconds since the build. The first open stage ends at about 30.1, the warning
    // lasts 5 s and the gates need 2 s to move. Closing therefore starts at about 35.1, and at
    // 36.1 the gate is half way: -85 / 2 = -42.5. The last row is the first warning again, one
    // cycle of 59 s after 31.
    const Step steps[] = {
        {1.0, State::Open, false, false, false, -85.0f},
        {30.0, State::Open, false, false, false, -85.0f},
        {31.0, State::Warning, false, true, false, -85.0f},
        {36.1, State::Closing, true, true, false, -42.5f},
        {38.0, State::Closed, true, true, true, 0.0f},
        {57.0, State::Closed, true, true, true, 0.0f},
        {58.1, State::Opening, true, true, true, -42.5f},
        {60.0, State::Open, false, false, true, -85.0f},
        {88.0, State::Open, false, false, false, -85.0f},  // removed 50 s after it came
        {90.0, State::Warning, false, true, false, -85.0f},
    };
    double now = 0.0;
    for (const Step& s : steps) {
        // Steps by the difference, because the table holds absolute times: from 31.0 to 36.1 it
        // runs 5.1 s.
        Seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(now);
        EXPECT_EQ(c->state, s.state);
        EXPECT_EQ(AllRed(c), s.red);
        EXPECT_EQ(c->semaphoreArea->activeSelf(), s.zone);
        EXPECT_EQ(static_cast<bool>(c->currentTrain), s.train);
        // A moving gate turns 42.5 degrees a second, so 3 degrees forgive about 0.07 s of frame
        // rounding.
        EXPECT_NEAR(GateAngle(c), s.gate, 3.0f);
    }
}

TEST_F(RailwayCrossingTest, TheTrainCrossesTheRoadWhileTheGatesAreDown) {
    TrainRoadController* c = Crossing(5.0f);
    // Start delay and open time, warning, closing, then 0.1 s more: the train has only just
    // appeared and is still close to its starting place.
    Seconds(5.1 + 5.0 + 2.0 + 0.1);
    ASSERT_TRUE(c->currentTrain);
    Transform* train = c->currentTrain->transform();
    auto* box = c->currentTrain->GetComponent<BoxCollider>();
    const float length = box->size().z;
    // Along the track (the crossing's x), from one end of the chunk.
    const float x0 = c->transform()->InverseTransformPoint(train->position()).x;
    // The train may come from either side, hence the absolute value; 5 m allow for what it has
    // already travelled.
    EXPECT_NEAR(std::fabs(x0), RailwayCrossingBuilder::kTrainStart, 5.0f);
    // By the time the gates lift, the whole train is past the road.
    Seconds(TrainRoadController::kClosed - 0.2);
    // About 0.1 s of the closed stage is left here, the latest moment at which the gates are still
    // fully down.
    EXPECT_EQ(c->state, State::Closed);
    const float x = c->transform()->InverseTransformPoint(train->position()).x;
    // The train's position is its leading end, so the tail lies one length behind it, against the
    // direction of travel. A train that started at negative x runs towards positive x, and its
    // tail is at x - length.
    const float tail = x0 < 0 ? x - length : x + length;
    EXPECT_GT(std::fabs(tail), RailwayCrossingBuilder::kRoadEdge) << x << " " << tail;
    // A tail far from the road could also mean a train that has not arrived yet. The sign shows
    // that it has changed sides.
    EXPECT_TRUE(x0 < 0 ? tail > 0 : tail < 0);
}

TEST_F(RailwayCrossingTest, EnablingAgainMidCycleReopensAtOnceAndTheNextTrainComesAfterTheOpenTime) {
    TrainRoadController* c = Crossing();
    Seconds(40.0);
    ASSERT_EQ(c->state, State::Closed);
    ASSERT_TRUE(c->currentTrain);
    c->gameObject()->SetActive(false);
    Seconds(10.0);  // inactive: nothing runs
    c->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(AllRed(c));  // the pose from before, for 0.1 s
    Seconds(0.2);
    EXPECT_EQ(c->state, State::Open);
    EXPECT_FALSE(AllRed(c));
    // The restart also takes away the train of the broken-off cycle, which would otherwise stand
    // on an open crossing.
    EXPECT_FALSE(c->currentTrain);
    EXPECT_FALSE(c->semaphoreArea->activeSelf());
    EXPECT_NEAR(GateAngle(c), -85.0f, 0.5f);
    // The open time counts afresh from the enabling: about 29.7 s have passed after this step,
    // still short of 30, and the next second goes beyond it.
    Seconds(29.5);
    EXPECT_EQ(c->state, State::Open);
    Seconds(1.0);
    EXPECT_EQ(c->state, State::Warning);
}

TEST_F(RailwayCrossingTest, RedLampsBlinkInTurnAndShowOnlyWhileRed) {
    TrainRoadController* c = Crossing();
    TrainRoadLightController* head = c->lights.front().get();
    Seconds(1.0);
    EXPECT_TRUE(head->whiteLight->activeSelf());
    // Two separate switches: the scale hides or shows the red lamps, while the active flag carries
    // the blinking. A lamp can thus be active and still not be visible.
    EXPECT_EQ(head->redLigths[0]->transform()->localScale(), Vector3::zero);
    // Set by hand while the crossing is in its open stage; the lamp head picks the flag up on the
    // next frame.
    head->isRed = true;
    Frame();
    EXPECT_FALSE(head->whiteLight->activeSelf());
    EXPECT_EQ(head->redLigths[0]->transform()->localScale(), Vector3::one);
    // Which lamp lights first is left open. What counts is that the two differ and have changed
    // places half a second later.
    const bool first = head->redLigths[0]->activeSelf();
    EXPECT_NE(first, head->redLigths[1]->activeSelf());
    Seconds(0.5);
    EXPECT_NE(first, head->redLigths[0]->activeSelf());
    EXPECT_NE(head->redLigths[0]->activeSelf(), head->redLigths[1]->activeSelf());
}

TEST_F(RailwayCrossingTest, EveryTrainIsDrawnFromTheTemplatesAndOneTemplateComesEveryCycle) {
    TrainRoadController* c = Crossing(1.0f);
    int passenger = 0, goods = 0;
    for (int k = 0; k < 12; ++k) {
        // With 1 s of open time this lands about a second into the closed stage. The 21 s at the
        // end of the loop complete a cycle of 30 s, so each pass looks at the same stage of the
        // next cycle.
        Seconds(1.0 + 5.0 + 2.0 + 1.0);
        ASSERT_TRUE(c->currentTrain);
        (c->currentTrain->name() == "PassengerTrain" ? passenger : goods)++;
        Seconds(19.0 + 2.0);
    }
    // If both templates were equally likely, twelve draws would all agree with a chance of 2 in
    // 4096.
    EXPECT_GT(passenger, 0);
    EXPECT_GT(goods, 0);
    // Keeps the first template, the passenger train. With a single entry the draw has to return it
    // each time.
    c->trainClones.resize(1);
    for (int k = 0; k < 3; ++k) {
        Seconds(1.0 + 5.0 + 2.0 + 1.0);
        ASSERT_TRUE(c->currentTrain);
        EXPECT_EQ(c->currentTrain->name(), "PassengerTrain");
        Seconds(19.0 + 2.0);
    }
}

TEST_F(RailwayCrossingTest, ACrossingWithEmptyTrainEntriesOrNoGatesIsSkippedWithALogLine) {
    Debug::ClearHistory();
    TrainRoadController* bare = nullptr;
    {
        Engine::BuildScope scope;
        bare = GameObject::Create("BareCrossing")->AddComponent<TrainRoadController>();
    }
    EXPECT_FALSE(bare->Usable());
    EXPECT_TRUE(bare->trainClones.empty());
    EXPECT_TRUE(Debug::HistoryContains("2 empty train entries dropped"));
    EXPECT_TRUE(Debug::HistoryContains("has no gates"));
    // Longer than the 59 s cycle of a crossing with 30 s of open time, so a state that is still
    // Open shows that no cycle was started.
    Seconds(100.0);
    EXPECT_EQ(bare->state, State::Open);
    EXPECT_FALSE(bare->currentTrain);
}

TEST_F(RailwayCrossingTest, CarsAndTheAutoDriveStopAtTheZoneWhileItStands) {
    TrainRoadController* c = Crossing();
    // One second into the warning stage: the gates are still up, but the zone already stands, and
    // that is enough to stop the cars.
    Seconds(31.0);
    ASSERT_TRUE(c->semaphoreArea->activeSelf());
    auto zones = c->semaphoreArea->GetComponentsInChildren<SemaphorePeople>();
    ASSERT_EQ(zones.size(), 2u);
    for (SemaphorePeople* zone : zones) {
        EXPECT_FALSE(zone->CarCan());
        EXPECT_EQ(zone->gameObject()->tag(), "PeopleSemaphore");
        // The face the cars meet, in the middle of their carriageway.
        Transform* t = zone->transform();
        const Vector3 face = t->TransformPoint(Vector3(7.5f, 1.0f, 0.0f));
        NPCHinderManager h;
        h.Init(t, face, 20.0f);
        EXPECT_EQ(h.hinderType, HinderType::PeopleSemaphore);
        float speed = 20.0f;
        bool stop = false;
        AutoDriveRules::SemaphoreInView(zone, 10.0f, 20.0f, false, speed, stop, 15.0f);
        EXPECT_TRUE(stop);
        // The flag is cleared so that the second call cannot pass on the first one's answer. At 10
        // the rule demands a stop; at 18 it leaves the flag alone and the speed comes out as 10
        // instead of 20.
        stop = false;
        AutoDriveRules::SemaphoreInView(zone, 18.0f, 20.0f, false, speed, stop, 15.0f);
        EXPECT_FALSE(stop);
        EXPECT_FLOAT_EQ(speed, 10.0f);
    }
    // Each zone lies ahead of its gate, short of the track, across its own lanes.
    const Vector3 a = c->transform()->InverseTransformPoint(zones[0]->transform()->position());
    EXPECT_NEAR(a.x, RailwayCrossingBuilder::kLane, 1e-3f);
    EXPECT_LT(a.z, -RailwayCrossingBuilder::kGate);
}

}  // namespace
