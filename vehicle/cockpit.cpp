/*
 * Gives the cab a physics body of its own and runs the effects inside it. Cockpit finds the
 * vehicle body in Awake; CockpitJoint then creates the cab body, and until that has happened
 * FixedUpdate and Reseat do nothing. HelperCockpit is independent of it and handles wipers, glass
 * fades and the placing of the cab camera.
 */
#include "vehicle/cockpit.h"

#include "platform/core/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "vehicle/cab/vehicle_body.h"

using namespace Platform;

void Cockpit::Awake() {
    carController = GetComponentInParent<VehiclePhysics::CarController>(true);
    if (carController) rigidCar = carController->rigid();
}

void Cockpit::CockpitJoint() {
    if (!cockpitJoint || !rigidCar) return;
    GameObject* go = Object::Instantiate(cockpitJoint.get());
    go->SetActive(true);
    // The pose is zeroed before parenting, and false keeps it as the local pose, so the new body
    // lands on the vehicle body's origin.
    go->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    go->transform()->SetParent(rigidCar->transform(), false);
    if (auto* joint = go->GetComponent<ConfigurableJoint>()) {
        joint->SetConnectedBody(rigidCar.get());
        joint->SetAutoConfigureConnectedAnchor(false);
    }
    rigid = go->GetComponent<Rigidbody>();
    transform()->SetParent(go->transform(), false);
    // Comes after the cab has moved under its new body, and sets the centre of mass at once
    // instead of waiting for the first fixed step.
    FollowCom();
}

void Cockpit::FollowCom() {
    if (rigid && COM) rigid->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
}

void Cockpit::FixedUpdate() {
    if (!rigid) return;
    FollowCarriedBody();
    if (!COM) return;
    Vector3 local = transform()->InverseTransformPoint(COM->position());
    // 1e-8 is a squared length, so shifts under 0.0001 are ignored and the body is not given a new
    // centre of mass on every step.
    if ((local - rigid->centerOfMass()).sqrMagnitude() > 1e-8f) rigid->SetCenterOfMass(local);
}

// Called on each fixed step, but acts only while the two kinematic flags differ, so each change of
// state is passed on once.
void Cockpit::FollowCarriedBody() {
    // While the vehicle body is carried (the auto-drive moves it along its
    // lane and may put it elsewhere at once), the cab rides at rest on its
    // mounts; on its wheels again it swings from the body's own motion.
    if (!rigidCar || rigid->isKinematic() == rigidCar->isKinematic()) return;
    if (rigidCar->isKinematic()) {
        rigid->SetKinematic(true);
        rigid->transform()->SetLocalPosition(Vector3::zero);
        rigid->transform()->SetLocalRotation(Quaternion::identity);
    } else {
        rigid->transform()->SetLocalPosition(Vector3::zero);
        rigid->transform()->SetLocalRotation(Quaternion::identity);
        // The pose is reset while the body is still kinematic, and the velocities follow the
        // release, since a kinematic body does not take them.
        rigid->SetKinematic(false);
        rigid->SetVelocity(rigidCar->velocity());
        rigid->SetAngularVelocity(rigidCar->angularVelocity());
    }
}

void Cockpit::Reseat() {
    if (!rigid) return;
    rigid->transform()->SetLocalPosition(Vector3::zero);
    rigid->transform()->SetLocalRotation(Quaternion::identity);
    if (!rigidCar) return;
    // Without the vehicle's velocities the cab would start at rest against a moving frame and be
    // dragged along by the joint.
    rigid->SetVelocity(rigidCar->velocity());
    rigid->SetAngularVelocity(rigidCar->angularVelocity());
}

void Cockpit::OnEnable() {
    Transform* p = transform()->parent();
    // The direct parent has a joint only once the cab hangs on its own body; before that there is
    // nothing to reinterpolate.
    if (!p || !p->gameObject()->GetComponent<ConfigurableJoint>()) return;
    auto* joint = GetComponentInParent<ConfigurableJoint>(true);
    Rigidbody* body = joint ? joint->GetComponent<Rigidbody>() : nullptr;
    if (body) StartCoroutine(Reinterpolate(body));
}

Coroutine Cockpit::Reinterpolate(Rigidbody* body) {
    // The body may be destroyed during the wait, and the Ref shows that where the bare pointer
    // could not. Interpolation is off for one fixed step and then set to Interpolate, whatever it
    // was before.
    Ref<Rigidbody> ref = body;
    body->SetInterpolation(RigidbodyInterpolation::None);
    co_await WaitForFixedUpdate();
    if (ref) ref->SetInterpolation(RigidbodyInterpolation::Interpolate);
}

