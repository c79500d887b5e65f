/*
 * Turns button presses into vehicle state and shows that state on the button marks. The headlight
 * button keeps its own stage and pushes it to the active vehicle when it changes, while belt and
 * wiper marks are read back from their bindings every frame. The mirror and horn sound are
 * likewise set each frame, from the camera mode and a flag.
 */
#include "vehicle/cab/cab_buttons.h"

#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;

static const Needs<SafetyBeltButton, VehicleTrip> kBeltNeeds;
static const Needs<WindShieldButton, VehicleWipers> kWiperNeeds;

namespace {

// The sprite at index, when the button has one there.
void ShowMark(Image* image, const std::vector<std::shared_ptr<Sprite>>& sprites, size_t index) {
    // An index past the list leaves the old sprite, so a button with too few sprites still works.
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void HeadLightButton::Start() { StartCoroutine(ApplyAfterFirstFrame()); }

// Waits for the end of the frame, then puts the stage back to 0 and applies it to mark and
// vehicle.
Coroutine HeadLightButton::ApplyAfterFirstFrame() {
    co_await WaitForEndOfFrame();
    currentStage = 0;
    ReflashLight();
}

// The sprite count sets the length of the cycle: with three, stage 2 goes to (2 + 1) % 3 = 0,
// which is off. With no sprites a count of 3 is used, which avoids a modulo by zero and keeps both
// beams reachable.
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
    // Without an active vehicle only the mark changes. The beams exclude each other, as each is on
    // at one stage only.
    if (VehiclePhysics::CarController* car = VehiclePhysics::VehicleScene::activePlayerVehicle()) {
        car->lowBeamHeadLightsOn = currentStage == 1;
        car->highBeamHeadLightsOn = currentStage == 2;
    }
}

void SafetyBeltButton::TouchButton() {
    VehicleTrip* trip = Bindings::Get<VehicleTrip>();
    if (trip && trip->Driving()) trip->SetSafetyBelt(!trip->SafetyBelt());
}

// Reads the trip, not the last press, so a belt changed elsewhere shows too; with no trip being
// driven the mark stays as it was.
void SafetyBeltButton::Update() {
    VehicleTrip* trip = Bindings::Get<VehicleTrip>();
    if (trip && trip->Driving()) ShowMark(markImage.get(), markSprites, trip->SafetyBelt() ? 1 : 0);
}

void WindShieldButton::TouchButton() {
    VehicleWipers* wipers = Bindings::Get<VehicleWipers>();
    if (wipers && wipers->Present()) wipers->SetOpen(!wipers->IsOpen());
}

void WindShieldButton::Update() {
    VehicleWipers* wipers = Bindings::Get<VehicleWipers>();
    if (wipers && wipers->Present()) ShowMark(markImage.get(), markSprites, wipers->IsOpen() ? 1 : 0);
}

void MirrorPane::Start() {
    if (rightMirror) rightMirror->SetActive(false);
}

void MirrorPane::Update() {
    PlayerCamera* cam = PlayerCamera::Instance();
    // Without a camera the mirror keeps its last state, which is hidden after Start.
    if (!cam || !rightMirror) return;
    VehiclePhysics::ChaseCamera* chase = cam->chaseCamera.get();
    rightMirror->SetActive(chase && chase->cameraMode == VehiclePhysics::ChaseCamera::FPS);
}

void TruckHornPane::Update() {
    if (hornSound) hornSound->gameObject()->SetActive(isOpen);
}
