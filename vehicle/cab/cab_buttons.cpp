#include "vehicle/cab/cab_buttons.h"

#include "platform/core/debug.h"
#include "trip/player_controller.h"
#include "trip/road_objects.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/vehicle_scene.h"

using namespace Platform;

namespace {

// The sprite at index, when the button has one there.
void ShowMark(Image* image, const std::vector<std::shared_ptr<Sprite>>& sprites, size_t index) {
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void HeadLightButton::Start() { StartCoroutine(ApplyAfterFirstFrame()); }

Coroutine HeadLightButton::ApplyAfterFirstFrame() {
    co_await WaitForEndOfFrame();
    currentStage = 0;
    ReflashLight();
}

void HeadLightButton::ChangeLight() {
    int count = static_cast<int>(markSprites.size());
    if (count <= 0) {
        Debug::Log("HeadLightButton: no light sprites on " + name());
        count = 3;
    }
    currentStage = (currentStage + 1) % count;
    ReflashLight();
}

void HeadLightButton::ReflashLight() {
    ShowMark(markImage.get(), markSprites, static_cast<size_t>(currentStage));
    if (VehiclePhysics::CarController* car = VehiclePhysics::VehicleScene::activePlayerVehicle()) {
        car->lowBeamHeadLightsOn = currentStage == 1;
        car->highBeamHeadLightsOn = currentStage == 2;
    }
}

void SafetyBeltButton::TouchButton() {
    if (PlayerController* p = PlayerController::Instance()) p->IsSafetyBelt = !p->IsSafetyBelt;
}

void SafetyBeltButton::Update() {
    if (PlayerController* p = PlayerController::Instance()) ShowMark(markImage.get(), markSprites, p->IsSafetyBelt ? 1 : 0);
}

void WindShieldButton::TouchButton() {
    if (WindShieldController* w = WindShieldController::Instance()) w->SetStage(!w->isOpen);
}

void WindShieldButton::Update() {
    if (WindShieldController* w = WindShieldController::Instance()) ShowMark(markImage.get(), markSprites, w->isOpen ? 1 : 0);
}

void MirrorPane::Start() {
    if (rightMirror) rightMirror->SetActive(false);
}

void MirrorPane::Update() {
    PlayerCamera* cam = PlayerCamera::Instance();
    if (!cam || !rightMirror) return;
    VehiclePhysics::ChaseCamera* chase = cam->chaseCamera.get();
    rightMirror->SetActive(chase && chase->cameraMode == VehiclePhysics::ChaseCamera::FPS);
}

void TruckHornPane::Update() {
    if (hornSound) hornSound->gameObject()->SetActive(isOpen);
}
