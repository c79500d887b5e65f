/*
 * Picks a preset for the sky at random and switches to it, on a timer or a key press, and
 * separately sets the camera's rain and snow effects. After a short delay StartRoutine sorts the
 * presets into groups by name and sets the first weather. Each change draws a type, then a preset
 * of that type, hands its index to the sky and ends in Announce, which passes it on to the player
 * and the cab glass. WeatherManager shares no state with this: SetWeather applies the effects,
 * then tells the player.
 */
#include "world/weather_cycle_controller.h"

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/sky/sky_manager.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/cockpit.h"
#include "vehicle/vehicle_host.h"
#include "vehicle/player.h"

using namespace Platform;

namespace {
// One named stream serves the type, the preset and the interval, so adding or reordering a draw
// shifts what later draws get.
RandomStream& Draws() { return Random::Stream("weather"); }
}  // namespace

const char* WeatherCycleController::TypeName(WeatherType type) {
    switch (type) {
        case WeatherType::Clear: return "Clear";
        case WeatherType::Cloud: return "Cloud";
        case WeatherType::Rain: return "Rain";
        case WeatherType::Snow: return "Snow";
        default: return "";
    }
}

void WeatherCycleController::Start() { StartCoroutine(StartRoutine()); }

Coroutine WeatherCycleController::StartRoutine() {
    co_await WaitForSecondsRealtime(0.1);
    // The groups have to be filled before the first pick, which otherwise falls back to index 0.
    InitWeatherGroup();
    StartWeather();
}

// Every type gets a group, even without a sky or a matching preset, so its list may be empty. The
// name test is a case-sensitive substring search: a preset named RainCloud would land in both
// Cloud and Rain.
void WeatherCycleController::InitWeatherGroup() {
    weatherGroupList.clear();
    Sky::SkyManager* sky = Sky::SkyManager::Instance();
    for (int t = 0; t < static_cast<int>(WeatherType::Count); ++t) {
        WeatherGroup g;
        g.weatherType = static_cast<WeatherType>(t);
        if (sky)
            for (size_t i = 0; i < sky->weatherPresets().size(); ++i)
                if (sky->weatherPresets()[i].name.find(TypeName(g.weatherType)) != std::string::npos)
                    g.weatherIDList.push_back(static_cast<int32_t>(i));
        weatherGroupList.push_back(std::move(g));
    }
}

WeatherCycleController::WeatherType WeatherCycleController::GetRandomWeatherType() {
    // The upper bound is exclusive, so this gives 0, 1 or 2; Snow is only reached from Rain in
    // winter.
    auto type = static_cast<WeatherType>(Draws().Range(0, 3));
    Sky::SkyManager* sky = Sky::SkyManager::Instance();
    if (type == WeatherType::Rain && sky && sky->season() == Sky::Season::Winter) type = WeatherType::Snow;
    return type;
}

int32_t WeatherCycleController::GetRandomWeatherID(WeatherType type) {
    for (const WeatherGroup& g : weatherGroupList)
        if (g.weatherType == type) {
            if (g.weatherIDList.empty()) return 0;
            return g.weatherIDList[Draws().Range(0, static_cast<int>(g.weatherIDList.size()))];
        }
    return 0;
}

void WeatherCycleController::StartWeather() {
    currentWeatherType = GetRandomWeatherType();
    currentWeatherID = GetRandomWeatherID(currentWeatherType);
    if (Sky::SkyManager* sky = Sky::SkyManager::Instance()) sky->ChangeWeather(currentWeatherID, false);
    Announce();
}

void WeatherCycleController::ChangeWeather() {
    WeatherType type = GetRandomWeatherType();
    int32_t id = GetRandomWeatherID(type);
    if (Sky::SkyManager* sky = Sky::SkyManager::Instance()) sky->ChangeWeather(id, true);
    Announce();
}

void WeatherCycleController::Announce() {
    if (Sky::SkyManager* sky = Sky::SkyManager::Instance()) {
        // Read back from the sky; an index outside the preset list only skips the log line.
        int id = sky->currentWeather();
        if (id >= 0 && id < static_cast<int>(sky->weatherPresets().size()))
            Debug::Log("Weather: " + sky->weatherPresets()[id].name);
    }
    if (Player* player = Player::Instance()) player->UpdateWeather();
    // Rain on the cab's glass follows the vehicle's weather.
    VehicleWeather* weather = Bindings::Find<VehicleWeather>();
    const bool raining = weather && weather->IsRaining();
    for (HelperCockpit* cab : FindObjectsOfType<HelperCockpit>()) cab->GlassEfect(raining);
}

void WeatherCycleController::Update() {
    // The key leaves the timer alone: pressed at 100 s of a 120 s interval, the automatic change
    // still follows 20 s later.
    if (Input::GetKeyDown(KeyCode::G)) ChangeWeather();
    changeTime += Time::deltaTime();
    if (changeTime >= nextChangeTime) {
        changeTime = 0.0f;
        nextChangeTime = Draws().Range(120.0f, 240.0f);
        ChangeWeather();
    }
}

// ---- the older levels' rain ----

namespace {
ParticleSystem* RainParticles() {
    PlayerCamera* pc = PlayerCamera::Instance();
    if (!pc || !pc->rainEffect) return nullptr;
    return pc->rainEffect->GetComponentInChildren<ParticleSystem>(true);
}
}  // namespace

void WeatherManager::Start() {
    ParticleSystem* ps = RainParticles();
    // Keeps the effect's own rate as the full one, so it has to be read before ApplyEffects
    // overwrites the multiplier.
    rainEmissionMax = ps ? ps->emissionRateMultiplier : 0.0f;
}

void WeatherManager::SetWeather(RainType rainType) {
    rain = rainType;
    ApplyEffects();
    if (Player* player = Player::Instance()) player->UpdateWeather();
}

void WeatherManager::ApplyEffects() {
    PlayerCamera* pc = PlayerCamera::Instance();
    GameObject* rainFx = pc ? pc->rainEffect.get() : nullptr;
    GameObject* snowFx = pc ? pc->snowEffect.get() : nullptr;
    switch (rain) {
        case RainType::None:
            if (rainFx) rainFx->SetActive(false);
            if (snowFx) snowFx->SetActive(false);
            isRaining = false;
            break;
        case RainType::Snow:
            if (rainFx) rainFx->SetActive(false);
            if (snowFx) snowFx->SetActive(true);
            // Snow counts as raining too, so this flag alone does not tell the two apart.
            isRaining = true;
            break;
        case RainType::Light:
        case RainType::Heavy:
            if (rainFx) rainFx->SetActive(true);
            if (snowFx) snowFx->SetActive(false);
            // Taken from the stored maximum, not the current rate, so repeated Light calls do not
            // keep halving: a maximum of 200 gives 100 each time.
            rainEmission = rain == RainType::Light ? rainEmissionMax * 0.5f : rainEmissionMax;
            if (ParticleSystem* ps = RainParticles()) ps->emissionRateMultiplier = rainEmission;
            isRaining = true;
            break;
    }
}
