#pragma once
// A wheel's suspension and tyre without the scene around it: its set-up,
// its state between steps, and one step of it. The wheel collider keeps one
// and steps it from its ray; the physics benchmark steps the same model on
// bare Bullet bodies.
#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace Platform {

class Collider;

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

struct WheelModel {
    Vector3 center = Vector3::zero;
    float radius = 0.5f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    JointSpring spring;
    float forceAppPointDistance = 0.0f;
    float dampingRate = 0.25f;
    WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float steerAngle = 0.0f;  // degrees
    float camber = 0.0f;      // degrees
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;

    bool grounded = false;
    float rpm = 0.0f;
    float angularVelocity = 0.0f;  // rad/s
    float spinAngle = 0.0f;        // degrees
    float sprungMass = 0.0f;
    float compression = 0.0f;
    float lastSpringLength = -1.0f;
    WheelHit hit;

    // The ray a step casts: from a wheel radius above the top of the travel
    // (so that a wheel pressed past its travel still finds the road it sank
    // into) down to a radius below its end.
    void Ray(const Vector3& top, const Vector3& up, btVector3& from, btVector3& to) const;
    // A step with nothing under the wheel (hit false), or with its body
    // asleep: the wheel spins free, or keeps its spin on the ground.
    void StepFree(bool hit, float dt);
    // A step on the ground the ray found: the suspension and tyre forces,
    // and the wheel's spin. The force goes on the body at app; the wheel's
    // frame is its up and its rotation before steering. groundVelocity is
    // the velocity of a ground body at the contact, when there is one.
    void StepGrounded(const btRigidBody& body, const Vector3& up, const Quaternion& rotation, const btVector3& rayFrom,
                      const btVector3& hitPoint, const btVector3& hitNormal, const Vector3* groundVelocity, float dt,
                      float g, Vector3& force, Vector3& app);
};

}  // namespace Platform
