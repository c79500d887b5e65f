/*
 * Copies the live sky's blended rain and snow shares onto two particle systems, switching each
 * object only when its state changes.
 */
#include "platform/sky/sky_weather_effects.h"

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/sky/sky_manager.h"

namespace Platform::Sky {

namespace {
void Follow(ParticleSystem* ps, float share, float full) {
    if (!ps) return;
    const bool on = share > 0.001f;
    if (ps->gameObject()->activeSelf() != on) ps->gameObject()->SetActive(on);
    ps->emissionRateMultiplier = full * share;
}
}  // namespace

void SkyWeatherEffects::LateUpdate() {
    SkyManager* sky = SkyManager::Instance();
    // A default preset has no rain or snow, so both effects switch off without a live sky.
    const WeatherPreset none;
    const WeatherPreset& w = sky ? sky->weatherNow() : none;
    Follow(rain.get(), w.rain, fullMultiplier);
    Follow(snow.get(), w.snow, fullMultiplier);
}

}  // namespace Platform::Sky
