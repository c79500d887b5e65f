/*
 * Tests the instruments and buttons in the cab. Gauges, lamps and layout read their values each
 * frame from the trip, the job, the vehicle record and the driver's energy, and must cope while
 * any of these is still absent. The buttons work the other way, changing flags on the vehicle or
 * the trip and showing the result as a sprite. Most tests therefore create the sources step by
 * step and step a frame before looking at the display.
 */
#include <gtest/gtest.h>

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"
#include "vehicle/cab/cab_buttons.h"
#include "vehicle/cab/truck_dashboard.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/driver_manager.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle_fixture.h"

using namespace Platform;
using ValueType = TruckDashboardUnit::ValueType;
using LampState = TruckDashBoardWarningUnit::State;

namespace {

const char* kVoices[] = {"疲劳驾驶", "请勿疲劳驾车", "车辆故障", "发生损坏", "油量不足", "油量过低"};

class DashboardTest : public VehicleTest::VehicleFixture {
protected:
    // The clips are registered by name under the folder the sound manager uses, so the voices can
    // play without real sound files.
    void SetUp() override {
        VehicleFixture::SetUp();
        for (const char* v : kVoices) AudioClip::Register(std::string("Sounds/Game/") + v, 1.0f);
        GameObject* snd = GameObject::Create("GameSound");
        snd->AddComponent<GameSoundManager>()->audioSource = snd->AddComponent<AudioSource>();
    }
    // The voices heard since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (auto& e : AudioLog::Entries()) out.push_back(e.clip);
        AudioLog::Clear();
        return out;
    }
    // Gives the gauge every part it can drive, so one helper serves the text, needle, bar and
    // voice tests.
    TruckDashboardUnit* Gauge(ValueType type, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Gauge", parent ? parent->transform() : nullptr);
        auto* u = go->AddComponent<TruckDashboardUnit>();
        u->valueType = type;
        u->perText = GameObject::Create("Per", go->transform())->AddComponent<Text>();
        u->valueText = GameObject::Create("Value", go->transform())->AddComponent<Text>();
        u->bar = GameObject::Create("Bar", go->transform())->AddComponent<Image>();
        u->bar1 = GameObject::Create("Bar1", go->transform())->AddComponent<Image>();
        u->roundBoardPoint = GameObject::Create("Needle", go->transform())->transform();
        return u;
    }
    PlayerController* Trip() { return GameObject::Create("Player")->AddComponent<PlayerController>(); }
    // The driver's energy is kept with the roster, so tests that set it call this first.
    DriverManager* Roster() {
        auto* r = GameObject::Create("Drivers")->AddComponent<DriverManager>();
        r->CreateRoster("01;0;d1;s1");
        Frame();
        return r;
    }
};

TEST_F(DashboardTest, AGaugeSpeaksAsItEntersALowTenthAndNeverOnItsFirstValue) {
    // Each step gives the value shown, whether the gauge should pulse, and the voice expected,
    // with null for silence.
    struct Step {
        float percent;
        bool pulse;
        const char* voice;
    };
    struct Row {
        ValueType type;
        std::vector<Step> steps;
    } rows[] = {
        {ValueType::PlayerEnergy,
         {{42, false, nullptr}, {40, true, "请勿疲劳驾车"}, {39, false, nullptr}, {0, true, "疲劳驾驶"}}},
        {ValueType::PlayerEnergy, {{5, false, nullptr}, {31, true, "请勿疲劳驾车"}, {41, true, nullptr}}},
        {ValueType::Health, {{100, false, nullptr}, {45, true, nullptr}, {39, true, "发生损坏"}, {0, true, "车辆故障"}}},
        {ValueType::Fuel, {{0, false, nullptr}, {20, true, "油量过低"}, {-3, true, "油量不足"}}},
        {ValueType::GoodsHealth, {{50, false, nullptr}, {30, true, nullptr}, {0, true, nullptr}}},
    };
    for (const Row& r : rows) {
        TruckDashboardUnit* u = Gauge(r.type);
        // Drops whatever the previous row left in the log.
        Heard();
        for (const Step& s : r.steps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + " at " + std::to_string(s.percent));
            // Cleared before each value, so a tween found afterwards was started by this step.
            // With no trip in the scene, the gauge's own update leaves the value alone.
            u->scaleTween.reset();
            u->Show(s.percent, 100.0f);
            Frame();
            EXPECT_EQ(static_cast<bool>(u->scaleTween), s.pulse);
            EXPECT_EQ(Heard(), s.voice ? std::vector<std::string>{s.voice} : std::vector<std::string>{});
        }
    }
}

