// The sky package: the sun over the game's latitude, seasons, the look of
// day, dusk and night, gradual weather, and particles that follow a rate.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/sky/sky_manager.h"
#include "platform/sky/sky_math.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;
using namespace Platform::Sky;

TEST(SkyMath, TheSunStandsWhereTheCalendarAndLatitudeSay) {
    // Noon at the June solstice at 31° N: 90 - 31 + 23.44 degrees up, due south.
    SunPosition june = ComputeSun(172, 12.0, 31.0f);
    EXPECT_NEAR(june.altitude, 82.44f, 0.3f);
    EXPECT_LT(june.direction.z, 0.0f);
    EXPECT_NEAR(june.direction.x, 0.0f, 1e-4f);
    // Morning sun in the east, evening in the west; midnight below the horizon.
    EXPECT_GT(ComputeSun(172, 8.0, 31.0f).direction.x, 0.0f);
    EXPECT_LT(ComputeSun(172, 16.0, 31.0f).direction.x, 0.0f);
    EXPECT_LT(ComputeSun(172, 0.0, 31.0f).altitude, -30.0f);
    // The winter noon is low.
    EXPECT_NEAR(ComputeSun(355, 12.0, 31.0f).altitude, 35.56f, 0.3f);
    // Days are long in summer, short in winter, twelve hours at the equinox.
    EXPECT_NEAR(DayLengthHours(172, 31.0f), 14.1f, 0.2f);
    EXPECT_NEAR(DayLengthHours(355, 31.0f), 9.9f, 0.2f);
    EXPECT_NEAR(DayLengthHours(80, 31.0f), 12.0f, 0.15f);
    EXPECT_EQ(DayLengthHours(172, 80.0f), 24.0f);
    EXPECT_EQ(DayLengthHours(355, 80.0f), 0.0f);
}

TEST(SkyMath, SeasonsOfTheNorthernYear) {
    const Season want[13] = {Season::Winter, Season::Winter, Season::Winter, Season::Spring, Season::Spring,
                             Season::Spring, Season::Summer, Season::Summer, Season::Summer, Season::Autumn,
                             Season::Autumn, Season::Autumn, Season::Winter};
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(SeasonOfMonth(m), want[m]) << m;
}

TEST(SkyLook, NightIsDarkDuskIsWarmAndRainGreysTheDay) {
    const WeatherPreset clear = DefaultPresets()[0];
    SkyLook noon = ComputeLook(Vector3(0, 1, 0), clear);
    SkyLook night = ComputeLook(Vector3(0, -0.8f, 0.6f), clear);
    SkyLook dusk = ComputeLook(Vector3(0.99f, 0.02f, 0).normalized(), clear);
    EXPECT_GT(noon.lightIntensity, 0.9f);
    EXPECT_LT(night.lightIntensity, 0.3f);
    EXPECT_GT(noon.ambient.grayscale(), 4 * night.ambient.grayscale());
    EXPECT_GT(noon.zenith.b, 5 * night.zenith.b);
    EXPECT_GT(dusk.horizon.r, dusk.horizon.b) << "a sunset horizon is orange";
    // The sun's light travels away from the sun.
    EXPECT_NEAR(noon.lightDirection.y, -1.0f, 1e-5f);
    const WeatherPreset heavy = DefaultPresets()[5];
    SkyLook rain = ComputeLook(Vector3(0, 1, 0), heavy);
    EXPECT_LT(rain.lightIntensity, noon.lightIntensity * 0.5f);
    EXPECT_GT(rain.fogDensity, noon.fogDensity);
    EXPECT_EQ(rain.rain, 1.0f);
}

class SkyManagerTest : public TestSupport::EngineTest {};

TEST_F(SkyManagerTest, ClockSunAndWeatherReachTheLightAndTheRenderer) {
    auto* sky = GameObject::Create("Sky")->AddComponent<SkyManager>();
    ASSERT_EQ(SkyManager::Instance(), sky);
    sky->SetDateTime({.year = 2020, .month = 5, .day = 1, .hour = 12});
    Frame();
    EXPECT_TRUE(RenderSettings::sky);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_GT(sky->sun()->localPosition().y, 0.8f);
    EXPECT_GT(sky->sunLight()->intensity, 0.9f);
    EXPECT_EQ(sky->season(), Season::Spring);

    // A day of 24 real minutes: one in-game hour a real minute, across midnight.
    sky->SetDateTime({.year = 2020, .month = 12, .day = 31, .hour = 23, .minute = 30});
    sky->SetDayLengthMinutes(24);
    Seconds(60);
    LocalDateTime t = sky->dateTime();
    EXPECT_EQ(t.year, 2021);
    EXPECT_EQ(t.hour, 0);
    EXPECT_NEAR(t.minute, 30, 1);
    EXPECT_EQ(sky->season(), Season::Winter);
    EXPECT_LT(sky->sun()->localPosition().y, 0.0f);

    // A gradual change blends; one at once jumps; a bad index is ignored.
    sky->SetDayLengthMinutes(0);
    sky->weatherChangeSeconds = 10;
    sky->ChangeWeather(5, true);
    Seconds(5);
    EXPECT_NEAR(sky->weatherNow().rain, 0.5f, 0.05f);
    Seconds(6);
    EXPECT_EQ(sky->weatherNow().rain, 1.0f);
    sky->ChangeWeather(7, false);
    EXPECT_EQ(sky->weatherNow().snow, 0.5f);
    EXPECT_EQ(sky->weatherNow().rain, 0.0f);
    sky->ChangeWeather(99, false);
    EXPECT_EQ(sky->currentWeather(), 7);

    // The sky leaves the renderer as it found it.
    GameObject::DestroyImmediate(sky->gameObject());
    EXPECT_FALSE(RenderSettings::sky);
    EXPECT_FALSE(RenderSettings::fog);
}

TEST_F(SkyManagerTest, ParticlesFollowTheirRateAndLifetime) {
    auto* ps = GameObject::Create("Rain")->AddComponent<ParticleSystem>();
    ps->emissionRate = 600;
    ps->lifetime = 1.0f;
    Seconds(2);
    EXPECT_NEAR(ps->particleCount(), 600, 20);
    ps->emissionRateMultiplier = 0.5f;
    Seconds(2);
    EXPECT_NEAR(ps->particleCount(), 300, 20);
    // Eight vertices a streak, drawn see-through.
    auto* filter = ps->gameObject()->GetComponent<MeshFilter>();
    EXPECT_EQ(filter->mesh->vertices.size(), static_cast<size_t>(ps->particleCount()) * 8);
    EXPECT_LT(ps->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial->color.a, 1.0f);
    ps->Stop();
    Seconds(1.1);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
