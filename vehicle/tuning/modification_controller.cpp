/*
 * Loads a vehicle's tuning record, adds upgrades and writes the result into the car controller,
 * its wheels and the chassis joint. Awake must run before Start, because it finds the controller
 * and fills data, which ApplyChange then uses. data stays free of upgrades and is what Serialize
 * stores; upgradedData is the working copy that the Apply methods read. After changing data or the
 * upgrades, call ApplyChange again to bring the vehicle up to date.
 */
#include "vehicle/tuning/modification_controller.h"

#include "framework/utilities/transform_util.h"
#include "platform/core/debug.h"
#include "platform/physics/joint.h"
#include "platform/storage/save_store.h"

namespace Tarn::VehicleSimulationEngine::ModificationSystem {

using namespace Platform;
using C = ModificationConstants;

void ModificationController::Awake() {
    carController = GetComponent<VehiclePhysics::CarController>();
    Deserialize();
    // Comes after Deserialize, which replaces the whole of data.
    data.SetModificationController(this);
}

void ModificationController::Deserialize() {
    if (!configData) return;
    Debug::Log("数据数据" + configData->id);
    // The asset's record is copied into a new runtime record as the default, so tuning changes go
    // to data and not to the shared asset.
    data = SaveStore::Load<ModificationRuntimeData>(StoreKey(configData->id),
                                                    ModificationRuntimeData(configData->runtimeData));
}

void ModificationController::Serialize() {
    if (!configData) {
        Debug::LogWarning("ModificationController: no tuning asset, nothing stored");
        return;
    }
    SaveStore::Save(StoreKey(configData->id), data);
}

void ModificationController::ApplyUpgrade() {
    // Starting from a fresh copy of data keeps repeated calls from adding the same upgrades twice.
    upgradedData = data;
    if (upgradeDatas)
        for (const auto& upgrade : *upgradeDatas) upgradedData.ApplyUpgrade(upgrade);
}

void ModificationController::ApplyChange() {
    VehiclePhysics::CarController* car = carController.get();
    if (!car) return;
    ApplyUpgrade();
    const ModificationRuntimeData& d = upgradedData;
    const bool racing = driveMode == DriveMode::Racing;

    // The vehicle.
    if (Rigidbody* rb = car->rigid()) {
        rb->SetMass(static_cast<float>(d.mass));
        rb->SetDrag(0.01f);
    }
    // The tuned mass carries nothing, on the tuning's own springs.
    car->emptyMass = static_cast<float>(d.mass);
    car->payload = 0.0f;
    car->levelSuspension = false;
    car->maxspeed = d.maxSpeed;
    car->engineTorque = d.torque;
    car->wheelTypeChoice = d.wheelType;
    car->brakeTorque = static_cast<float>(d.brake);
    car->gearShiftingDelay = d.shiftTime;
    car->useTurbo = d.useTurbo;
    car->finalRatio = d.finalRatio;
    if (racing) {
        car->ABS = d.useABS;
        car->ESP = d.useESP;
        car->TCS = d.useTCS;
    }
    car->downForce = 0.0f;
    car->maxEngineRPM = 8000.0f;
    car->clutchInertia = 0.1f;
    car->useRevLimiter = false;
    // The gear count follows the ratio list, so the two cannot disagree when InitGears runs.
    car->totalGears = static_cast<int>(d.gearRatios.size());
    car->gearRatios = d.gearRatios;
    car->InitGears();

    // The wheels: front left, front right, rear left, rear right.
    const ModificationConfigData* asset = configData.get();
    // The zero passed without an asset is not used as a position: ApplyWheel moves a wheel only
    // when configData is set.
    ApplyWheel(car->FrontLeftWheelCollider, asset ? asset->flWheelPos : Vector3::zero, true, true);
    ApplyWheel(car->FrontRightWheelCollider, asset ? asset->frWheelPos : Vector3::zero, true, false);
    ApplyWheel(car->RearLeftWheelCollider, asset ? asset->rlWheelPos : Vector3::zero, false, true);
    ApplyWheel(car->RearRightWheelCollider, asset ? asset->rrWheelPos : Vector3::zero, false, false);
    car->AlignWheels();

    car->steerAngle = d.steerAngle;

    // The centre of mass: comZ 0 over the rear axle, 1 over the front axle.
    // Without an asset the axles are where the wheels stand.
    if (Transform* com = car->COM.get()) {
        auto localZ = [](WheelCollider* w) { return w ? w->transform()->localPosition().z : 0.0f; };
        float rearZ = asset ? asset->rlWheelPos.z : localZ(car->RearLeftWheelCollider);
        float frontZ = asset ? asset->flWheelPos.z : localZ(car->FrontLeftWheelCollider);
        // With the rear axle at z -1.5 and the front at 1.5, comZ 0.5 puts the centre at z 0. comY
        // sets the height between 0 and MaxComY, and x stays on the centre line.
        com->SetLocalPosition({0.0f, Mathf::Lerp(0.0f, C::MaxComY, d.comY), Mathf::Lerp(rearZ, frontZ, d.comZ)});
    }

    ApplyChassisJoint();
    if (Rigidbody* rb = car->rigid()) rb->WakeUp();
}

void ModificationController::ApplyWheel(WheelCollider* wheel, const Vector3& assetPos, bool front, bool left) {
    if (!wheel) return;
    const ModificationRuntimeData& d = upgradedData;
    if (driveMode == DriveMode::Racing) {
        const float grip = front ? d.frontGrip : d.rearGrip;
        // The curve is read, changed and written back, so its slip values stay as the wheel had
        // them; grip scales only the two friction values.
        WheelFrictionCurve forward = wheel->forwardFriction();
        forward.extremumValue = grip * C::ExtrValueForward;
        forward.asymptoteValue = grip * C::AsynValueForward;
        wheel->SetForwardFriction(forward);
        WheelFrictionCurve sideways = wheel->sidewaysFriction();
        sideways.extremumValue = grip * C::ExtrValueSideWay;
        sideways.asymptoteValue = grip * C::AsynValueSideway;
        wheel->SetSidewaysFriction(sideways);
    }
    wheel->SetSuspensionDistance(front ? d.frontSuspensionDistance : d.rearSuspensionDistance);
    // Stiffness 1 is the softest spring, 0 the hardest.
    const float s = 1.0f - (front ? d.frontSuspensionStiffness : d.rearSuspensionStiffness);
    // Stiffness 0.25 gives s 0.75: spring and damper lie three quarters of the way from their
    // minimum to their maximum, and the target position is 0.75.
    JointSpring spring = wheel->suspensionSpring();
    spring.spring = Mathf::Lerp(C::MinSusSpring, C::MaxSusSpring, s);
    spring.damper = Mathf::Lerp(C::MinSusDamper, C::MaxSusDamper, s);
    spring.targetPosition = s;
    wheel->SetSuspensionSpring(spring);
    wheel->SetCamber(front ? d.frontWheelCamber : d.rearWheelCamber);
    // Wheel placement needs the asset's positions; without one the wheels stay.
    if (configData) {
        // The offset pushes each wheel outwards: 0.05 moves the left one by -0.05 and the right
        // one by 0.05 in x, widening the track by 0.1. It is added to the asset's position, not
        // the current one, so repeated calls do not accumulate.
        const float offset = front ? d.frontWheelOffset : d.rearWheelOffset;
        wheel->transform()->SetLocalPosition(assetPos + Vector3(left ? -offset : offset, 0.0f, 0.0f));
    }
}

void ModificationController::ApplyChassisJoint() {
    // Uses carController unchecked; ApplyChange has already returned when there is none.
    Transform* chassis = TransformUtil::FindTransformRecursive(carController->transform(), ChassisName);
    if (!chassis) return;
    auto* joint = chassis->gameObject()->GetComponentInParent<ConfigurableJoint>(true);
    if (!joint) return;
    const float comZ = upgradedData.comZ;
    SoftJointLimit low = joint->lowAngularXLimit();
    // Both limits slide together and stay 2 apart: comZ 0 gives 6 to 8, 0.5 gives -1 to 1, and 1
    // gives -8 to -6. Changing one end alone would alter the joint's travel.
    low.limit = Mathf::Lerp(6.0f, -8.0f, comZ);
    joint->SetLowAngularXLimit(low);
    SoftJointLimit high = joint->highAngularXLimit();
    high.limit = Mathf::Lerp(8.0f, -6.0f, comZ);
    joint->SetHighAngularXLimit(high);
}

}  // namespace Tarn::VehicleSimulationEngine::ModificationSystem
