/*
 * Forwards the trip's reads and writes straight to one car controller, which is handed in and not
 * created here. No value is cached, so what the trip sets is stored in the car itself. When the
 * reference is empty, reads give zero or false and writes do nothing.
 */
#pragma once
// The player's vehicle in the physics package behind the trip's vehicle
// seam: the trip reads and sets the car controller's values through it.
#include "platform/core/object.h"
#include "trip/trip_vehicle.h"
#include "vehicle/package/car_controller.h"

class CarTripVehicle : public TripVehicle {
public:
    explicit CarTripVehicle(VehiclePhysics::CarController* car) : car_(car) {}

    VehiclePhysics::CarController* car() const { return car_.get(); }

    float speed() const override { return car_ ? car_->speed : 0.0f; }
    float brakeInput() const override { return car_ ? car_->brakeInput : 0.0f; }
    float maxspeed() const override { return car_ ? car_->maxspeed : 0.0f; }
    // Stored as given, without a clamp, so a limit has to be applied by the caller.
    void SetMaxspeed(float kmh) override {
        if (car_) car_->maxspeed = kmh;
    }
    bool permanentGas() const override { return car_ && car_->permanentGas; }
    void SetPermanentGas(bool on) override {
        if (car_) car_->permanentGas = on;
    }
    float maxEngineSoundVolume() const override { return car_ ? car_->maxEngineSoundVolume : 0.0f; }
    bool repairNow() const override { return car_ && car_->repairNow; }
    void SetRepairNow(bool on) override {
        if (car_) car_->repairNow = on;
    }
    void SetEngine(bool on) override {
        if (car_) car_->SetEngine(on);
    }
    bool isKinematic() const override { return car_ && car_->isKinematic(); }
    void SetKinematic(bool on) override {
        if (car_) car_->SetKinematic(on);
    }
    int WheelGroundedCount() const override { return car_ ? car_->WheelGroundedCount() : 0; }

private:
    // Tested before each forwarded call; car() returns the bare pointer, so its users must test
    // for null themselves.
    Platform::Ref<VehiclePhysics::CarController> car_;
};