TEST_F(DashboardTest, TheGaugeShowsPercentNeedleAndBarsAndTurnsRedAtTenPercent) {
    struct Row {
        float value;
        const char* text;
        float needle, fill;
        bool red;
    } rows[] = {{100, "100%", 87, 1, false}, {42, "42%", 87 * 0.42f, 0.42f, false}, {11, "11%", 87 * 0.11f, 0.11f, false},
                {10, "10%", 87 * 0.1f, 0.1f, true}, {-20, "0%", 0, 0, true}};
    TruckDashboardUnit* u = Gauge(ValueType::GoodsHealth);
    for (auto r : rows) {
        SCOPED_TRACE(r.text);
        u->Show(r.value, 100.0f);
        EXPECT_EQ(u->perText->text(), r.text);
        EXPECT_EQ(u->valueText->text(), r.text);
        EXPECT_NEAR(u->roundBoardPoint->localEulerAngles().z, r.needle, 1e-3f);
        EXPECT_NEAR(u->bar->fillAmount(), r.fill, 1e-5f);
        EXPECT_NEAR(u->bar1->fillAmount(), r.fill, 1e-5f);
        EXPECT_EQ(u->perText->color(), r.red ? Color::red : Color::white);
    }
}

TEST_F(DashboardTest, ThePulseGrowsAndSettlesBackToItsScale) {
    TruckDashboardUnit* u = Gauge(ValueType::PlayerEnergy);
    u->DoScale();
    // Looks once in the middle of the pulse and once after it; the scale must return to exactly
    // one, or repeated pulses would slowly resize the gauge.
    Seconds(0.2);
    EXPECT_GT(u->transform()->localScale().x, 1.1f);
    Seconds(0.3);
    EXPECT_EQ(u->transform()->localScale(), Vector3::one);
}

TEST_F(DashboardTest, GaugesReadTheTripsSourcesAndWaitForTheTrip) {
    Roster();
    DataManager::SetPlayerEngrgy(35.0f);
    TruckDashboardUnit* energy = Gauge(ValueType::PlayerEnergy);
    TruckDashboardUnit* goods = Gauge(ValueType::GoodsHealth);
    TruckDashboardUnit* fuel = Gauge(ValueType::Fuel);
    TruckDashboardUnit* health = Gauge(ValueType::Health);
    Frame(2);
    // -1 marks a gauge that has not been given a value yet.
    EXPECT_FLOAT_EQ(energy->currentValue, -1.0f) << "no trip: nothing shown";

    Trip();
    Frame();
    EXPECT_EQ(energy->perText->text(), "35%");
    // Without a source the goods, fuel and health gauges read full, so no warning appears before
    // the data is there.
    EXPECT_EQ(goods->perText->text(), "100%") << "no job";
    EXPECT_EQ(fuel->perText->text(), "100%") << "no trip vehicle record";
    EXPECT_EQ(health->perText->text(), "100%");

    auto* jobs = GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
    // Switched off so that only its job record is read and the manager does no work of its own.
    jobs->SetEnabled(false);
    // A job counts as current once it has a key; its negative goods health must show as 0%.
    jobs->jobDataObject->jobKey = "job";
    jobs->jobDataObject->goodsHealth = -5.0f;
    auto* creater = GameObject::Create("Creater")->AddComponent<GameCreater>();
    creater->SetEnabled(false);  // no start-up: only its vehicle record is read
    auto truck = std::make_shared<TruckData>();
    truck->maxFuel = 200.0f;
    truck->fuel = 50.0f;
    truck->maxHealth = 100.0f;
    truck->health = 64.0f;
    creater->currentTruckData = truck;
    Frame();
    EXPECT_EQ(fuel->perText->text(), "100%") << "a record whose state was never loaded has no run state";
    // Fuel and health were already set above, but they count only once the saved state text is
    // filled. Then 50 of 200 gives 25% and 64 of 100 gives 64%.
    truck->data = "50;64";
    Frame();
    EXPECT_EQ(goods->perText->text(), "0%");
    EXPECT_EQ(fuel->perText->text(), "25%");
    EXPECT_EQ(health->perText->text(), "64%");
    // Clears the log so that only the drop to empty is heard below.
    Heard();
    truck->fuel = 0.0f;
    Frame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"油量不足"});
}

