/*
 * Drives the sky, sun, fog and ambient light from a date, an hour and a weather preset. Setting
 * the time only stores it, while Update advances the clock and any weather blend and then calls
 * Apply. Apply computes the sun's position, lets ComputeLook turn it and the current weather into
 * colours and light, and writes the result to the sun object and RenderSettings. Several managers
 * may exist, but only the one held by Live writes the global settings.
 */
#include "platform/sky/sky_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/sky/sky_box.h"

namespace Platform::Sky {

namespace {

Ref<SkyManager>& Live() {
    static Ref<SkyManager> live;
    return live;
}

Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

WeatherPreset P(const char* name, float cloud, float light, float ambient, Color fog, float density, float rain,
                float snow) {
    return WeatherPreset{name, cloud, light, ambient, fog, density, rain, snow};
}

}  // namespace

std::vector<WeatherPreset> DefaultPresets() {
    return {
        P("Clear", 0.0f, 1.0f, 1.0f, {0.72f, 0.8f, 0.9f}, 0.0012f, 0, 0),
        P("Clear Haze", 0.1f, 0.9f, 1.05f, {0.8f, 0.8f, 0.78f}, 0.0025f, 0, 0),
        P("Cloud", 0.55f, 0.7f, 1.1f, {0.7f, 0.72f, 0.76f}, 0.002f, 0, 0),
        P("Cloud Overcast", 0.85f, 0.45f, 1.15f, {0.62f, 0.64f, 0.67f}, 0.003f, 0, 0),
        P("Rain Light", 0.8f, 0.45f, 1.05f, {0.55f, 0.58f, 0.62f}, 0.004f, 0.5f, 0),
        P("Rain Heavy", 1.0f, 0.3f, 0.95f, {0.45f, 0.48f, 0.52f}, 0.006f, 1.0f, 0),
        P("Cloud Rain", 0.9f, 0.4f, 1.0f, {0.5f, 0.53f, 0.57f}, 0.005f, 0.7f, 0),
        P("Snow Light", 0.8f, 0.55f, 1.2f, {0.82f, 0.84f, 0.88f}, 0.004f, 0, 0.5f),
        P("Snow Heavy", 1.0f, 0.4f, 1.25f, {0.86f, 0.87f, 0.9f}, 0.007f, 0, 1.0f),
    };
}

WeatherPreset BlendPresets(const WeatherPreset& a, const WeatherPreset& b, float t) {
    t = Mathf::Clamp01(t);
    auto L = [t](float x, float y) { return x + (y - x) * t; };
    // Starts as a copy of b, so anything not blended below, such as the name, switches to b at
    // once.
    WeatherPreset w = b;
    w.cloudCover = L(a.cloudCover, b.cloudCover);
    w.lightScale = L(a.lightScale, b.lightScale);
    w.ambientScale = L(a.ambientScale, b.ambientScale);
    w.fogColor = Mix(a.fogColor, b.fogColor, t);
    w.fogDensity = L(a.fogDensity, b.fogDensity);
    w.rain = L(a.rain, b.rain);
    w.snow = L(a.snow, b.snow);
    return w;
}

SkyLook ComputeLook(const Vector3& sunDirection, const WeatherPreset& w) {
    SkyLook k;
    const float h = sunDirection.y;
    // 0 deep night .. 1 full day; dusk runs from the sun 6° below the
    // horizon to about 15° above it.
    const float day = Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(-0.1f, 0.25f, h));
    const float dusk = Mathf::Clamp01(1.0f - std::fabs(h - 0.02f) / 0.18f);
    Color zenith = Mix({0.01f, 0.015f, 0.05f}, {0.2f, 0.42f, 0.78f}, day);
    Color horizon = Mix({0.03f, 0.04f, 0.09f}, {0.66f, 0.78f, 0.92f}, day);
    horizon = Mix(horizon, {0.95f, 0.52f, 0.28f}, dusk * 0.65f);
    zenith = Mix(zenith, {0.3f, 0.25f, 0.45f}, dusk * 0.25f);
    // Clouds grey the sky towards an overcast of the day's brightness.
    const Color overcast = Mix({0.05f, 0.05f, 0.06f}, {0.6f, 0.62f, 0.65f}, day);
    // Even full cloud cover leaves 15 percent of the clear zenith colour, so time of day still
    // shows through.
    k.zenith = Mix(zenith, overcast, w.cloudCover * 0.85f);
    k.horizon = Mix(horizon, overcast * 1.1f, w.cloudCover * 0.75f);
    k.zenith.a = k.horizon.a = 1.0f;

    if (h > -0.05f) {
        // The sun: warm near the horizon.
        k.lightDirection = (sunDirection * -1.0f).normalized();
        k.lightColor = Mix({1.0f, 0.55f, 0.3f}, {1.0f, 0.96f, 0.88f}, Mathf::SmoothStep(0.0f, 1.0f, h / 0.4f));
        k.lightIntensity = day * 1.05f * w.lightScale;
    } else {
        // The moon, opposite the sun, faint and blue.
        k.lightDirection = sunDirection.normalized();
        k.lightColor = {0.45f, 0.55f, 0.8f};
        // Full cloud cover leaves 30 percent of the moonlight.
        k.lightIntensity = 0.22f * (1.0f - day) * (1.0f - 0.7f * w.cloudCover);
    }
    k.ambient = Mix({0.07f, 0.08f, 0.13f}, {0.42f, 0.44f, 0.5f}, day) * w.ambientScale;
    k.ambient.a = 1.0f;
    // Fog is 40 percent horizon and 60 percent weather colour. The weather part is dimmed to 8
    // percent at night, or pale fog would glow in the dark.
    k.fogColor = Mix(k.horizon, w.fogColor * Mathf::Lerp(0.08f, 1.0f, day), 0.6f);
    k.fogColor.a = 1.0f;
    k.fogDensity = w.fogDensity;
    k.rain = w.rain;
    k.snow = w.snow;
    return k;
}

