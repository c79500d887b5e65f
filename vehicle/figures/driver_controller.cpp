/*
 * Turns a figure template into a seated copy, finds its neck bone and selects its animation set by
 * role.
 */
#include "vehicle/figures/driver_controller.h"

#include "platform/core/debug.h"

DriverController* DriverController::SeatCopy(Platform::Transform* seat, Platform::GameObject* figureTemplate,
                                             const std::string& seatKind) {
    Platform::GameObject* figure = Platform::Object::Instantiate(figureTemplate, seat);
    figure->transform()->SetLocalPosition(Platform::Vector3::zero);
    figure->transform()->SetLocalRotation(Platform::Quaternion::identity);
    // Looked up on the copy's root only, so the component must sit there and not on a child.
    auto* driver = figure->GetComponent<DriverController>();
    if (!driver) {
        Platform::Debug::Log(seatKind + ": the figure " + figureTemplate->name() + " has no DriverController");
        Platform::Object::Destroy(figure);
    }
    return driver;
}

void DriverController::OnWake() {
    // The base finds the animator that the neck lookup below depends on, so it must run first.
    IKHumanBaseController::OnWake();
    if (animator) neck = animator->GetBoneTransform(Platform::HumanBodyBones::Neck);
}

void DriverController::SetIsDriver(bool driver) {
    isDriver = driver;
    if (animator) animator->SetRuntimeAnimatorController(driver ? mainDriverAnimator : copilotAnimator);
}
