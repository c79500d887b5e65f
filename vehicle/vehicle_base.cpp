/*
 * Turns one frame of player input into car controller values. On wake it looks up both components
 * on its object; each update then feeds the car, but only while it may be controlled and no
 * external controller drives it.
 */
#include "vehicle/vehicle_base.h"

#include <algorithm>

#include "vehicle/input/gas_silder.h"

namespace Tarn::VehicleSimulationEngine::Vehicle {

void ApplyBridgeInputs(VehiclePhysics::CarController* c, float vertical, float horizontal, bool handbrake,
                       bool boost, bool detachPressed, bool neutralPressed, float steeringWheelInput, float gyroInput,
                       float throttleScale) {
    // Gas keeps the axis sign: with vertical -0.5 and scale 1, gasInput is -0.5 while brakeInput,
    // which ignores the scale, is 0.5.
    c->gasInput = vertical * throttleScale;
    c->brakeInput = std::clamp(-vertical, 0.0f, 1.0f);
    c->handbrakeInput = handbrake ? 1.0f : 0.0f;
    c->steerInput = horizontal + steeringWheelInput + gyroInput;
    c->boostInput = boost ? 1.0f : 0.0f;
    if (detachPressed) c->DetachTrailer();
    // A press of the neutral action toggles the neutral flag.
    if (neutralPressed) c->NGear = !c->NGear;
    // Comes last so that permanent gas overrides the scaled axis.
    if (c->permanentGas) c->gasInput = 1.0f;
}

void VehicleBase::OnWake() {
    carController = GetComponent<VehiclePhysics::CarController>();
    input = GetComponent<Input::PlayerInputBase>();
}

void VehicleBase::OnUpdate() {
    VehiclePhysics::CarController* c = carController.get();
    if (c && c->canControl && !c->externalController) Inputs();
}

void VehicleBase::Inputs() {
    VehiclePhysics::CarController* c = carController.get();
    Input::PlayerInputBase* in = input.get();
    if (!c || !in || !in->IsInputReady()) return;
    // The trailer and neutral actions use GetButtonDown, since a held button would otherwise
    // repeat the detach and flip NGear every frame.
    ApplyBridgeInputs(c, in->GetAxis("Vertical"), in->GetAxis("Horizontal"), in->GetButton("Handbrake"),
                      in->GetButton("Boost"), in->GetButtonDown("TrailerAttachDetach"), in->GetButtonDown("NGear"),
                      steeringWheelInput, gyroInput, GasSilder::GasPer());
}

}  // namespace Tarn::VehicleSimulationEngine::Vehicle
