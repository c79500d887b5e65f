#pragma once
// The named parts of a vehicle model (body, cab, lights, signals, mirrors,
// wipers, decals, luggage, LED screens, Wi-Fi and multimedia signs), looked
// up once on wake when asked to, with their starting visibility, and the
// model's settings that the vehicle's other parts read.
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/tween/tween.h"

class HelperCockpit;
namespace VehiclePhysics {
class CarController;
}

class VehicleBody : public Platform::Behaviour {
public:
    VehicleBody() = default;
    VehicleBody(const VehicleBody&) = default;

    bool autoFindRefferences = false;

    Platform::Ref<Platform::GameObject> body, cockpit, cockpitCamera;
    Platform::Ref<Platform::GameObject> frontLight, backLight, brakeLight, reverseLight, signalLeft, signalRight;
    Platform::Ref<Platform::GameObject> mirrors;
    std::vector<Platform::Ref<Platform::Transform>> mirrorList;
    Platform::Ref<Platform::GameObject> exhaust;
    Platform::Ref<Platform::GameObject> wiper;
    std::vector<Platform::Ref<Platform::Transform>> wipers;
    Platform::Ref<Platform::GameObject> decal;
    std::vector<Platform::Ref<Platform::Transform>> decals;
    Platform::Ref<Platform::GameObject> luggage;
    Platform::Ref<Platform::Transform> ledScreenTop, ledScreenBottom;
    Platform::Ref<Platform::GameObject> wifi, multimedia;

    // Settings carried for the vehicle's other parts.
    float steerAngle = 140.0f;
    Platform::Ref<Platform::GameObject> cockpitPrefab;
    bool cockpitResetTransform = true;
    bool bodyDisableOnFps = true;
    Platform::Ref<Platform::Transform> steeringWheel;
    Platform::Vector3 wiperRotationDirection = Platform::Vector3::zero;
    bool wipersOppositeDirection = true;
    float wiperMaxRotation = 0.0f;
    std::vector<Platform::Ref<Platform::GameObject>> otherLights;
    std::shared_ptr<Platform::AudioClip> soundAirHorn;
    std::shared_ptr<Platform::Material> material, materialGlass, materialLow;
    Platform::Ref<VehiclePhysics::CarController> engine;
    float camDistance = 0.0f, camHeight = 0.0f;

    // Run time.
    Platform::Ref<HelperCockpit> cockpitHelper;
    bool isWiperRunning = false, doorOpened = false, baggageOpened = false, luggageShowed = false;
    Platform::Vector3 rot = Platform::Vector3::zero;
    std::vector<Platform::TweenHandle> tweeners;

    // Looks the parts up by name among the descendants and sets their
    // starting visibility; a part the model lacks is logged and skipped.
    void FindReferences();

    void Awake() override;
};
