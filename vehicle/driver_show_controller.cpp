/*
 * Takes the orbit camera's transform as aimTarget at start; without that camera, aimTarget stays
 * as it was.
 */
#include "vehicle/driver_show_controller.h"

#include "vehicle/cameras/focus_rotate_camera_controller.h"

void DriverShowController::Start() {
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    if (controller && controller->rotateCamera) aimTarget = controller->rotateCamera->transform();
}
