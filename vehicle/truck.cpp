/*
 * Drives one vehicle from player 0's input each frame and switches its controller between loaded
 * and unloaded settings as a trailer comes and goes. Awake caches the components and subscribes to
 * the two trailer events on its own object; the handlers then change the cached controller.
 * ConfigGears looks the controller up itself, so it does not depend on Awake having run.
 */
#include "vehicle/truck.h"

#include "framework/templates/event_handler.h"
#include "platform/core/event.h"
#include "vehicle/vehicle_base.h"

using namespace Platform;
using Tarn::Utility::EventHandler;

void Truck::Awake() {
    rigid = GetComponent<Rigidbody>();
    chassis = GetComponentInChildren<VehiclePhysics::CarController>(true);
    carController = GetComponent<VehiclePhysics::CarController>();
    cockpit = GetComponentInChildren<Cockpit>(true);
    EventHandler::RegisterEvent(gameObject(), "OnAttachedTrailer", Bind(this, &Truck::OnAttachedTrailer));
    EventHandler::RegisterEvent(gameObject(), "OnDetachTrailer", Bind(this, &Truck::OnDetachTrailer));
}

// Mirrors the registrations in Awake: a handler added there needs its counterpart here, with the
// same event name and method.
void Truck::OnDestroy() {
    EventHandler::UnregisterEvent(gameObject(), "OnAttachedTrailer", Bind(this, &Truck::OnAttachedTrailer));
    EventHandler::UnregisterEvent(gameObject(), "OnDetachTrailer", Bind(this, &Truck::OnDetachTrailer));
}

void Truck::OnAttachedTrailer(VehiclePhysics::TruckTrailer*) {
    VehiclePhysics::CarController* c = carController.get();
    if (!c) return;
    // The centre of mass moves only when both transforms are set, but the brake torque changes
    // either way.
    if (c->COM && COMLoad) c->COM->SetPosition(COMLoad->position());
    c->brakeTorque = static_cast<float>(brakeTorqueLoad);
}

void Truck::OnDetachTrailer(VehiclePhysics::TruckTrailer*) {
    VehiclePhysics::CarController* c = carController.get();
    if (!c) return;
    if (c->COM && COM) c->COM->SetPosition(COM->position());
    c->brakeTorque = static_cast<float>(brakeTorque);
}

void Truck::ConfigGears() {
    VehiclePhysics::CarController* c = GetComponent<VehiclePhysics::CarController>();
    // With no ratios configured the controller keeps the gears it already has.
    if (!c || gearRatio.empty()) return;
    // The count and the ratios go in before InitGears, so that it runs on the new gearbox.
    c->totalGears = static_cast<int>(gearRatio.size());
    c->gearRatios = gearRatio;
    c->InitGears();
}

void Truck::Update() {
    VehiclePhysics::CarController* c = carController.get();
    // A vehicle that is not controllable, or is driven externally, gets nothing from here, so its
    // inputs are not overwritten.
    if (c && c->canControl && !c->externalController) Inputs();
}

void Truck::Inputs() {
    // The player is fetched on first use and kept for later frames.
    if (!input) input = InputMapping::InputManager::GetPlayer(0);
    VehiclePhysics::CarController* c = carController.get();
    if (!c || !InputMapping::InputManager::isReady()) return;
    // The names are built once: read every frame.
    static const std::string kVertical = "Vertical", kHorizontal = "Horizontal", kHandbrake = "Handbrake",
                             kBoost = "Boost", kTrailer = "TrailerAttachDetach", kNGear = "NGear";
    Tarn::VehicleSimulationEngine::Vehicle::ApplyBridgeInputs(
        c, input->GetAxis(kVertical), input->GetAxis(kHorizontal), input->GetButton(kHandbrake), input->GetButton(kBoost),
        input->GetButtonDown(kTrailer), input->GetButtonDown(kNGear), steeringWheelInput, gyroInput, 1.0f);
}
