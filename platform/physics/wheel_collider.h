#pragma once
// A wheel: raycast suspension and tyre friction acting on the rigidbody
// above it. It is a collider for enumeration only: it never joins a body's
// shape. Each physics step, before the world steps, an enabled wheel casts a
// ray from its centre (the top of its travel) down its object's -up over
// suspensionDistance + radius, against every layer its body's layer collides
// with (triggers, bodies' riding triggers and its own body excluded).
//
// Grounded: spring force = spring x compression distance + damper x
// compression speed, never pulling, applied along the wheel's up at the
// contact lifted by forceAppPointDistance; suspensionSpring.targetPosition is
// the rest point a model sizes its springs for. The tyre holds the contact
// still while the force it needs stays within the friction curve's extremum
// x stiffness x load, and slides on the curve beyond (forward and sideways
// apart, then both within one friction circle). Motor torque spins the
// wheel (inertia 0.5 x mass x radius^2); brake torque holds it or slows it.
// rpm is the wheel's spin; sprungMass the load over gravity. In the air a
// wheel spins freely, slowed by its brake and wheelDampingRate.
#include "platform/physics/collider.h"

namespace Platform {

struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;  // 0..1 along the suspension travel
};

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    // The curve's value at a slip (sign ignored), stiffness applied.
    float Evaluate(float slip) const;
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

class WheelCollider : public Collider {
public:
    WheelCollider() = default;
    WheelCollider(const WheelCollider&) = default;

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float mass() const { return mass_; }
    void SetMass(float m) { mass_ = m; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float d) { suspensionDistance_ = d; }
    JointSpring suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& s) { spring_ = s; }
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float d) { forceAppPointDistance_ = d; }
    float wheelDampingRate() const { return dampingRate_; }
    void SetWheelDampingRate(float r) { dampingRate_ = r; }
    WheelFrictionCurve forwardFriction() const { return forward_; }
    void SetForwardFriction(const WheelFrictionCurve& c) { forward_ = c; }
    WheelFrictionCurve sidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(const WheelFrictionCurve& c) { sideways_ = c; }
    // Degrees, positive to the right (about the object's up).
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float a) { steerAngle_ = a; }
    // Degrees of tilt of the drawn wheel; the contact is unchanged.
    float camber() const { return camber_; }
    void SetCamber(float c) { camber_ = c; }
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float t) { motorTorque_ = t; }
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float t) { brakeTorque_ = t; }

    bool isGrounded() const { return grounded_; }
    float rpm() const { return rpm_; }
    // The body mass this wheel carries (set from the spring load each step).
    float sprungMass() const { return sprungMass_; }
    // False when in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and rotation (steer, spin and camber) in the world.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Compression of the suspension, 0 (fully out) .. 1 (fully in).
    float compression() const { return compression_; }

private:
    friend struct PhysicsWorldAccess;
    friend struct WheelStepper;
    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float mass_ = 20.0f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_;
    float forceAppPointDistance_ = 0.0f;
    float dampingRate_ = 0.25f;
    WheelFrictionCurve forward_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sideways_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float steerAngle_ = 0.0f;
    float camber_ = 0.0f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;

    bool grounded_ = false;
    float rpm_ = 0.0f;
    float angularVelocity_ = 0.0f;  // rad/s
    float spinAngle_ = 0.0f;        // degrees
    float sprungMass_ = 0.0f;
    float compression_ = 0.0f;
    float lastSpringLength_ = -1.0f;
    WheelHit hit_;
};

}  // namespace Platform
