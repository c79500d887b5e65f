/*
 * Passes the roster's two figures to the two seats of a cab. ReadData refreshes the templates and
 * CreateDriver builds the figures from them; a swap only flips the order and rebuilds, without
 * reading the roster again.
 */
#include "vehicle/figures/car_driver_system.h"

#include "platform/input/input.h"
#include "vehicle/driver_manager.h"

void CarDriverSystem::Awake() {
    driverController = GetComponentInChildren<CarDriverController>(true);
    copilotController = GetComponentInChildren<CarCopilotController>(true);
    instance = this;
}

// Seating waits for Start because the driver's seat creates its hand targets in Awake.
void CarDriverSystem::Start() {
    ReadData();
    CreateDriver();
}

void CarDriverSystem::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::G)) ChangeDriver();
}

void CarDriverSystem::OnDestroy() {
    // A newer cab may already have taken the instance, which this one must not clear.
    if (instance.get() == this) instance = nullptr;
}

void CarDriverSystem::ReadData() {
    DriverManager* roster = DriverManager::Instance();
    if (!roster) return;
    DriverData* main = roster->MainDriverData();
    DriverData* copilot = roster->CopilotData();
    // A missing selection gives a null template, which empties that seat.
    driverPrefab = main ? main->driverPrefab.get() : nullptr;
    copilotPrefab = copilot ? copilot->driverPrefab.get() : nullptr;
}

void CarDriverSystem::CreateDriver() {
    Platform::GameObject* first = driverIsFirst ? driverPrefab.get() : copilotPrefab.get();
    Platform::GameObject* second = driverIsFirst ? copilotPrefab.get() : driverPrefab.get();
    if (driverController) driverController->CreateDriver(first);
    if (copilotController) copilotController->CreateDriver(second);
}
