/*
 * Turns a wanted speed and a steering value into forces on a car body, and keeps the tyre meshes
 * on their wheel colliders. Pedals makes the three pedal values that Move takes; Move then steers,
 * drives, brakes, caps the speed and updates gear and revs. The drive torque is state carried
 * between calls: traction control adjusts it at the end of one Move, and the next one drives with
 * it.
 */
#include "world/traffic/car_move.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

using namespace Platform;

// ---------------------------------------------------------------- wheels
void CarWheels::Start() {
    if (!useCustomCenterOfMass) return;
    if (auto* body = GetComponentInParent<Rigidbody>(true)) body->SetCenterOfMass(centerOfMassOffset);
}

void CarWheels::Update() {
    for (size_t i = 0; i < WheelColliders.size() && i < tireMeshes.size(); ++i) {
        WheelCollider* w = WheelColliders[i].get();
        Transform* t = tireMeshes[i].get();
        if (!w || !t) continue;
        Vector3 p;
        Quaternion q;
        w->GetWorldPose(p, q);
        t->SetPosition(p);
        t->SetRotation(q);
    }
}

void CarWheels::SetWheelsOn(bool on) {
    // The component's own enabled state must agree too, so one that was disabled elsewhere is
    // still brought back into line.
    if (on == wheelsOn_ && enabled() == on) return;
    wheelsOn_ = on;
    // A wheel on this component's own object is left active, since deactivating it would take this
    // component down as well.
    for (auto& w : WheelColliders)
        if (w && w->gameObject() != gameObject()) w->gameObject()->SetActive(on);
    SetEnabled(on);
}

// A switched-off wheel counts as not grounded, so the result is false as well when no wheel takes
// part.
bool CarWheels::AnyGrounded() const {
    for (const auto& w : WheelColliders)
        if (w && w->isActiveAndEnabled() && w->isGrounded()) return true;
    return false;
}

