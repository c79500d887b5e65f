/*
 * Couples a trailer to a tractor and moves it in one of two ways. With a dynamic tractor the joint
 * tows the body, and FixedUpdate levels the springs, brakes the wheels and adds road resistance.
 * With a kinematic one the trailer is kinematic too, and LateUpdate places it through FollowHitch.
 * SyncTowMode switches between the two by comparing the tractor's state with following_, so it
 * must run before either path. Trailer and tractor refer to each other, and AttachTrailer and
 * DetachTrailer keep both references in step.
 */
#include "vehicle/package/truck_trailer.h"

#include <algorithm>

#include "framework/templates/event_handler.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/load_levelling.h"

namespace VehiclePhysics {

using namespace Platform;
using Tarn::Utility::EventHandler;

namespace {
// A hitch that moved farther than this from where the axles trail since the
// last frame, or a tractor turned by more than this in one frame (no truck
// turns at 600 degrees a second), was put somewhere: the trailer stands
// straight behind it again.
constexpr float kFollowJump = 3.0f;
constexpr float kFollowTurn = 10.0f;
}  // namespace

// Copies the settings only. Coupling, joint, listener and level key keep their initial values, so
// a copy starts uncoupled and sizes its springs afresh.
TruckTrailer::TruckTrailer(const TruckTrailer& other)
    : Behaviour(other),
      wheels(other.wheels),
      wheelModels(other.wheelModels),
      COM(other.COM),
      hitch(other.hitch),
      brakeTorque(other.brakeTorque),
      pitchLimit(other.pitchLimit),
      rollLimit(other.rollLimit),
      payload(other.payload),
      emptyMass(other.emptyMass),
      payloadCentre(other.payloadCentre),
      levelSuspension(other.levelSuspension),
      rollingResistance(other.rollingResistance),
      dragArea(other.dragArea) {}

void TruckTrailer::AttachTrailer(CarController* controller) {
    if (!controller || !controller->alive() || controller == carController_.get()) return;
    // Both old couplings are undone first, this trailer's and that of any other trailer on the new
    // tractor, so that a tractor never has two.
    if (attached()) DetachTrailer();
    if (TruckTrailer* other = controller->attachedTrailer.get()) other->DetachTrailer();
    Rigidbody* own = GetComponent<Rigidbody>();
    Rigidbody* tow = controller->rigid();
    if (!own || !tow) {
        Debug::LogWarning("TruckTrailer " + name() + ": the trailer and its tractor need rigid bodies");
        return;
    }
    auto* j = gameObject()->AddComponent<ConfigurableJoint>();
    j->SetConnectedBody(tow);
    j->SetAnchor(hitch);
    // These axes make angular X the pitch, Y the yaw and Z the roll in the limits below.
    j->SetAxis(Vector3::right);
    j->SetSecondaryAxis(Vector3::up);
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetAngularXMotion(ConfigurableJointMotion::Limited);
    j->SetLowAngularXLimit({-pitchLimit});
    j->SetHighAngularXLimit({pitchLimit});
    j->SetAngularYMotion(ConfigurableJointMotion::Free);
    j->SetAngularZMotion(ConfigurableJointMotion::Limited);
    j->SetAngularZLimit({rollLimit});
    joint_ = j;
    carController_ = controller;
    towPoint_ = controller->transform()->InverseTransformPoint(transform()->TransformPoint(hitch));
    controller->attachedTrailer = this;
    // The tractor may already be kinematic; the mode is settled before listeners hear of the
    // coupling.
    SyncTowMode();
    EventHandler::ExecuteEvent(controller->gameObject(), "OnAttachedTrailer", this);
}

void TruckTrailer::DetachTrailer() {
    CarController* controller = carController_.get();
    // Must come before joint_ and carController_ are cleared, as it gives the body and wheels back
    // to physics and enables the joint through joint_.
    StopFollowing();
    // Destroyed at once, because AttachTrailer may add a new joint within the same call.
    if (ConfigurableJoint* j = joint_.get()) Object::DestroyImmediate(j);
    joint_ = nullptr;
    carController_ = nullptr;
    if (!controller) return;
    if (controller->attachedTrailer.get() == this) controller->attachedTrailer = nullptr;
    EventHandler::ExecuteEvent(controller->gameObject(), "OnDetachTrailer", this);
}

void TruckTrailer::Start() {
    ApplyCentreOfMass();
    LevelSuspension();
}

Vector3 TruckTrailer::CentreOfMass() const {
    Rigidbody* rb = GetComponent<Rigidbody>();
    Vector3 local = COM ? transform()->InverseTransformPoint(COM->position()) : (rb ? rb->centerOfMass() : Vector3::zero);
    const float mass = rb ? rb->mass() : 0.0f;
    // The average of both centres weighted by mass: 18000 kg of goods at z = -6 in a trailer of
    // 24000 kg in all, with its empty centre at z = -4, gives -4 + (-2 * 0.75) = -5.5.
    if (payload > 0.0f && mass > 0.0f) local = local + (payloadCentre - local) * (payload / mass);
    return local;
}

void TruckTrailer::ApplyCentreOfMass() {
    // Without a marker CentreOfMass starts from the body's own centre, so writing the result back
    // would shift it further with each call.
    if (!COM) return;
    if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetCenterOfMass(CentreOfMass());
}

void TruckTrailer::SetPayload(float kg) {
    kg = SanePayload(kg);
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) {
        payload = kg;
        return;
    }
    // Taken once, before payload is overwritten, because the old payload is subtracted from the
    // body's mass here.
    if (emptyMass <= 0.0f) emptyMass = std::max(1.0f, rb->mass() - payload);
    payload = kg;
    rb->SetMass(emptyMass + payload);
    ApplyCentreOfMass();
    rb->WakeUp();
    LevelSuspension();
    // The kingpin load changes with the payload, so the tractor has to level again too.
    if (CarController* c = carController_.get()) c->LevelSuspension();
}

