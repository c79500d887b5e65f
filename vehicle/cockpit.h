#pragma once
// The cab hung on its own body above the frame (Cockpit), and the cab
// interior's wipers, rain on the glass and in-cab camera (HelperCockpit).
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/material.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "vehicle/package/car_controller.h"

class Cockpit : public Platform::Behaviour {
public:
    Cockpit() = default;
    Cockpit(const Cockpit& other)
        : Behaviour(other), cockpitJoint(other.cockpitJoint), COM(other.COM),
          debugSuspensionPoint(other.debugSuspensionPoint) {}

    Platform::Ref<VehiclePhysics::CarController> carController;
    Platform::Ref<Platform::Rigidbody> rigidCar;
    Platform::Ref<Platform::Rigidbody> rigid;  // the cab body, after CockpitJoint
    // A template object with a rigid body and a configurable joint.
    Platform::Ref<Platform::GameObject> cockpitJoint;
    Platform::Ref<Platform::Transform> COM;
    Platform::Ref<Platform::Transform> debugSuspensionPoint;

    // Hangs the cab on its own body, jointed to the vehicle body.
    void CockpitJoint();
    // Puts the cab back at rest on its mounts, moving with the body (after
    // the vehicle is put elsewhere at once).
    void Reseat();
    void ConfigDebugPoint();

    void Awake() override;
    void FixedUpdate() override;
    void OnEnable() override;

private:
    void FollowCom();
    void FollowCarriedBody();
    Platform::Coroutine Reinterpolate(Platform::Rigidbody* body);
};

class HelperCockpit : public Platform::Behaviour {
public:
    HelperCockpit() = default;
    HelperCockpit(const HelperCockpit& other)
        : Behaviour(other), innerCam(other.innerCam), weatherEffect(other.weatherEffect),
          wiperEffect(other.wiperEffect), wipers(other.wipers), wiperRotationDirection(other.wiperRotationDirection),
          wipersOppositeDirection(other.wipersOppositeDirection), wiperMaxRotation(other.wiperMaxRotation),
          glasses(other.glasses), fadeEffect(other.fadeEffect), fadeSpeed(other.fadeSpeed) {}

    Platform::Ref<Platform::Transform> innerCam;
    Platform::Ref<Platform::GameObject> weatherEffect;
    Platform::Ref<Platform::AudioSource> wiperEffect;
    std::vector<Platform::Ref<Platform::Transform>> wipers;
    Platform::Vector3 wiperRotationDirection = Platform::Vector3::zero;
    bool wipersOppositeDirection = true;
    float wiperMaxRotation = 0.0f;
    // The panes: each object's material whose colour alpha fades.
    std::vector<std::shared_ptr<Platform::Material>> glasses;
    bool fadeEffect = false;
    float fadeSpeed = 1.0f;
    std::vector<std::shared_ptr<Platform::Material>> glassMaterials;
    Platform::Ref<Platform::GameObject> steerAnimation;
    std::vector<Platform::Tweener> tweeners;
    // The cab camera the interior places (the vehicle body's; none without one).
    Platform::Ref<Platform::Transform> cockpitCamera;

    void WiperStart();
    void WiperStop();
    void GlassEfect(bool on);
    void WiperControl();
    void SetCameraPosition();
    void SetEmission(bool) {}
    // The swing the wipers turn by, per local axis.
    Platform::Vector3 WiperSwing() const;

    void Awake() override;

private:
    Platform::Coroutine Fade(float from, float to);
    Platform::CoroutineHandle fade_;
};
