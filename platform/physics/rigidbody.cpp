/*
 * Carries a rigidbody's settings and motion between the component and its Bullet body. Calls that
 * touch Bullet go through Body(), which flushes pending changes first, so even a plain getter can
 * trigger a rebuild. Some setters store a field and mark the record dirty, while mass, gravity,
 * velocities and forces act on the live body. Position and rotation are read and written on the
 * transform alone. Enabling creates the world's record; disabling or destroying removes it.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace Platform {

namespace {
// The body, built now when a change is pending.
btRigidBody* Body(const Rigidbody* rb) {
    auto& w = World();
    BodyRec* rec = w.Find(const_cast<Rigidbody*>(rb));
    if (!rec) return nullptr;
    // Several dirtying setters in a row therefore cost one flush, at the next use. The pointer can
    // still be null afterwards, so callers check it.
    if (!rec->body || rec->dirty) w.Flush();
    return rec->body.get();
}
// Without a record nothing is marked: the setter has changed only the component's own field.
void MarkDirty(Rigidbody* rb) {
    if (BodyRec* rec = World().Find(rb)) {
        rec->dirty = true;
        World().structureDirty = true;
        World().fullSync = true;
    }
}
}  // namespace

// The source's impl_ and pending velocities are not taken over, so two components never share one
// record and the copy does not inherit motion.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      interpolation_(other.interpolation_),
      constraints_(other.constraints_),
      detectCollisions_(other.detectCollisions_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      sleepThreshold_(other.sleepThreshold_),
      customCom_(other.customCom_),
      com_(other.com_) {}

Rigidbody::~Rigidbody() {
    if (impl_) World().Remove(this);
}

void Rigidbody::OnEnable() {
    ++g_rigidbodyEnableClock;
    World().Ensure(this);
}
void Rigidbody::OnDisable() {
    ++g_rigidbodyEnableClock;
    World().Remove(this);
}
void Rigidbody::OnDestroy() {
    ++g_rigidbodyEnableClock;
    World().Remove(this);
}

btRigidBody* Rigidbody::bulletBody() const { return Body(this); }

void Rigidbody::SetMass(float mass) {
    // Bullet treats mass 0 as a static body, so SetMass(0) stores 1e-7 and the body stays dynamic.
    mass = std::max(mass, 1e-7f);
    if (mass == mass_) return;
    mass_ = mass;
    if (btRigidBody* b = Body(this)) {
        // The new mass stays in mass_, but a kinematic body keeps its Bullet mass properties.
        if (isKinematic_) return;
        btVector3 inertia(0, 0, 0);
        b->getCollisionShape()->calculateLocalInertia(mass, inertia);
        b->setMassProps(mass, inertia);
        // setMassProps changes only the local inverse inertia; the world-space tensor that torques
        // use must be refreshed from it.
        b->updateInertiaTensor();
        b->activate(true);
    }
}
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    MarkDirty(this);
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    MarkDirty(this);
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (btRigidBody* b = Body(this)) {
        b->setGravity(use ? ToBt(World().gravity) : btVector3(0, 0, 0));
        // A sleeping body is not integrated, so without this it would hang where it rests after
        // gravity is switched on.
        b->activate(true);
    }
}
void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    MarkDirty(this);
}
void Rigidbody::SetConstraints(int c) {
    constraints_ = c;
    MarkDirty(this);
}
void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions_ = detect;
    MarkDirty(this);
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCom_) return com_;
    if (BodyRec* rec = World().Find(const_cast<Rigidbody*>(this))) {
        // Called for its side effect: the flush brings rec->com up to date before it is read.
        Body(this);
        return rec->com;
    }
    return Vector3::zero;
}
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    customCom_ = true;
    com_ = local;
    MarkDirty(this);
}
void Rigidbody::ResetCenterOfMass() {
    // com_ keeps its old value, which is ignored while customCom_ is false.
    customCom_ = false;
    MarkDirty(this);
}
Vector3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass()); }
Vector3 Rigidbody::inertiaTensor() const {
    btRigidBody* b = Body(this);
    if (!b) return Vector3::zero;
    btVector3 inv = b->getInvInertiaDiagLocal();
    // Bullet stores inverses: 0.5 gives 2, and a locked axis with inverse 0 is reported as 0
    // instead of dividing by zero.
    auto f = [](float x) { return x > 0 ? 1.0f / x : 0.0f; };
    return Vector3(f(inv.x()), f(inv.y()), f(inv.z()));
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* b = Body(this);
    return b ? FromBt(b->getLinearVelocity()) : pendingVelocity_;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored before Body() runs, so the value is kept when there is no body yet, and velocity()
    // returns it until there is one.
    pendingVelocity_ = v;
    if (btRigidBody* b = Body(this)) {
        if (isKinematic_) return;
        b->setLinearVelocity(ToBt(v));
        // Setting zero velocity leaves a sleeping body asleep.
        if (v.sqrMagnitude() > 0) b->activate(true);
    }
}
Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Body(this);
    return b ? FromBt(b->getAngularVelocity()) : pendingAngular_;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    pendingAngular_ = w;
    if (btRigidBody* b = Body(this)) {
        if (isKinematic_) return;
        b->setAngularVelocity(ToBt(w));
        if (w.sqrMagnitude() > 0) b->activate(true);
    }
}
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    btRigidBody* b = Body(this);
    if (!b) return Vector3::zero;
    // Bullet wants the offset from the centre of mass in world axes and adds angular velocity
    // cross offset: spin (0,1,0) at offset (1,0,0) adds (0,0,-1).
    return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
}
Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }
void Rigidbody::MovePosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->SetRotation(q); }

namespace {
// Turns an acceleration into the force or torque that yields it. With mass 2 the inverse mass is
// 0.5, so acceleration 3 becomes force 6; torque uses the full world inertia tensor. Callers
// handle Impulse and VelocityChange before coming here.
btVector3 Scaled(const btRigidBody* b, const Vector3& v, ForceMode mode, bool torque) {
    btVector3 f = ToBt(v);
    switch (mode) {
        case ForceMode::Force: return f;
        case ForceMode::Acceleration:
            if (torque) return b->getInvInertiaTensorWorld().inverse() * f;
            return b->getInvMass() > 0 ? f / b->getInvMass() : btVector3(0, 0, 0);
        default: return f;
    }
}
bool IsImpulse(ForceMode m) { return m == ForceMode::Impulse || m == ForceMode::VelocityChange; }
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (!b || isKinematic_) return;
    b->activate(true);
    // Velocity changes and impulses take effect at once, whereas forces accumulate in Bullet until
    // the next step.
    if (mode == ForceMode::VelocityChange) b->setLinearVelocity(b->getLinearVelocity() + ToBt(force));
    else if (mode == ForceMode::Impulse) b->applyCentralImpulse(ToBt(force));
    else b->applyCentralForce(Scaled(b, force, mode, false));
}
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (!b || isKinematic_) return;
    b->activate(true);
    if (mode == ForceMode::VelocityChange) b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque));
    else if (mode == ForceMode::Impulse) b->applyTorqueImpulse(ToBt(torque));
    else b->applyTorque(Scaled(b, torque, mode, true));
}
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (!b || isKinematic_) return;
    b->activate(true);
    btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
    if (IsImpulse(mode)) {
        btVector3 imp = ToBt(force);
        // applyImpulse divides by mass, so the change is multiplied by it first: mass 4 and change
        // 2 give impulse 8, which moves the centre by 2. The offset adds spin as well.
        if (mode == ForceMode::VelocityChange && b->getInvMass() > 0) imp /= b->getInvMass();
        b->applyImpulse(imp, rel);
    } else {
        b->applyForce(Scaled(b, force, mode, false), rel);
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Body(this);
    if (!b) return false;
    // A body that merely wants to deactivate still counts as awake.
    return b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    BodyRec* rec = World().Find(this);
    if (btRigidBody* b = Body(this)) {
        if (isKinematic_) return;
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because setActivationState leaves a body alone once its deactivation is
        // disabled.
        b->forceActivationState(ISLAND_SLEEPING);
        if (rec) rec->sleepRequested = true;
    }
}
void Rigidbody::WakeUp() {
    BodyRec* rec = World().Find(this);
    // Cleared before Body(), so a flush it triggers already finds the request withdrawn.
    if (rec) rec->sleepRequested = false;
    if (btRigidBody* b = Body(this)) {
        b->forceActivationState(ACTIVE_TAG);
        // The forced state leaves the deactivation timer running; activate also resets it, so the
        // body does not fall asleep again straight away.
        b->activate(true);
    }
}

}  // namespace Platform
