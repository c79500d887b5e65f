#pragma once
// The sky's rain and snow around a camera: each follows the live sky's
// weather blend, its particle system's rate multiplier = fullMultiplier ×
// the blend's rain (or snow) share, its object shown while the share is
// above zero.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class ParticleSystem;
}

namespace Platform::Sky {

class SkyWeatherEffects : public Behaviour {
public:
    Ref<ParticleSystem> rain, snow;
    float fullMultiplier = 1.0f;

    void LateUpdate() override;
};

}  // namespace Platform::Sky
