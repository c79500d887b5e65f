/*
 * Turns each wheel's ray hit into suspension and tyre forces on its body, once per physics step.
 * WheelStepper::Step drives it: it finds the wheel's body, casts the ray from WheelModel::Ray
 * through the WheelRay filter, then hands over to StepFree or StepGrounded. Both carry spin and
 * spring length from one step to the next in the WheelModel, so each wheel must be stepped once
 * per dt. WheelCollider's queries read what the last step left there. Forces are only queued on
 * the Bullet body, so the wheels must run before the world steps.
 */
#include "platform/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace Platform {

// Rises linearly to the extremum, falls linearly to the asymptote, then stays flat. With the
// default curve a slip of 0.6 lies halfway between 0.4 and 0.8 and gives 0.75. The middle branch
// is reached only when asymptoteSlip exceeds extremumSlip, so its divisor is above zero.
float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float v;
    if (s <= extremumSlip) {
        // With an extremumSlip of zero this branch is taken only at zero slip; the test avoids 0 /
        // 0 and returns the peak.
        v = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    } else if (s < asymptoteSlip) {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        v = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        v = asymptoteValue;
    }
    return v * stiffness;
}

// Leaves hit untouched in the air. On a sleeping body the contact is the one from the last
// StepGrounded.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!m_.grounded) return false;
    hit = m_.hit;
    return true;
}

// Rebuilds the spring length from compression: at 0.5 with a 0.3 travel the centre sits 0.15 below
// the top, and an airborne wheel hangs at full travel. The rotations apply right to left: camber,
// then spin about the axle, then steering, so that steering turns the axle itself.
void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    Vector3 up = t->up();
    Vector3 top = t->TransformPoint(m_.center);
    float travel = m_.grounded ? (1.0f - m_.compression) * m_.suspensionDistance : m_.suspensionDistance;
    position = top - up * travel;
    rotation = t->rotation() * Quaternion::Euler(0.0f, m_.steerAngle, 0.0f) *
               Quaternion::Euler(m_.spinAngle, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, m_.camber);
}

namespace {

// The ray of a wheel: its own body and triggers excluded, layers as its body collides.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    unsigned mask;
    WheelRay(const btVector3& f, const btVector3& t, const btCollisionObject* s, unsigned m)
        : ClosestRayResultCallback(f, t), self(s), mask(m) {}
    // Replaces the callback's own group and mask test, so the layer check has to happen here. An
    // untagged object is never hit. A collider with an owner is passed over, and a body is judged
    // by its rigidbody's layer, not by the layers of its colliders.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (obj == self) return false;
        auto* tag = static_cast<ObjectTag*>(obj->getUserPointer());
        if (!tag) return false;
        if (tag->kind == ObjectTag::Standalone) {
            auto* rec = static_cast<ColliderRec*>(tag->rec);
            if (rec->collider->isTrigger() || rec->owner) return false;
            return (mask >> (rec->collider->gameObject()->layer() & 31)) & 1u;
        }
        auto* b = static_cast<BodyRec*>(tag->rec);
        if (b->children.empty()) return false;
        return (mask >> (b->rb->gameObject()->layer() & 31)) & 1u;
    }
};

}  // namespace

void WheelModel::Ray(const Vector3& top, const Vector3& up, btVector3& from, btVector3& to) const {
    // The floor keeps the ray from collapsing to a point when radius and travel are both zero.
    const float r = std::max(radius, 1e-3f);
    const float d = std::max(suspensionDistance, 0.0f);
    from = ToBt(top + up * r);
    to = ToBt(top - up * (d + r));
}

