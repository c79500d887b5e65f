#pragma once
// Base of a posed human figure: it finds the figure's animation component
// and full-body solver, hands the solver its hand and foot targets, and eases
// the solver's hand weights towards the target weights every frame.
#include "platform/animation/animator.h"
#include "platform/animation/full_body_biped_ik.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class IKHumanBaseController : public Platform::Behaviour {
public:
    IKHumanBaseController() = default;
    IKHumanBaseController(const IKHumanBaseController&) = default;

    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::IK::FullBodyBipedIK> fullBodySolver;
    // The weights the hand effectors approach.
    float targetLeftHandPositionWeight = 1.0f;
    float targetRightHandPositionWeight = 1.0f;
    float targetLeftHandRotationWeight = 1.0f;
    float targetRightHandRotationWeight = 1.0f;

    void SetHandIK(Platform::Transform* leftPoint, Platform::Transform* rightPoint);
    // The feet go onto their targets with full weights.
    void SetFootIK(Platform::Transform* leftFoot, Platform::Transform* rightFoot);
    // Both weights of one effector.
    void SetWeight(Platform::IK::FullBodyBipedEffector effector, float value);
    void SetAllTargetWeight(float value);

    void Awake() final { OnWake(); }
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }

protected:
    virtual void OnWake();
    virtual void OnStart() {}
    // The hand weights: Lerp(current, target, 5 x frame time).
    virtual void OnUpdate();
};
