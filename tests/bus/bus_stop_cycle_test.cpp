// The bus at a stop: the stage machine and the door flag, the waiting
// figures walking in at the front door to their places, the seated ones
// walking out of the middle door to the stop's standing points, the draw
// that picks a place, and the door leaf that swings out before it slides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/bus_controller.h"
#include "bus/bus_door_controller.h"
#include "bus/bus_passenger.h"
#include "bus/bus_station_controller.h"
#include "platform/animation/figure_animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "trip/player_controller.h"
#include "trip/trip_fixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;

class BusStopCycle : public TestSupport::TripTest {
protected:
    BusController* bus = nullptr;

    // A bus standing still beside a stop of the given role, with the
    // player's controller on it.
    BusStationController* Stop(BusStationType type) {
        GameObject* go = GameObject::Create("Bus");
        go->AddComponent<PlayerController>()->carController = &vehicle;
        bus = go->AddComponent<BusController>();
        bus->isBus = true;
        // Held (as after a stop) until the stop's figures stand at it.
        bus->currentStage = BusController::Stage::WaitLeave;
        GameObject* s = GameObject::Create("Stop");
        auto* stop = s->AddComponent<BusStationController>();
        stop->stationType = type;
        // The cycle waits until the stop's figures stand at it.
        Frame(3);
        bus->currentStage = BusController::Stage::Normal;
        return stop;
    }
    // Frames until the stop action is over (at most a minute).
    int RunStop() {
        int frames = 0;
        while (bus->currentStage != BusController::Stage::WaitLeave && frames < 3600) {
            Frame();
            ++frames;
        }
        return frames;
    }
    static Vector3 DoorOf(const BusPassengerPath* path) { return path->busEnterPoint->position(); }
};

TEST_F(BusStopCycle, WaitingFiguresWalkInAtTheFrontDoorToTheirPlacesAndTheBusIsLoaded) {
    BusStationController* stop = Stop(BusStationType::Load);
    ASSERT_EQ(stop->unitList.size(), 20u) << "20 wait without a task";
    ASSERT_TRUE(stop->passengerArea && stop->passengerPath);
    std::vector<Platform::Ref<PassengerController>> waiting = stop->unitList;
    for (auto& p : waiting) EXPECT_EQ(p->animator->currentState(), "idle1");
    // Stopped at the stop: the doors open a frame after the stage changes.
    Frame();
    EXPECT_EQ(bus->currentStage, BusController::Stage::WaitOpenDoor);
    EXPECT_FALSE(bus->doorOpen);
    Frame();
    EXPECT_TRUE(bus->doorOpen);
    EXPECT_EQ(bus->currentStage, BusController::Stage::WaitPassenger);
    // The first figure walks at once, the others one after another.
    Frame(3);
    int walking = 0;
    for (auto& p : waiting) walking += p->currentStage == PassengerController::Stage::Walk ? 1 : 0;
    EXPECT_EQ(walking, 1);
    // Every figure passes the front door's point on its way in.
    const BusPassengerPath* door = bus->enterPassengerPaths.front().get();
    std::vector<float> nearest(waiting.size(), 1e9f);
    for (int f = 0; f < 3600 && bus->currentStage != BusController::Stage::WaitLeave; ++f) {
        Frame();
        for (size_t i = 0; i < waiting.size(); ++i)
            if (waiting[i] && waiting[i]->currentStage == PassengerController::Stage::Walk)
                nearest[i] = std::min(nearest[i], Vector3::Distance(waiting[i]->transform()->position(), DoorOf(door)));
    }
    ASSERT_EQ(bus->currentStage, BusController::Stage::WaitLeave);
    EXPECT_TRUE(PlayerController::Instance()->isLoadGoods);
    EXPECT_TRUE(stop->unitList.empty());
    // The action is over once the last figure is through the door; the
    // last ones still walk up the aisle to their places.
    Frame(600);
    // Each took one place; a draw below 20 takes a standing place, and there
    // are enough of those for the few who draw one.
    EXPECT_EQ(bus->seatController.PassengerCount(), 20);
    for (size_t i = 0; i < waiting.size(); ++i) {
        PassengerController* p = waiting[i].get();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isInBus);
        EXPECT_FALSE(p->isMoveing);
        ASSERT_GE(p->seat, 0);
        const BusSeatUnit& unit = bus->seatController.busSeatUnits[static_cast<size_t>(p->seat)];
        EXPECT_EQ(unit.passenger.get(), p);
        EXPECT_EQ(p->transform()->parent(), unit.place.get());
        EXPECT_EQ(p->currentStage, unit.isStand ? PassengerController::Stage::Idle : PassengerController::Stage::Sit);
        EXPECT_EQ(p->animator->currentState(), unit.isStand ? "idle1" : "sit") << "figure " << i;
        // Seated ones are drawn, seen through the windows; standing ones not.
        EXPECT_EQ(p->FigureShown(), !unit.isStand) << "figure " << i;
        EXPECT_LT(nearest[i], PassengerController::ReachDistance()) << "figure " << i << " came in at the door";
    }
    // Standing still in the stop afterwards starts no new cycle.
    Frame(30);
    EXPECT_EQ(bus->currentStage, BusController::Stage::WaitLeave);
    EXPECT_FALSE(bus->doorOpen);
}