TEST_F(DashboardTest, TheRestLampLightsAtThirtyAndItsSoundIsNotSilencedEveryFrame) {
    Roster();
    Trip();
    GameObject* row = GameObject::Create("Lamps");
    auto* ctl = row->AddComponent<TruckDashRoundBoardController>();
    // The second argument leaves out the OK light, so the fuel lamp also covers a lamp with that
    // part missing.
    auto makeLamp = [&](const char* n, bool ok) {
        auto* lamp = GameObject::Create(n, row->transform())->AddComponent<TruckDashBoardWarningUnit>();
        lamp->warningLight = GameObject::Create("Warn", lamp->transform());
        if (ok) lamp->okLight = GameObject::Create("Ok", lamp->transform());
        return lamp;
    };
    ctl->reset = makeLamp("Rest", true);
    ctl->fuel = makeLamp("Fuel", false);
    ctl->warningSound = GameObject::Create("Beep", row->transform())->AddComponent<AudioSource>();
    // Otherwise the source could sound as it is created and spoil the count at the end.
    ctl->warningSound->SetPlayOnAwake(false);
    // The clip is far longer than the frames stepped, so it keeps playing from 30 to 12 only if
    // the controller does not stop or restart it.
    ctl->warningSound->SetClip(AudioClip::Create("beep", 5.0f));
    EXPECT_EQ(ctl->reset->CurrentState(), LampState::None);

    struct Row {
        float energy;
        // The limit itself already warns, while 30.5 does not. Two warning rows follow each other
        // so that the sound has to carry over.
        LampState state;
    } rows[] = {{30.5f, LampState::Normal}, {30.0f, LampState::Warning}, {12.0f, LampState::Warning},
                {80.0f, LampState::Normal}};
    for (auto r : rows) {
        SCOPED_TRACE(r.energy);
        DataManager::SetPlayerEngrgy(r.energy);
        Frame(2);
        EXPECT_EQ(ctl->reset->CurrentState(), r.state);
        EXPECT_EQ(ctl->reset->warningLight->activeSelf(), r.state == LampState::Warning);
        EXPECT_FALSE(ctl->reset->okLight->activeSelf());
        EXPECT_EQ(ctl->fuel->CurrentState(), LampState::Normal) << "undriven lamps keep their start state";
        bool warn = r.state == LampState::Warning;
        EXPECT_EQ(ctl->warningSound->enabled(), warn);
        EXPECT_EQ(ctl->warningSound->isPlaying(), warn);
    }
    EXPECT_EQ(AudioLog::Count("beep"), 1) << "one warning, one sound";
    // This lamp has no OK light, so the call must manage without one and still turn the warning
    // off.
    ctl->fuel->SetState(LampState::OK);
    EXPECT_FALSE(ctl->fuel->warningLight->activeSelf());
}

