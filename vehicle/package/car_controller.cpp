/*
 * Turns the pedal, gear and steering inputs into motor torque, brake torque and steering angles on
 * the wheel colliders once per physics step. Drive does the work in a fixed order: mass and
 * springs, choice of direction, gears and engine speed, drive torque, brakes, stability control,
 * steering, then forces on the body. Wheel speed feeds back into the engine speed and the
 * automatic gears, so one step's result shapes the next. The gear methods just record a request
 * and start a timer, which Shift finishes during later steps. Update handles repairs and the drawn
 * parts.
 */
#include "vehicle/package/car_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "vehicle/cockpit.h"
#include "vehicle/package/load_levelling.h"
#include "vehicle/package/truck_trailer.h"

namespace VehiclePhysics {

using namespace Platform;

std::vector<WheelCollider*> CarController::AllWheels() const {
    std::vector<WheelCollider*> out;
    AllWheels(out);
    return out;
}

void CarController::AllWheels(std::vector<WheelCollider*>& out) const {
    // Missing wheels leave no gap in the list, so later ones move up a place. AlignWheels pairs
    // this list with wheelModels by index, so the models must follow the wheels that are present.
    out.clear();
    for (auto* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
                    RearRightWheelCollider.get()})
        if (w) out.push_back(w);
    for (auto& w : ExtraRearWheelsCollider)
        if (w) out.push_back(w.get());
}

int CarController::WheelGroundedCount() const {
    int n = 0;
    for (auto* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
                    RearRightWheelCollider.get()})
        if (w && w->isGrounded()) ++n;
    return n;
}

void CarController::SetEngine(bool on) {
    engineRunning = on;
    // Stopping drops the engine speed at once; after a start Drive brings it up from there over
    // several steps.
    if (!on) engineRPM = 0.0f;
}

void CarController::InitGears() {
    totalGears = std::max(1, totalGears);
    // Missing ratios are made from the last one, a fifth lower each time: {4.0, 2.5} with
    // totalGears 4 becomes 4.0, 2.5, 2.0, 1.6. The list needs a first entry because back() of an
    // empty vector is undefined. Surplus ratios are cut off.
    if (gearRatios.empty()) gearRatios.push_back(3.0f);
    while (static_cast<int>(gearRatios.size()) < totalGears) gearRatios.push_back(gearRatios.back() * 0.8f);
    gearRatios.resize(totalGears);
    currentGear = std::clamp(currentGear, 0, totalGears - 1);
    changingGear = false;
}

void CarController::GearShiftTo(int gear) {
    if (gear < -1 || gear >= totalGears) return;
    if (gear == -1) {
        GearShiftToReverse();
        return;
    }
    // The direction changes at once but currentGear waits until Shift has run the delay down;
    // meanwhile changingGear keeps the engine uncoupled in Drive. A new request during a shift
    // replaces the gear and restarts the delay. Gears out of range are ignored.
    direction = 1;
    pendingGear_ = gear;
    changingGear = true;
    shiftTimer_ = gearShiftingDelay;
}
void CarController::GearShiftUp() {
    if (direction == -1) GearShiftTo(0);
    else if (currentGear < totalGears - 1) GearShiftTo(currentGear + 1);
}
void CarController::GearShiftDown() {
    if (direction == 1 && currentGear > 0) GearShiftTo(currentGear - 1);
    else if (direction == 1 && currentGear == 0) GearShiftToReverse();
}
void CarController::GearShiftToReverse() {
    direction = -1;
    // Set here and not after the delay, because Shift takes over pendingGear_ just for forward
    // gears.
    currentGear = 0;
    pendingGear_ = 0;
    changingGear = true;
    shiftTimer_ = gearShiftingDelay;
}

void CarController::DetachTrailer() {
    if (TruckTrailer* t = attachedTrailer.get()) t->DetachTrailer();
}

void CarController::SetPayload(float kg) {
    kg = SanePayload(kg);
    Rigidbody* rb = rigid();
    if (!rb) {
        payload = kg;
        return;
    }
    // The unladen mass is worked out once, from a body mass taken to include the old payload, so
    // loads replace each other instead of adding up: an 8000 kg body goes to 11000 with 3000 kg on
    // board and back to 8000 with 0.
    if (emptyMass <= 0.0f) emptyMass = std::max(1.0f, rb->mass() - payload);
    payload = kg;
    rb->SetMass(emptyMass + payload);
    rb->WakeUp();
}

