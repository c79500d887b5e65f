#pragma once
// The truck's input bridge, aware of its trailer: attaching one moves the
// centre of mass to COMLoad and raises the brake torque, detaching returns
// to COM and the lighter brake.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/input/input_mapping.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/cockpit.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/truck_trailer.h"

class Truck : public Platform::Behaviour {
public:
    Truck() = default;
    Truck(const Truck&) = default;

    Platform::Ref<Platform::Rigidbody> rigid;
    // The package's chassis: the controller that drives the frame.
    Platform::Ref<VehiclePhysics::CarController> chassis;
    Platform::Ref<VehiclePhysics::CarController> carController;
    Platform::Ref<Platform::Transform> COM, COMLoad;
    int brakeTorque = 10000;
    int brakeTorqueLoad = 40000;
    InputMapping::Player* input = nullptr;
    float steeringWheelInput = 0.0f;
    float gyroInput = 0.0f;
    std::vector<float> gearRatio;
    Platform::Ref<Cockpit> cockpit;

    void OnAttachedTrailer(VehiclePhysics::TruckTrailer* trailer);
    void OnDetachTrailer(VehiclePhysics::TruckTrailer* trailer);
    void ConfigGears();
    void Inputs();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
