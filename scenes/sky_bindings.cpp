#include "scenes/sky_bindings.h"

#include "platform/core/bindings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/sky/sky_manager.h"
#include "platform/sky/sky_weather_effects.h"
#include "trip/trip_host.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/vehicle_host.h"
#include "world/sky_time_controller.h"
#include "world/weather_cycle_controller.h"

namespace Scenes {

namespace {

using Platform::Sky::SkyManager;

// The weather page and the day length of the driving display.
struct GameSky : TripSky {
    void SetDayLengthMinutes(int minutes) override {
        if (SkyManager* sky = SkyManager::Instance()) sky->SetDayLengthMinutes(static_cast<float>(minutes));
    }
    void ToggleWeatherUI() override { SkyTimeController::ShowUI(); }
};

// It rains for the vehicle while the older levels' weather says so, else
// while the sky's chosen preset brings rain or snow.
struct GameWeather : VehicleWeather {
    bool IsRaining() override {
        if (WeatherManager* w = WeatherManager::Instance()) return w->isRaining;
        SkyManager* sky = SkyManager::Instance();
        if (!sky) return false;
        int id = sky->currentWeather();
        if (id < 0 || id >= static_cast<int>(sky->weatherPresets().size())) return false;
        const auto& p = sky->weatherPresets()[id];
        return p.rain > 0.0f || p.snow > 0.0f;
    }
};

GameSky gameSky;
GameWeather gameWeather;

Platform::ParticleSystem* Fall(const char* name, Platform::GameObject* parent, bool snow) {
    using namespace Platform;
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* ps = go->AddComponent<ParticleSystem>();
    if (snow) {
        ps->emissionRate = 900.0f;
        ps->velocity = Vector3(0.4f, -2.2f, 0.0f);
        ps->spread = 0.6f;
        ps->lifetime = 5.0f;
        ps->size = Vector2(0.07f, 0.07f);
        // Born through the whole volume around the camera, so that a
        // change to snow fills the view at once.
        ps->area = Vector3(24.0f, 12.0f, 24.0f);
        ps->birthHeight = 3.0f;
        ps->color = Color(0.95f, 0.95f, 1.0f, 0.85f);
    } else {
        ps->emissionRate = 2400.0f;
        ps->lifetime = 0.8f;
    }
    go->SetActive(false);
    return ps;
}

}  // namespace

void BuildGameSky(Platform::GameObject* cameraRig) {
    using namespace Platform;
    Bindings::Bind<TripSky>(&gameSky);
    Bindings::Bind<VehicleWeather>(&gameWeather);
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Sky");
    root->AddComponent<Sky::SkyManager>();
    auto* time = root->AddComponent<SkyTimeController>();
    GameObject* ui = GameObject::Create("SkyControllerUI", root->transform());
    ui->SetActive(false);
    time->controllerUI = Ref<GameObject>(ui);
    root->AddComponent<WeatherCycleController>();
    // Rain and snow fall around the player camera.
    if (cameraRig) {
        auto* rain = Fall("RainEffect", cameraRig, false);
        auto* snow = Fall("SnowEffect", cameraRig, true);
        auto* fx = cameraRig->AddComponent<Sky::SkyWeatherEffects>();
        fx->rain = Ref<ParticleSystem>(rain);
        fx->snow = Ref<ParticleSystem>(snow);
        if (auto* pc = cameraRig->GetComponent<PlayerCamera>()) {
            pc->rainEffect = Ref<GameObject>(rain->gameObject());
            pc->snowEffect = Ref<GameObject>(snow->gameObject());
        }
    }
}

void BuildMenuSky() {
    using namespace Platform;
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create("Sky");
    root->AddComponent<Sky::SkyManager>();
    root->AddComponent<MenuSkyController>();
}

}  // namespace Scenes