TEST_F(BusStopCycle, AtTheEndStopEveryoneWalksOutOfTheMiddleDoorToAStandingPoint) {
    BusStationController* stop = Stop(BusStationType::Unload);
    bus->currentStage = BusController::Stage::WaitLeave;
    PlayerController::Instance()->SetGoodsLoad(true);
    bus->seatController.CreatePassenger(12, Platform::Random::Stream("busPeople"));
    bus->currentStage = BusController::Stage::Normal;
    std::vector<Platform::Ref<PassengerController>> aboard = bus->seatController.PassengerList();
    ASSERT_EQ(aboard.size(), 12u);
    for (auto& p : aboard) {
        const BusSeatUnit& unit = bus->seatController.busSeatUnits[static_cast<size_t>(p->seat)];
        EXPECT_EQ(p->FigureShown(), !unit.isStand) << "seated ones in sight, standing ones not";
    }
    const Vector3 door = DoorOf(bus->exitPassengerPaths.front().get());
    std::vector<float> nearest(aboard.size(), 1e9f);
    for (int f = 0; f < 3600 && bus->currentStage != BusController::Stage::WaitLeave; ++f) {
        Frame();
        for (size_t i = 0; i < aboard.size(); ++i)
            if (aboard[i]->currentStage == PassengerController::Stage::Walk)
                nearest[i] = std::min(nearest[i], Vector3::Distance(aboard[i]->transform()->position(), door));
    }
    ASSERT_EQ(bus->currentStage, BusController::Stage::WaitLeave);
    EXPECT_FALSE(PlayerController::Instance()->isLoadGoods);
    Frame(600);  // the last ones walk on from the door to the stop
    EXPECT_EQ(bus->seatController.PassengerCount(), 0);
    EXPECT_EQ(stop->unitList.size(), 12u) << "who got off waits at the stop";
    for (size_t i = 0; i < aboard.size(); ++i) {
        PassengerController* p = aboard[i].get();
        EXPECT_TRUE(p->alighted && !p->isInBus && !p->isMoveing);
        EXPECT_EQ(p->currentStage, PassengerController::Stage::Idle);
        EXPECT_EQ(p->transform()->parent(), stop->transform());
        ASSERT_GE(p->areaPoint, 0);
        EXPECT_LT(Vector3::Distance(p->transform()->position(),
                                    stop->passengerArea->pointList[static_cast<size_t>(p->areaPoint)].at->position()),
                  PassengerController::ReachDistance());
        EXPECT_LT(nearest[i], PassengerController::ReachDistance()) << "figure " << i << " got off at the door";
    }
    // The stop keeps them in sight after the leg changes.
    BusStationController::ReflashAll();
    for (auto& p : aboard) EXPECT_TRUE(p->FigureShown());
}