// With u a unit vector square to both, the cross product gives the sine part and the dot product
// the cosine. From (0,0,1) to (1,0,0) with u up they are 1 and 0, hence +90; swapped, -90.
float CarWheelsRotation::AngleSigned(const Vector3& a, const Vector3& b, const Vector3& u) {
    return std::atan2(Vector3::Dot(u, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * 57.29578f;
}

// ---------------------------------------------------------------- drive model
void CarMove::Awake() {
    carWheels = GetComponent<CarWheels>();
    m_Rigidbody = GetComponent<Rigidbody>();
}

void CarMove::Start() {
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    // With the default traction control of 1 this is 2000 - 2000 = 0: the car starts without
    // torque and gains it through AdjustTorque.
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

float CarMove::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().magnitude() * kMph : 0.0f;
}

void CarMove::Pedals(float wanted, float current, float& accel, float& footbrake, float& handbrake) {
    // A full pedal 2 m/s away from the wanted speed.
    const float diff = (wanted - current) / 2.0f;
    // Wanted 10 at 9 m/s gives half throttle; wanted 10 at 13 m/s gives the full foot brake, -1.
    accel = std::clamp(diff, 0.0f, 1.0f);
    footbrake = -std::clamp(-diff, 0.0f, 1.0f);
    handbrake = 0.0f;
    // Matches the 5 mph limit in Move, below which a foot brake turns into reverse torque.
    if (current <= kRollingSpeed && footbrake < 0.0f) {
        handbrake = -footbrake;
        footbrake = 0.0f;
    }
}

void CarMove::GearAndRevs(float ratio, float dt) {
    const float f = std::fabs(ratio);
    // Each gear covers a fifth of the ratio: gear 2 spans 0.4 to 0.6, so a ratio of 0.5 has the
    // target 0.5.
    const float lo = static_cast<float>(m_GearNum) / NoOfGears, hi = static_cast<float>(m_GearNum + 1) / NoOfGears;
    const float target = hi > lo ? std::clamp((f - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    const float step = dt * 5.0f;
    m_GearFactor = m_GearFactor + std::clamp(target - m_GearFactor, -step, step);
    const float g = lo;
    const float cf = 1.0f - (1.0f - g) * (1.0f - g);
    const float revLow = cf * m_RevRangeBoundary;
    const float revHigh = m_RevRangeBoundary * (1.0f - g) + g;
    Revs = revLow * (1.0f - m_GearFactor) + revHigh * m_GearFactor;
    // Shifting comes after the revs and by one gear a call, so a new gear shows in Revs from the
    // next call on. Ratios above 1 stay in the top gear.
    if (m_GearNum > 0 && f < lo) --m_GearNum;
    if (f > hi && m_GearNum < NoOfGears - 1) ++m_GearNum;
}

void CarMove::AdjustTorque(float forwardSlip) {
    // The torque can fall one step below zero; the next call then takes the other branch and
    // raises it again.
    if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
        m_CurrentTorque -= 10.0f * m_TractionControl;
    } else {
        m_CurrentTorque += 10.0f * m_TractionControl;
        if (m_CurrentTorque > m_FullTorqueOverAllWheels) m_CurrentTorque = m_FullTorqueOverAllWheels;
    }
}

void CarMove::Move(float steering, float accel, float footbrake, float handbrake) {
    steering = std::clamp(steering, -1.0f, 1.0f);
    AccelInput = accel = std::clamp(accel, 0.0f, 1.0f);
    footbrake = std::clamp(footbrake, -1.0f, 0.0f);
    BrakeInput = -footbrake;
    handbrake = std::clamp(handbrake, 0.0f, 1.0f);
    CarWheels* cw = carWheels.get();
    Rigidbody* body = m_Rigidbody.get();
    if (!cw || !body) return;
    std::vector<Ref<WheelCollider>>& w = cw->WheelColliders;
    auto wheel = [&w](size_t i) -> WheelCollider* { return i < w.size() ? w[i].get() : nullptr; };

    m_SteerAngle = steering * m_MaximumSteerAngle;
    for (size_t i : {size_t(0), size_t(1)})
        if (WheelCollider* c = wheel(i)) c->SetSteerAngle(m_SteerAngle);

    // Steer helper: turn the velocity with the heading while all wheels grip.
    bool grounded = !w.empty();
    // One missing or airborne wheel is enough to switch the helper off.
    for (auto& c : w)
        if (!c || !c->isGrounded()) grounded = false;
    if (grounded) {
        const float heading = transform()->eulerAngles().y;
        float turned = heading - m_OldRotation;
        // Also skips the jump where the heading wraps from 359 to 1 degree. The old heading is
        // stored even then, so the next call compares normally.
        if (std::fabs(turned) < 10.0f) {
            const Quaternion q = Quaternion::AngleAxis(turned * m_SteerHelper, Vector3::up);
            body->SetVelocity(q * body->velocity());
        }
        m_OldRotation = heading;
    }

    // Drive.
    const float thrust = accel * m_CurrentTorque;
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive:
            for (auto& c : w)
                if (c) c->SetMotorTorque(thrust / 4.0f);
            break;
        case CarDriveType::RearWheelDrive:
            for (size_t i : {size_t(2), size_t(3)})
                if (WheelCollider* c = wheel(i)) c->SetMotorTorque(thrust / 2.0f);
            break;
        case CarDriveType::FrontWheelDrive:
            for (size_t i : {size_t(0), size_t(1)})
                if (WheelCollider* c = wheel(i)) c->SetMotorTorque(thrust / 2.0f);
            break;
    }
    const Vector3 v = body->velocity();
    // Slower than this, or sliding well off its heading, the car answers the foot brake with
    // reverse torque, which replaces the drive torque set above.
    const bool rolling = CurrentSpeed() > 5.0f && Vector3::Angle(transform()->forward(), v) < 50.0f;
    for (auto& c : w) {
        if (!c) continue;
        if (rolling) {
            c->SetBrakeTorque(m_BrakeTorque * BrakeInput);
        } else if (BrakeInput > 0.0f) {
            c->SetBrakeTorque(0.0f);
            c->SetMotorTorque(-m_ReverseTorque * BrakeInput);
        } else {
            c->SetBrakeTorque(0.0f);
        }
    }

    // Speed cap.
    const float factor = m_SpeedType == SpeedType::MPH ? kMph : 3.6f;
    const float speed = body->velocity().magnitude() * factor;
    if (speed > m_Topspeed) body->SetVelocity(body->velocity().normalized() * (m_Topspeed / factor));

    // Must follow the loop above, which rewrites the brake torque of each wheel and would release
    // the hand brake.
    if (handbrake > 0.0f)
        for (size_t i : {size_t(2), size_t(3)})
            if (WheelCollider* c = wheel(i)) c->SetBrakeTorque(handbrake * m_MaxHandbrakeTorque);

    GearAndRevs(m_Topspeed > 0.0f ? CurrentSpeed() / m_Topspeed : 0.0f, Time::deltaTime());

    if (!body->isKinematic()) body->AddForce(-transform()->up() * m_Downforce * body->velocity().magnitude());

    // Traction control over the driven wheels.
    auto slip = [this](WheelCollider* c) {
        WheelHit hit;
        if (!c) return;
        AdjustTorque(c->GetGroundHit(hit) ? hit.forwardSlip : 0.0f);
    };
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive:
            for (auto& c : w) slip(c.get());
            break;
        case CarDriveType::RearWheelDrive:
            slip(wheel(2));
            slip(wheel(3));
            break;
        case CarDriveType::FrontWheelDrive:
            slip(wheel(0));
            slip(wheel(1));
            break;
    }
}
