#pragma once
// The showroom's focus-camera controller: it hands the orbit camera a new
// target, or flies the camera to one of the camera points of the current
// target (a focus), which any drag ends.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "vehicle/cameras/focus_rotate_camera.h"

class FocusTargetObject;

class FocusRotateCameraController : public Platform::Behaviour {
public:
    // The controller that woke last, or none.
    static FocusRotateCameraController* Instance() { return instance.get(); }

    float lerpSpeed = 5.0f;
    Platform::Ref<FocusRotateCamera> rotateCamera;
    Platform::Ref<FocusTargetObject> targetObject;
    // The camera points of the current target, by index.
    std::vector<Platform::Ref<Platform::Transform>> targetPoints;
    // The point being flown to, or none while the orbit camera runs.
    Platform::Ref<Platform::Transform> targetPoint;
    // The focused camera point; -1 while the orbit camera runs.
    int currentPointID = -1;

    // Enables the orbit camera and gives it the target and settings.
    void SetNewTarget(Platform::GameObject* target, const FocusRotateValue& focusValue);
    // Flies the camera to the point; the orbit camera rests meanwhile.
    void SetTargetPoint(Platform::Transform* point);
    // Focuses the camera point with that index when a target is set and has
    // it; otherwise cancels the focus.
    void SetTargetPoint(int pointID);
    void SetNextPoint() { SetTargetPoint(currentPointID + 1); }
    // Back to the orbit, approached from rest.
    void CancalFocus();

    void Awake() override;
    void Update() override;

private:
    static inline Platform::Ref<FocusRotateCameraController> instance;
};

// The camera points of a shown object; registers them with the controller
// at start.
class FocusTargetObject : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Transform>> cameraPointList;
    void Start() override;
};
