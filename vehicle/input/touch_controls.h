#pragma once
// The pointer side of the on-screen driving controls: a finger (or the
// mouse) on a control presses the input-mapping touch button beside it, a
// finger that drags on the steering wheel turns it, and on a desktop the
// tilt sensor is played by keys or the right mouse button.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/input/input_mapping.h"
#include "platform/ui/event_system.h"
#include "vehicle/package/mobile_controls.h"

namespace Platform {
class RectTransform;
}

// Presses its object's TouchButton while a pointer is down on it; lets go
// when the pointer lifts or the control is hidden.
class TouchButtonPointer : public Platform::Behaviour,
                           public Platform::IPointerDownHandler,
                           public Platform::IPointerUpHandler {
public:
    TouchButtonPointer() = default;
    TouchButtonPointer(const TouchButtonPointer&) = default;
    Platform::Ref<InputMapping::TouchButton> button;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
};

// The drawn wheel: a finger on it turns the package's wheel by the angle it
// travels round the wheel's centre (clockwise steers right; a finger on
// the hub turns nothing until it leaves it); the picture turns with the
// wheel's angle, also while it springs back.
class SteeringWheelDrag : public Platform::Behaviour,
                          public Platform::IPointerDownHandler,
                          public Platform::IPointerUpHandler,
                          public Platform::IBeginDragHandler,
                          public Platform::IDragHandler {
public:
    SteeringWheelDrag() = default;
    SteeringWheelDrag(const SteeringWheelDrag&) = default;
    Platform::Ref<VehiclePhysics::SteeringWheelControl> wheel;
    // The picture that turns; the object's own rect when unset.
    Platform::Ref<Platform::RectTransform> picture;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override {}
    void OnDrag(Platform::PointerEventData& eventData) override;

private:
    // Degrees clockwise from up round the wheel's centre; false near the hub.
    bool PointerAngle(const Platform::Vector2& screen, float& degrees) const;
    bool hasAngle_ = false;
    float startWheel_ = 0.0f;
    float lastPointer_ = 0.0f;
    float travelled_ = 0.0f;
};

// The tilt sensor of a desktop: Q and E lean the screen left and right
// (easing over a third of a second), and with the right mouse button held
// the lean follows the pointer's distance from the screen's centre. While
// neither is used it leaves the reading alone, so a real sensor (or a
// script's) is read unchanged.
class DesktopTilt : public Platform::Behaviour {
public:
    DesktopTilt() = default;
    DesktopTilt(const DesktopTilt&) = default;
    float keyRate = 3.0f;  // lean per second while a key is held
    void Update() override;

private:
    float lean_ = 0.0f;
    bool driving_ = false;
};
