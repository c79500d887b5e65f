#pragma once
// The cab camera's tablet fit: on a tablet the chase camera's hood view
// takes a wider field of view.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "vehicle/package/chase_camera.h"

class ChaseCameraFit : public Platform::Behaviour {
public:
    ChaseCameraFit() = default;
    ChaseCameraFit(const ChaseCameraFit&) = default;
    Platform::Ref<VehiclePhysics::ChaseCamera> chaseCamera;
    float hoodCameraFOV = 0.0f;
    float iPadHoodCameraFOV = 83.0f;
    void Awake() override;
    void Start() override;
};
