/*
 * Exercises the toll lane, the truck's event areas and the screenshot writer, mostly by calling
 * their enter and exit methods directly. In the lane, waiting cars and the player's colliders
 * share one barrier, but the toll is charged per pass of the player, not per opening. An event
 * area publishes its type as the player's currentEvent on the next frame and withdraws it when it
 * is switched off. The screenshot tests fix the clock, because file names are derived from the day
 * and hour.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "career/data/cn_player_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/bindings.h"
#include "platform/core/wall_clock.h"
#include "trip/door.h"
#include "trip/screen_shot_controller.h"
#include "trip/toll_station_controller.h"
#include "trip/trip_host.h"
#include "trip/truck_event_trigger.h"
#include "platform/physics/collider.h"
#include "trip_fixture.h"

namespace {

// The lane sets mustStop when the car enters and calls MustStopFinish when it lets the car go, so
// released counts how often the car got through.
class QueuedCar : public Platform::Behaviour, public TripTrafficCar {
public:
    bool mustStop = false;
    int released = 0;
    void SetMustStop(bool stop) override { mustStop = stop; }
    void MustStopFinish() override {
        mustStop = false;
        ++released;
    }
};

class TollLane : public TestSupport::TripTest {
protected:
    TollStationController* lane = nullptr;
    Platform::Component* body = nullptr;
    Platform::Component* cab = nullptr;
    void SetUp() override {
        TripTest::SetUp();
        auto* booth = Platform::GameObject::Create("Booth");
        booth->AddComponent<TollStationEnterExitPayMoney>();
        auto* laneGo = Platform::GameObject::Create("Lane", booth->transform());
        lane = laneGo->AddComponent<TollStationController>();
        lane->door = Platform::GameObject::Create("Barrier", laneGo->transform())->AddComponent<Door>();
        PlayerController* p = Player();
        body = Platform::GameObject::Create("Body", p->transform())->AddComponent<QueuedCar>();
        cab = Platform::GameObject::Create("Cab", p->transform())->AddComponent<QueuedCar>();
        // Less than the toll of 10, so paying takes the balance below zero.
        CNPlayerDataManager::SetMoney(5);
        Frame();
    }
    QueuedCar* Car() { return Platform::GameObject::Create("Car")->AddComponent<QueuedCar>(); }
};

TEST_F(TollLane, CarsWaitHalfASecondAndLeaveOneAtATime) {
    QueuedCar* a = Car();
    QueuedCar* b = Car();
    lane->CarEnter(a);
    lane->CarEnter(b);
    // The wait is half a second: at 0.45 s the barrier is still shut, at 0.55 s the first car is
    // through.
    Seconds(0.45);
    EXPECT_TRUE(a->mustStop);
    EXPECT_EQ(lane->door->openCount, 0);
    Seconds(0.1);
    EXPECT_EQ(lane->door->openCount, 1);
    EXPECT_EQ(a->released, 1);
    EXPECT_EQ(b->released, 0);
    lane->CarExit(a);
    Seconds(0.6);
    EXPECT_EQ(b->released, 1);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5);
}

TEST_F(TollLane, TheVehiclePaysOncePerPassWhateverTrafficDoes) {
    // Both components belong to one vehicle, so the second enter joins the running pass instead of
    // starting another: 5 - 10 = -5, and one voice.
    lane->PlayerColliderEnter(body);
    lane->PlayerColliderEnter(cab);
    Frame();
    Frame();  // 2 x 21 / 60 s > 0.5 s / 21 ... opens within two frames
    EXPECT_EQ(lane->door->openCount, 1);
    EXPECT_EQ(CNPlayerDataManager::Money(), -5);  // below zero is allowed
    EXPECT_EQ(Platform::AudioLog::Count("收费站"), 1);

    // A car leaving while the vehicle stands in the lane closes and reopens
    // the barrier, and charges nothing more.
    QueuedCar* car = Car();
    lane->CarEnter(car);
    lane->CarExit(car);
    EXPECT_FALSE(lane->waitLeave);
    Seconds(0.2);
    EXPECT_EQ(lane->door->openCount, 2);
    lane->PlayerColliderExit(body);  // one collider of two leaves: still the same pass
    Seconds(0.2);
    EXPECT_EQ(CNPlayerDataManager::Money(), -5);

    // Leaving and entering again is a new pass.
    lane->PlayerColliderExit(cab);
    // The pass ended only when the last of the two components left, so this enter costs another
    // 10: -5 - 10 = -15.
    lane->PlayerColliderEnter(cab);
    Seconds(0.1);
    EXPECT_EQ(CNPlayerDataManager::Money(), -15);
}

// A car let through may leave without its trigger exits (its colliders are
// switched off in the lane, far from the player): once it stands clear of
// the lane the next one goes, and one that never leaves holds the lane only
// for the longest a pass takes.
TEST_F(TollLane, ACarLetThroughThatLeavesWithoutItsExitsFreesTheLane) {
    auto* box = lane->gameObject()->AddComponent<Platform::BoxCollider>();
    // The box tells whether a released car still stands in the lane. It reaches 3 m from its
    // centre along z, so a car at the origin holds the lane and one moved to z = 20 is clear of
    // it.
    box->SetSize(Platform::Vector3(4.0f, 3.0f, 6.0f));
    box->SetTrigger(true);
    QueuedCar* a = Car();
    QueuedCar* b = Car();
    QueuedCar* c = Car();
    lane->CarEnter(a);
    lane->CarEnter(b);
    lane->CarEnter(c);
    Seconds(0.6);
    ASSERT_EQ(a->released, 1);
    Seconds(2.0);
    EXPECT_EQ(b->released, 0);
    a->transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, 20.0f));
    Seconds(0.6);
    EXPECT_EQ(b->released, 1);
    // From here b neither moves nor exits. c is still held after 10 s and is free after 6 s more,
    // so the longest hold ends between the two.
    Seconds(10.0);
    EXPECT_EQ(c->released, 0);
    Seconds(6.0);
    EXPECT_EQ(c->released, 1);
}

TEST_F(TollLane, VanishedCollidersEndThePass) {
    lane->PlayerColliderEnter(body);
    Seconds(0.1);
    // The test reports no exit, so the lane has to notice by itself on the next frame; otherwise
    // the player would count as inside for good and the second pass would go unpaid.
    body->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(lane->PlayerInLane());
    body->gameObject()->SetActive(true);
    lane->PlayerColliderEnter(body);
    Seconds(0.1);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5 - 20);
}

class EventArea : public TestSupport::TripTest {
protected:
    TruckEventTrigger* area = nullptr;
    Platform::Component* front = nullptr;
    Platform::Component* rear = nullptr;
    void SetUp() override {
        TripTest::SetUp();
        PlayerController* p = Player();
        front = Platform::GameObject::Create("Front", p->transform())->AddComponent<TruckBoundUnit>();
        rear = Platform::GameObject::Create("Rear", p->transform())->AddComponent<TruckBoundUnit>();
        Frame();  // the controller takes its markers at start
        area = Platform::GameObject::Create("Area")->AddComponent<TruckEventTrigger>();
        area->triggerType = TruckEventTrigger::TriggerType::Load;
        Frame();
    }
};

TEST_F(EventArea, AWhollyInsideAreaWaitsForEveryBoundMarker) {
    area->needAllIn = true;
    area->PlayerColliderEnter(front);
    Frame();
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None);
    area->PlayerColliderEnter(rear);
    Frame();
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::Load);
    area->PlayerColliderExit(rear);
    Frame();
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None);
}

TEST_F(EventArea, FacingMoreThanNinetyDegreesAwayCountsAsOutside) {
    area->needForward = true;
    // The marker stays inside throughout. isEnter is worked out anew each frame from the angle
    // between the player and the area, which faces yaw 0, so 89 counts as inside and 91 does not.
    area->PlayerColliderEnter(front);
    for (auto [yaw, inside] : {std::pair{89.0f, true}, {91.0f, false}, {0.0f, true}, {180.0f, false}}) {
        Player()->transform()->SetEulerAngles(Platform::Vector3(0, yaw, 0));
        Frame();
        EXPECT_EQ(area->isEnter, inside) << yaw;
    }
}

TEST_F(EventArea, ArrivalVoicePlaysOnceAndAStreamedOutAreaClearsTheEvent) {
    area->triggerType = TruckEventTrigger::TriggerType::GoodsArrave;
    // The voice is spent after the first of these visits, but currentEvent is still set on later
    // ones, as the fourth entry below shows.
    for (int i = 0; i < 3; ++i) {
        area->PlayerColliderEnter(front);
        Frame();
        area->PlayerColliderExit(front);
        Frame();
    }
    EXPECT_EQ(Platform::AudioLog::Count("voicenav_19"), 1);
    area->PlayerColliderEnter(front);
    Frame();
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::GoodsArrave);
    area->gameObject()->SetActive(false);
    // No frame is stepped in between: the area must clear the event while it is being switched
    // off, since an inactive object gets no further updates to do it in.
    EXPECT_EQ(Player()->currentEvent, TruckEventTrigger::TriggerType::None);
    EXPECT_TRUE(area->playerColliders.empty());
}

class Screenshots : public TestSupport::TripTest {
protected:
    void SetUp() override {
        TripTest::SetUp();
        Platform::Application::SetPersistentDataPath(dir.path());
    }
    static void At(int day, int hour) { Platform::WallClock::SetFixed(Platform::WallClock::FromLocal(2021, 3, day, hour, 30, 0)); }
    std::string Name() const { return std::filesystem::path(ScreenShotController::screenShotUrl()).filename().string(); }
};

TEST_F(Screenshots, NamesAreADayAndAnHourCharacterSafeInAnyFileName) {
    // Numbers from 1 run through the letters and go on with digits after Z: day 5 is E, hour 14 is
    // N, day 28 is 28 - 26 = 2 and day 31 is 5. Hour 0 becomes the character 0.
    struct Case {
        int day, hour;
        const char* name;
    } cases[] = {{5, 14, "ENScreenshot.png"}, {28, 14, "2NScreenshot.png"}, {31, 23, "5WScreenshot.png"},
                 {1, 0, "A0Screenshot.png"}};
    for (const auto& c : cases) {
        At(c.day, c.hour);
        EXPECT_EQ(Name(), c.name);
    }
}

TEST_F(Screenshots, ASecondShotInTheSameHourGetsItsOwnFile) {
    At(5, 14);
    const std::string first = ScreenShotController::CaptureScreenshot();
    const std::string second = ScreenShotController::CaptureScreenshot();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(second).filename(), "ENScreenshot_2.png");
    EXPECT_GT(std::filesystem::file_size(first), 0u);

    // A shot that cannot be written reports it.
    struct Unreadable : TripScreenReader {
        bool ReadRegion(int, int, int, int, std::vector<uint8_t>&) override { return false; }
    } unreadable;
    // The binding holds the address of a local object, so it is undone below before that object
    // goes out of scope.
    Platform::Bindings::Bind<TripScreenReader>(&unreadable);
    EXPECT_EQ(ScreenShotController::CaptureScreenshot(), "");
    Platform::Bindings::Unbind<TripScreenReader>();
    EXPECT_FALSE(ScreenShotController::WriteShot(dir.path() + "/missing/x.png", 0, 0, 4, 4));
}

}  // namespace