Vector3 CarController::CentreOfMass() const {
    Rigidbody* rb = rigid();
    if (!COM) return rb ? rb->centerOfMass() : Vector3::zero;
    Vector3 local = transform()->InverseTransformPoint(COM->position());
    const float mass = rb ? rb->mass() : 0.0f;
    // A weighted mean of the marker, which stands for the empty body, and the goods. With the
    // marker at z = 1, goods at z = -2 and 3000 kg of a total 12000, the centre moves a quarter of
    // the way, to z = 0.25.
    if (payload > 0.0f && mass > 0.0f) local = local + (payloadCentre - local) * (payload / mass);
    return local;
}

void CarController::LevelSuspension() {
    Rigidbody* rb = rigid();
    if (!rb || !levelSuspension) return;
    float kingpin = 0.0f, kingpinZ = 0.0f;
    if (TruckTrailer* t = attachedTrailer.get()) {
        kingpin = t->KingpinLoad();
        kingpinZ = t->towPoint().z;
    }
    // Drive calls this on each step of a moving body, so the springs are sized again just when one
    // of these values leaves its tolerance. The initial mass key of -1 makes the first call differ
    // for a body of positive mass.
    const float key[4] = {rb->mass(), CentreOfMass().z, kingpin, kingpinZ};
    const float tolerance[4] = {1.0f, 0.01f, 10.0f, 0.01f};
    bool same = true;
    for (int i = 0; i < 4; ++i) same = same && std::fabs(key[i] - levelKey_[i]) <= tolerance[i];
    if (same) return;
    // The key holds the state of the last sizing, not of the last step, so a slow drift adds up
    // until it counts as a change.
    std::copy(key, key + 4, levelKey_);
    std::vector<WheelCollider*> front, rear;
    for (auto* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()})
        if (w) front.push_back(w);
    // Whatever is not a front wheel counts as rear, so extra axles merge into one support at their
    // mean place: wheels at z = -2.0 and -3.4 act at -2.7.
    for (auto* w : AllWheels())
        if (std::find(front.begin(), front.end(), w) == front.end()) rear.push_back(w);
    if (front.empty() || rear.empty()) return;
    auto meanZ = [&](const std::vector<WheelCollider*>& ws) {
        float z = 0.0f;
        for (auto* w : ws) z += transform()->InverseTransformPoint(w->transform()->position()).z;
        return z / ws.size();
    };
    float f = 0.0f, r = 0.0f;
    // Two loads as place and force: the weight at the centre of mass and the kingpin load at the
    // tow point. The wheels of a group share its force equally, so 60000 N on four rear wheels
    // sizes each spring for 15000 N.
    StaticSupports(meanZ(front), meanZ(rear), {{key[1], key[0] * kGravity}, {kingpinZ, kingpin}}, f, r);
    for (auto* w : front) SizeSpring(w, f / front.size());
    for (auto* w : rear) SizeSpring(w, r / rear.size());
}

void CarController::SetKinematic(bool on) {
    if (Rigidbody* rb = rigid()) rb->SetKinematic(on);
}
bool CarController::isKinematic() const {
    Rigidbody* rb = rigid();
    return rb && rb->isKinematic();
}

float CarController::TorqueCurve(float rpm) const {
    if (torqueCurve.empty()) {
        // A diesel-like plateau: rises from idle, flat through the middle, falls at the top.
        float t = (rpm - minEngineRPM) / std::max(1.0f, maxEngineRPM - minEngineRPM);
        if (t < 0.0f) return 0.6f;
        // With idle at 800 and the top at 2600, 1070 rpm gives t = 0.15 and a factor of 0.8. At
        // 2600 the factor is down to 0.5, where it stays.
        if (t < 0.3f) return 0.6f + t / 0.3f * 0.4f;
        if (t < 0.8f) return 1.0f;
        return std::max(0.5f, 1.0f - (t - 0.8f) * 2.5f);
    }
    if (rpm <= torqueCurve.front().rpm) return torqueCurve.front().factor;
    // The points must be sorted by rising rpm, since the first one at or above rpm ends the
    // search. Outside the table the end factors hold, and the floor on the divisor below covers
    // two points at the same rpm.
    for (size_t i = 1; i < torqueCurve.size(); ++i)
        if (rpm <= torqueCurve[i].rpm) {
            const auto& a = torqueCurve[i - 1];
            const auto& b = torqueCurve[i];
            float t = (rpm - a.rpm) / std::max(1e-3f, b.rpm - a.rpm);
            return a.factor + (b.factor - a.factor) * t;
        }
    return torqueCurve.back().factor;
}

