/*
 * Drives the co-driver's seat frame by frame. The H key or a timer picks a mood, and low energy of
 * the roster's co-driver forces sleep; both go through ChangeState, which keeps the stored state
 * and the animator in step. The camera mode decides separately whether the neck is collapsed, so
 * that part runs even with no co-driver in the roster.
 */
#include "vehicle/figures/car_copilot_controller.h"

#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/data_manager.h"
#include "vehicle/driver_manager.h"

using namespace Platform;

namespace {
RandomStream& Moods() { return Random::Stream("figures"); }
}  // namespace

void CarCopilotController::ChangeState(CopilotState state) {
    copilotState = state;
    // Update asks for Sleep again on every tired frame, so the animator is written only when its
    // value differs.
    if (driver && driver->animator && driver->animator->GetInteger("State") != static_cast<int>(state))
        driver->animator->SetInteger("State", static_cast<int>(state));
}

void CarCopilotController::Update() {
    if (Input::GetKeyDown(KeyCode::H)) ChangeState(static_cast<CopilotState>(Moods().Range(0, 4)));

    if (PlayerCamera* camera = PlayerCamera::Instance()) {
        if (camera->cameraIdx == static_cast<int>(PlayerCamera::CameraMode::FpsCopilot)) {
            if (driver && driver->neck) driver->neck->SetLocalScale({0.0f, 0.0f, 1.0f});
            Transform* hood = camera->chaseCamera ? camera->chaseCamera->hoodCamera.get() : nullptr;
            // Repeated every frame of this view, so the hood camera stays on the moving seat.
            if (hood && hoodPoint) hood->SetPositionAndRotation(hoodPoint->position(), hoodPoint->rotation());
        } else if (driver && driver->neck) {
            driver->neck->SetLocalScale(Vector3::one);
        }
    }

    DriverManager* roster = DriverManager::Instance();
    DriverData* copilot = roster ? roster->CopilotData() : nullptr;
    if (!copilot) return;
    // With a maximum of 100, an energy of 49 sleeps and 50 does not. The return also pauses
    // changeTime, so seconds counted before the sleep still count after it.
    if (copilot->Engrgy() < DataManager::PlayerEngrgyMax() * 0.5f) {
        ChangeState(CopilotState::Sleep);
        return;
    }
    changeTime += Time::deltaTime();
    if (changeTime > 30.0f) {
        changeTime = 0.0f;
        ChangeState(static_cast<CopilotState>(Moods().Range(0, 3)));
    }
}

// The old figure goes before the template is checked, which is how a null template empties the
// seat.
void CarCopilotController::CreateDriver(GameObject* figureTemplate) {
    if (driver) Object::Destroy(driver->gameObject());
    driver = nullptr;
    if (!figureTemplate) return;
    driver = DriverController::SeatCopy(transform(), figureTemplate, "CarCopilotController");
    if (!driver) return;
    driver->SetIsDriver(false);
    if (driver->fullBodySolver) driver->fullBodySolver->SetEnabled(false);
    driver->SetAllTargetWeight(0.0f);
}
