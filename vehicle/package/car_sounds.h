#pragma once
// The vehicle physics package's sounds of one vehicle, on sources it keeps
// under the vehicle's child "All Audio Sources": the engine loop, pitched
// by the engine's revolutions (minEngineRPM plays at idlePitch,
// maxEngineRPM at maxPitch) at the controller's maxEngineSoundVolume; the
// horn, sounding while the input's "Horn" button is held (B on the
// keyboard), each press heard at least once; and the indicator relay,
// ticking while any indicator is on. Only the package's active player
// vehicle sounds (a vehicle shown in a menu stays quiet), and only while
// the vehicle sound switch is on.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace VehiclePhysics {

class CarController;

class CarSounds : public Platform::Behaviour {
public:
    CarSounds() = default;
    CarSounds(const CarSounds&) = default;

    static constexpr const char* kEngineClip = "Sounds/Vehicle/engine";
    static constexpr const char* kHornClip = "Sounds/Vehicle/horn";
    static constexpr const char* kIndicatorClip = "Sounds/Vehicle/indicator";

    float idlePitch = 0.8f;
    float maxPitch = 2.0f;
    // The engine's volume rises from this share of maxEngineSoundVolume at
    // idle to the whole of it at full revolutions.
    float idleVolumeShare = 0.6f;

    Platform::Ref<Platform::AudioSource> engineSound, hornSound, indicatorSound;

    // The engine's pitch at an rpm of the controller.
    float EnginePitch(const CarController& car) const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Platform::AudioSource* MakeSource(const char* name, const char* clip, bool loop);
    void StopAll();
};

}  // namespace VehiclePhysics
