#pragma once
// What the trip reads and sets on the player's vehicle in the vehicle
// physics package: speed, pedals, top speed, held throttle, the repair flag,
// the engine, the hold (kinematic body) and the wheels on the ground. The
// vehicle's own controller implements it; TripVehicleState is a plain record
// of the same values for a vehicle driven by a script or a test.
#include <algorithm>

class TripVehicle {
public:
    virtual ~TripVehicle() = default;
    virtual float speed() const = 0;  // km/h
    virtual float brakeInput() const = 0;
    virtual float maxspeed() const = 0;
    virtual void SetMaxspeed(float kmh) = 0;
    virtual bool permanentGas() const = 0;
    virtual void SetPermanentGas(bool on) = 0;
    virtual float maxEngineSoundVolume() const = 0;
    // The package repairs the vehicle when it sees the flag.
    virtual bool repairNow() const = 0;
    virtual void SetRepairNow(bool on) = 0;
    virtual void SetEngine(bool on) = 0;
    virtual bool isKinematic() const = 0;
    virtual void SetKinematic(bool on) = 0;
    // Of the four wheels (front left, front right, rear left, rear right).
    virtual int WheelGroundedCount() const = 0;
};

class TripVehicleState : public TripVehicle {
public:
    float speedKmh = 0.0f;
    float brake = 0.0f;
    float topSpeed = 100.0f;
    bool gasHeld = false;
    float engineVolume = 0.5f;
    bool repair = false;
    bool engineOn = true;
    bool kinematic = false;
    int grounded = 4;

    float speed() const override { return speedKmh; }
    float brakeInput() const override { return brake; }
    float maxspeed() const override { return topSpeed; }
    void SetMaxspeed(float kmh) override { topSpeed = kmh; }
    bool permanentGas() const override { return gasHeld; }
    void SetPermanentGas(bool on) override { gasHeld = on; }
    float maxEngineSoundVolume() const override { return engineVolume; }
    bool repairNow() const override { return repair; }
    void SetRepairNow(bool on) override { repair = on; }
    void SetEngine(bool on) override { engineOn = on; }
    bool isKinematic() const override { return kinematic; }
    void SetKinematic(bool on) override { kinematic = on; }
    int WheelGroundedCount() const override { return std::clamp(grounded, 0, 4); }
};