void Cockpit::ConfigDebugPoint() {
    if (!debugSuspensionPoint) return;
    Transform* hood = transform()->root()->Find("HoodCamera");
    if (!hood) return;
    Transform* d = debugSuspensionPoint.get();
    d->SetPositionAndRotation(hood->position(), hood->rotation());
    d->Rotate(d->right(), -25.0f, true);
    // Done after the tilt, so the 0.8 shift follows the tilted forward direction.
    d->SetPosition(d->position() + d->forward() * 0.8f);
}

// ---- interior ----

void HelperCockpit::Awake() {
    // Emptied first so that a repeated Awake does not list a pane twice. The entries share their
    // materials with glasses, so fading changes those same materials.
    glassMaterials.clear();
    for (auto& m : glasses) {
        if (!m) continue;
        Color c = m->color;
        c.a = 0.0f;
        m->color = c;
        glassMaterials.push_back(m);
    }
    if (weatherEffect) weatherEffect->SetActive(false);
}

Vector3 HelperCockpit::WiperSwing() const {
    // Zero means the default of 90 degrees. With wiperMaxRotation 0, wipersOppositeDirection false
    // and direction (0, 0, 1) the swing is (0, 0, -90); a negative direction component counts as
    // none.
    float m = wiperMaxRotation == 0.0f ? 90.0f : wiperMaxRotation;
    if (!wipersOppositeDirection) m = -m;
    return {wiperRotationDirection.x > 0 ? m : 0.0f, wiperRotationDirection.y > 0 ? m : 0.0f,
            wiperRotationDirection.z > 0 ? m : 0.0f};
}

void HelperCockpit::WiperStart() {
    if (wiperEffect) wiperEffect->Play();
    Vector3 swing = WiperSwing();
    for (auto& w : wipers) {
        // At most two tweens are held: a third wiper stays still, and a call while two are running
        // adds none.
        if (tweeners.size() > 1) break;
        if (!w) continue;
        // One sweep takes 0.565 s, so there and back takes 1.13 s, repeated until WiperStop.
        Tweener t = DOLocalRotate(w.get(), swing, 0.565f, RotateMode::LocalAxisAdd)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetEase(Ease::InOutSine);
        t.Restart();
        tweeners.push_back(t);
    }
}

void HelperCockpit::WiperStop() {
    if (wiperEffect) wiperEffect->Stop();
    // Rewinding smoothly brings the wipers back to rest instead of leaving them halfway across the
    // glass.
    for (auto& t : tweeners) t.SmoothRewind();
    tweeners.clear();
}

void HelperCockpit::GlassEfect(bool on) {
    // A request made while the interior is inactive is dropped, not kept for later.
    if (!gameObject()->activeInHierarchy()) return;
    if (weatherEffect) weatherEffect->SetActive(on);
    if (glassMaterials.empty() || !fadeEffect) return;
    // An opposite fade takes over from a running one.
    if (fade_) StopCoroutine(fade_);
    fade_ = StartCoroutine(on ? Fade(0.0f, 1.0f) : Fade(1.0f, 0.0f));
}

Coroutine HelperCockpit::Fade(float from, float to) {
    float a = from;
    float dir = to > from ? 1.0f : -1.0f;
    // The sign of dir picks the comparison, so one loop serves both directions. fadeSpeed is alpha
    // per second: at 1 a full fade takes about a second.
    while (dir > 0 ? a < to : a > to) {
        a += dir * fadeSpeed * Time::deltaTime();
        for (auto& m : glassMaterials) m->color.a = a;
        co_await NextFrame();
    }
}

// Clears the rain at once. The running fade is stopped first, or it would write its own alpha
// again on the next frame.
void HelperCockpit::WiperControl() {
    if (weatherEffect) weatherEffect->SetActive(false);
    if (fade_) StopCoroutine(fade_);
    if (fadeEffect)
        for (auto& m : glassMaterials) m->color.a = 0.0f;
}

void HelperCockpit::SetCameraPosition() {
    // The vehicle body above the interior owns the cab camera; without one
    // the camera set on this component is used.
    if (auto* vehicleBody = GetComponentInParent<VehicleBody>(true)) {
        if (vehicleBody->cockpitCamera) cockpitCamera = vehicleBody->cockpitCamera->transform();
        vehicleBody->cockpitHelper = this;
    }
    if (!cockpitCamera || !innerCam) return;
    GameObject* cam = cockpitCamera->gameObject();
    cam->SetActive(false);
    // The pose is copied once; if innerCam moves relative to the camera later, this has to be
    // called again.
    cockpitCamera->SetPositionAndRotation(innerCam->position(), innerCam->rotation());
    cam->SetActive(true);
}
