/*
 * Holds the state of the touch steering wheel and the gear scroll bar, clamping what the finger
 * sets before other code reads it.
 */
#include "vehicle/package/mobile_controls.h"

#include <algorithm>
#include <cmath>

#include "framework/templates/event_handler.h"
#include "platform/core/time.h"

namespace VehiclePhysics {

float SteeringWheelControl::input() const {
    return maximumSteeringAngle > 0 ? std::clamp(angle_ / maximumSteeringAngle, -1.0f, 1.0f) : 0.0f;
}

void SteeringWheelControl::Turn(float degrees) {
    pressed_ = true;
    angle_ = std::clamp(degrees, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheelControl::Update() {
    if (pressed_) return;
    float step = resetPosSpeed * Platform::Time::unscaledDeltaTime();
    // The last step lands exactly on 0 instead of swinging past the centre.
    angle_ = std::fabs(angle_) <= step ? 0.0f : angle_ - std::copysign(step, angle_);
}

void GearButton::SetScrollbarValue(float value) {
    scroll_ = std::clamp(value, 0.0f, 1.0f);
    int d = scroll_ < 0.25f ? 0 : (scroll_ < 0.75f ? 1 : 2);
    if (d == direction_) return;
    // Stored before the event, so that listeners already read the new direction.
    direction_ = d;
    Tarn::Utility::EventHandler::ExecuteEvent("OnGearChanged");
}

}  // namespace VehiclePhysics
