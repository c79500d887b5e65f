#pragma once
// The inverse-kinematics package's full-body solver for a biped figure:
// effectors on the body, shoulders, thighs, hands and feet, each with a
// target transform and a position and a rotation weight, solved after all
// updates of a frame while the component is enabled.
//
// Solving: an effector with a bone and a target moves its bone towards the
// target's world position by its position weight and turns it towards the
// target's world rotation by its rotation weight (0 leaves the animated
// pose, 1 puts the bone on the target).
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform::IK {

enum class FullBodyBipedEffector {
    Body = 0,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot,
};

struct IKEffector {
    Ref<Transform> bone;    // the bone the effector moves (rig data)
    Ref<Transform> target;  // where it goes; none: the weights do nothing
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

class IKSolverFullBodyBiped {
public:
    static constexpr int kEffectorCount = 9;

    IKEffector& GetEffector(FullBodyBipedEffector effector) { return effectors_[static_cast<int>(effector)]; }
    const IKEffector& GetEffector(FullBodyBipedEffector effector) const {
        return effectors_[static_cast<int>(effector)];
    }
    IKEffector& leftHandEffector() { return GetEffector(FullBodyBipedEffector::LeftHand); }
    IKEffector& rightHandEffector() { return GetEffector(FullBodyBipedEffector::RightHand); }
    IKEffector& leftFootEffector() { return GetEffector(FullBodyBipedEffector::LeftFoot); }
    IKEffector& rightFootEffector() { return GetEffector(FullBodyBipedEffector::RightFoot); }

    // Weights are clamped to 0..1 when the pose is solved.
    void Solve();

private:
    std::array<IKEffector, kEffectorCount> effectors_{};
};

class FullBodyBipedIK : public Behaviour {
public:
    FullBodyBipedIK() = default;
    FullBodyBipedIK(const FullBodyBipedIK&) = default;

    IKSolverFullBodyBiped solver;

    void LateUpdate() override { solver.Solve(); }
};

}  // namespace Platform::IK
