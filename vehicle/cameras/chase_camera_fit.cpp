/*
 * Remembers the camera's own hood field of view on wake, then on start writes back either that or
 * the tablet value.
 */
#include "vehicle/cameras/chase_camera_fit.h"

#include "framework/popups/public_canvas.h"

void ChaseCameraFit::Awake() {
    if (!chaseCamera) chaseCamera = GetComponent<VehiclePhysics::ChaseCamera>();
    if (chaseCamera) hoodCameraFOV = chaseCamera->hoodCameraFOV;
}
void ChaseCameraFit::Start() {
    if (chaseCamera) chaseCamera->hoodCameraFOV = PublicCanvas::IsPad() ? iPadHoodCameraFOV : hoodCameraFOV;
}