TEST_F(DashboardTest, TheLayoutShowsTheGoodsGaugeWithGoodsAndFadesUnderItsCover) {
    GameObject* dash = GameObject::Create("Dashboard");
    TruckDashboardUnit* goods = Gauge(ValueType::GoodsHealth, dash);
    TruckDashboardUnit* energy = Gauge(ValueType::PlayerEnergy, dash);
    TruckDashboardUnit* hidden = Gauge(ValueType::GoodsHealth, dash);
    // Hidden before the layout is added, so it is not collected and is never switched on again.
    hidden->gameObject()->SetActive(false);
    auto* layout = dash->AddComponent<TruckDashboardLayout>();
    layout->canvasGroup = dash->AddComponent<CanvasGroup>();
    layout->hideObject = GameObject::Create("Cover");
    Frame();
    EXPECT_EQ(layout->unitList.size(), 2u) << "active gauges only";
    EXPECT_TRUE(goods->gameObject()->activeSelf()) << "no trip: left alone";

    PlayerController* trip = Trip();
    Frame();
    // With a trip but no goods, only the goods gauge disappears; the energy gauge next to it
    // stays.
    EXPECT_FALSE(goods->gameObject()->activeSelf());
    EXPECT_TRUE(energy->gameObject()->activeSelf());
    // The gauge is inactive by now, so the layout must still know it in order to bring it back.
    trip->isLoadGoods = true;
    Frame();
    EXPECT_TRUE(goods->gameObject()->activeSelf());

    // The cover has been active since it was made, so the dashboard has faded out; hiding the
    // cover brings it back within a second.
    Seconds(1.0);
    EXPECT_LT(layout->canvasGroup->alpha(), 0.01f);
    layout->hideObject->SetActive(false);
    Seconds(1.0);
    EXPECT_GT(layout->canvasGroup->alpha(), 0.99f);
}

TEST_F(DashboardTest, TheSpeedometerRoundsHalvesToEven) {
    auto* board = GameObject::Create("Speed")->AddComponent<TruckSpeedRoundBoard>();
    board->point = GameObject::Create("Needle")->transform();
    board->speedText = GameObject::Create("Text")->AddComponent<Text>();
    struct Row {
        float kmh;
        // Both halves go to the even neighbour, 58.5 to 58 and 59.5 to 60, where ordinary rounding
        // up would give 59 for the first.
        const char* shown;
    } rows[] = {{58.5f, "58"}, {59.5f, "60"}, {0.0f, "0"}, {120.4f, "120"}};
    for (auto r : rows) {
        board->Show(r.kmh);
        EXPECT_EQ(board->speedText->text(), r.shown);
        // The needle turns backwards by one degree per km/h, so 58.5 reads as 301.5. The remainder
        // turns the 360 of a standing vehicle into 0.
        EXPECT_NEAR(board->point->localRotation().eulerAngles().z, std::fmod(360.0f - r.kmh, 360.0f), 1e-2f);
    }
    board->Show(10.0f);
    Frame();
    EXPECT_EQ(board->speedText->text(), "10") << "no player vehicle: the last speed stays";
}

// ---- cab buttons ----

class CabButtonsTest : public DashboardTest {
protected:
    // The sprites are empty but separate objects, so a check can tell by identity which one is
    // shown.
    std::vector<std::shared_ptr<Sprite>> Sprites(int n) {
        std::vector<std::shared_ptr<Sprite>> out;
        for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Sprite>());
        return out;
    }
    Image* Mark() { return GameObject::Create("Mark")->AddComponent<Image>(); }
};

TEST_F(CabButtonsTest, HeadlightsCycleOffLowHighAndSetTheVehiclesBeams) {
    GameObject* carGo = GameObject::Create("Car");
    auto* car = carGo->AddComponent<VehiclePhysics::CarController>();
    // Registered before the button exists, since the button reaches its vehicle through the scene
    // and not through a reference.
    VehiclePhysics::VehicleScene::RegisterPlayerVehicle(car);
    auto* b = GameObject::Create("Lights")->AddComponent<HeadLightButton>();
    b->markImage = Mark();
    b->markSprites = Sprites(3);
    // Set against stage 0 on purpose, so the check below shows that the button writes its stage to
    // the vehicle.
    car->lowBeamHeadLightsOn = true;
    Frame();
    EXPECT_FALSE(car->lowBeamHeadLightsOn) << "stage 0 applied after the first frame";
    EXPECT_EQ(b->markImage->sprite(), b->markSprites[0]);
    struct Row {
        int stage;
        bool low, high;
    } rows[] = {{1, true, false}, {2, false, true}, {0, false, false}, {1, true, false}};
    for (auto r : rows) {
        b->ChangeLight();
        EXPECT_EQ(b->currentStage, r.stage);
        EXPECT_EQ(b->markImage->sprite(), b->markSprites[r.stage]);
        EXPECT_EQ(car->lowBeamHeadLightsOn, r.low);
        EXPECT_EQ(car->highBeamHeadLightsOn, r.high);
    }
}

