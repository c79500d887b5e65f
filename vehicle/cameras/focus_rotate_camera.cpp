/*
 * Orbits a target from drag, pinch and wheel input. The boards add drags into one shared static
 * value, which Update reads once a frame and passes to OrbitStep. That step updates speeds, then
 * zoom, then angles, and finally eases the transform towards the pose. Speeds and the easing rate
 * carry over between frames, so a released camera slows down gradually.
 */
#include "vehicle/cameras/focus_rotate_camera.h"

#include <cmath>
#include <vector>

#include "platform/core/time.h"
#include "platform/input/input.h"

using namespace Platform;

void FocusRotateCameraBoard::OnDrag(PointerEventData& eventData) {
    // Several drag events can arrive between two frames, so they are summed; 10 pixels at the
    // default scale add 0.5.
    dragValue += eventData.delta * dragScale;
    ++dragCount;
}

// Drops what has not been read yet, so no leftover movement turns the camera after release.
void FocusRotateCameraBoard::OnEndDrag(PointerEventData&) { dragValue = {}; }

Vector2 FocusRotateCameraBoard::DragValue() {
    const Vector2 value = dragValue;
    dragValue = {};
    return value;
}

float FocusRotateCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

bool FocusRotateCamera::isEnlarge(const Vector2& oldP1, const Vector2& oldP2, const Vector2& newP1,
                                  const Vector2& newP2) {
    return Vector2::Distance(newP1, newP2) > Vector2::Distance(oldP1, oldP2);
}

void FocusRotateCamera::Awake() {
    // A base view set beforehand is kept; otherwise the target and settings held on wake become
    // the one BackBaseCamera returns to.
    if (!baseTarget) {
        baseTarget = target;
        baseValue = value;
    }
    mainCamera = GetComponent<Camera>();
    if (mainCamera) defaultFov = mainCamera->fieldOfView;
}

void FocusRotateCamera::Zoom(float change) {
    if (!mainCamera || change == 0.0f) return;
    mainCamera->fieldOfView = Mathf::Clamp(mainCamera->fieldOfView + change, kMinFov, kMaxFov);
}

bool FocusRotateCamera::PointerOnBoard() {
    if (!EventSystem::currentOrNull()) return false;
    const Vector3 mouse = Input::mousePosition();
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll({mouse.x, mouse.y});
    // Only the first hit counts, so a UI element reported ahead of the board keeps the wheel from
    // zooming.
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->GetComponent<FocusRotateCameraBoard>();
}

void FocusRotateCamera::TransitionTo(const Quaternion& rotation) {
    // The y angle is the yaw and x the pitch; roll is dropped, since the orbit pose has none.
    const Vector3 euler = rotation.eulerAngles();
    xRotate = euler.y;
    yRotate = euler.x;
    OrbitStep({});
}

void FocusRotateCamera::OrbitStep(const Vector2& d) {
    const float dt = Time::deltaTime();
    const int touches = Input::touchCount();
    if (touches == 1 || isDebug) {
        // A finger held still gives a zero drag and so stops the spin at once.
        xSpeed = Mathf::Clamp(d.x * RspeedX, -10.0f, 10.0f);
        ySpeed = Mathf::Clamp(d.y * RspeedX, -10.0f, 10.0f);
    }
    if (touches > 1 && value.canScale) {
        const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // The step follows the change of the fingers' distance (two fingers
        // moving apart cancel out in the drag value); the first frame of a
        // pinch only takes their positions.
        if (t0.phase == TouchPhase::Moved && t1.phase == TouchPhase::Moved && pinching_) {
            // Fingers going from 100 to 120 pixels apart give a step of 2 degrees, which narrows
            // the view.
            const float step = kPinchStep * std::abs(Vector2::Distance(t0.position, t1.position) -
                                                     Vector2::Distance(oldPosition1, oldPosition2));
            if (isEnlarge(oldPosition1, oldPosition2, t0.position, t1.position))
                Zoom(-step);
            else
                Zoom(step);
        }
        oldPosition1 = t0.position;
        oldPosition2 = t1.position;
        pinching_ = true;
    } else {
        // Forgetting the pinch makes the next one start from fresh positions instead of jumping by
        // the difference from the old ones.
        pinching_ = false;
    }
    // The mouse wheel over the drag board zooms as a pinch does.
    if (value.canScale) {
        const float wheel = Input::mouseScrollDelta().y;
        if (wheel != 0.0f && PointerOnBoard()) Zoom(-kWheelStep * wheel);
    }
    if (touches == 0) {
        // Drifting resumes by easing to the target's own normalSpeed, so each target can turn at
        // its own pace.
        xSpeed = Mathf::MoveTowards(xSpeed, value.normalSpeed, resistanceSpeed * dt);
        const float slowed = Mathf::MoveTowards(ySpeed, 0.0f, 2.0f * resistanceSpeed * dt);
        ySpeed = (slowed > 0.0f) != (ySpeed > 0.0f) && slowed != 0.0f ? 0.0f : slowed;
    }

    xRotate += xSpeed;
    while (xRotate > 180.0f) xRotate -= 360.0f;
    while (xRotate < -180.0f) xRotate += 360.0f;
    // Pitch limits come from the current settings, so a change of target can move the angle into
    // the new range at once.
    yRotate = ClampAngle(yRotate - ySpeed, value.minAngle, value.maxAngle);

    targetRotation = Quaternion::Euler(yRotate, xRotate, 0.0f);
    direction = Vector3(value.camLeft, value.camHeight, -value.camDistance);
    // After BackBaseCamera this starts from 0, so the approach begins gently: with a goal of 10
    // and a 0.02 s frame it first reaches 0.2.
    lerpSpeed = Mathf::Lerp(lerpSpeed, value.lerpSpeed, dt);
    // Without a target the angles and speeds above still advance, but the camera stays where it
    // is.
    if (!target) return;
    targetPosition = target->transform()->position() + targetRotation * direction;
    const float t = dt * lerpSpeed;
    transform()->SetPositionAndRotation(Vector3::Lerp(transform()->position(), targetPosition, t),
                                        Quaternion::Lerp(transform()->rotation(), targetRotation, t));
}
