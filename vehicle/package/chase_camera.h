#pragma once
// The package's chase camera rig: third person behind the target (mode 0,
// with an optional orbit), the hood or cab view (mode 1, at the target's
// "HoodCamera" marker), the wheel view (mode 2, at its "WheelCamera"
// marker) and the top view (mode 5). The rig places itself after all
// updates; its engine camera is the child it carries.
#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "vehicle/package/car_controller.h"

namespace VehiclePhysics {

class ChaseCamera : public Platform::Behaviour {
public:
    enum Mode { TPS = 0, FPS = 1, WHEEL = 2, TOP = 5 };

    ChaseCamera() = default;
    ChaseCamera(const ChaseCamera&) = default;

    int cameraMode = TPS;
    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    float orbitX = 0.0f, orbitY = 0.0f;  // degrees
    float orbitXSpeed = 50.0f, orbitYSpeed = 50.0f;
    float minOrbitY = -20.0f, maxOrbitY = 80.0f;
    float TPSDistance = 6.0f;
    float TPSHeight = 2.0f;
    float topCameraDistance = 60.0f;
    float TPSFieldOfView = 55.0f;
    float hoodCameraFOV = 65.0f;
    Platform::Ref<CarController> playerCar;
    Platform::Ref<Platform::Transform> hoodCamera;
    Platform::Ref<Platform::Transform> wheelCamera;
    Platform::Ref<Platform::Camera> cam;

    // Follows this vehicle from now (its markers found by name).
    void SetTarget(CarController* vehicle);
    void RemoveTarget() { SetTarget(nullptr); }
    // The next mode: 0 -> 1 -> 2 -> 5 -> 0, skipping views without a marker.
    void ChangeCamera();
    void ChangeCamera(int mode);
    void SetOrbit(float x, float y) { orbitX = x; orbitY = y; }
    // The engine camera's transform.
    Platform::Transform* cameraTransform() const;

    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace VehiclePhysics