float CarController::CurrentRatio() const {
    if (NGear) return 0.0f;
    // The minus sign turns positive throttle into backward wheel torque. The default first gear
    // gives 4.2 * 4.5 = 18.9, reverse -18. Neutral is tested earlier and so wins over both.
    if (direction == -1) return -reverseRatio * finalRatio;
    int g = std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1);
    return gearRatios.empty() ? 0.0f : gearRatios[g] * finalRatio;
}

void CarController::Awake() {
    InitGears();
    if (runEngineAtAwake) engineRunning = true;
}

void CarController::Start() {
    if (Rigidbody* rb = rigid()) rb->SetMaxAngularVelocity(5.0f);
    // A cab among the children is hung on its own jointed body now that the
    // chassis body exists.
    if (auto* cockpit = GetComponentInChildren<Cockpit>(true); cockpit && !cockpit->rigid) cockpit->CockpitJoint();
}

void CarController::AlignWheels() {
    AllWheels(wheels_);
    const auto& wheels = wheels_;
    for (size_t i = 0; i < wheels.size() && i < wheelModels.size(); ++i) {
        // An empty model entry still holds its index, so a wheel can go undrawn without shifting
        // the others.
        if (!wheelModels[i]) continue;
        Vector3 p;
        Quaternion q;
        wheels[i]->GetWorldPose(p, q);
        wheelModels[i]->SetPositionAndRotation(p, q);
    }
}

void CarController::Update() {
    if (repairNow) {
        damage = 0.0f;
        repairNow = false;
    }
    // Drawn wheels and the cab's steering wheel.
    AlignWheels();
    if (SteeringWheel)
        SteeringWheel->SetLocalEulerAngles({0.0f, 0.0f, -steerSmoothed_ * steeringWheelAngleMultiplier});
}

void CarController::FixedUpdate() { Drive(Time::fixedDeltaTime()); }

void CarController::Shift(float dt) {
    if (changingGear) {
        shiftTimer_ -= dt;
        if (shiftTimer_ <= 0.0f) {
            changingGear = false;
            // Clamped again because totalGears may have become smaller while the shift was
            // waiting.
            if (direction == 1) currentGear = std::clamp(pendingGear_, 0, totalGears - 1);
        }
    }
}

