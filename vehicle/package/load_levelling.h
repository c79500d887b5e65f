#pragma once
// Load-levelling suspension and road resistance of the package's vehicles.
//
// The springs of a vehicle are air springs: each wheel's spring rate and
// damper are sized for the static load that wheel carries now (the body's
// weight shared between its front and rear axles by the lever rule, plus a
// coupled trailer's kingpin load on a tractor), so that the body rides at
// its design height whatever it carries; a load or a trailer changes the
// rates, not the ride height.
//
// Road resistance: rolling resistance (coefficient x the weight on the
// wheels that touch the ground) and air drag (0.5 x air density x drag area
// x speed squared), both against the body's travel.
#include <initializer_list>
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class Rigidbody;
class WheelCollider;
}  // namespace Platform

namespace VehiclePhysics {

constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;  // kg/m^3
// Damping ratio of the sprung body on its springs.
constexpr float kSpringDampingRatio = 0.45f;

// A vertical load (newtons, downwards) at a point along the body (local z).
struct PointLoad {
    float z = 0.0f;
    float newtons = 0.0f;
};

// The static reactions of two supports at zFront and zRear carrying the
// loads (lever rule); each clamped to 0 .. the total. A list in place, so
// that the per-step levelling check allocates nothing.
void StaticSupports(float zFront, float zRear, std::initializer_list<PointLoad> loads, float& front, float& rear);

// Sizes a wheel's spring and damper so that `load` newtons compress it by
// its target share of the travel, damped at kSpringDampingRatio.
void SizeSpring(Platform::WheelCollider* wheel, float load);

// The resistance force of a body's travel: rolling resistance on its
// grounded wheels' loads and air drag, against its velocity, fading in
// over the first 0.5 m/s so that a standing body does not jitter.
Platform::Vector3 RoadResistance(const Platform::Rigidbody& body, const std::vector<Platform::WheelCollider*>& wheels,
                                 float rollingResistance, float dragArea);

// A payload in kg as carried: below 0, infinite or not a number counts as none.
float SanePayload(float kg);

}  // namespace VehiclePhysics