TEST_F(BusStopCycle, FiguresAtOneDoorLeaveOneAfterAnother) {
    Stop(BusStationType::Unload);
    bus->seatController.CreatePassenger(3, Platform::Random::Stream("busPeople"));
    bus->currentStage = BusController::Stage::WaitLeave;  // hold the cycle
    PlayerController::Instance()->SetGoodsLoad(true);
    std::vector<Platform::Ref<PassengerController>> aboard = bus->seatController.PassengerList();
    bus->PassengerLeaveBus(-1);
    // Started 0.3 to 1.5 s apart: the first at once, the second not before
    // 0.3 s, the third not before 0.6 s.
    std::vector<float> started(aboard.size(), -1.0f);
    for (int f = 1; f <= 300; ++f) {
        Frame();
        for (size_t i = 0; i < aboard.size(); ++i)
            if (started[i] < 0 && aboard[i]->currentStage == PassengerController::Stage::Walk) started[i] = f / 60.0f;
    }
    std::sort(started.begin(), started.end());
    ASSERT_GE(started.front(), 0.0f);
    EXPECT_LE(started[0], 0.05f);
    EXPECT_GE(started[1] - started[0], 0.3f - 0.02f);
    EXPECT_LE(started[1] - started[0], 1.5f + 0.02f);
    EXPECT_GE(started[2] - started[1], 0.3f - 0.02f);
}

TEST(BusSeats, ADrawOfTwentyOrMoreTakesASeatAnythingElseAStandingPlace) {
    struct Case {
        int seats, stands;
    };
    for (const Case c : {Case{3, 2}, Case{3, 0}, Case{0, 2}}) {
        BusSeatController seats;
        for (int i = 0; i < c.seats + c.stands; ++i) {
            BusSeatUnit u;
            u.isStand = i >= c.seats;
            seats.busSeatUnits.push_back(u);
        }
        Platform::RandomStream random("test");
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            random.Seed(seed);
            Platform::RandomStream peek("peek");
            peek.SetState(random.state());
            const int draw = peek.Range(0, 100);
            const int got = seats.GetRandomUnUseSeat(random);
            const bool seat = draw >= 20 && c.seats > 0;
            if (seat) {
                ASSERT_GE(got, 0);
                EXPECT_FALSE(seats.busSeatUnits[static_cast<size_t>(got)].isStand) << draw;
            } else if (c.stands > 0) {
                ASSERT_GE(got, 0);
                EXPECT_TRUE(seats.busSeatUnits[static_cast<size_t>(got)].isStand) << draw;
            } else {
                EXPECT_EQ(got, -1) << "no standing place for a draw of " << draw;
            }
        }
    }
}

TEST(BusDoor, TheLeafSwingsOutBeforeItSlidesAndSlidesBackBeforeItSwingsIn) {
    const Vector3 open{0.064f, 0.0f, -0.755f}, speed{0.2f, 0.0f, 0.5f};
    struct Case {
        Vector3 from;
        bool open;
        Vector3 to;  // after 0.1 s
    };
    const Case cases[] = {
        {{0, 0, 0}, true, {0.02f, 0, 0}},              // swings out first
        {{0.064f, 0, 0}, true, {0.064f, 0, -0.05f}},   // then slides back
        {{0.06f, 0, 0}, true, {0.064f, 0, 0}},         // the swing stops at its end
        {{0.064f, 0, -0.75f}, true, {0.064f, 0, -0.755f}},
        {{0.064f, 0, -0.755f}, false, {0.064f, 0, -0.705f}},  // closing slides first
        {{0.064f, 0, -0.0005f}, false, {0.044f, 0, -0.0005f}},  // then swings in
        {{0.01f, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = BusDoorController::Step(c.from, c.open, open, speed, 0.1f);
        EXPECT_NEAR(got.x, c.to.x, 1e-5f) << c.from.x << "," << c.from.z << (c.open ? " opening" : " closing");
        EXPECT_NEAR(got.z, c.to.z, 1e-5f) << c.from.x << "," << c.from.z << (c.open ? " opening" : " closing");
    }
}

}  // namespace
