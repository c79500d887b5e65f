#pragma once
// The customisation editor's orbit camera: yaw and pitch about a target at
// a distance, placed every frame while interaction is on; a drag with the
// left mouse button (or one finger) turns it, the wheel zooms within its
// range.
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class OrbitCameraController : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> target;
    float distance = 10.0f;
    int minDistance = 3;
    int maxDistance = 10;
    float axisRatio = 0.02f;
    bool clampY = true;
    Platform::Vector2 yLimitClamp{-10.0f, 80.0f};
    bool enableInteraction = true;
    bool touchingPad = true;
    float xSpeed = 0.0f;  // yaw, degrees
    float ySpeed = 0.0f;  // pitch, degrees
    float defaultDistance = 10.0f;

    void Awake() override { defaultDistance = distance; }
    void LateUpdate() override;
    // Yaw and pitch from the rotation's Euler angles, placed at once.
    void TransitionTo(const Platform::Quaternion& rotation);
    void Reset();
    // Places the camera from the stored angles.
    void Place();
};

class CameraSystem : public Tarn::Template::SingletonComponent<CameraSystem> {
public:
    Platform::Ref<OrbitCameraController> orbitCameraController;
};