float TruckTrailer::AxleZ() const {
    float z = 0.0f;
    int n = 0;
    for (const auto& w : wheels)
        if (w) {
            z += transform()->InverseTransformPoint(w->transform()->position()).z;
            ++n;
        }
    return n > 0 ? z / n : 0.0f;
}

float TruckTrailer::KingpinLoad() const {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) return 0.0f;
    float kingpin = 0.0f, axles = 0.0f;
    // The hitch is the front support and the axles' middle the rear one.
    StaticSupports(hitch.z, AxleZ(), {{CentreOfMass().z, rb->mass() * kGravity}}, kingpin, axles);
    return kingpin;
}

void TruckTrailer::LevelSuspension() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb || !levelSuspension) return;
    const float key[2] = {rb->mass(), CentreOfMass().z};
    // Runs every dynamic step, so the springs are resized only after a change of more than 1 kg or
    // 1 cm. The initial key of -1 differs enough from any positive mass to let the first call
    // through. A change of hitch or wheels alone does not count.
    if (std::fabs(key[0] - levelKey_[0]) <= 1.0f && std::fabs(key[1] - levelKey_[1]) <= 0.01f) return;
    levelKey_[0] = key[0];
    levelKey_[1] = key[1];
    int n = 0;
    for (const auto& w : wheels) n += w ? 1 : 0;
    if (n == 0) return;
    // What the hitch does not carry is shared equally among the wheels present.
    const float onAxles = std::max(0.0f, rb->mass() * kGravity - KingpinLoad());
    for (const auto& w : wheels)
        if (w) SizeSpring(w.get(), onAxles / n);
}

void TruckTrailer::OnEnable() {
    // axle_ is a world position kept between frames, so it has to move along when the world's
    // origin shifts.
    shiftListener_ = Engine::AddOriginShiftListener([this](const Vector3& offset) { axle_ = axle_ + offset; });
}

void TruckTrailer::OnDisable() {
    if (shiftListener_ >= 0) Engine::RemoveOriginShiftListener(shiftListener_);
    // Marks the listener as removed, so that the second call from OnDestroy does nothing.
    shiftListener_ = -1;
}

// The floor of 1 m keeps the follow length positive even without wheels or with the hitch level
// with the axles.
float TruckTrailer::AxleDistance() const { return std::max(1.0f, hitch.z - AxleZ()); }

void TruckTrailer::SyncTowMode() {
    CarController* c = carController_.get();
    Rigidbody* tow = c ? c->rigid() : nullptr;
    Rigidbody* own = GetComponent<Rigidbody>();
    const bool follow = tow && own && tow->isKinematic();
    // Acts on a change of mode only; repeated calls in the same mode cost little and leave axle_
    // alone.
    if (follow == following_) return;
    if (!follow) {
        StopFollowing();
        if (own && tow) {
            // Set once the body is dynamic again, so that the trailer does not start from rest
            // behind a moving tractor.
            own->SetVelocity(tow->velocity());
            own->SetAngularVelocity(Vector3::zero);
        }
        return;
    }
    following_ = true;
    if (ConfigurableJoint* j = joint_.get()) j->SetEnabled(false);
    own->SetKinematic(true);
    for (auto& w : wheels)
        if (w) w->SetEnabled(false);
    // Starts the follow from the present pose, so the trailer does not jump on the change.
    axle_ = transform()->TransformPoint(Vector3(hitch.x, hitch.y, hitch.z - AxleDistance()));
    towForward_ = tow->transform()->forward();
}

