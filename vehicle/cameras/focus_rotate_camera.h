#pragma once
// The showroom's orbit camera as the driver showroom drives it: the object it
// circles with its orbit settings, the base view it returns to, and its
// horizontal angle. The orbit motion itself belongs to the showroom.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

// Orbit settings of the focus camera.
struct FocusRotateValue {
    float minAngle = 0.0f;
    float maxAngle = 90.0f;
    float camHeight = 1.5f;
    float camLeft = 0.0f;
    float camDistance = 7.0f;
    float RspeedX = 2.0f;
    float resistanceSpeed = 4.0f;
    float normalSpeed = -0.2f;
    float lerpSpeed = 5.0f;
    bool canScale = false;
};

class FocusRotateCamera : public Platform::Behaviour {
public:
    // The object circled and its settings.
    Platform::Ref<Platform::GameObject> target;
    FocusRotateValue value;
    // The view the camera returns to.
    Platform::Ref<Platform::GameObject> baseTarget;
    FocusRotateValue baseValue;
    // Horizontal angle of the orbit, degrees.
    float xRotate = 0.0f;
    // Easing speed towards the orbit pose.
    float lerpSpeed = 5.0f;

    void SetTarget(Platform::GameObject* newTarget, const FocusRotateValue& focusValue) {
        target = newTarget;
        value = focusValue;
    }
    // Back to the base target and settings, without easing.
    void BackBaseCamera() {
        target = baseTarget;
        value = baseValue;
        lerpSpeed = 0.0f;
    }
};
