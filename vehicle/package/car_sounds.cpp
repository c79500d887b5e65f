/*
 * Turns the controller's state into the engine, horn and indicator sounds of one vehicle. Start
 * makes whichever sources were not assigned beforehand. Update then first decides whether this
 * vehicle may sound at all; if not, StopAll silences the three and nothing else runs. Otherwise
 * each sound is handled on its own and skipped when its source or clip is missing.
 */
#include "vehicle/package/car_sounds.h"

#include <algorithm>

#include "framework/sound/game_sound_manager.h"
#include "platform/input/input_mapping.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/vehicle_scene.h"

using namespace Platform;

namespace VehiclePhysics {

AudioSource* CarSounds::MakeSource(const char* name, const char* clipPath, bool loop) {
    // A vehicle without this child gets the source directly under its own transform.
    Transform* parent = transform()->Find("All Audio Sources");
    GameObject* go = GameObject::Create(name, parent ? parent : transform());
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetSpatialBlend(1.0f);
    // Heard whole from the cab and the chase camera.
    source->SetDistances(12.0f, 300.0f);
    source->SetClip(AudioClip::Load(clipPath));
    return source;
}

void CarSounds::Start() {
    if (!engineSound) engineSound = MakeSource("EngineSound", kEngineClip, true);
    if (!hornSound) hornSound = MakeSource("HornSound", kHornClip, false);
    if (!indicatorSound) indicatorSound = MakeSource("IndicatorSound", kIndicatorClip, true);
}

float CarSounds::EnginePitch(const CarController& car) const {
    // The floor of 1 keeps the division valid when the two limits are equal. With limits of 1000
    // and 3000, 2000 rpm gives t = 0.5 and, at the default pitches, 0.8 + 1.2 * 0.5 = 1.4.
    float span = std::max(1.0f, car.maxEngineRPM - car.minEngineRPM);
    float t = std::clamp((car.engineRPM - car.minEngineRPM) / span, 0.0f, 1.0f);
    return idlePitch + (maxPitch - idlePitch) * t;
}

void CarSounds::StopAll() {
    for (AudioSource* s : {engineSound.get(), hornSound.get(), indicatorSound.get()})
        if (s && s->isPlaying()) s->Stop();
}

void CarSounds::OnDisable() { StopAll(); }

void CarSounds::Update() {
    auto* car = GetComponent<CarController>();
    if (!car || VehicleScene::activePlayerVehicle() != car || !GameSoundManager::VehicleSoundOpen()) {
        StopAll();
        return;
    }
    if (AudioSource* engine = engineSound.get(); engine && engine->clip()) {
        if (!car->engineRunning) {
            if (engine->isPlaying()) engine->Stop();
        } else {
            float span = std::max(1.0f, car->maxEngineRPM - car->minEngineRPM);
            float t = std::clamp((car->engineRPM - car->minEngineRPM) / span, 0.0f, 1.0f);
            engine->SetPitch(EnginePitch(*car));
            // Uses the same t as EnginePitch: at t = 0.5 and the default share the volume is 0.6 +
            // 0.4 * 0.5 = 0.8 of the maximum.
            engine->SetVolume(car->maxEngineSoundVolume * (idleVolumeShare + (1.0f - idleVolumeShare) * t));
            if (!engine->isPlaying()) engine->Play();
        }
    }
    if (AudioSource* horn = hornSound.get(); horn && horn->clip() && InputMapping::InputManager::isReady()) {
        InputMapping::Player* input = InputMapping::InputManager::GetPlayer(0);
        // The clip does not loop, so a held button starts it again once it has ended. Nothing
        // stops it on release, which lets a short tap play out.
        if (input->GetButtonDown("Horn") || (input->GetButton("Horn") && !horn->isPlaying())) horn->Play();
    }
    if (AudioSource* tick = indicatorSound.get(); tick && tick->clip()) {
        bool on = car->indicatorsOn != IndicatorsOn::Off;
        if (on && !tick->isPlaying()) tick->Play();
        if (!on && tick->isPlaying()) tick->Stop();
    }
}

}  // namespace VehiclePhysics