SkyManager* SkyManager::Instance() { return Live().get(); }

void SkyManager::Awake() {
    // The first manager to wake takes the global settings. Later ones still get a sun and light of
    // their own.
    if (!Live()) Live() = Ref<SkyManager>(this);
    GameObject* sun = GameObject::Create("Sun", transform());
    sun_ = Ref<Transform>(sun->transform());
    light_ = Ref<Light>(sun->AddComponent<Light>());
    light_->type = LightType::Directional;
    // Presets have to be filled in before this point to affect the starting weather.
    if (!presets.empty()) from_ = now_ = presets[0];
    Apply();
}

void SkyManager::OnDestroy() {
    // A manager that isn't the live one leaves the global settings alone when it goes.
    if (Live().get() == this) {
        Live() = Ref<SkyManager>();
        RenderSettings::Reset();
    }
}

void SkyManager::SetDateTime(const LocalDateTime& t) {
    // Going through the wall clock and back fills in derived fields such as the day of the year,
    // which Apply needs.
    date_ = WallClock::ToLocal(WallClock::FromLocal(t.year, t.month, t.day, 0, 0, 0));
    // The time is kept as fractional hours: 18:30:00 becomes 18.5.
    hour_ = t.hour + t.minute / 60.0 + t.second / 3600.0;
}

LocalDateTime SkyManager::dateTime() const {
    const int seconds = static_cast<int>(hour_ * 3600.0);
    return WallClock::ToLocal(WallClock::FromLocal(date_.year, date_.month, date_.day, 0, 0, 0) + seconds);
}

void SkyManager::SetTimeOfDay(double hours) {
    if (!std::isfinite(hours)) {
        Debug::LogWarning("Sky: time of day is not a number; kept");
        return;
    }
    // Floor handles both directions: 25.5 becomes 1.5 on the next day, and -1 becomes 23 on the
    // day before. The day number handed on may lie outside the month, which leaves the carry to
    // FromLocal.
    double days = std::floor(hours / 24.0);
    hour_ = hours - days * 24.0;
    if (days != 0.0)
        date_ = WallClock::ToLocal(
            WallClock::FromLocal(date_.year, date_.month, date_.day + static_cast<int>(days), 0, 0, 0));
}

int SkyManager::dayOfYear() const { return date_.dayOfYear; }
Season SkyManager::season() const { return SeasonOfMonth(date_.month); }

void SkyManager::ChangeWeather(int index, bool gradual) {
    if (index < 0 || index >= static_cast<int>(presets.size())) {
        Debug::LogWarning("Sky: no weather preset " + std::to_string(index));
        return;
    }
    target_ = index;
    if (gradual && weatherChangeSeconds > 0.0f) {
        // Starts from the weather as it looks now, so a change made in the middle of another blend
        // doesn't jump.
        from_ = now_;
        blend_ = 0.0f;
    } else {
        from_ = now_ = presets[index];
        blend_ = 1.0f;
    }
    Apply();
}

Transform* SkyManager::sun() const { return sun_.get(); }
Light* SkyManager::sunLight() const { return light_.get(); }

void SkyManager::Update() {
    // Spreads 24 hours over the set number of minutes: 10 minutes gives 0.04 hours per second. A
    // length of zero stops the clock.
    if (dayLengthMinutes_ > 0.0f) SetTimeOfDay(hour_ + Time::deltaTime() * 24.0 / (dayLengthMinutes_ * 60.0));
    if (blend_ < 1.0f) {
        blend_ = std::min(1.0f, blend_ + Time::deltaTime() / weatherChangeSeconds);
        // The preset list may have shrunk since the change began, so the index is checked again.
        if (target_ < static_cast<int>(presets.size())) now_ = BlendPresets(from_, presets[target_], blend_);
    }
    Apply();
}

void SkyManager::Apply() {
    const SunPosition s = ComputeSun(date_.dayOfYear, hour_, latitude);
    look_ = ComputeLook(s.direction, now_);
    if (sun_) {
        // The sun object's local position is the direction itself, as seen from its parent.
        sun_->SetLocalPosition(s.direction);
        // Looking almost straight up or down, the usual up vector is nearly parallel to the view
        // and can't fix the roll, so forward takes its place.
        sun_->SetRotation(Quaternion::LookRotation(look_.lightDirection,
                                                   std::fabs(look_.lightDirection.y) > 0.99f ? Vector3::forward
                                                                                              : Vector3::up));
    }
    if (light_) {
        light_->color = look_.lightColor;
        light_->intensity = look_.lightIntensity;
    }
    if (Live().get() != this) return;
    // A sky material of the older levels brings its own ambient light.
    if (!SkyBox::material()) RenderSettings::ambientLight = look_.ambient;
    RenderSettings::fog = look_.fogDensity > 0.0f;
    RenderSettings::fogColor = look_.fogColor;
    RenderSettings::fogDensity = look_.fogDensity;
    RenderSettings::sky = true;
    RenderSettings::skyZenith = look_.zenith;
    RenderSettings::skyHorizon = look_.horizon;
    RenderSettings::sunDirection = s.direction;
    // The disc fades in as the sun's height goes from -0.03 to 0.03, reaching half at 0. Clouds
    // dim it further: a cover of 0.85 leaves 15 percent.
    const float disc = Mathf::Clamp01((s.direction.y + 0.03f) / 0.06f) * (1.0f - now_.cloudCover);
    RenderSettings::sunColor = Color(1.0f, 0.92f, 0.75f, disc);
}

}  // namespace Platform::Sky