void TruckTrailer::StopFollowing() {
    if (!following_) return;
    following_ = false;
    if (Rigidbody* own = GetComponent<Rigidbody>()) own->SetKinematic(false);
    for (auto& w : wheels)
        if (w) w->SetEnabled(true);
    if (ConfigurableJoint* j = joint_.get()) j->SetEnabled(true);
}

// The hitch drags the axle point along the line between them. With a length of 8 m, the axles at
// the origin and the hitch moved from (0, 0, 8) to (1, 0, 8), the heading turns by about 7 degrees
// while the axles move only to about (0.01, 0, 0.06).
void TruckTrailer::FollowHitch() {
    CarController* c = carController_.get();
    if (!c) return;
    Transform* tt = c->transform();
    const float length = AxleDistance();
    const Vector3 h = tt->TransformPoint(towPoint_);
    Vector3 along = h - axle_;
    // The second test also catches a hitch lying on the axle point, where no direction could be
    // derived.
    const bool placed = std::abs(along.magnitude() - length) > kFollowJump || along.magnitude() < 1e-3f ||
                        Vector3::Angle(tt->forward(), towForward_) > kFollowTurn;
    towForward_ = tt->forward();
    if (placed) along = tt->forward();
    along = along.normalized();
    axle_ = h - along * length;
    const Quaternion q = Quaternion::LookRotation(along, tt->up());
    // Turning about the origin would move the hitch, so the position is worked back from it: the
    // hitch lands exactly on h.
    transform()->SetPositionAndRotation(h - q * hitch, q);
}

void TruckTrailer::FixedUpdate() {
    SyncTowMode();
    if (following_) return;
    LevelSuspension();
    CarController* c = carController_.get();
    float brake = c ? std::max(c->brakeInput, c->handbrakeInput) : 1.0f;
    // In automatic reverse the pedals swap roles, so the gas input brakes.
    if (c && c->automaticGear && c->direction == -1) brake = std::max(c->gasInput, c->handbrakeInput);
    std::vector<WheelCollider*>& live = live_;
    live.clear();
    for (auto& w : wheels)
        if (w) {
            live.push_back(w.get());
            w->SetMotorTorque(0.0f);
            float b = brake * brakeTorque;
            // Load-sensing: no more than the tyre can take while rolling on.
            WheelHit hit;
            // For example, friction 1 * 1, a load of 20000 N and a radius of 0.5 m allow 20000 *
            // 0.5 * 0.95 = 9500, below the default 12000. An uncoupled trailer skips this limit
            // and keeps the full torque.
            if (c && b > 0.0f && w->GetGroundHit(hit))
                b = std::min(b, w->forwardFriction().extremumValue * w->forwardFriction().stiffness * hit.force *
                                    w->radius() * 0.95f);
            w->SetBrakeTorque(b);
        }
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (rb && !rb->isKinematic() && (rollingResistance > 0.0f || dragArea > 0.0f))
        rb->AddForce(RoadResistance(*rb, live, rollingResistance, dragArea));
}

void TruckTrailer::Update() {
    // Wheels and models are paired by index; surplus entries in either list are left alone.
    for (size_t i = 0; i < wheels.size() && i < wheelModels.size(); ++i) {
        if (!wheels[i] || !wheelModels[i]) continue;
        Vector3 p;
        Quaternion q;
        wheels[i]->GetWorldPose(p, q);
        wheelModels[i]->SetPositionAndRotation(p, q);
    }
}

void TruckTrailer::LateUpdate() {
    // The tractor's mode may have changed since the last physics step, so it is checked again
    // before the trailer is placed for this frame.
    SyncTowMode();
    if (following_) FollowHitch();
}

void TruckTrailer::OnDestroy() {
    // Detaching clears the tractor's reference to this trailer and raises the detach event while
    // the trailer still exists.
    if (attached()) DetachTrailer();
    OnDisable();
}

}  // namespace VehiclePhysics
