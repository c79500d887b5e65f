#pragma once
// The sky of a scene: one SkyManager keeps the date and time of day, moves
// the sun (a child object "Sun" whose local position is the unit vector
// towards the sun, carrying the scene's directional light), blends between
// named weather presets, and each frame writes what the renderer reads:
// the light, RenderSettings' ambient colour (unless a sky material of the
// older levels is set, which brings its own), fog and sky colours, and the
// rain and snow amounts the weather effects follow.
//
//   auto* sky = GameObject::Create("Sky")->AddComponent<Sky::SkyManager>();
//   sky->SetDateTime({.year = 2020, .month = 5, .day = 1, .hour = 18, .minute = 30});
//   sky->SetDayLengthMinutes(144);         // an in-game day lasts 144 real minutes
//   sky->ChangeWeather(3, /*gradual=*/true);
//
// Without a SkyManager in the scene nothing here touches the renderer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/wall_clock.h"
#include "platform/sky/sky_math.h"

namespace Platform {
class Light;
class Transform;
}  // namespace Platform

namespace Platform::Sky {

struct WeatherPreset {
    std::string name;           // the weather cycle groups presets by words in it
    float cloudCover = 0.0f;    // 0 clear .. 1 overcast: greys the sky
    float lightScale = 1.0f;    // sun light multiplier
    float ambientScale = 1.0f;  // ambient multiplier
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogDensity = 0.0015f;  // exponential-squared fog, per metre
    float rain = 0.0f;           // 0..1: share of the rain effect's full rate
    float snow = 0.0f;           // 0..1: share of the snow effect's full rate
};

// The presets of the game's scenes, in order: "Clear", "Clear Haze",
// "Cloud", "Cloud Overcast", "Rain Light", "Rain Heavy", "Cloud Rain",
// "Snow Light", "Snow Heavy".
std::vector<WeatherPreset> DefaultPresets();

// What one frame of sky looks like (the blend of time of day and weather).
struct SkyLook {
    Color zenith, horizon;
    Vector3 lightDirection;  // the direction light travels (towards the ground)
    Color lightColor;
    float lightIntensity = 0;
    Color ambient;
    Color fogColor;
    float fogDensity = 0;
    float rain = 0, snow = 0;
};
// The look for a sun direction and a (blended) preset.
SkyLook ComputeLook(const Vector3& sunDirection, const WeatherPreset& weather);
// Each number of a and b mixed by t (0..1); the name is b's.
WeatherPreset BlendPresets(const WeatherPreset& a, const WeatherPreset& b, float t);

class SkyManager : public Behaviour {
public:
    // The live sky of the loaded scenes, or nullptr.
    static SkyManager* Instance();

    // Degrees north; the default is Beijing's, where the career starts.
    float latitude = 39.9f;
    // Seconds a gradual weather change takes.
    float weatherChangeSeconds = 12.0f;
    std::vector<WeatherPreset> presets = DefaultPresets();

    void SetDateTime(const LocalDateTime& dateTime);
    LocalDateTime dateTime() const;
    // Hours 0..24 of the current day.
    double timeOfDay() const { return hour_; }
    void SetTimeOfDay(double hours);
    int dayOfYear() const;
    Season season() const;
    // Real minutes per in-game day; 0 or less stops the clock (default).
    void SetDayLengthMinutes(float minutes) { dayLengthMinutes_ = minutes; }
    float dayLengthMinutes() const { return dayLengthMinutes_; }

    const std::vector<WeatherPreset>& weatherPresets() const { return presets; }
    // To the preset at index, over weatherChangeSeconds or at once. An index
    // out of range is logged and ignored.
    void ChangeWeather(int index, bool gradual);
    int currentWeather() const { return target_; }
    // The preset blend in effect now.
    const WeatherPreset& weatherNow() const { return now_; }

    // The sun object (created on wake) and its light.
    Transform* sun() const;
    Light* sunLight() const;
    const SkyLook& look() const { return look_; }

    // Recomputes the sun and writes the look to the light and the renderer
    // settings (every frame; callable at once after a change).
    void Apply();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    LocalDateTime date_{2020, 5, 1, 12, 0, 0, 5, 122};
    double hour_ = 12.0;
    float dayLengthMinutes_ = 0.0f;
    int target_ = 0;
    WeatherPreset from_, now_;
    float blend_ = 1.0f;
    Ref<Transform> sun_;
    Ref<Light> light_;
    SkyLook look_;
};

}  // namespace Platform::Sky
