/*
 * Builds figures and cab seats from plain transforms. Build makes a rig whose bones are registered
 * with the animator and whose hands and feet are tied to the solver, then puts the controller on
 * the root. BuildCab places the seats, takes or creates a steering wheel, and derives the driver's
 * grip points from it. Its last step adds the system that ties the seats together, which expects
 * them to exist below the cab.
 */
#include "vehicle/figures/driver_figure.h"

#include "platform/animation/full_body_biped_ik.h"
#include "platform/core/engine.h"
#include "vehicle/figures/driver_controller.h"

using namespace Platform;

namespace {

// The offset is relative to the parent bone, so moving one joint moves the whole limb below it.
Transform* Bone(const char* name, Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> DriverFigure::MainDriverAnimator() {
    // Built on the first call and shared afterwards: every figure holds the same set, so a change
    // to it would reach them all.
    static const auto set = [] {
        auto c = std::make_shared<RuntimeAnimatorController>();
        c->name = "MainDriver";
        c->boolDefaults["Horning"] = false;
        return c;
    }();
    return set;
}

std::shared_ptr<RuntimeAnimatorController> DriverFigure::CopilotAnimator() {
    static const auto set = [] {
        auto c = std::make_shared<RuntimeAnimatorController>();
        c->name = "Copilot";
        // The parameter that CarCopilotController::ChangeState writes; its default of 0 matches
        // CopilotState::Idle.
        c->intDefaults["State"] = 0;
        return c;
    }();
    return set;
}

GameObject* DriverFigure::Build(const std::string& modelName, Transform* parent) {
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create(modelName, parent);
    Transform* t = root->transform();
    GameObject* rig = GameObject::Create("Rig", t);
    auto* animator = rig->AddComponent<Animator>();
    // The offsets add up along the spine: hips 0.1, spine 0.35, chest 0.55, neck 0.75 and head
    // 0.85 above the rig.
    Transform* hips = Bone("Hips", rig->transform(), {0, 0.1f, 0});
    Transform* spine = Bone("Spine", hips, {0, 0.25f, 0});
    Transform* chest = Bone("Chest", spine, {0, 0.2f, 0});
    Transform* neck = Bone("Neck", chest, {0, 0.2f, 0});
    Transform* head = Bone("Head", neck, {0, 0.1f, 0});
    // Shoulder, elbow and hand add up to 0.05 above the chest and 0.5 ahead of it. That puts the
    // hands 0.6 above the rig, close to the default wheel at 0.55 high and 0.45 ahead.
    Transform* lUpperArm = Bone("LeftUpperArm", chest, {-0.2f, 0.15f, 0});
    Transform* lLowerArm = Bone("LeftLowerArm", lUpperArm, {0, -0.1f, 0.25f});
    Transform* lHand = Bone("LeftHand", lLowerArm, {0, 0, 0.25f});
    Transform* rUpperArm = Bone("RightUpperArm", chest, {0.2f, 0.15f, 0});
    Transform* rLowerArm = Bone("RightLowerArm", rUpperArm, {0, -0.1f, 0.25f});
    Transform* rHand = Bone("RightHand", rLowerArm, {0, 0, 0.25f});
    // The thigh runs forward and the shin straight down, which gives the sitting pose. The feet
    // end 0.35 below the rig, the same height as the foot points in BuildCab.
    Transform* lUpperLeg = Bone("LeftUpperLeg", hips, {-0.1f, 0, 0});
    Transform* lLowerLeg = Bone("LeftLowerLeg", lUpperLeg, {0, 0, 0.45f});
    Transform* lFoot = Bone("LeftFoot", lLowerLeg, {0, -0.45f, 0});
    Transform* rUpperLeg = Bone("RightUpperLeg", hips, {0.1f, 0, 0});
    Transform* rLowerLeg = Bone("RightLowerLeg", rUpperLeg, {0, 0, 0.45f});
    Transform* rFoot = Bone("RightFoot", rLowerLeg, {0, -0.45f, 0});
    using B = HumanBodyBones;
    // DriverController asks the animator for the Neck bone when it wakes; without that entry the
    // first-person views would have nothing to collapse.
    animator->humanBones = {{B::Hips, hips},           {B::Spine, spine},          {B::Chest, chest},
                            {B::Neck, neck},           {B::Head, head},            {B::LeftUpperArm, lUpperArm},
                            {B::LeftLowerArm, lLowerArm}, {B::LeftHand, lHand},    {B::RightUpperArm, rUpperArm},
                            {B::RightLowerArm, rLowerArm}, {B::RightHand, rHand},  {B::LeftUpperLeg, lUpperLeg},
                            {B::LeftLowerLeg, lLowerLeg}, {B::LeftFoot, lFoot},    {B::RightUpperLeg, rUpperLeg},
                            {B::RightLowerLeg, rLowerLeg}, {B::RightFoot, rFoot}};
    auto* ik = rig->AddComponent<IK::FullBodyBipedIK>();
    ik->solver.leftHandEffector().bone = lHand;
    ik->solver.rightHandEffector().bone = rHand;
    ik->solver.leftFootEffector().bone = lFoot;
    ik->solver.rightFootEffector().bone = rFoot;
    // The controller goes on the root, where SeatCopy looks for it, while the animator and solver
    // sit on the child rig and are found by a search through the children.
    auto* controller = root->AddComponent<DriverController>();
    controller->mainDriverAnimator = MainDriverAnimator();
    controller->copilotAnimator = CopilotAnimator();
    return root;
}

CarDriverSystem* DriverFigure::BuildCab(Transform* cab, Transform* steeringWheel, const DriverCabLayout& layout) {
    Engine::BuildScope scope;
    GameObject* seats = GameObject::Create("Drivers", cab);
    GameObject* driverSeat = GameObject::Create("DriverSeat", seats->transform());
    // The seats mirror each other about the cab's centre line: with the default layout they lie at
    // x = -0.45 and x = 0.45.
    driverSeat->transform()->SetLocalPosition({-layout.seatSide, 0, 0});
    GameObject* copilotSeat = GameObject::Create("CopilotSeat", seats->transform());
    copilotSeat->transform()->SetLocalPosition({layout.seatSide, 0, 0});

    if (!steeringWheel) {
        // The column carries the wheel's tilt; the package turns the wheel about its own z.
        Transform* column = Bone("SteeringColumn", cab, {-layout.seatSide, layout.wheelHeight, layout.wheelForward});
        column->SetLocalEulerAngles({-30.0f, 0, 0});
        steeringWheel = Bone("SteeringWheel", column, Vector3::zero);
    }
    auto* driver = driverSeat->AddComponent<CarDriverController>();
    Transform* seat = driverSeat->transform();
    // The grips sit either side of the wheel's hub, the horn on it; the
    // points are children of the seat until the trip's rig moves them.
    auto onWheel = [&](float side) { return seat->InverseTransformPoint(steeringWheel->TransformPoint({side, 0, 0})); };
    Transform* leftGrip = Bone("steeringWheelLeftPoint", seat, onWheel(-0.18f));
    Transform* rightGrip = Bone("steeringWheelRightPoint", seat, onWheel(0.18f));
    // The grips take the wheel's rotation because the hand targets copy it, so the hands tilt with
    // the rim.
    leftGrip->SetRotation(steeringWheel->rotation());
    rightGrip->SetRotation(steeringWheel->rotation());
    driver->steeringWheelLeftPoint = leftGrip;
    driver->steeringWheelRightPoint = rightGrip;
    driver->steeringWheelHornPoint = Bone("steeringWheelHornPoint", seat, onWheel(0.0f));
    driver->gearPoint = Bone("gearPoint", seat, {0.35f, 0.3f, 0.35f});
    driver->leftFootPoint = Bone("leftFootPoint", seat, {-0.1f, -0.35f, 0.7f});
    driver->rightFootPoint = Bone("rightFootPoint", seat, {0.1f, -0.35f, 0.7f});
    driver->hoodPoint = Bone("hoodPoint", seat, {0, layout.eyeHeight, 0.1f});
    driver->driverThirdPos = Vector3::zero;
    // In first person the figure moves back by 0.1 while the eye point lies 0.1 ahead of the seat,
    // leaving 0.2 between the body's origin and the camera.
    driver->driverFirstPos = {0, 0, -0.1f};

    auto* copilot = copilotSeat->AddComponent<CarCopilotController>();
    // The co-driver gets an eye point but no grips, as its figure has no hand targets.
    copilot->hoodPoint = Bone("hoodPoint", copilotSeat->transform(), {0, layout.eyeHeight, 0.1f});
    // Added after both seats, because its Awake searches the cab's children for their controllers.
    return cab->gameObject()->AddComponent<CarDriverSystem>();
}
