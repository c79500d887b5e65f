/*
 * Holds one shared record of the player's car and the mobile control type behind static calls.
 * Spawning copies a model, places it and passes it to registration, which stores it and applies
 * the control and engine settings. Calls that act on the stored car do nothing when there is none.
 */
#include "vehicle/package/vehicle_scene.h"

#include "platform/core/engine.h"

namespace VehiclePhysics {

using namespace Platform;

namespace {
struct SceneState {
    Ref<CarController> player;
    MobileController mobile = MobileController::TouchScreen;
};
SceneState& S() {
    static SceneState s;
    // This initializer runs once, so one hook is added however often S() is called. The hook puts
    // the state back to no player and TouchScreen.
    static const bool plugged = [] {
        Engine::AddInitHook([] { S() = SceneState{}; });
        return true;
    }();
    (void)plugged;
    return s;
}
}  // namespace

CarController* VehicleScene::activePlayerVehicle() { return S().player.get(); }

CarController* VehicleScene::SpawnPlayerVehicle(const CarController* model, const Vector3& position,
                                                const Quaternion& rotation, bool controllable, bool engineRunning) {
    if (!model || !model->alive()) return nullptr;
    CarController* c = Object::Instantiate(model);
    if (!c) return nullptr;
    // The pose comes before activation, so a copy of an inactive model is already in place when it
    // becomes active.
    c->transform()->SetPositionAndRotation(position, rotation);
    if (!c->gameObject()->activeSelf()) c->gameObject()->SetActive(true);
    RegisterPlayerVehicle(c, controllable, engineRunning);
    return c;
}

void VehicleScene::RegisterPlayerVehicle(CarController* vehicle, bool controllable, bool engineRunning) {
    S().player = vehicle;
    if (!vehicle) return;
    vehicle->canControl = controllable;
    vehicle->SetEngine(engineRunning);
}

void VehicleScene::DeRegisterPlayerVehicle() {
    // Control is taken away first, because S() no longer leads to the car once the reference is
    // cleared.
    if (CarController* c = S().player.get()) c->canControl = false;
    S().player = nullptr;
}

void VehicleScene::SetControl(CarController* vehicle, bool controllable) {
    if (vehicle) vehicle->canControl = controllable;
}

void VehicleScene::SetIndicators(IndicatorsOn state) {
    if (CarController* c = S().player.get()) c->indicatorsOn = state;
}

MobileController VehicleScene::mobileController() { return S().mobile; }
void VehicleScene::SetMobileController(MobileController type) { S().mobile = type; }

}  // namespace VehiclePhysics
