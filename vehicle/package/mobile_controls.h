#pragma once
// The package's on-screen controls: the steering wheel a finger turns, and
// the gear button whose scroll bar picks a gear direction.
#include "platform/core/behaviour.h"

namespace VehiclePhysics {

class SteeringWheelControl : public Platform::Behaviour {
public:
    SteeringWheelControl() = default;
    SteeringWheelControl(const SteeringWheelControl&) = default;
    float maximumSteeringAngle = 180.0f;  // degrees of the drawn wheel at full lock
    float resetPosSpeed = 200.0f;         // degrees per second back to centre when let go
    // -1..1: the wheel's angle over its maximum.
    float input() const;
    float angle() const { return angle_; }
    bool pressed() const { return pressed_; }
    // A finger turns the wheel to an angle (degrees, clamped) / lets go.
    void Turn(float degrees);
    void Release() { pressed_ = false; }
    void Update() override;

private:
    float angle_ = 0.0f;
    bool pressed_ = false;
};

// Gear directions: 0 forward (drive), 1 neutral, 2 reverse.
class GearButton : public Platform::Behaviour {
public:
    GearButton() = default;
    GearButton(const GearButton&) = default;
    int gearDirection() const { return direction_; }
    // The scroll bar inside the button, 0..1 (0 drive, 0.5 neutral, 1 reverse).
    float scrollbarValue() const { return scroll_; }
    // Moving the bar picks the nearest direction; a change raises the
    // global "OnGearChanged" on the event bus.
    void SetScrollbarValue(float value);

private:
    int direction_ = 0;
    float scroll_ = 0.0f;
};

}  // namespace VehiclePhysics
