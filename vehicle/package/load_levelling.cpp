/*
 * Stateless helpers that turn loads into suspension settings and motion into a resisting force.
 * StaticSupports splits the weight between two supports, and a wheel's part of the result is what
 * SizeSpring expects as its load.
 */
#include "vehicle/package/load_levelling.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace VehiclePhysics {

using namespace Platform;

void StaticSupports(float zFront, float zRear, std::initializer_list<PointLoad> loads, float& front, float& rear) {
    float total = 0.0f, moment = 0.0f;
    for (const PointLoad& l : loads) {
        total += l.newtons;
        // Moments are taken about the rear support: 1000 N at z = 1 between supports at 2 and -2
        // gives 3000 / 4 = 750 N in front and 250 N behind.
        moment += l.newtons * (l.z - zRear);
    }
    const float span = zFront - zRear;
    front = std::fabs(span) > 1e-3f ? std::clamp(moment / span, 0.0f, std::max(0.0f, total)) : total * 0.5f;
    rear = std::max(0.0f, total - front);
}

void SizeSpring(WheelCollider* wheel, float load) {
    if (!wheel) return;
    JointSpring s = wheel->suspensionSpring();
    const float travel = std::max(0.02f, wheel->suspensionDistance());
    const float at = std::clamp(s.targetPosition, 0.1f, 0.9f);
    // At least the weight of 50 kg is assumed, so that an unloaded wheel keeps a working spring.
    load = std::max(load, 50.0f * kGravity);
    // At rest the spring is compressed by the target share of its travel.
    s.spring = load / (at * travel);
    // Twice the ratio times the root of stiffness times mass, the mass being load / kGravity.
    s.damper = 2.0f * kSpringDampingRatio * std::sqrt(s.spring * load / kGravity);
    wheel->SetSuspensionSpring(s);
}

Vector3 RoadResistance(const Rigidbody& body, const std::vector<WheelCollider*>& wheels, float rollingResistance,
                       float dragArea) {
    Vector3 v = body.velocity();
    const float speed = v.magnitude();
    if (speed < 1e-4f) return Vector3::zero;
    float onGround = 0.0f;
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        if (w && w->GetGroundHit(hit)) onGround += std::max(0.0f, hit.force);
    }
    // Only rolling resistance fades: at 0.25 m/s half of it acts.
    const float fade = std::min(1.0f, speed / 0.5f);
    const float f = rollingResistance * onGround * fade + 0.5f * kAirDensity * dragArea * speed * speed;
    return v * (-f / speed);
}

float SanePayload(float kg) { return std::isfinite(kg) && kg > 0.0f ? kg : 0.0f; }

}  // namespace VehiclePhysics
