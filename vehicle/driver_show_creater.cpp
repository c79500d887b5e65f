/*
 * Builds the row of showroom figures at start and steers the camera while a driver is being
 * chosen. StartToSelect shows the row and picks the seat's present driver, SelectDriver moves the
 * selection, and ReflashCamera then brings view and figures in line with it; EndToSelect closes
 * the row. The selection, the roster and driverShows share one index, so the three must stay in
 * step.
 */
#include "vehicle/driver_show_creater.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/input/input.h"
#include "vehicle/cameras/cnt_focus_rotate_camera_controller.h"
#include "vehicle/driver_manager.h"

using Platform::GameObject;

namespace {
using CameraPosition = CNTFocusRotateCameraController::CameraPosition;

FocusRotateCamera* OrbitCamera() {
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    return controller ? controller->rotateCamera.get() : nullptr;
}

void SetPreset(CameraPosition position) {
    if (CNTFocusRotateCameraController* preset = CNTFocusRotateCameraController::InstanceSelf())
        preset->SetTargetPoint(position);
}
}  // namespace

void DriverShowCreater::Start() { Create(); }

// The roster must be filled before this runs, as drivers added later get no figure. It appends to
// driverShows, so it is meant to run once.
void DriverShowCreater::Create() {
    DriverManager* roster = DriverManager::Instance();
    if (!roster) {
        Platform::Debug::LogWarning("DriverShowCreater: no driver roster in the scene");
        return;
    }
    for (size_t i = 0; i < roster->driverDataList.size(); ++i) {
        DriverData* driver = roster->driverDataList[i].get();
        GameObject* figure = nullptr;
        if (driver && driver->driverShowPrefab) {
            figure = Platform::Object::Instantiate(driver->driverShowPrefab.get(), transform(), true);
        } else {
            // Keeps the row's indices in step with the roster.
            Platform::Debug::LogWarning("DriverShowCreater: driver " + std::to_string(i) + " has no showroom figure");
            figure = GameObject::Create("Driver" + std::to_string(i), transform());
        }
        Platform::Transform* t = figure->transform();
        const Platform::Vector3 start = startPoint ? startPoint->localPosition() : Platform::Vector3::zero;
        // The start point's local position is applied under this object's transform, so both agree
        // only if the start point has the same parent. From (2, 0, 5) with the default offset, the
        // figure at index 2 stands at (4, 0, 5).
        t->SetLocalPosition(start + unitPosAdd * static_cast<float>(i));
        if (startPoint) t->SetRotation(startPoint->rotation());
        DriverShowController* show = figure->GetComponent<DriverShowController>();
        if (!show) show = figure->AddComponent<DriverShowController>();
        show->driverData = driver;
        // Added for each roster entry, even one without a driver, so that driverShows[i] belongs
        // to roster index i.
        driverShows.emplace_back(show);
    }
    Hide();
}

void DriverShowCreater::Show() {
    for (const auto& show : driverShows)
        if (show) show->gameObject()->SetActive(true);
}

void DriverShowCreater::Hide() {
    for (const auto& show : driverShows)
        if (show) show->gameObject()->SetActive(false);
}

void DriverShowCreater::StartToSelect(DriverType driverType) {
    Show();
    DriverManager* roster = DriverManager::Instance();
    // With the seat empty, the previous selection stays.
    if (DriverData* seated = roster ? roster->GetDriverData(driverType) : nullptr) currentSelectID = seated->driverID;
}

void DriverShowCreater::EndToSelect() {
    Hide();
    if (FocusRotateCamera* camera = OrbitCamera()) camera->BackBaseCamera();
}

DriverData* DriverShowCreater::currentSelectDriverData() const {
    DriverManager* roster = DriverManager::Instance();
    return roster ? roster->GetDriverData(currentSelectID) : nullptr;
}

void DriverShowCreater::ReflashCamera() {
    const bool isMain = currentSelectID == DriverManager::MainDriverSelectID();
    // A seated driver's figure is hidden in the row, so the camera goes to the cab instead. The
    // main seat wins if both hold the same driver.
    if (isMain || currentSelectID == DriverManager::CopilotSelectID()) {
        FocusRotateCamera* camera = OrbitCamera();
        if (camera && camera->enabled()) camera->BackBaseCamera();
        SetPreset(isMain ? CameraPosition::Driver : CameraPosition::Copilot);
        ReflashShowHide();
        return;
    }
    // The cab preset is cleared before the orbit camera gets the figure as its new target.
    SetPreset(CameraPosition::None);
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    // The selection is set without a range check, so it is tested here before it indexes the row.
    if (controller && currentSelectID >= 0 && currentSelectID < static_cast<int>(driverShows.size()) &&
        driverShows[currentSelectID]) {
        controller->SetNewTarget(driverShows[currentSelectID]->gameObject(), focusValue);
        if (controller->rotateCamera) controller->rotateCamera->xRotate = 180.0f;
    }
    ReflashShowHide();
}

void DriverShowCreater::ReflashShowHide() {
    const int main = DriverManager::MainDriverSelectID();
    const int copilot = DriverManager::CopilotSelectID();
    for (size_t i = 0; i < driverShows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (driverShows[i]) driverShows[i]->gameObject()->SetActive(index != main && index != copilot);
    }
}

// Pressing T returns the view to the main driver's cab preset and leaves currentSelectID and the
// row as they are.
void DriverShowCreater::Update() {
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::T)) return;
    if (FocusRotateCamera* camera = OrbitCamera()) camera->BackBaseCamera();
    SetPreset(CameraPosition::Driver);
}
