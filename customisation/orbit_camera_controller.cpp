/*
 * Turns mouse input into a yaw, a pitch and a distance, and derives the camera's pose from those
 * three numbers alone. Input, TransitionTo and Reset only change the numbers; Place then sets the
 * camera back from the target along its own view axis.
 */
#include "customisation/orbit_camera_controller.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/input.h"

using namespace Platform;

void OrbitCameraController::LateUpdate() {
    if (!enableInteraction) return;
    const float wheel = Input::mouseScrollDelta().y;
    // The step is a tenth of the current distance per unit of wheel: from 10 to 9, then to 8.1.
    if (wheel != 0.0f)
        distance = std::clamp(distance - wheel * 0.1f * distance, static_cast<float>(minDistance),
                              static_cast<float>(maxDistance));
    if (touchingPad && Input::GetMouseButton(0)) {
        xSpeed += Input::GetAxis("Mouse X") * 170.0f * axisRatio;
        ySpeed -= Input::GetAxis("Mouse Y") * 70.0f * axisRatio;
    }
    Place();
}

void OrbitCameraController::Place() {
    if (clampY) {
        if (ySpeed < -360.0f) ySpeed += 360.0f;
        if (ySpeed > 360.0f) ySpeed -= 360.0f;
        ySpeed = std::clamp(ySpeed, yLimitClamp.x, yLimitClamp.y);
    }
    const Quaternion rotation = Quaternion::Euler(ySpeed, xSpeed, 0.0f);
    const Vector3 centre = target ? target->position() : Vector3::zero;
    transform()->SetPositionAndRotation(centre + rotation * Vector3(0.0f, 0.0f, -distance), rotation);
}

void OrbitCameraController::TransitionTo(const Quaternion& rotation) {
    const Vector3 e = rotation.eulerAngles();
    xSpeed = e.y;
    // A pitch of 350 degrees becomes -10, which the limits accept; unconverted it would be clamped
    // to 80.
    ySpeed = e.x > 180.0f ? e.x - 360.0f : e.x;
    if (enableInteraction) Place();
}

void OrbitCameraController::Reset() {
    xSpeed = 0.0f;
    ySpeed = 0.0f;
    distance = defaultDistance;
    if (enableInteraction) Place();
}
