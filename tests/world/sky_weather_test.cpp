// The game's sky layer and weather: the night flag, the day-night
// components, the flare distance rule, the weather cycle's draws and timing
// and the older levels' rain.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/sky/lens_flare.h"
#include "platform/sky/sky_manager.h"
#include "support/engine_fixture.h"
#include "vehicle/cameras/player_camera.h"
#include "world/sky_time_controller.h"
#include "world/weather_cycle_controller.h"

namespace {

using namespace Platform;
using Type = WeatherCycleController::WeatherType;

// The limit itself counts as night: 0.1 gives true and 0.1001 already gives false, so turning the
// inclusive comparison into a strict one fails the first check.
TEST(SkyNight, ASunHeightOfOneTenthOrBelowIsNight) {
    EXPECT_TRUE(SkyIsNightAt(0.1f));
    EXPECT_TRUE(SkyIsNightAt(-0.5f));
    EXPECT_FALSE(SkyIsNightAt(0.1001f));
}

// Between the limits the result is the second argument divided by the distance: 13 / 50 = 0.26 and
// 13 / 200 = 0.065. At 10 the quotient 1.3 is capped by the third argument to 0.7. At 250 the
// result is 0 and not 13 / 250 = 0.052, so a cut-off lies beyond 200. At 0.05 the fourth argument,
// 0.4, comes back unchanged.
TEST(FlareDistance, BrightnessFallsWithDistanceUnderACap) {
    struct Case {
        float distance, want;
    } cases[] = {{50, 0.26f}, {10, 0.7f}, {250, 0.0f}, {200, 0.065f}, {0.05f, 0.4f /* kept */}};
    for (const Case& c : cases) EXPECT_NEAR(FlareBrightness(c.distance, 13, 0.7f, 0.4f), c.want, 1e-4f) << c.distance;
}

class SkyWorldTest : public TestSupport::EngineTest {
protected:
    Sky::SkyManager* MakeSky(int month, int hour) {
        auto* sky = GameObject::Create("Sky")->AddComponent<Sky::SkyManager>();
        sky->SetDateTime({.year = 2020, .month = month, .day = 10, .hour = hour});
        return sky;
    }
};

TEST_F(SkyWorldTest, DayNightComponentsFollowTheGameSkysFlag) {
    Sky::SkyManager* sky = MakeSky(5, 12);
    sky->gameObject()->AddComponent<SkyTimeController>();
    GameObject* lamp = GameObject::Create("Lamp");
    GameObject* holder = GameObject::Create("Holder");
    auto* show = holder->AddComponent<DayNightShowObject>();
    show->showObjects.emplace_back(lamp);
    // Zero delay here against half a second for the glow below shows that each component waits by
    // its own range; with minimum equal to maximum a random wait has one possible value.
    show->delayMinTime = show->delayMaxTime = 0.0f;
    auto mat = std::make_shared<Material>("Window");
    auto* glow = holder->AddComponent<DayNightMaterialEmission>();
    glow->materials.push_back(mat);
    glow->delayMinTime = 0.5f;
    glow->delayMaxTime = 0.5f;
    Frame(2);
    // The controller's start set the career clock's time: back to noon.
    sky->SetDateTime({.year = 2020, .month = 5, .day = 10, .hour = 12});
    Frame(2);
    EXPECT_FALSE(SkyTimeController::IsNight);
    EXPECT_FALSE(lamp->activeSelf());
    sky->SetTimeOfDay(23.0);
    // The flag and the lamp need separate frames: the first lets the controller raise IsNight, the
    // second lets the show component act on it.
    Frame(1);
    EXPECT_TRUE(SkyTimeController::IsNight);
    Frame(1);
    EXPECT_TRUE(lamp->activeSelf()) << "no delay: applied on the next frame";
    EXPECT_FALSE(mat->IsKeywordEnabled("_EMISSION")) << "half a second later";
    Seconds(0.6);
    EXPECT_TRUE(mat->IsKeywordEnabled("_EMISSION"));
    sky->SetTimeOfDay(12.0);
    Seconds(1);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(mat->IsKeywordEnabled("_EMISSION"));
}

TEST_F(SkyWorldTest, WeatherDrawsKeepSnowToWinterAndRainOutOfIt) {
    for (int month : {1, 4, 7, 10, 12}) {
        Sky::SkyManager* sky = MakeSky(month, 12);
        auto* cycle = sky->gameObject()->AddComponent<WeatherCycleController>();
        cycle->InitWeatherGroup();
        const bool winter = month == 12 || month <= 2;
        std::set<Type> seen;
        // Fixed seeds make the draws repeatable, and sixty of them are enough for each allowed
        // type to turn up at least once, which the size check below depends on.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Random::InitState(seed);
            Type t = cycle->GetRandomWeatherType();
            seen.insert(t);
            int id = cycle->GetRandomWeatherID(t);
            const std::string& name = sky->weatherPresets()[id].name;
            EXPECT_NE(name.find(WeatherCycleController::TypeName(t)), std::string::npos) << name;
        }
        EXPECT_EQ(seen.count(Type::Snow) > 0, winter) << month;
        EXPECT_EQ(seen.count(Type::Rain) > 0, !winter) << month;
        // Four types less the one out of season: rain is missing in months 12 and 1, snow in the
        // others.
        EXPECT_EQ(seen.size(), 3u);
        GameObject::DestroyImmediate(sky->gameObject());
    }
}

