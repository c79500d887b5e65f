#include "platform/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace Platform {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float v;
    if (s <= extremumSlip) {
        v = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    } else if (s < asymptoteSlip) {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        v = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        v = asymptoteValue;
    }
    return v * stiffness;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    Vector3 up = t->up();
    Vector3 top = t->TransformPoint(center_);
    float travel = grounded_ ? (1.0f - compression_) * suspensionDistance_ : suspensionDistance_;
    position = top - up * travel;
    rotation = t->rotation() * Quaternion::Euler(0.0f, steerAngle_, 0.0f) * Quaternion::Euler(spinAngle_, 0.0f, 0.0f) *
               Quaternion::Euler(0.0f, 0.0f, camber_);
}

namespace {

// The ray of a wheel: its own body and triggers excluded, layers as its body collides.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    unsigned mask;
    WheelRay(const btVector3& f, const btVector3& t, const btCollisionObject* s, unsigned m)
        : ClosestRayResultCallback(f, t), self(s), mask(m) {}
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

void WheelStepper::Step(PhysicsWorld& w, float dt) {
    const float g = std::max(1e-3f, -w.gravity.y);
    for (ColliderRec* rec : w.wheels) {
        auto* wc = static_cast<WheelCollider*>(rec->collider);
        if (!wc->alive() || !wc->isActiveAndEnabled()) continue;
        Rigidbody* rb = wc->attachedRigidbody();
        BodyRec* body = rb ? w.Find(rb) : nullptr;
        if (!body || !body->body || rb->isKinematic()) {
            wc->grounded_ = false;
            continue;
        }
        btRigidBody& bt = *body->body;
        Transform* t = wc->transform();
        Vector3 up = t->up();
        Vector3 top = t->TransformPoint(wc->center_);
        float r = std::max(wc->radius_, 1e-3f);
        float d = std::max(wc->suspensionDistance_, 0.0f);
        float inertia = std::max(0.5f * wc->mass_ * r * r, 1e-3f);
        bool awake = bt.isActive() || wc->motorTorque_ != 0.0f;

        // The ray starts a wheel radius above the top of the travel, so that a
        // wheel pressed past its travel still finds the road it sank into.
        const float reach = r;
        WheelRay ray(ToBt(top + up * reach), ToBt(top - up * (d + r)), &bt, w.layerMask[rb->gameObject()->layer() & 31]);
        w.RayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        float wdt = dt;
        if (!ray.hasHit() || !awake) {
            wc->grounded_ = ray.hasHit();
            if (!ray.hasHit()) {
                wc->compression_ = 0.0f;
                wc->sprungMass_ = 0.0f;
                wc->lastSpringLength_ = -1.0f;
                // Free spin: motor, brake and bearing damping.
                float wv = wc->angularVelocity_ + wc->motorTorque_ / inertia * wdt;
                wv -= wv * std::min(1.0f, wc->dampingRate_ / inertia * wdt);
                float brake = wc->brakeTorque_ / inertia * wdt;
                wv = std::fabs(wv) <= brake ? 0.0f : wv - std::copysign(brake, wv);
                wc->angularVelocity_ = wv;
            }
            wc->rpm_ = wc->angularVelocity_ * 60.0f / (2.0f * Mathf::PI);
            wc->spinAngle_ = std::fmod(wc->spinAngle_ + wc->angularVelocity_ * Mathf::Rad2Deg * wdt, 360.0f);
            continue;
        }
        wc->grounded_ = true;
        // From the top of the travel; below the radius the tyre is in the road.
        float hitDist = (ray.m_hitPointWorld - ray.m_rayFromWorld).length() - reach;
        float springLen = std::clamp(hitDist - r, 0.0f, d);
        float compressionDist = d - springLen;
        wc->compression_ = d > 0 ? compressionDist / d : 1.0f;
        float speed = wc->lastSpringLength_ < 0 ? 0.0f : (wc->lastSpringLength_ - springLen) / dt;
        wc->lastSpringLength_ = springLen;
        float fz = std::max(0.0f, wc->spring_.spring * compressionDist + wc->spring_.damper * speed);
        // A bottomed-out suspension stops the body's approach at least: the
        // bump stop takes the wheel's share of the body's fall in one step and
        // pushes the tyre back out of the road.
        if (hitDist < r) {
            const Vector3 at = FromBt(ray.m_hitPointWorld);
            const Vector3 vAt = FromBt(bt.getVelocityInLocalPoint(ToBt(at) - bt.getCenterOfMassPosition()));
            const float approach = std::max(0.0f, -Vector3::Dot(vAt, up));
            const float share = wc->spring_.spring * d * 0.5f / g;
            fz += share * approach / dt + wc->spring_.spring * (r - hitDist) * 4.0f;
        }
        wc->sprungMass_ = fz / g;

        Vector3 n = FromBt(ray.m_hitNormalWorld).normalized();
        Vector3 contact = FromBt(ray.m_hitPointWorld);
        Vector3 app = contact + up * (wc->forceAppPointDistance_);
        Quaternion steer = t->rotation() * Quaternion::Euler(0.0f, wc->steerAngle_, 0.0f);
        Vector3 fwd = steer * Vector3::forward;
        fwd = (fwd - n * Vector3::Dot(fwd, n)).normalized();
        Vector3 side = Vector3::Cross(n, fwd);

        btVector3 rel = ToBt(contact) - bt.getCenterOfMassPosition();
        Vector3 v = FromBt(bt.getVelocityInLocalPoint(rel));
        Collider* ground = w.ColliderOf(ray.m_collisionObject, -1);
        Rigidbody* groundBody = ground ? ground->attachedRigidbody() : nullptr;
        if (groundBody) v = v - groundBody->GetPointVelocity(contact);
        float vf = Vector3::Dot(v, fwd);
        float vs = Vector3::Dot(v, side);

        float load = std::max(fz, 0.0f);
        float massShare = std::max(load / g, 1.0f);
        // The mass the contact moves in a direction: the wheel's share of the
        // body's mass and of its inertia about the application point.
        float share = bt.getInvMass() > 0 ? std::clamp(massShare * bt.getInvMass(), 0.01f, 1.0f) : 1.0f;
        btVector3 rApp = ToBt(app) - bt.getCenterOfMassPosition();
        const btMatrix3x3& invI = bt.getInvInertiaTensorWorld();
        auto invMass = [&](const Vector3& d) {
            btVector3 c = rApp.cross(ToBt(d));
            return 1.0f / massShare + c.dot(invI * c) / share;
        };
        float invMassF = invMass(fwd), invMassS = invMass(side);
        // Longitudinal: motor spins the wheel, the tyre equalises the slip
        // within its grip, the brake holds the wheel.
        // Longitudinal: the motor spins the wheel, the brake holds it, the
        // tyre equalises the slip within its grip (then slides on its curve).
        const WheelFrictionCurve& fc = wc->forward_;
        float peakF = fc.extremumValue * fc.stiffness * load;
        auto grip = [&](float needed, float slip) {
            if (std::fabs(needed) <= peakF) return needed;
            float sliding = std::max(fc.Evaluate(std::max(slip, fc.extremumSlip)) * load,
                                     std::min(peakF, fc.asymptoteValue * fc.stiffness * load));
            return std::copysign(sliding, needed);
        };
        float wFree = wc->angularVelocity_ + wc->motorTorque_ / inertia * wdt;
        float tb = std::max(0.0f, wc->brakeTorque_);
        float wv, fx, slipV;
        bool held = false;
        if (tb > 0.0f) {
            // Does the brake hold the wheel still against the tyre?
            float fLock = grip(-vf / (wdt * invMassF), std::fabs(vf));
            float need = inertia * wFree / wdt - fLock * r;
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
            float wb = wFree - std::copysign(tb / inertia * wdt, turning);
            slipV = wb * r - vf;
            float k = wdt * (r * r / inertia + invMassF);
            fx = grip(slipV / k, std::fabs(slipV));
            wv = wb - fx * r / inertia * wdt;
            if (wv * turning < 0.0f) wv = 0.0f;
        }
        wv -= wv * std::min(1.0f, wc->dampingRate_ / inertia * wdt * 0.1f);
        wc->angularVelocity_ = wv;

        // Lateral: cancel the side slip while the tyre holds, slide beyond its peak.
        float neededS = -vs / (wdt * invMassS) * 0.9f;
        float peakS = wc->sideways_.extremumValue * wc->sideways_.stiffness * load;
        float fy;
        if (std::fabs(neededS) <= peakS) {
            fy = neededS;
        } else {
            float left = std::fabs(vs) - peakS * wdt * invMassS;
            fy = std::copysign(std::max(wc->sideways_.Evaluate(std::max(left, wc->sideways_.extremumSlip)) * load,
                                        wc->sideways_.asymptoteValue * wc->sideways_.stiffness * load),
                               neededS);
        }

        // Friction circle.
        float maxGrip = std::max(wc->forward_.extremumValue * wc->forward_.stiffness,
                                 wc->sideways_.extremumValue * wc->sideways_.stiffness) * load;
        float total = std::sqrt(fx * fx + fy * fy);
        if (total > maxGrip && total > 0) {
            fx *= maxGrip / total;
            fy *= maxGrip / total;
        }

        // fx pushes forward when the wheel turns faster than it rolls.
        Vector3 force = up * fz + fwd * fx + side * fy;
        btVector3 relApp = ToBt(app) - bt.getCenterOfMassPosition();
        bt.applyForce(ToBt(force), relApp);
        if (wc->motorTorque_ != 0.0f) bt.activate(true);
        if (groundBody && !groundBody->isKinematic()) groundBody->AddForceAtPosition(-force, contact);

        wc->rpm_ = wv * 60.0f / (2.0f * Mathf::PI);
        wc->spinAngle_ = std::fmod(wc->spinAngle_ + wv * Mathf::Rad2Deg * wdt, 360.0f);
        wc->hit_.point = contact;
        wc->hit_.normal = n;
        wc->hit_.forwardDir = fwd;
        wc->hit_.sidewaysDir = side;
        wc->hit_.force = fz;
        wc->hit_.forwardSlip = slipV;
        wc->hit_.sidewaysSlip = vs;
        wc->hit_.collider = ground;
    }
}

}  // namespace Platform