// On the ground only grounded, rpm and spinAngle are written; spring length and compression stay
// as they were, so the suspension resumes without a jump when the body wakes. In the air they are
// reset, and the spring length of -1 marks that there is no previous length.
void WheelModel::StepFree(bool hitGround, float dt) {
    const float r = std::max(radius, 1e-3f);
    const float inertia = std::max(0.5f * mass * r * r, 1e-3f);
    grounded = hitGround;
    if (!hitGround) {
        compression = 0.0f;
        sprungMass = 0.0f;
        lastSpringLength = -1.0f;
        // Free spin: motor, brake and bearing damping.
        float wv = angularVelocity + motorTorque / inertia * dt;
        wv -= wv * std::min(1.0f, dampingRate / inertia * dt);
        float brake = brakeTorque / inertia * dt;
        // The brake can stop the wheel but not reverse it. With inertia 2.5, torque 100 and dt
        // 0.02 it takes off 0.8 rad/s, so a wheel at 0.5 ends at 0.
        wv = std::fabs(wv) <= brake ? 0.0f : wv - std::copysign(brake, wv);
        angularVelocity = wv;
    }
    rpm = angularVelocity * 60.0f / (2.0f * Mathf::PI);
    spinAngle = std::fmod(spinAngle + angularVelocity * Mathf::Rad2Deg * dt, 360.0f);
}

