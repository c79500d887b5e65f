// The vehicle's optional neighbours (the level mode's feeds, traffic cars,
// weather, the minimap): unbound, each caller keeps its plain answer; bound,
// each reaches the bound one.
#include <gtest/gtest.h>

#include "platform/core/bindings.h"
#include "platform/ui/text.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/cameras/trailer_license_plate.h"
#include "vehicle/hud_controller.h"
#include "vehicle/player.h"
#include "vehicle/vehicle_host.h"
#include "vehicle_fixture.h"

using namespace Platform;

namespace {

// The timer figures leave 75 - 70 = 5 seconds, which the HUD is expected to show as 00:05 and,
// being under ten, in red. The distance of 2000 is expected as 10.0 KM, five times what dividing
// by 1000 would give, so changing either number here means changing the expected labels too.
struct FakeLevel : VehicleLevelFeeds {
    bool RemainingDistance(float& remain) override {
        remain = 2000.0f;
        return true;
    }
    bool LevelTimer(float& missionTime, float& elapsed) override {
        missionTime = 75.0f;
        elapsed = 70.0f;
        return true;
    }
};

// A traffic car stands in for the traffic layer's car.
class TrafficCar : public Behaviour {};

// Gives the same car to whichever component asks, and null until a test sets one. Joining keeps
// the address of the text it was handed, so a test can check that the plate passed on its own
// label.
struct FakeTraffic : VehicleTraffic {
    Behaviour* car = nullptr;
    Text* joined = nullptr;
    Behaviour* TrafficCarAbove(Component&) override { return car; }
    void JoinCarPlate(Behaviour&, Text& text) override { joined = &text; }
};

struct FakeWeather : VehicleWeather {
    bool IsRaining() override { return true; }
};

struct FakeMinimap : VehicleMinimap {
    int replaced = 0;
    void ReplaceRoot() override { ++replaced; }
};

class VehicleHost : public VehicleTest::VehicleFixture {
protected:
    // The fakes are locals of the test bodies and are gone by the time this runs, so their
    // addresses must not stay bound into the next test, which counts on starting unbound. Each
    // interface is released whether or not the test bound it.
    void TearDown() override {
        Bindings::Unbind<VehicleLevelFeeds>();
        Bindings::Unbind<VehicleTraffic>();
        Bindings::Unbind<VehicleWeather>();
        Bindings::Unbind<VehicleMinimap>();
        VehicleFixture::TearDown();
    }
    static Text* Label(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }
};

TEST_F(VehicleHost, TheHudShowsTheLevelsDistanceAndTimerOnlyWhenBound) {
    auto* hud = GameObject::Create("Hud")->AddComponent<HudController>();
    hud->remainDistance = Label("Remain");
    hud->timeLabel = Label("Time");
    hud->timeRoot = GameObject::Create("TimeRoot");
    // The dash is a marker: still finding it after two frames shows that the HUD wrote nothing
    // into the label.
    hud->remainDistance->SetText("-");
    hud->timeLabel->SetText("-");
    Frame(2);
    EXPECT_EQ(hud->remainDistance->text(), "-");
    EXPECT_EQ(hud->timeLabel->text(), "-");
    EXPECT_TRUE(hud->timeRoot->activeSelf()) << "no level mode: the timer is left as it was placed";

    FakeLevel level;
    Bindings::Bind<VehicleLevelFeeds>(&level);
    auto* second = GameObject::Create("Hud2")->AddComponent<HudController>();
    second->remainDistance = Label("Remain2");
    second->timeLabel = Label("Time2");
    second->timeRoot = GameObject::Create("TimeRoot2");
    // Hidden beforehand, so that finding it active at the end proves the HUD switched it on; the
    // first HUD's root began active and had to stay so.
    second->timeRoot->SetActive(false);
    Frame(2);
    EXPECT_EQ(second->remainDistance->text(), "10.0 KM");
    EXPECT_EQ(second->timeLabel->text(), "00:05");
    EXPECT_EQ(second->timeLabel->color(), Color::red) << "under ten seconds left";
    EXPECT_TRUE(second->timeRoot->activeSelf());
}

TEST_F(VehicleHost, APlateOnATrafficCarJoinsItsPlatesAndStaysShown) {
    FakeTraffic traffic;
    auto* car = GameObject::Create("TrafficCar")->AddComponent<TrafficCar>();
    traffic.car = car;
    Bindings::Bind<VehicleTraffic>(&traffic);
    GameObject* plate = GameObject::Create("Plate", car->transform());
    // The label is in place under the plate before the plate component is added, so it can be
    // found as soon as that component looks for it.
    Text* text = GameObject::Create("Text", plate->transform())->AddComponent<Text>();
    auto* license = plate->AddComponent<TrailerLicensePlate>();
    Frame();
    EXPECT_EQ(license->carAIController.get(), car);
    EXPECT_EQ(traffic.joined, text);
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_FALSE(license->underTripVehicle);
}

TEST_F(VehicleHost, RainShowsTheWeatherEffectAndACameraChangeReplacesTheMinimap) {
    auto* player = GameObject::Create("Player")->AddComponent<Player>();
    player->weatherEffect = GameObject::Create("Rain");
    player->UpdateWeather();
    // The effect object was created active, so this shows that an update without weather hides it
    // rather than leaving it alone.
    EXPECT_FALSE(player->weatherEffect->activeSelf()) << "no weather: dry";
    FakeWeather weather;
    Bindings::Bind<VehicleWeather>(&weather);
    player->UpdateWeather();
    EXPECT_TRUE(player->weatherEffect->activeSelf());

    auto* camera = GameObject::Create("Rig")->AddComponent<PlayerCamera>();
    // With no minimap bound this call just has to get through. The fake is bound after it, so the
    // count of 1 comes from the second change alone.
    camera->ChangeCamera();
    FakeMinimap minimap;
    Bindings::Bind<VehicleMinimap>(&minimap);
    camera->ChangeCamera();
    EXPECT_EQ(minimap.replaced, 1);
}

}  // namespace
