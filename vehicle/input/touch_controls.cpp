/*
 * Turns pointer, key and mouse input into button presses, wheel angles and tilt readings. Touch
 * buttons pass press and release straight on. The wheel instead remembers its own angle at the
 * press and adds the finger's travel to it, so it does not matter where on the rim the finger
 * lands. The tilt works apart from these and injects an acceleration each frame while it is in
 * use.
 */
#include "vehicle/input/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

using namespace Platform;

// ---- touch buttons ----

void TouchButtonPointer::Awake() {
    if (!button) button = GetComponent<InputMapping::TouchButton>();
}
void TouchButtonPointer::OnDisable() {
    if (button) button->Release();
}
void TouchButtonPointer::OnPointerDown(PointerEventData&) {
    if (button) button->Press();
}
void TouchButtonPointer::OnPointerUp(PointerEventData&) {
    if (button) button->Release();
}

// ---- steering wheel ----

void SteeringWheelDrag::Awake() {
    if (!wheel) wheel = GetComponent<VehiclePhysics::SteeringWheelControl>();
    if (!picture) picture = RectTransform::Of(gameObject());
}

bool SteeringWheelDrag::PointerAngle(const Vector2& screen, float& degrees) const {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return false;
    Rect r = RectTransformUtility::ScreenRect(rt);
    Vector2 d = screen - r.center();
    // Near the hub the direction means nothing.
    if (d.magnitude() < std::min(r.width, r.height) * 0.1f) return false;
    // x goes before y so that the angle starts at up and not at the right: d (1, 0) gives 90 and d
    // (0, -1) gives 180.
    degrees = std::atan2(d.x, d.y) * Mathf::Rad2Deg;
    return true;
}

void SteeringWheelDrag::OnPointerDown(PointerEventData& e) {
    if (!wheel) return;
    hasAngle_ = PointerAngle(e.position, lastPointer_);
    startWheel_ = wheel->angle();
    travelled_ = 0.0f;
    wheel->Turn(startWheel_);
}

void SteeringWheelDrag::OnDrag(PointerEventData& e) {
    if (!wheel) return;
    // The angle travelled round the centre, unwrapped across the bottom.
    float now = 0.0f;
    if (!PointerAngle(e.position, now)) {
        hasAngle_ = false;
        return;
    }
    if (!hasAngle_) {
        // The first reading after the hub only sets a new reference; the travel so far is kept, so
        // the wheel does not jump.
        hasAngle_ = true;
        lastPointer_ = now;
        return;
    }
    float step = now - lastPointer_;
    while (step > 180.0f) step -= 360.0f;
    while (step < -180.0f) step += 360.0f;
    // Crossing the bottom from 170 to -170 first reads as -340, which the loops turn into a step
    // of 20. Summing steps lets the travel go beyond a full turn.
    travelled_ += step;
    lastPointer_ = now;
    wheel->Turn(startWheel_ + travelled_);
}

void SteeringWheelDrag::OnPointerUp(PointerEventData&) {
    if (wheel) wheel->Release();
}
void SteeringWheelDrag::OnDisable() {
    if (wheel) wheel->Release();
}

void SteeringWheelDrag::LateUpdate() {
    if (wheel && picture) picture->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -wheel->angle()));
}

// ---- desktop tilt ----

void DesktopTilt::Update() {
    const bool left = Input::GetKey(KeyCode::Q), right = Input::GetKey(KeyCode::E);
    const bool mouse = Input::GetMouseButton(1);
    if (!left && !right && !mouse) {
        if (driving_) {
            // Let go: the screen lies level again.
            driving_ = false;
            lean_ = 0.0f;
            Input::InjectAcceleration({0.0f, 0.0f, -1.0f});
        }
        return;
    }
    driving_ = true;
    if (mouse) {
        // On a screen 1920 wide, half is 960 and a pointer at 1440 gives a lean of 0.5; the floor
        // of 1 prevents a division by zero.
        const float half = std::max(1.0f, Screen::width() * 0.5f);
        lean_ = std::clamp((Input::mousePosition().x - half) / half, -1.0f, 1.0f);
    } else {
        const float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
        const float step = keyRate * Time::unscaledDeltaTime();
        // Moves by at most one step and lands exactly on a nearer target, so the lean does not
        // swing around it. With keyRate 3, a frame of 0.02 s moves it by 0.06.
        lean_ = std::fabs(target - lean_) <= step ? target : lean_ + std::copysign(step, target - lean_);
    }
    Input::InjectAcceleration({lean_, 0.0f, -1.0f});
}