void CarController::Drive(float dt) {
    Rigidbody* rb = rigid();
    if (!rb || rb->isKinematic()) {
        AllWheels(wheels_);
        // A held body gets no drive, and the step ends here: brake torque, steering angle, speed
        // and engine speed keep their last values.
        for (auto* w : wheels_) w->SetMotorTorque(0.0f);
        return;
    }
    // The centre of mass follows its marker, moved towards the goods.
    if (COM) {
        Vector3 local = CentreOfMass();
        // A move of less than 1 mm is not passed on to the body.
        if ((local - rb->centerOfMass()).sqrMagnitude() > 1e-6f) rb->SetCenterOfMass(local);
    }
    LevelSuspension();
    Vector3 fwd = transform()->forward();
    float fwdSpeed = Vector3::Dot(rb->velocity(), fwd);  // m/s
    speed = std::fabs(fwdSpeed) * 3.6f;

    float gas = std::clamp(gasInput, 0.0f, 1.0f);
    float brake = std::clamp(brakeInput, 0.0f, 1.0f);
    // Losing control releases the pedals, but handbrake and steering inputs still act.
    if (!canControl) gas = brake = 0.0f, handbrakeInput = std::clamp(handbrakeInput, 0.0f, 1.0f);
    if (!engineRunning) gas = 0.0f;

    // Reverse is selected by holding the brake at a standstill for a moment.
    bool standing = std::fabs(fwdSpeed) * 3.6f < 1.0f;
    // The hold time returns to 0 as soon as a condition fails, so the pedal must stay down without
    // a break; at steps of 0.02 s the 0.4 s take about 20 steps. In reverse the gas pedal is the
    // one that counts.
    if (direction == 1) reverseHold_ = brake > 0.5f && gas < 0.1f && standing ? reverseHold_ + dt : 0.0f;
    else reverseHold_ = gas > 0.5f && brake < 0.1f && standing ? reverseHold_ + dt : 0.0f;
    if (automaticGear && !changingGear && !NGear && reverseHold_ >= 0.4f) {
        reverseHold_ = 0.0f;
        if (direction == 1) GearShiftToReverse();
        else GearShiftTo(0);
    }
    Shift(dt);
    float throttle = gas, pedalBrake = brake;
    // Swapped after the hold test, which reads the pedals as pressed. From here on throttle means
    // "drive in the chosen direction".
    if (automaticGear && direction == -1) std::swap(throttle, pedalBrake);

    AllWheels(wheels_);
    const auto& wheels = wheels_;
    auto& driven = driven_;
    driven.clear();
    auto front = {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()};
    auto& rear = rear_;
    rear.clear();
    for (auto* w : {RearLeftWheelCollider.get(), RearRightWheelCollider.get()})
        if (w) rear.push_back(w);
    for (auto& w : ExtraRearWheelsCollider)
        if (w) rear.push_back(w.get());
    auto& share = share_;
    share.clear();
    auto add = [&](WheelCollider* w, float s) {
        if (!w) return;
        driven.push_back(w);
        share.push_back(s);
    };
    // The shares of a complete set of wheels add up to 1: BIASED at 0.6 with two rear wheels gives
    // 0.2 to each front and 0.3 to each rear wheel. The divisions by rear.size() sit inside loops
    // over rear, so an empty list does not reach them.
    switch (wheelTypeChoice) {
        case WheelType::FWD:
            for (auto* w : front) add(w, 0.5f);
            break;
        case WheelType::RWD:
            for (auto* w : rear) add(w, 1.0f / rear.size());
            break;
        case WheelType::AWD:
            for (auto* w : front) add(w, 0.25f);
            for (auto* w : rear) add(w, 0.5f / rear.size());
            break;
        case WheelType::BIASED:
            for (auto* w : front) add(w, (1.0f - biasedWheelTorque) * 0.5f);
            for (auto* w : rear) add(w, biasedWheelTorque / rear.size());
            break;
    }

    float ratio = CurrentRatio();
    float wheelRpm = 0.0f;
    for (auto* w : driven) wheelRpm += w->rpm();
    if (!driven.empty()) wheelRpm /= driven.size();
    // The engine speed the road gives through the gearbox (a spinning wheel
    // neither shifts the gears nor hits the limiter).
    float radius = driven.empty() ? 0.5f : driven.front()->radius();
    float roadRpm = std::fabs(fwdSpeed) / std::max(0.05f, radius) * 60.0f / (2.0f * Mathf::PI);
    // At 10 m/s on wheels of radius 0.5 the road gives 191 rpm, and a spinning wheel counts for at
    // most 191 * 1.15 + 30 = 250. The added 30 lets the wheels register when the vehicle hardly
    // moves.
    float lockRpm = std::min(std::fabs(wheelRpm), roadRpm * 1.15f + 30.0f) * std::fabs(ratio);
    bool coupled = !NGear && !changingGear && engineRunning && ratio != 0.0f;
    // 1 is a fully open clutch, 0 a closed one. It slips below idle speed: a lockRpm of 400
    // against an idle of 800 gives 0.5.
    clutchInput = coupled ? std::clamp((minEngineRPM - lockRpm) / minEngineRPM, 0.0f, 1.0f) : 1.0f;
    float freeRpm = minEngineRPM + throttle * (maxEngineRPM - minEngineRPM);
    // A blend of the free-revving and the road-bound speed by how far the clutch is closed. At
    // half throttle freeRpm is 1700; with the clutch at 0.5 and lockRpm raised to 800 the target
    // is 1700 - 900 * 0.5 = 1250.
    float targetRpm = engineRunning ? freeRpm + (std::clamp(lockRpm, minEngineRPM, maxEngineRPM * 1.05f) - freeRpm) *
                                                   (coupled ? 1.0f - clutchInput : 0.0f)
                                    : 0.0f;
    engineRPM += (targetRpm - engineRPM) * std::min(1.0f, dt / std::max(0.02f, clutchInertia));

    // Automatic shifts by the wheels' engine speed.
    if (automaticGear && coupled && direction == 1) {
        // With the defaults it shifts up above 2288 rpm and down below 1170, the latter just if
        // the lower gear would stay under 2059. That margin stops it from hunting between two
        // gears: from third at 1100 rpm, second would turn at 1100 * 2.6 / 1.7 = 1682, so it
        // shifts.
        if (lockRpm > gearShiftUpRPM * maxEngineRPM && currentGear < totalGears - 1 && throttle > 0.05f)
            GearShiftTo(currentGear + 1);
        else if (lockRpm < gearShiftDownRPM * maxEngineRPM && currentGear > 0 &&
                 lockRpm * gearRatios[std::max(0, currentGear - 1)] / std::max(0.01f, gearRatios[currentGear]) <
                     gearShiftUpRPM * maxEngineRPM * 0.9f)
            GearShiftTo(currentGear - 1);
        // A shift begun just now cuts the drive in this same step.
        coupled = !changingGear;
    }
    float torque = 0.0f;
    if (coupled) {
        // Torque for the driven wheels together: at the peak in first gear 2000 * 18.9 = 37800
        // N·m. Using at least idle speed lets a slow engine still pull away.
        torque = engineTorque * TorqueCurve(std::max(engineRPM, minEngineRPM)) * ratio * throttle;
        if (boostInput > 0.5f) torque *= boostTorqueFactor;
        if (speed >= maxspeed) torque = 0.0f;
        if (useRevLimiter && lockRpm >= maxEngineRPM) torque = 0.0f;
    }
    // Engine braking when off the throttle, as a light brake on the driven wheels.
    float engineBrake = coupled && throttle < 0.05f ? engineTorque * 0.05f * std::fabs(ratio) / std::max<size_t>(1, driven.size()) : 0.0f;

    // Cleared on the full list first, so a wheel that is no longer driven after a change of
    // wheelTypeChoice does not keep its old torque.
    for (auto* w : wheels) w->SetMotorTorque(0.0f);
    for (size_t i = 0; i < driven.size(); ++i) {
        float t = torque * share[i];
        WheelHit hit;
        // Traction control: no more torque than the tyre can put down.
        if (TCS && driven[i]->GetGroundHit(hit)) {
            // The tyre's peak friction times its load and radius: friction 1, 25000 N, 0.5 m and a
            // threshold of 0.5 allow 12500 * 0.95 = 11875 N·m.
            float grip = driven[i]->forwardFriction().extremumValue * driven[i]->forwardFriction().stiffness *
                         hit.force * driven[i]->radius() * (1.0f - TCSThreshold * 0.1f);
            t = std::clamp(t, -grip, grip);
        }
        // The engine cannot spin a wheel past its top speed.
        if (std::fabs(driven[i]->rpm() * ratio) > maxEngineRPM * 1.1f && driven[i]->rpm() * t > 0.0f) t = 0.0f;
        driven[i]->SetMotorTorque(t);
    }
    for (auto* w : wheels) {
        bool isRear = w != FrontLeftWheelCollider.get() && w != FrontRightWheelCollider.get();
        float b = pedalBrake * brakeTorque;
        if (std::find(driven.begin(), driven.end(), w) != driven.end()) b += engineBrake;
        WheelHit hit;
        // Anti-lock: no more brake than the tyre can take while moving, and
        // none while the wheel is locked.
        if (ABS && b > 0.0f && w->GetGroundHit(hit)) {
            float vf = Vector3::Dot(rb->GetPointVelocity(hit.point), hit.forwardDir);
            float limit = w->forwardFriction().extremumValue * w->forwardFriction().stiffness * hit.force *
                          w->radius() * (1.0f - ABSThreshold * 0.1f);
            float rolled = w->rpm() * 2.0f * Mathf::PI / 60.0f * w->radius();
            // Below 1 m/s the full brake stays on, so the vehicle can be held still. Above it,
            // with the threshold at 0.35 and the ground passing at 10 m/s, a wheel rolling slower
            // than 6.5 m/s is released for this step.
            if (std::fabs(vf) > 1.0f) {
                b = std::min(b, limit);
                if (std::fabs(rolled) < std::fabs(vf) * (1.0f - ABSThreshold)) b = 0.0f;
            }
        }
        // Added after the anti-lock limit, which therefore does not weaken the handbrake.
        if (isRear) b += handbrakeInput * handbrakeTorque;
        w->SetBrakeTorque(b);
    }

    // Must follow the brake loop: it adds to the brake torque set there, which the loop would
    // otherwise overwrite.
    if (ESP) Stabilise(fwdSpeed);

    // Speed-sensitive steering towards the input.
    float k = std::clamp(speed / std::max(1.0f, highspeedsteerAngleAtspeed), 0.0f, 1.0f);
    // Between the two angles in proportion to speed: at 50 of 100 km/h the lock is 35 - 25 * 0.5 =
    // 22.5 degrees.
    float maxAngle = steerAngle + (highspeedsteerAngle - steerAngle) * k;
    float target = std::clamp(steerInput, -1.0f, 1.0f) * maxAngle;
    float step = steerAngle * steeringSpeed * dt;
    // Snaps to the target within one step, so the angle does not swing around it. A step of 0.02 s
    // moves 35 * 4 * 0.02 = 2.8 degrees.
    steerSmoothed_ = std::fabs(target - steerSmoothed_) <= step ? target
                                                                  : steerSmoothed_ + std::copysign(step, target - steerSmoothed_);
    for (auto* w : front)
        if (w) w->SetSteerAngle(steerSmoothed_);

    if (downForce > 0.0f) rb->AddForce(-transform()->up() * downForce * std::fabs(fwdSpeed));
    if (rollingResistance > 0.0f || dragArea > 0.0f)
        rb->AddForce(RoadResistance(*rb, wheels, rollingResistance, dragArea));
    if (steeringHelper && WheelGroundedCount() >= 3) {
        // Damp the yaw that the steering does not ask for.
        Vector3 w = rb->angularVelocity();
        // This is the present yaw rate, of which a share is taken away below: 0.1 * 0.02 * 10 = 2
        // percent a step, and just while the wheels point almost straight ahead.
        float wanted = std::fabs(fwdSpeed) > 1.0f ? w.y : 0.0f;
        if (std::fabs(steerSmoothed_) < 0.5f && std::fabs(fwdSpeed) > 2.0f)
            rb->SetAngularVelocity({w.x, w.y - wanted * steerHelperStrength * dt * 10.0f, w.z});
    }
}

