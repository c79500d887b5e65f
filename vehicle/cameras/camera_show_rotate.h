#pragma once
// The showroom's orbit camera: one finger turns it around the shown object,
// two fingers pinch its field of view between 30 and 60 degrees, and when
// left alone it drifts slowly round. The vertical angle stays within
// minAngle..maxAngle.
#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class CameraShowRotate : public Platform::Behaviour {
public:
    CameraShowRotate() = default;
    CameraShowRotate(const CameraShowRotate&) = default;

    Platform::Ref<Platform::Transform> target;
    float minAngle = 0.0f, maxAngle = 90.0f;  // vertical angle limits, degrees
    // The camera's offset in the orbit frame: up, right, back.
    float camHeight = 1.5f, camLeft = 0.0f, camDistance = 7.0f;
    float RspeedX = 2.0f;          // drag speed factor
    float resistanceSpeed = 4.0f;  // slow-down rate after release
    float normalSpeed = -0.2f;     // the drift when left alone
    float lerpSpeed = 5.0f;        // easing towards the orbit pose
    bool canScale = false;         // pinch zoom allowed
    float xSpeed = 0.0f, ySpeed = 0.0f, xRotate = 0.0f, yRotate = 0.0f;
    Platform::Vector3 direction, targetPosition;
    Platform::Quaternion targetRotation;
    Platform::Vector2 oldPosition1, oldPosition2;
    bool isDebug = false;  // any touch counts as one
    float cameraLeftDefault = 0.0f;
    Platform::Ref<Platform::Camera> mainCamera;

    // The angle brought back by one turn when past -360 or 360, then limited.
    static float ClampAngle(float angle, float min, float max);

    void Awake() override;
    void Start() override;
    void Update() override;
};
