#pragma once
// The seated figure in a cab seat: the driver's or the co-driver's
// animation set, and the neck bone that the first-person views collapse.
#include <memory>
#include <string>

#include "platform/animation/animator.h"
#include "vehicle/figures/ik_human_base_controller.h"

class DriverController : public IKHumanBaseController {
public:
    // A copy of the figure template seated at the seat (its local pose
    // cleared); a template without a DriverController is logged under the
    // seat's name, its copy destroyed, and none is returned.
    static DriverController* SeatCopy(Platform::Transform* seat, Platform::GameObject* figureTemplate,
                                      const std::string& seatKind);

    DriverController() = default;
    DriverController(const DriverController&) = default;

    Platform::Ref<Platform::Transform> neck;
    std::shared_ptr<Platform::RuntimeAnimatorController> mainDriverAnimator;
    std::shared_ptr<Platform::RuntimeAnimatorController> copilotAnimator;
    bool isDriver = false;

    // Stores the flag and gives the animator the driver's (true) or the
    // co-driver's (false) set.
    void SetIsDriver(bool driver);

protected:
    void OnWake() override;
};