void WheelModel::StepGrounded(const btRigidBody& bt, const Vector3& up, const Quaternion& rotation,
                              const btVector3& rayFrom, const btVector3& hitPoint, const btVector3& hitNormal,
                              const Vector3* groundVelocity, float dt, float g, Vector3& force, Vector3& app) {
    const float r = std::max(radius, 1e-3f);
    const float d = std::max(suspensionDistance, 0.0f);
    const float inertia = std::max(0.5f * mass * r * r, 1e-3f);
    grounded = true;
    // From the top of the travel; below the radius the tyre is in the road.
    float hitDist = (hitPoint - rayFrom).length() - r;  // the ray starts a radius above the top
    // Takes the second radius off, leaving the distance from the top of the travel to the wheel's
    // centre. With radius 0.5, travel 0.3 and a hit 1.15 from the ray's start, hitDist is 0.65,
    // springLen 0.15 and compression 0.5.
    float springLen = std::clamp(hitDist - r, 0.0f, d);
    float compressionDist = d - springLen;
    compression = d > 0 ? compressionDist / d : 1.0f;
    // The first step after a landing has no earlier length, so the damper stays out of it instead
    // of reacting to a false jump from -1.
    float speed = lastSpringLength < 0 ? 0.0f : (lastSpringLength - springLen) / dt;
    lastSpringLength = springLen;
    float fz = std::max(0.0f, spring.spring * compressionDist + spring.damper * speed);
    // A bottomed-out suspension stops the body's approach at least: the
    // bump stop takes the wheel's share of the body's fall in one step and
    // pushes the tyre back out of the road.
    if (hitDist < r) {
        const Vector3 at = FromBt(hitPoint);
        const Vector3 vAt = FromBt(bt.getVelocityInLocalPoint(ToBt(at) - bt.getCenterOfMassPosition()));
        const float approach = std::max(0.0f, -Vector3::Dot(vAt, up));
        // The mass the spring would carry at half travel: 35000 x 0.3 x 0.5 / 9.81 is about 535.
        // At an approach of 2 and a dt of 0.02 that adds about 53500 to fz.
        const float share = spring.spring * d * 0.5f / g;
        fz += share * approach / dt + spring.spring * (r - hitDist) * 4.0f;
    }
    sprungMass = fz / g;

    Vector3 n = FromBt(hitNormal).normalized();
    Vector3 contact = FromBt(hitPoint);
    app = contact + up * (forceAppPointDistance);
    Quaternion steer = rotation * Quaternion::Euler(0.0f, steerAngle, 0.0f);
    Vector3 fwd = steer * Vector3::forward;
    // Lays the steered heading into the ground plane, so that tyre forces act along the surface
    // and add nothing to the suspension load.
    fwd = (fwd - n * Vector3::Dot(fwd, n)).normalized();
    Vector3 side = Vector3::Cross(n, fwd);

    btVector3 rel = ToBt(contact) - bt.getCenterOfMassPosition();
    Vector3 v = FromBt(bt.getVelocityInLocalPoint(rel));
    if (groundVelocity) v = v - *groundVelocity;
    float vf = Vector3::Dot(v, fwd);
    float vs = Vector3::Dot(v, side);

    float load = std::max(fz, 0.0f);
    // At least 1, because it divides below even when the spring carries no load.
    float massShare = std::max(load / g, 1.0f);
    // The mass the contact moves in a direction: the wheel's share of the
    // body's mass and of its inertia about the application point.
    float share = bt.getInvMass() > 0 ? std::clamp(massShare * bt.getInvMass(), 0.01f, 1.0f) : 1.0f;
    btVector3 rApp = ToBt(app) - bt.getCenterOfMassPosition();
    const btMatrix3x3& invI = bt.getInvInertiaTensorWorld();
    // Inverse effective mass along dir: the speed gained there per unit of impulse, from pushing
    // the body plus turning it. The lever arm is taken at app, where Step applies the force, not
    // at the contact.
    auto invMass = [&](const Vector3& dir) {
        btVector3 c = rApp.cross(ToBt(dir));
        return 1.0f / massShare + c.dot(invI * c) / share;
    };
    float invMassF = invMass(fwd), invMassS = invMass(side);
    // Longitudinal: the motor spins the wheel, the brake holds it, the
    // tyre equalises the slip within its grip (then slides on its curve).
    const WheelFrictionCurve& fc = forward;
    float peakF = fc.extremumValue * fc.stiffness * load;
    // Gives the needed force while it is within the peak, else the sliding force, never below the
    // lesser of peak and asymptote. At load 5000 with the default forward curve, a need of 8000 at
    // slip 0.6 exceeds the peak of 5000 and yields 3750.
    auto grip = [&](float needed, float slip) {
        if (std::fabs(needed) <= peakF) return needed;
        float sliding = std::max(fc.Evaluate(std::max(slip, fc.extremumSlip)) * load,
                                 std::min(peakF, fc.asymptoteValue * fc.stiffness * load));
        return std::copysign(sliding, needed);
    };
    float wFree = angularVelocity + motorTorque / inertia * dt;
    float tb = std::max(0.0f, brakeTorque);
    float wv, fx, slipV;
    bool held = false;
    if (tb > 0.0f) {
        // Does the brake hold the wheel still against the tyre?
        float fLock = grip(-vf / (dt * invMassF), std::fabs(vf));
        // The torque that brings the wheel to rest within this step while the tyre drags on it;
        // the brake holds if it can supply that much.
        float need = inertia * wFree / dt - fLock * r;
        if (std::fabs(need) <= tb) {
            held = true;
            wv = 0.0f;
            fx = fLock;
            slipV = -vf;
        }
    }
    if (!held) {
        // The brake cannot stop the wheel against the tyre: it keeps
        // turning the way it turns and the brake acts in full against
        // that, while the tyre turns it back within the same step.
        const float turning = wFree != 0.0f ? wFree : vf;
        float wb = wFree - std::copysign(tb / inertia * dt, turning);
        slipV = wb * r - vf;
        // How much one unit of tyre force reduces the slip in a step, by slowing the rim and
        // speeding up the body together. Dividing the slip by it gives the force that ends the
        // slip exactly.
        float k = dt * (r * r / inertia + invMassF);
        fx = grip(slipV / k, std::fabs(slipV));
        wv = wb - fx * r / inertia * dt;
        // A wheel that would pass through zero stops there for this step and can turn the other
        // way from the next.
        if (wv * turning < 0.0f) wv = 0.0f;
    }
    wv -= wv * std::min(1.0f, dampingRate / inertia * dt * 0.1f);
    angularVelocity = wv;

    // Lateral: cancel the side slip while the tyre holds, slide beyond its peak.
    float neededS = -vs / (dt * invMassS) * 0.9f;
    float peakS = sideways.extremumValue * sideways.stiffness * load;
    float fy;
    if (std::fabs(neededS) <= peakS) {
        fy = neededS;
    } else {
        // The side speed that remains after a step at peak force; the curve is read at that slip,
        // but not before its extremum, so the rising part is never used while sliding.
        float left = std::fabs(vs) - peakS * dt * invMassS;
        fy = std::copysign(std::max(sideways.Evaluate(std::max(left, sideways.extremumSlip)) * load,
                                    sideways.asymptoteValue * sideways.stiffness * load),
                           neededS);
    }

    // Friction circle.
    float maxGrip =
        std::max(forward.extremumValue * forward.stiffness, sideways.extremumValue * sideways.stiffness) * load;
    // Both parts shrink by one factor, so the direction is kept: 3000 and 4000 under a limit of
    // 4000 become 2400 and 3200.
    float total = std::sqrt(fx * fx + fy * fy);
    if (total > maxGrip && total > 0) {
        fx *= maxGrip / total;
        fy *= maxGrip / total;
    }

    // fx pushes forward when the wheel turns faster than it rolls.
    force = up * fz + fwd * fx + side * fy;
    rpm = wv * 60.0f / (2.0f * Mathf::PI);
    spinAngle = std::fmod(spinAngle + wv * Mathf::Rad2Deg * dt, 360.0f);
    hit.point = contact;
    hit.normal = n;
    hit.forwardDir = fwd;
    hit.sidewaysDir = side;
    hit.force = fz;
    hit.forwardSlip = slipV;
    hit.sidewaysSlip = vs;
}

