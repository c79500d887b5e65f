#include "vehicle/figures/driver_controller.h"

void DriverController::OnWake() {
    IKHumanBaseController::OnWake();
    if (animator) neck = animator->GetBoneTransform(Platform::HumanBodyBones::Neck);
}

void DriverController::SetIsDriver(bool driver) {
    isDriver = driver;
    if (animator) animator->SetRuntimeAnimatorController(driver ? mainDriverAnimator : copilotAnimator);
}
