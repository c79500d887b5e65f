/*
 * Drives the in-trip canvas and its panels on a small built world and reads back the page, sprite,
 * text or scale that results. Display(), Player() and StartJob() come from the shared trip
 * fixture. The bus-line, passenger and sky runtimes are replaced by stack objects bound through
 * Platform::Bindings, so the panel's calls land in fields the tests can read. A bound object has
 * to be unbound before it goes out of scope, or the binding would outlive it.
 */
#include <gtest/gtest.h>

#include "career/data/tc_game_config.h"
#include "platform/core/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "trip/effect_pane.h"
#include "trip/game_hud.h"
#include "trip/pause_panel_yrd.h"
#include "trip/trip_host.h"
#include "trip_fixture.h"

namespace {

class DrivingDisplay : public TestSupport::TripTest {};

// The bus-line and passenger runtimes as the display meets them.
struct BusLine : TripBusLine {
    // Decides whether the trip counts as a bus-line run, which outranks the kind of order when the
    // result page is chosen.
    bool current = true;
    float left = 60, spent = 0;
    // Points at the test's own string and has to be set before ShowResult, which writes through it
    // unchecked.
    std::string* opened = nullptr;
    bool TaskCurrent() override { return current; }
    void SaveTask() override {}
    void ClearTask() override {}
    void ReduceTaskTime(float) override {}
    void PassengersLoaded(bool) override {}
    void OpenRubbish() override {}
    void CloseRubbish() override {}
    float TimeLeft() override { return left; }
    // Only adds up what the panel hands over; left stays put, so a test moves the remaining time
    // by hand.
    void AddTaskTime(float s) override { spent += s; }
    void ShowResult(bool) override { *opened = "busline"; }
    bool ResultPageOpen() override { return false; }
};
struct Passengers : TripPassengers {
    std::string* opened = nullptr;
    void ShowResult(bool) override { *opened = "passenger"; }
    bool ResultPageOpen() override { return false; }
};

// The first number of the order picks the page: 7 ends on the goods page, 0 and 1 on the passenger
// page. A current bus line wins even over a 7, and a trip with no job also ends on the goods page.
TEST_F(DrivingDisplay, TheTripEndsOnTheResultPageOfItsKind) {
    struct Case {
        const char* order;  // "" for no job
        bool busLine;
        const char* page;
    } cases[] = {{"7:12_1:15_3:1", false, "goods"}, {"1:12_1:15_3:1", false, "passenger"},
                 {"0:12_1:15_3:1", false, "passenger"}, {"7:12_1:15_3:1", true, "busline"}, {"", false, "goods"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // A fresh engine for each case keeps a page or job of the previous case from deciding the
        // next.
        Platform::Engine::Shutdown();
        Platform::Engine::Init();
        Build(TestSupport::kTripWorld);
        if (*c.order) StartJob(c.order); else Jobs();
        GameCanvas* canvas = Display();
        std::string opened = "goods";
        BusLine bus;
        bus.current = c.busLine;
        bus.opened = &opened;
        Passengers passengers;
        passengers.opened = &opened;
        Platform::Bindings::Bind<TripBusLine>(&bus);
        Platform::Bindings::Bind<TripPassengers>(&passengers);
        canvas->gamePanel->GameWin();
        EXPECT_EQ(opened, c.page);
        EXPECT_EQ(canvas->goodsOverPanel->gameObject()->activeSelf(), std::string(c.page) == "goods");
        Platform::Bindings::Unbind<TripBusLine>();
        Platform::Bindings::Unbind<TripPassengers>();
    }
}

TEST_F(DrivingDisplay, ModalPagesRaiseTheCanvas) {
    GameCanvas* canvas = Display();
    canvas->canvasSelf = canvas->gameObject()->AddComponent<Platform::Canvas>();
    Frame();
    EXPECT_EQ(canvas->canvasSelf->sortingOrder(), 1);
    // Opening the goods result page is enough: on the next frame the canvas lifts its sorting
    // order from 1 to 3.
    canvas->goodsOverPanel->Show(false);
    Frame();
    EXPECT_EQ(canvas->canvasSelf->sortingOrder(), 3);
}

TEST_F(DrivingDisplay, TheBusLineClockOpensTheTimeUpPageAtZeroWholeSeconds) {
    GameCanvas* canvas = Display();
    auto* upGo = Platform::GameObject::Create("TimeUp", canvas->transform());
    // Created inactive, so finding it active later can only mean that the panel opened it.
    upGo->SetActive(false);
    canvas->gamePanel->jobTimeUpPane = upGo->AddComponent<JobTimeUpPane>();
    BusLine bus;
    Platform::Bindings::Bind<TripBusLine>(&bus);
    float& left = bus.left;
    const float& spent = bus.spent;
    // The page opens on whole seconds left: 1.5 still counts as 1 and keeps it closed, while 0.9
    // counts as 0 and opens it although time remains.
    left = 1.5f;
    // Slightly more than one second, so that the first whole-second batch has surely been handed
    // over.
    Seconds(1.02);
    EXPECT_NEAR(spent, 10, 0.5);  // ten in-game seconds per second, in whole-second batches
    EXPECT_FALSE(upGo->activeSelf());
    left = 0.9f;
    Frame();
    EXPECT_TRUE(upGo->activeSelf());
    Platform::Bindings::Unbind<TripBusLine>();
}

TEST_F(DrivingDisplay, DayLengthFollowsTheMapScale) {
    // A day's 1440 minutes are divided by the scale and cut to whole minutes: 1440 / 7 = 205.7
    // gives 205. A scale of 0 gives 0 instead of dividing.
    for (auto [scale, minutes] : {std::pair{3, 480}, {1, 1440}, {7, 205}, {0, 0}}) EXPECT_EQ(GamePanel::DayLengthMinutes(scale), minutes);
    struct Sky : TripSky {
        // No day length is negative, so -1 still standing means the sky was not told anything.
        int told = -1;
        void SetDayLengthMinutes(int m) override { told = m; }
        void ToggleWeatherUI() override {}
    } sky;
    Platform::Bindings::Bind<TripSky>(&sky);
    const int& told = sky.told;
    GamePanel::CheckTimeScale(3);
    EXPECT_EQ(told, -1);  // no display: nothing
    Display();
    GamePanel::CheckTimeScale(3);
    EXPECT_EQ(told, 480);
    EXPECT_FLOAT_EQ(Display()->gamePanel->timeScale, 3);
    Platform::Bindings::Unbind<TripSky>();
}

TEST_F(DrivingDisplay, PassengerFacesFollowTheMood) {
    GameCanvas* canvas = Display();
    for (const char* n : {"sad", "plain", "happy"}) canvas->passengerSprites.push_back(Platform::Sprite::Create(n, 8, 8));
    // Without a job there is no mood to show, so the result is null even though the sprites are
    // loaded.
    EXPECT_EQ(canvas->GetPassengerFaceSprite(), nullptr);
    JobDataObject& job = StartJob();
    // The lower bound belongs to the happier face: below 50 is sprite 0, from 50 to just under 80
    // sprite 1, from 80 sprite 2. The order in which the sprites are pushed therefore matters.
    for (auto [mood, face] : {std::pair{79.9f, 1}, {80.0f, 2}, {49.9f, 0}, {50.0f, 1}}) {
        job.passengerHappyValue = mood;
        EXPECT_EQ(canvas->GetPassengerFaceSprite(), canvas->passengerSprites[face]) << mood;
    }
}

TEST_F(DrivingDisplay, GearMirrorSlidesOutAboveTenKilometresAnHour) {
    Player();
    auto* go = Platform::GameObject::CreateWith<Platform::RectTransform>("GearMirror");
    auto* mirror = go->AddComponent<GearMirrorPane>();
    // Exactly 10 still keeps the mirror at x = 0; the limit has to be exceeded, as 11 does.
    vehicle.speedKmh = 10;
    Seconds(2);
    EXPECT_NEAR(static_cast<Platform::RectTransform*>(go->transform())->anchoredPosition().x, 0, 0.01);
    vehicle.speedKmh = 11;
    Seconds(3);
    EXPECT_TRUE(mirror->isHide);
    EXPECT_GT(static_cast<Platform::RectTransform*>(go->transform())->anchoredPosition().x, 200);
}

TEST_F(DrivingDisplay, TheTopWarningShowsInTaskModeUntilLoadingOrAParkingChoice) {
    TCGameConfig::gameModeInt = 0;
    StartJob();
    Player();
    auto* pane = Platform::GameObject::Create("Effects")->AddComponent<EffectPane>();
    pane->topWarning = Platform::GameObject::Create("Warning", pane->transform());
    pane->topWarningText = pane->topWarning->AddComponent<Platform::Text>();
    Frame();
    EXPECT_TRUE(pane->topWarning->activeSelf());
    EXPECT_EQ(pane->topWarningText->text(), "请前往载客区");
    Player()->parkingType = 1;
    Frame();
    EXPECT_FALSE(pane->topWarning->activeSelf());
    // The parking choice is taken back first, so that only the loaded goods can be what hides the
    // warning next.
    Player()->parkingType = 0;
    Player()->SetGoodsLoad(true);
    Frame();
    EXPECT_FALSE(pane->topWarning->activeSelf());
}

}  // namespace

#include "world/chunck.h"
#include "trip/trip_world_links.h"

namespace {

TEST_F(DrivingDisplay, TheRoadWorldReachesTheDisplayAndTheVehicle) {
    Display();
    Player();
    vehicle.speedKmh = 42;
    auto* chunck = Platform::GameObject::Create("Chunck")->AddComponent<Chunck>();
    chunck->data.mapScaler = 3;
    // Both adapters are built without arguments and reach the current display and player by
    // themselves, so Display() and Player() have to come first.
    TripDrivingDisplay display;
    TripPlayerVehicle world;
    display.CheckTimeScale(chunck->data.mapScaler);
    EXPECT_FLOAT_EQ(Display()->gamePanel->timeScale, 3);
    Display()->gamePanel->remainDistanceText = AddText(Display()->gamePanel->gameObject(), "Remain");
    display.SetRemainDistanceText("剩余：12公里");
    EXPECT_EQ(Shown(Display()->gamePanel->remainDistanceText), "剩余：12公里");
    EXPECT_EQ(world.Vehicle(), Player()->gameObject());
    EXPECT_FLOAT_EQ(world.SpeedKmh(), 42);
}

}  // namespace