void WheelStepper::Step(PhysicsWorld& w, float dt) {
    // Downward gravity as a positive number; the floor keeps the divisions by g finite when
    // gravity is zero or points up.
    const float g = std::max(1e-3f, -w.gravity.y);
    for (ColliderRec* rec : w.wheels) {
        auto* wc = static_cast<WheelCollider*>(rec->collider);
        if (!wc->alive() || !wc->isActiveAndEnabled()) continue;
        WheelModel& m = wc->m_;
        Rigidbody* rb = wc->attachedRigidbody();
        BodyRec* body = rb ? w.Find(rb) : nullptr;
        if (!body || !body->body || rb->isKinematic()) {
            m.grounded = false;
            continue;
        }
        btRigidBody& bt = *body->body;
        Transform* t = wc->transform();
        const Quaternion rotation = t->rotation();
        const Vector3 up = rotation * Vector3::up;
        const Vector3 top = t->TransformPoint(m.center);
        // Motor torque counts as awake, so that a throttle can move a car whose body has gone to
        // sleep.
        bool awake = bt.isActive() || m.motorTorque != 0.0f;

        btVector3 from, to;
        m.Ray(top, up, from, to);
        WheelRay ray(from, to, &bt, w.layerMask[rb->gameObject()->layer() & 31]);
        w.RayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        if (!ray.hasHit() || !awake) {
            m.StepFree(ray.hasHit(), dt);
            continue;
        }
        Collider* ground = w.ColliderOf(ray.m_collisionObject, -1);
        Rigidbody* groundBody = ground ? ground->attachedRigidbody() : nullptr;
        Vector3 groundVelocity;
        if (groundBody) groundVelocity = groundBody->GetPointVelocity(FromBt(ray.m_hitPointWorld));
        Vector3 force, app;
        m.StepGrounded(bt, up, rotation, ray.m_rayFromWorld, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                       groundBody ? &groundVelocity : nullptr, dt, g, force, app);
        // Bullet takes the offset from the centre of mass, not a world point.
        btVector3 relApp = ToBt(app) - bt.getCenterOfMassPosition();
        bt.applyForce(ToBt(force), relApp);
        if (m.motorTorque != 0.0f) bt.activate(true);
        // The opposite push on a dynamic ground body. It reads m.hit.point, so it must come after
        // StepGrounded.
        if (groundBody && !groundBody->isKinematic()) groundBody->AddForceAtPosition(-force, m.hit.point);
        m.hit.collider = ground;
    }
}

}  // namespace Platform