void CarController::Stabilise(float fwdSpeed) {
    // Stability control: when the body turns other than the steering asks
    // (a bicycle model of the axles, held within what the front tyres can
    // turn) or slides sideways, one wheel is braked to turn it back: the
    // outer front wheel against oversteer, the inner rear wheel against
    // understeer. It acts going forwards only.
    WheelCollider* fl = FrontLeftWheelCollider.get();
    WheelCollider* fr = FrontRightWheelCollider.get();
    WheelCollider* rl = RearLeftWheelCollider.get();
    WheelCollider* rr = RearRightWheelCollider.get();
    Rigidbody* rb = rigid();
    // The speed floor also protects the division by fwdSpeed below and rules out reversing.
    if (!fl || !fr || !rl || !rr || !rb || fwdSpeed < 3.0f || WheelGroundedCount() < 3) return;
    float wheelbase = std::fabs(fl->transform()->localPosition().z - rl->transform()->localPosition().z);
    if (wheelbase < 0.5f) return;
    // Yaw rates about the body's up, positive to the right (rad/s).
    float wanted = fwdSpeed * std::tan(steerSmoothed_ * Mathf::Deg2Rad) / wheelbase;
    WheelFrictionCurve grip = fl->sidewaysFriction();
    // Tyre grip limits the yaw rate to friction times gravity over speed, less a fifth: at 20 m/s
    // with friction 1 that is 0.39 rad/s, however far the wheels are turned.
    float limit = 0.8f * grip.extremumValue * grip.stiffness * 9.81f / fwdSpeed;
    wanted = std::clamp(wanted, -limit, limit);
    float yaw = Vector3::Dot(rb->angularVelocity(), transform()->up());
    // Side slip: the travel to the left of the heading reads as turning too far right.
    float slip = std::atan2(Vector3::Dot(rb->velocity(), transform()->right()), fwdSpeed);
    float excess = (yaw - wanted) - 2.0f * slip;  // > 0: too far right
    float deadBand = 0.02f + 0.06f * ESPThreshold;
    if (std::fabs(excess) <= deadBand) return;
    // Rises from 0 at the dead band to the full brake 0.15 above it. With ESPThreshold 0.5 the
    // band is 0.05, so an excess of 0.125 brakes with half of brakeTorque.
    float torque = brakeTorque * std::clamp((std::fabs(excess) - deadBand) / 0.15f, 0.0f, 1.0f);
    // Too far right calls for a left wheel and too far left for a right one, as braking a side
    // pulls the body towards it. In a right turn the left front is the outer wheel; in a left turn
    // that is too wide the left rear is the inner one.
    WheelCollider* w = excess > 0.0f ? (yaw > 0.0f ? fl : rl) : (yaw < 0.0f ? fr : rr);
    w->SetBrakeTorque(w->brakeTorque() + torque);
}

void CarController::OnCollisionEnter(Collision* collision) {
    if (!collision || !rigid()) return;
    float hit = collision->relativeVelocity.magnitude();
    // Lighter knocks leave no damage, while a hit at 8 adds the whole 8. The sum grows until
    // Update sees repairNow.
    if (hit > 5.0f) damage += hit;
}

}  // namespace VehiclePhysics