TEST_F(CabButtonsTest, BeltAndWipersToggleTheTripsFlagsAndShowThem) {
    auto* belt = GameObject::Create("Belt")->AddComponent<SafetyBeltButton>();
    belt->markImage = Mark();
    belt->markSprites = Sprites(2);
    auto* wipe = GameObject::Create("Wipe")->AddComponent<WindShieldButton>();
    wipe->markImage = Mark();
    wipe->markSprites = Sprites(2);
    // Presses without a trip must be lost, not remembered; otherwise the first press in the loop
    // below would switch off instead of on.
    belt->TouchButton();
    wipe->TouchButton();
    Frame();
    EXPECT_EQ(belt->markImage->sprite(), nullptr) << "no trip: nothing shown";

    PlayerController* trip = Trip();
    // The wiper state lives in this controller, while the belt flag belongs to the trip itself.
    auto* wipers = GameObject::Create("Wipers")->AddComponent<WindShieldController>();
    for (int i = 0; i < 2; ++i) {
        belt->TouchButton();
        wipe->TouchButton();
        Frame();
        bool on = i == 0;
        EXPECT_EQ(trip->IsSafetyBelt, on);
        EXPECT_EQ(wipers->isOpen, on);
        EXPECT_EQ(belt->markImage->sprite(), belt->markSprites[on ? 1 : 0]);
        EXPECT_EQ(wipe->markImage->sprite(), wipe->markSprites[on ? 1 : 0]);
    }
}

TEST_F(CabButtonsTest, TheMirrorShowsInTheHoodViewAndTheHornSoundsWhileHeld) {
    auto* pane = GameObject::Create("MirrorPane")->AddComponent<MirrorPane>();
    pane->rightMirror = GameObject::Create("RightMirror");
    Frame();
    EXPECT_FALSE(pane->rightMirror->activeSelf()) << "hidden at start";
    GameObject* camGo = GameObject::Create("PlayerCamera");
    auto* cam = camGo->AddComponent<PlayerCamera>();
    cam->chaseCamera = GameObject::Create("Chase")->AddComponent<VehiclePhysics::ChaseCamera>();
    Frame();  // the camera starts in its chase view
    EXPECT_FALSE(pane->rightMirror->activeSelf());
    struct Row {
        int mode;
        bool shown;
    } rows[] = {{VehiclePhysics::ChaseCamera::FPS, true}, {VehiclePhysics::ChaseCamera::TPS, false},
                {VehiclePhysics::ChaseCamera::WHEEL, false}, {VehiclePhysics::ChaseCamera::FPS, true}};
    for (auto r : rows) {
        // Set directly on the package camera, so the pane must read the mode every frame instead
        // of waiting for a button press.
        cam->chaseCamera->cameraMode = r.mode;
        Frame();
        EXPECT_EQ(pane->rightMirror->activeSelf(), r.shown) << r.mode;
    }

    auto* horn = GameObject::Create("Horn")->AddComponent<TruckHornPane>();
    horn->hornSound = GameObject::Create("HornSound")->AddComponent<AudioSource>();
    Frame();
    // The horn works by switching the object that holds its sound on and off, so it is silent from
    // the start and sounds only between the two calls.
    EXPECT_FALSE(horn->hornSound->gameObject()->activeSelf());
    horn->SoundOpen();
    Frame();
    EXPECT_TRUE(horn->hornSound->gameObject()->activeSelf());
    horn->SoundClose();
    Frame();
    EXPECT_FALSE(horn->hornSound->gameObject()->activeSelf());
}

}  // namespace
