/*
 * Shows one of two object lists according to the chase camera's mode, checked each frame.
 */
#include "vehicle/cameras/car_show_controller.h"

#include "vehicle/cameras/player_camera.h"

void CarShowController::Start() {
    Apply();
    Follow();
}

void CarShowController::Apply() {
    for (auto& go : tpsShow)
        if (go) go->SetActive(!isFps);
    for (auto& go : fpsShow)
        if (go) go->SetActive(isFps);
}

void CarShowController::Follow() {
    PlayerCamera* camera = PlayerCamera::Instance();
    if (!camera || !camera->chaseCamera) return;
    const bool fps = camera->chaseCamera->cameraMode == VehiclePhysics::ChaseCamera::FPS;
    // Objects are switched only on a change of mode; Start therefore calls Apply first to set the
    // initial state.
    if (fps == isFps) return;
    isFps = fps;
    Apply();
}
