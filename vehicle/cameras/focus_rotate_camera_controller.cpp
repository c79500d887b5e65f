/*
 * Moves one camera by two means: the orbit component while it is enabled, and the blend in Update
 * while targetPoint is set. Choosing a point disables the orbit camera, and CancalFocus clears the
 * point and enables it again. FocusTargetObject::Start supplies the list of points that the index
 * overload reads.
 */
#include "vehicle/cameras/focus_rotate_camera_controller.h"

#include "platform/core/camera.h"
#include "platform/core/math.h"
#include "platform/core/time.h"

void FocusRotateCameraController::Awake() {
    instance = this;
    if (!rotateCamera) rotateCamera = GetComponentInChildren<FocusRotateCamera>(true);
}

void FocusRotateCameraController::SetNewTarget(Platform::GameObject* target, const FocusRotateValue& focusValue) {
    if (!rotateCamera) return;
    rotateCamera->SetEnabled(true);
    rotateCamera->SetTarget(target, focusValue);
}

void FocusRotateCameraController::SetTargetPoint(Platform::Transform* point) {
    targetPoint = point;
    if (rotateCamera) rotateCamera->SetEnabled(false);
}

void FocusRotateCameraController::SetTargetPoint(int pointID) {
    if (!rotateCamera) return;
    // A negative index is refused before the cast to size_t, and an empty entry counts as no
    // point. Stepping past the end also cancels: with three points and currentPointID 2,
    // SetNextPoint asks for 3, the index returns to -1 and the next step starts at 0.
    const bool hasPoint = rotateCamera->target && pointID >= 0 && pointID < static_cast<int>(targetPoints.size()) &&
                          targetPoints[static_cast<size_t>(pointID)];
    if (hasPoint) {
        SetTargetPoint(targetPoints[static_cast<size_t>(pointID)].get());
        currentPointID = pointID;
    } else {
        CancalFocus();
    }
}

void FocusRotateCameraController::CancalFocus() {
    targetPoint = nullptr;
    if (rotateCamera) {
        rotateCamera->SetEnabled(true);
        rotateCamera->lerpSpeed = 0.0f;
    }
    currentPointID = -1;
}

void FocusRotateCameraController::Update() {
    if (!rotateCamera) return;
    // At lerpSpeed 5 a frame of 0.02 s gives 0.1, so the camera covers a tenth of the remaining
    // way and slows as it nears the point.
    const float t = Platform::Time::deltaTime() * lerpSpeed;
    if (targetPoint) {
        Platform::Transform* cam = rotateCamera->transform();
        cam->SetPositionAndRotation(Platform::Vector3::Lerp(cam->position(), targetPoint->position(), t),
                                    Platform::Quaternion::Slerp(cam->rotation(), targetPoint->rotation(), t));
        if (Platform::Camera* camera = rotateCamera->mainCamera.get())
            camera->fieldOfView = Platform::Mathf::Lerp(camera->fieldOfView, rotateCamera->defaultFov, t);
    }
    // A drag while focused goes back to the orbit.
    if (!rotateCamera->enabled() && FocusRotateCameraBoard::DragValue().sqrMagnitude() > 0.0f) CancalFocus();
}

void FocusTargetObject::Start() {
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    if (!controller) return;
    controller->targetObject = this;
    controller->targetPoints = cameraPointList;
}
