/*
 * Connects a figure to its solver and blends its hands between animation and targets. Setting a
 * target and setting a weight are separate steps: hands ease in through OnUpdate, whereas feet are
 * at full weight at once. Without a solver the effector methods do nothing.
 */
#include "vehicle/figures/ik_human_base_controller.h"

#include "platform/core/time.h"

using Platform::Mathf;
using Platform::IK::FullBodyBipedEffector;

void IKHumanBaseController::OnWake() {
    animator = GetComponentInChildren<Platform::Animator>(true);
    fullBodySolver = GetComponentInChildren<Platform::IK::FullBodyBipedIK>(true);
}

// Sets the targets only; how strongly the hands follow them is left to the weights.
void IKHumanBaseController::SetHandIK(Platform::Transform* leftPoint, Platform::Transform* rightPoint) {
    if (!fullBodySolver) return;
    fullBodySolver->solver.leftHandEffector().target = leftPoint;
    fullBodySolver->solver.rightHandEffector().target = rightPoint;
}

void IKHumanBaseController::SetFootIK(Platform::Transform* leftFoot, Platform::Transform* rightFoot) {
    if (!fullBodySolver) return;
    // The pairs hold pointers to the effectors, so the loop changes the solver itself although
    // each pair is a copy.
    for (auto [effector, target] : {std::pair{&fullBodySolver->solver.leftFootEffector(), leftFoot},
                                    std::pair{&fullBodySolver->solver.rightFootEffector(), rightFoot}}) {
        effector->target = target;
        effector->positionWeight = 1.0f;
        effector->rotationWeight = 1.0f;
    }
}

// Takes effect at once. On a hand effector the next OnUpdate starts pulling the value back towards
// the target weights.
void IKHumanBaseController::SetWeight(FullBodyBipedEffector effector, float value) {
    if (!fullBodySolver) return;
    Platform::IK::IKEffector& e = fullBodySolver->solver.GetEffector(effector);
    e.positionWeight = value;
    e.rotationWeight = value;
}

void IKHumanBaseController::SetAllTargetWeight(float value) {
    targetLeftHandPositionWeight = value;
    targetRightHandPositionWeight = value;
    targetLeftHandRotationWeight = value;
    targetRightHandRotationWeight = value;
}

void IKHumanBaseController::OnUpdate() {
    if (!fullBodySolver) return;
    // At 0.02 s per frame t is 0.1, so a weight going from 0 to 1 reads 0.1, then 0.19, and slows
    // as it gets closer.
    const float t = 5.0f * Platform::Time::deltaTime();
    Platform::IK::IKEffector& left = fullBodySolver->solver.leftHandEffector();
    Platform::IK::IKEffector& right = fullBodySolver->solver.rightHandEffector();
    left.positionWeight = Mathf::Lerp(left.positionWeight, targetLeftHandPositionWeight, t);
    right.positionWeight = Mathf::Lerp(right.positionWeight, targetRightHandPositionWeight, t);
    left.rotationWeight = Mathf::Lerp(left.rotationWeight, targetLeftHandRotationWeight, t);
    right.rotationWeight = Mathf::Lerp(right.rotationWeight, targetRightHandRotationWeight, t);
}
