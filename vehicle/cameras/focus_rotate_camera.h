#pragma once
// The showrooms' orbit camera: it circles its target, turned by dragging the
// drag board (FocusRotateCameraBoard) and zoomed by pinching, eases towards
// its orbit pose, and drifts slowly round when left alone. The focus
// controller (FocusRotateCameraController) hands it targets and flies it to
// fixed camera points.
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

// Orbit settings of one target.
struct FocusRotateValue {
    float minAngle = 0.0f;
    float maxAngle = 90.0f;
    float camHeight = 1.5f;
    float camLeft = 0.0f;
    float camDistance = 7.0f;
    float normalSpeed = -0.2f;  // degrees per frame
    float lerpSpeed = 10.0f;
    bool canScale = false;
};

// The UI area a drag turns the camera on; every live board is listed.
class FocusRotateCameraBoard : public Tarn::Template::ListedComponent<FocusRotateCameraBoard>,
                               public Platform::IDragHandler,
                               public Platform::IEndDragHandler {
public:
    float dragScale = 0.05f;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    // The drag gathered since the last reading; reading consumes it.
    static Platform::Vector2 DragValue();
    static void AddDrag(const Platform::Vector2& value) { dragValue += value; }
    static void ResetDrag() { dragValue = {}; }
    // A drag from another touch surface (the paint shop's), counted as
    // the boards' own.
    static void AddBoardDrag(const Platform::Vector2& value) {
        dragValue += value;
        ++dragCount;
    }
    // Drag events received by any board so far (a page can tell that the
    // player has turned the camera since it looked).
    static int DragCount() { return dragCount; }

private:
    static inline Platform::Vector2 dragValue;
    static inline int dragCount = 0;
};

class FocusRotateCamera : public Platform::Behaviour {
public:
    // The object circled and its settings.
    Platform::Ref<Platform::GameObject> target;
    FocusRotateValue value;
    // The view the camera returns to (remembered on wake when not set).
    Platform::Ref<Platform::GameObject> baseTarget;
    FocusRotateValue baseValue;
    float RspeedX = 2.0f;          // drag-to-speed factor
    float resistanceSpeed = 4.0f;  // inertia decay
    float xSpeed = 0.0f, ySpeed = 0.0f;
    float xRotate = 0.0f;  // yaw, degrees
    float yRotate = 0.0f;  // pitch, degrees
    Platform::Vector3 direction, targetPosition;
    Platform::Quaternion targetRotation = Platform::Quaternion::identity;
    float defaultFov = 60.0f;
    Platform::Vector2 oldPosition1, oldPosition2;
    // Easing speed towards the orbit pose; eases itself towards the
    // settings' lerpSpeed.
    float lerpSpeed = 5.0f;
    bool isDebug = false;  // any touch counts as one
    float cameraLeftDefault = 0.0f;
    Platform::Ref<Platform::Camera> mainCamera;

    void SetTarget(Platform::GameObject* newTarget, const FocusRotateValue& focusValue) {
        target = newTarget;
        value = focusValue;
    }
    // Back to the base target and settings, the approach from rest.
    void BackBaseCamera() {
        target = baseTarget;
        value = baseValue;
        lerpSpeed = 0.0f;
    }
    // Yaw and pitch of the rotation, then one orbit step.
    void TransitionTo(const Platform::Quaternion& rotation);
    static bool isEnlarge(const Platform::Vector2& oldP1, const Platform::Vector2& oldP2, const Platform::Vector2& newP1,
                          const Platform::Vector2& newP2);
    static float ClampAngle(float angle, float min, float max);

    void Awake() override;
    void Start() override { cameraLeftDefault = value.camLeft; }
    void Update() override { OrbitStep(FocusRotateCameraBoard::DragValue()); }
    // One orbit step with the drag read this frame.
    void OrbitStep(const Platform::Vector2& drag);

    // Zoom: the field of view stays within these (degrees); a pinch moves
    // it by kPinchStep a pixel of the fingers' distance, a wheel notch by
    // kWheelStep.
    static constexpr float kMinFov = 30.0f, kMaxFov = 60.0f;
    static constexpr float kPinchStep = 0.1f, kWheelStep = 5.0f;

private:
    bool pinching_ = false;
    void Zoom(float change);
    static bool PointerOnBoard();
};