TEST_F(SkyWorldTest, GroupsByNameWithAnEmptyGroupFallingBackToTheFirstPreset) {
    Sky::SkyManager* sky = MakeSky(1, 12);
    sky->presets = {{.name = "Clear"}, {.name = "Cloud Rain", .rain = 1}, {.name = "Cloud"}};
    auto* cycle = sky->gameObject()->AddComponent<WeatherCycleController>();
    cycle->InitWeatherGroup();
    ASSERT_EQ(cycle->weatherGroupList.size(), 4u);
    // The lists hold indexes into presets, and a name can put one preset into two groups: Cloud
    // Rain is index 1 in both the cloud and the rain group.
    EXPECT_EQ(cycle->weatherGroupList[1].weatherIDList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(cycle->weatherGroupList[2].weatherIDList, (std::vector<int32_t>{1}));
    EXPECT_TRUE(cycle->weatherGroupList[3].weatherIDList.empty());
    // No preset name contains Snow, so the draw has nothing to choose from and returns index 0
    // instead of indexing an empty list.
    EXPECT_EQ(cycle->GetRandomWeatherID(Type::Snow), 0);
}

TEST_F(SkyWorldTest, TheCycleStartsAtOnceAndFirstChangesAfterTwoMinutes) {
    Sky::SkyManager* sky = MakeSky(7, 12);
    sky->presets = {{.name = "Clear"}, {.name = "Cloud"}, {.name = "Rain", .rain = 1}};
    auto* cycle = sky->gameObject()->AddComponent<WeatherCycleController>();
    Seconds(0.5);
    ASSERT_EQ(cycle->weatherGroupList.size(), 4u);
    EXPECT_EQ(sky->currentWeather(), cycle->currentWeatherID);
    // The first timed change is 120 s after the start; the next between 120 and 240.
    Seconds(119.0);
    EXPECT_EQ(cycle->nextChangeTime, 120.0f);
    Seconds(1.0);
    EXPECT_GE(cycle->nextChangeTime, 120.0f);
    EXPECT_LE(cycle->nextChangeTime, 240.0f);
    EXPECT_NE(cycle->nextChangeTime, 120.0f);
    // The counter restarts at the change: it shows the half second since the 120 s mark, not the
    // 120.5 s run in all.
    EXPECT_LT(cycle->changeTime, 1.0f);
}

TEST_F(SkyWorldTest, OlderLevelsRainSwitchesTheCameraEffects) {
    GameObject* rig = GameObject::Create("Rig");
    auto* cam = rig->AddComponent<PlayerCamera>();
    GameObject* rain = GameObject::Create("Rain", rig->transform());
    auto* ps = rain->AddComponent<ParticleSystem>();
    // The weather manager takes this rate as its maximum, so it has to be set before the manager's
    // first frame.
    ps->emissionRateMultiplier = 3.0f;
    GameObject* snow = GameObject::Create("Snow", rig->transform());
    cam->rainEffect = Ref<GameObject>(rain);
    cam->snowEffect = Ref<GameObject>(snow);
    auto* weather = GameObject::Create("Weather")->AddComponent<WeatherManager>();
    Frame();
    EXPECT_EQ(weather->rainEmissionMax, 3.0f);
    weather->SetWeather(WeatherManager::RainType::Light);
    EXPECT_TRUE(weather->isRaining);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_FALSE(snow->activeSelf());
    // Light rain runs at half the recorded maximum: 3.0 x 0.5 = 1.5.
    EXPECT_EQ(ps->emissionRateMultiplier, 1.5f);
    weather->SetWeather(WeatherManager::RainType::Snow);
    // The flag is true for snow as well as for rain; None clears it.
    EXPECT_TRUE(weather->isRaining);
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_TRUE(snow->activeSelf());
    EXPECT_EQ(ps->emissionRateMultiplier, 1.5f) << "snow leaves the rain's rate";
    weather->SetWeather(WeatherManager::RainType::None);
    EXPECT_FALSE(weather->isRaining);
    EXPECT_FALSE(snow->activeSelf());
}

}  // namespace
