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
#include "platform/physics/wheel_model.h"

namespace Platform {

class WheelCollider : public Collider {
public:
    WheelCollider() = default;
    WheelCollider(const WheelCollider&) = default;

    Vector3 center() const { return m_.center; }
    void SetCenter(const Vector3& c) { m_.center = c; }
    float radius() const { return m_.radius; }
    void SetRadius(float r) { m_.radius = r; }
    float mass() const { return m_.mass; }
    void SetMass(float m) { m_.mass = m; }
    float suspensionDistance() const { return m_.suspensionDistance; }
    void SetSuspensionDistance(float d) { m_.suspensionDistance = d; }
    JointSpring suspensionSpring() const { return m_.spring; }
    void SetSuspensionSpring(const JointSpring& s) { m_.spring = s; }
    float forceAppPointDistance() const { return m_.forceAppPointDistance; }
    void SetForceAppPointDistance(float d) { m_.forceAppPointDistance = d; }
    float wheelDampingRate() const { return m_.dampingRate; }
    void SetWheelDampingRate(float r) { m_.dampingRate = r; }
    WheelFrictionCurve forwardFriction() const { return m_.forward; }
    void SetForwardFriction(const WheelFrictionCurve& c) { m_.forward = c; }
    WheelFrictionCurve sidewaysFriction() const { return m_.sideways; }
    void SetSidewaysFriction(const WheelFrictionCurve& c) { m_.sideways = c; }
    // Degrees, positive to the right (about the object's up).
    float steerAngle() const { return m_.steerAngle; }
    void SetSteerAngle(float a) { m_.steerAngle = a; }
    // Degrees of tilt of the drawn wheel; the contact is unchanged.
    float camber() const { return m_.camber; }
    void SetCamber(float c) { m_.camber = c; }
    float motorTorque() const { return m_.motorTorque; }
    void SetMotorTorque(float t) { m_.motorTorque = t; }
    float brakeTorque() const { return m_.brakeTorque; }
    void SetBrakeTorque(float t) { m_.brakeTorque = t; }

    bool isGrounded() const { return m_.grounded; }
    float rpm() const { return m_.rpm; }
    // The body mass this wheel carries (set from the spring load each step).
    float sprungMass() const { return m_.sprungMass; }
    // False when in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and rotation (steer, spin and camber) in the world.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Compression of the suspension, 0 (fully out) .. 1 (fully in).
    float compression() const { return m_.compression; }

private:
    friend struct PhysicsWorldAccess;
    friend struct WheelStepper;
    WheelModel m_;
};

}  // namespace Platform
