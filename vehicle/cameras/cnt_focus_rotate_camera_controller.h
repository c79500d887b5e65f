#pragma once
// The career preset of the showroom's focus camera: the camera points of the
// shown vehicle by name.
#include <cstdint>

#include "vehicle/cameras/focus_rotate_camera_controller.h"

class CNTFocusRotateCameraController : public FocusRotateCameraController {
public:
    enum class CameraPosition : int32_t {
        Head = 0,
        Body = 1,
        License = 2,
        Driver = 3,
        Copilot = 4,
        IconPoint = 5,
        None = 6,
    };

    // The instance that woke last, or none.
    static CNTFocusRotateCameraController* InstanceSelf() { return instanceSelf.get(); }

    // The camera point of the preset; None (or any point the target lacks)
    // cancels the focus.
    void SetTargetPoint(CameraPosition camPos) { FocusRotateCameraController::SetTargetPoint(static_cast<int>(camPos)); }
    using FocusRotateCameraController::SetTargetPoint;

    void Awake() override {
        FocusRotateCameraController::Awake();
        instanceSelf = this;
    }

private:
    static inline Platform::Ref<CNTFocusRotateCameraController> instanceSelf;
};
