#pragma once
// The showroom's focus-camera controller: it hands the orbit camera a new
// target, or moves the focus to one of the camera points of the current
// target (and back to the orbit for any other index).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "vehicle/cameras/focus_rotate_camera.h"

class FocusRotateCameraController : public Platform::Behaviour {
public:
    // The controller that woke last, or none.
    static FocusRotateCameraController* Instance() { return instance.get(); }

    Platform::Ref<FocusRotateCamera> rotateCamera;
    // The camera points of the current target, by index.
    std::vector<Platform::Ref<Platform::Transform>> targetPoints;
    // The focused camera point; -1 while the orbit camera runs.
    int currentPointID = -1;

    // Enables the orbit camera and gives it the target and settings.
    void SetNewTarget(Platform::GameObject* target, const FocusRotateValue& focusValue);
    // Focuses the camera point with that index when a target is set and has
    // it; otherwise cancels the focus.
    void SetTargetPoint(int pointID);

    void Awake() override;

private:
    static inline Platform::Ref<FocusRotateCameraController> instance;
};
