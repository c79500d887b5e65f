#pragma once
// The wheel level of an NPC car: `CarWheels` keeps the tyre meshes on the
// wheel colliders, `CarMove` is a five-gear torque drive model over them,
// `CarWheelsRotation::AngleSigned` the signed angle the brain steers with.
// The brain (CarAIController) switches the wheels on near the player and
// drives the model with its speed as throttle and brake, and its lane
// heading as steering.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Rigidbody;
class WheelCollider;
}  // namespace Platform

class CarWheels : public Platform::Behaviour {
public:
    // 0 and 1 the front axle, 2 and 3 the rear.
    std::vector<Platform::Ref<Platform::WheelCollider>> WheelColliders;
    std::vector<Platform::Ref<Platform::Transform>> tireMeshes;
    bool useCustomCenterOfMass = false;
    Platform::Vector3 centerOfMassOffset;

    // Whether the wheel colliders take part (the brain switches them by the
    // player's distance; off, the car costs a transform update).
    bool WheelsOn() const { return wheelsOn_; }
    void SetWheelsOn(bool on);
    bool AnyGrounded() const;

    void Start() override;
    void Update() override;

private:
    bool wheelsOn_ = true;
};

struct CarWheelsRotation {
    // Degrees from a to b, signed by the side of u.
    static float AngleSigned(const Platform::Vector3& a, const Platform::Vector3& b, const Platform::Vector3& u);
};

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class SpeedType { MPH, KPH };

class CarMove : public Platform::Behaviour {
public:
    static constexpr int NoOfGears = 5;
    static constexpr float kMph = 2.236936f;

    Platform::Ref<CarWheels> carWheels;
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    float m_MaximumSteerAngle = 25.0f;
    float m_SteerHelper = 0.7f;
    float m_TractionControl = 1.0f;
    float m_FullTorqueOverAllWheels = 2000.0f;
    float m_ReverseTorque = 150.0f;
    float m_MaxHandbrakeTorque = 1e8f;
    float m_Downforce = 100.0f;
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 140.0f;
    float m_RevRangeBoundary = 1.0f;
    float m_SlipLimit = 0.4f;
    float m_BrakeTorque = 20000.0f;
    float m_SteerAngle = 0.0f;
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;
    float m_OldRotation = 0.0f;
    float m_CurrentTorque = 0.0f;
    Platform::Ref<Platform::Rigidbody> m_Rigidbody;

    float BrakeInput = 0.0f, AccelInput = 0.0f, Revs = 0.0f;
    float CurrentSteerAngle() const { return m_SteerAngle; }
    float CurrentSpeed() const;  // miles per hour
    float MaxSpeed() const { return m_Topspeed; }

    void Move(float steering, float accel, float footbrake, float handbrake);
    // The pedals for a wanted speed (m/s) at the body's speed: throttle up to
    // 1 below it, the foot brake (negative, as Move takes it) above it while
    // the car rolls; below walking pace the foot brake would reverse it, so
    // the hand brake holds it instead.
    static constexpr float kRollingSpeed = 5.0f / kMph;
    static void Pedals(float wanted, float current, float& accel, float& footbrake, float& handbrake);

    // Gear and revs from a speed ratio (|speed / top speed|), one step of dt.
    void GearAndRevs(float ratio, float dt);
    // Traction control over one driven wheel's forward slip.
    void AdjustTorque(float forwardSlip);

    void Awake() override;
    void Start() override;
};

// An empty input shell around the drive model.
class CarControl : public Platform::Behaviour {
public:
    Platform::Ref<CarMove> m_Car;
    void Awake() override { m_Car = GetComponent<CarMove>(); }
};
