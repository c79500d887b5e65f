#pragma once
// The package's trailer: a body with its own wheels, coupled to a towing
// vehicle by a configurable joint at its hitch (yaw free, pitch and roll
// limited). Attaching and detaching raise "OnAttachedTrailer" and
// "OnDetachTrailer" on the towing vehicle's own object, with the trailer as
// the argument (Tarn::Utility::EventHandler). A coupled trailer brakes with
// its tractor; an uncoupled one stands on its handbrake.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/joint.h"
#include "platform/physics/wheel_collider.h"

namespace VehiclePhysics {

class CarController;

class TruckTrailer : public Platform::Behaviour {
public:
    TruckTrailer() = default;
    TruckTrailer(const TruckTrailer&) = default;

    std::vector<Platform::Ref<Platform::WheelCollider>> wheels;
    std::vector<Platform::Ref<Platform::Transform>> wheelModels;
    Platform::Ref<Platform::Transform> COM;
    // The hitch, in the trailer's local space.
    Platform::Vector3 hitch{0.0f, 1.2f, 0.0f};
    float brakeTorque = 12000.0f;
    float pitchLimit = 15.0f;  // degrees either way
    float rollLimit = 5.0f;

    bool attached() const { return carController_.get() != nullptr; }
    CarController* carController() const { return carController_.get(); }
    Platform::ConfigurableJoint* joint() const { return joint_.get(); }
    // Couples to the vehicle in the pose they stand in now; a trailer
    // already coupled elsewhere is detached first. Null does nothing.
    void AttachTrailer(CarController* controller);
    void DetachTrailer();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Ref<CarController> carController_;
    Platform::Ref<Platform::ConfigurableJoint> joint_;
};

}  // namespace VehiclePhysics
