#include "vehicle/cameras/focus_rotate_camera_controller.h"

void FocusRotateCameraController::Awake() {
    instance = this;
    if (!rotateCamera) rotateCamera = GetComponentInChildren<FocusRotateCamera>(true);
}

void FocusRotateCameraController::SetNewTarget(Platform::GameObject* target, const FocusRotateValue& focusValue) {
    if (!rotateCamera) return;
    rotateCamera->SetEnabled(true);
    rotateCamera->SetTarget(target, focusValue);
}

void FocusRotateCameraController::SetTargetPoint(int pointID) {
    if (!rotateCamera) return;
    const bool hasPoint = rotateCamera->target && pointID >= 0 && pointID < static_cast<int>(targetPoints.size());
    if (hasPoint) {
        rotateCamera->SetEnabled(false);
        currentPointID = pointID;
    } else {
        rotateCamera->SetEnabled(true);
        rotateCamera->lerpSpeed = 0.0f;
        currentPointID = -1;
    }
}
