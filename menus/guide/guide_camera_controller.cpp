/*
 * Holds the player's camera at a fixed world point and later flies it back to its rig.
 * FindCameraPoint saves the clip planes and fog and sets isTarget, LateUpdate then pins the
 * camera, and BackCamera releases it and starts two tweens that end in CameraFinish, which
 * restores the saved state.
 */
#include "menus/guide/guide_camera_controller.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/tween/tween_shortcuts.h"

// The flight takes from 0.5 to 4 seconds: a distance of 300 gives 1.5 + 0.5 = 2, and from 700
// upwards the cap gives 4.
float GuideCameraController::BackDuration(float distance) { return std::min(3.5f, distance / 200.0f) + 0.5f; }

// Call it once per flight: a second call before CameraFinish would save the changed clip planes
// and fog as the ones to restore.
void GuideCameraController::FindCameraPoint() {
    if (GuideCameraPoint* first = GuideCameraPoint::FirstPoint()) currentPoint = first;
    isTarget = true;
    if (gameCamera) {
        startCameraFarClipPlane = gameCamera->farClipPlane;
        startCameraNearClipPlane = gameCamera->nearClipPlane;
        gameCamera->farClipPlane = 5000.0f;
        gameCamera->nearClipPlane = 1.0f;
    }
    startFog = Platform::RenderSettings::fog;
    Platform::RenderSettings::fog = false;
}

void GuideCameraController::LateUpdate() {
    if (!isTarget || !currentPoint || !gameCamera) return;
    gameCamera->transform()->SetPositionAndRotation(currentPoint->transform()->position(),
                                                    currentPoint->transform()->rotation());
}

void GuideCameraController::BackCamera(std::function<void()> action) {
    finishAction = std::move(action);
    isTarget = false;
    // The chase camera is off during the flight so that it does not move the rig the camera is
    // returning to.
    if (chaseCamera) chaseCamera->SetEnabled(false);
    if (!gameCamera) {
        CameraFinish();
        return;
    }
    Platform::Transform* t = gameCamera->transform();
    const float duration = BackDuration(t->localPosition().magnitude());
    moveTweener = Platform::DOLocalMove(t, Platform::Vector3::zero, duration).SetEase(Platform::Ease::InOutSine);
    Platform::Ref<GuideCameraController> self(this);
    // Both tweens have the same length, so the end of this one stands for both.
    rotateTweener = Platform::DOLocalRotateQuaternion(t, Platform::Quaternion::identity, duration)
                        .SetEase(Platform::Ease::InOutSine)
                        .OnComplete([self] {
                            if (self) self->CameraFinish();
                        });
}

void GuideCameraController::CameraFinish() {
    moveTweener.Pause();
    rotateTweener.Pause();
    if (gameCamera) {
        gameCamera->transform()->SetLocalPosition(Platform::Vector3::zero);
        gameCamera->transform()->SetLocalRotation(Platform::Quaternion::identity);
        gameCamera->farClipPlane = startCameraFarClipPlane;
        gameCamera->nearClipPlane = startCameraNearClipPlane;
    }
    if (chaseCamera) chaseCamera->SetEnabled(true);
    Platform::RenderSettings::fog = startFog;
    // The copy keeps the running callback alive if it starts another BackCamera, which replaces
    // finishAction.
    auto action = finishAction;
    if (action) action();
}
