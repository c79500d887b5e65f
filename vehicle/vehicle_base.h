#pragma once
// The input bridge of vehicles other than trucks: gas, brake, handbrake,
// steering and boost from its input source into the car controller.
#include "platform/core/behaviour.h"
#include "vehicle/input/player_input_base.h"
#include "vehicle/package/car_controller.h"

namespace Tarn::VehicleSimulationEngine::Vehicle {

class VehicleBase : public Platform::Behaviour {
public:
    Platform::Ref<VehiclePhysics::CarController> carController;
    Platform::Ref<Input::PlayerInputBase> input;
    float steeringWheelInput = 0.0f;
    float gyroInput = 0.0f;

    void Awake() override { OnWake(); }
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
    virtual void Inputs();

protected:
    VehicleBase() = default;
    VehicleBase(const VehicleBase&) = default;
    virtual void OnWake();
    virtual void OnStart() {}
    virtual void OnUpdate();
};

class Car : public VehicleBase {
public:
    Car() = default;
    Car(const Car&) = default;
};

// The per-frame input step shared by both bridges: throttle is the
// "Vertical" axis times throttleScale.
void ApplyBridgeInputs(VehiclePhysics::CarController* c, float vertical, float horizontal, bool handbrake,
                       bool boost, bool detachPressed, bool neutralPressed, float steeringWheelInput, float gyroInput,
                       float throttleScale);

}  // namespace Tarn::VehicleSimulationEngine::Vehicle
