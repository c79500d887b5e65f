/*
 * Computes a figure's joint angles from sine curves and writes them into its transforms. PoseOf
 * maps a state name to a pose, and Play or CrossFade sets that pose with its phase. LateUpdate
 * then moves the phases on, samples the pose, mixes it with the outgoing one while a fade runs,
 * and turns the joints. The path walker looks for an animator on its own game object: its Update
 * steps along the points and picks the walk or idle state for the animator to show.
 */
#include "platform/animation/figure_animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace Platform {

namespace {
constexpr float kTwoPi = 6.2831853f;
// Maps a time onto one cycle: 2.25 gives 0.25 and -0.25 gives 0.75, so a negative speed plays
// backwards.
float Wrap01(float t) {
    t = t - std::floor(t);
    return t < 0.0f ? 0.0f : t;
}
float Mix(float a, float b, float w) { return a + (b - a) * w; }
}  // namespace

FigureAnimator::Pose FigureAnimator::PoseOf(const std::string& s) {
    if (s == "walk") return Pose::Walk;
    if (s == "run") return Pose::Run;
    if (s == "ride") return Pose::Ride;
    if (s == "sit") return Pose::Sit;
    if (s == "cheer" || s == "claphands") return Pose::Cheer;
    if (s == "talk1" || s == "talk2" || s == "listen") return Pose::Talk;
    return Pose::Idle;
}

float FigureAnimator::CycleLength(Pose pose) {
    // Each result must stay above zero, since Advance divides by it.
    switch (pose) {
        case Pose::Walk: return 1.1f;
        case Pose::Run: return 0.7f;
        case Pose::Ride: return 1.0f;
        case Pose::Sit: return 4.0f;
        case Pose::Cheer: return 0.8f;
        case Pose::Talk: return 2.5f;
        case Pose::Idle: break;
    }
    return 3.0f;
}

FigureAnimator::Angles FigureAnimator::Sample(Pose pose, float t) {
    Angles a;
    const float s = std::sin(Wrap01(t) * kTwoPi);
    const float c = std::cos(Wrap01(t) * kTwoPi);
    switch (pose) {
        case Pose::Idle:
            a.leftArm = a.rightArm = 2.0f * s;
            a.leftArmSide = -4.0f;
            a.rightArmSide = 4.0f;
            break;
        case Pose::Walk:
            // At t = 0.25, s is 1: the left thigh is 25 degrees forward, the right one 25 back,
            // and each arm swings against the leg on its side.
            a.leftThigh = -25.0f * s;
            a.rightThigh = 25.0f * s;
            // The knee bends while its leg swings forward.
            a.leftKnee = s > 0.0f ? 30.0f * s : 5.0f;
            a.rightKnee = s < 0.0f ? -30.0f * s : 5.0f;
            a.leftArm = 20.0f * s;
            a.rightArm = -20.0f * s;
            a.leftArmSide = -4.0f;
            a.rightArmSide = 4.0f;
            break;
        case Pose::Run:
            a.hipPitch = 12.0f;
            a.leftThigh = -45.0f * s;
            a.rightThigh = 45.0f * s;
            a.leftKnee = 20.0f + (s > 0.0f ? 70.0f * s : 0.0f);
            a.rightKnee = 20.0f + (s < 0.0f ? -70.0f * s : 0.0f);
            a.leftArm = 40.0f * s - 20.0f;
            a.rightArm = -40.0f * s - 20.0f;
            break;
        case Pose::Ride:
            // Seated: thighs forward, pedalling half a turn apart.
            a.hipPitch = 20.0f;
            a.leftThigh = -70.0f + 20.0f * s;
            a.rightThigh = -70.0f - 20.0f * s;
            // The knees follow the cosine, a quarter cycle apart from the thighs, so that a foot
            // goes round instead of to and fro.
            a.leftKnee = 80.0f - 25.0f * c;
            a.rightKnee = 80.0f + 25.0f * c;
            a.leftArm = a.rightArm = -60.0f;
            break;
        case Pose::Sit:
            // On a seat: thighs level, shins straight down, hands in the
            // lap, a slow breath in the arms.
            a.leftThigh = a.rightThigh = -90.0f;
            a.leftKnee = a.rightKnee = 90.0f;
            a.leftArm = a.rightArm = -35.0f + 2.0f * s;
            a.leftArmSide = 8.0f;
            a.rightArmSide = -8.0f;
            break;
        case Pose::Cheer:
            a.leftArm = a.rightArm = -160.0f + 15.0f * s;
            a.leftArmSide = -15.0f;
            a.rightArmSide = 15.0f;
            break;
        case Pose::Talk:
            a.leftArm = -30.0f + 10.0f * s;
            a.rightArm = 3.0f;
            a.leftArmSide = -6.0f;
            a.rightArmSide = 4.0f;
            break;
    }
    return a;
}

void FigureAnimator::Play(const std::string& state, float normalizedTime) {
    state_ = state;
    pose_ = PoseOf(state);
    phase_ = Wrap01(normalizedTime);
    fade_ = fadeTime_ = 0.0f;
}

void FigureAnimator::CrossFade(const std::string& state, float duration, float normalizedTime) {
    // Before any state has played there is no pose to fade from.
    if (duration <= 0.0f || state_.empty()) {
        Play(state, normalizedTime);
        return;
    }
    // Copied before pose_ and phase_ are overwritten. If a fade is already running, the new one
    // starts from its incoming pose and the older outgoing pose drops out.
    fromPose_ = pose_;
    fromPhase_ = phase_;
    state_ = state;
    pose_ = PoseOf(state);
    phase_ = Wrap01(normalizedTime);
    fade_ = duration;
    fadeTime_ = 0.0f;
}

FigureAnimator::Angles FigureAnimator::Current() const {
    const Angles to = Sample(pose_, phase_);
    if (!IsInTransition()) return to;
    const Angles from = Sample(fromPose_, fromPhase_);
    // A 0.2 second fade that is 0.05 seconds in gives 0.25, a quarter of the new pose.
    const float w = CurrentWeight();
    Angles a;
    a.hipPitch = Mix(from.hipPitch, to.hipPitch, w);
    a.leftThigh = Mix(from.leftThigh, to.leftThigh, w);
    a.leftKnee = Mix(from.leftKnee, to.leftKnee, w);
    a.rightThigh = Mix(from.rightThigh, to.rightThigh, w);
    a.rightKnee = Mix(from.rightKnee, to.rightKnee, w);
    a.leftArm = Mix(from.leftArm, to.leftArm, w);
    a.rightArm = Mix(from.rightArm, to.rightArm, w);
    a.leftArmSide = Mix(from.leftArmSide, to.leftArmSide, w);
    a.rightArmSide = Mix(from.rightArmSide, to.rightArmSide, w);
    return a;
}

void FigureAnimator::Advance(float dt) {
    const float step = dt * speed;
    // At speed 1, a dt of 0.11 moves a walk on by 0.1 of its 1.1 second cycle.
    phase_ = Wrap01(phase_ + step / CycleLength(pose_));
    if (IsInTransition()) {
        fromPhase_ = Wrap01(fromPhase_ + step / CycleLength(fromPose_));
        // Counts unscaled time, so a fade lasts its given seconds at whatever speed.
        fadeTime_ += dt;
        if (fadeTime_ >= fade_) fade_ = fadeTime_ = 0.0f;
    }
}

void FigureAnimator::Apply(const Angles& a) {
    // A joint already in its pose is left alone (a standing figure's legs),
    // so nothing below it is brought up to date again for nothing.
    auto set = [](const Ref<Transform>& ref, float x, float z = 0.0f) {
        Transform* t = ref.get();
        if (!t) return;
        const Quaternion q = Quaternion::Euler(x, 0.0f, z);
        const Quaternion now = t->localRotation();
        if (std::memcmp(&now, &q, sizeof q) != 0) t->SetLocalRotation(q);
    };
    set(hips, a.hipPitch);
    set(leftUpperLeg, a.leftThigh - a.hipPitch);
    set(rightUpperLeg, a.rightThigh - a.hipPitch);
    set(leftLowerLeg, a.leftKnee);
    set(rightLowerLeg, a.rightKnee);
    set(leftArm, a.leftArm, a.leftArmSide);
    set(rightArm, a.rightArm, a.rightArmSide);
}

void FigureAnimator::LateUpdate() {
    Advance(Time::deltaTime());
    Apply(Current());
}

void FigurePathWalker::Update() {
    auto* anim = GetComponent<FigureAnimator>();
    if (points.empty() || Finished()) {
        // The name check keeps the fade from starting anew every frame.
        if (anim && anim->currentState() != "idle1") anim->CrossFade("idle1", 0.2f);
        return;
    }
    if (loop && target >= static_cast<int>(points.size())) target = 0;
    Transform* t = transform();
    const Vector3 here = t->position();
    Vector3 to = points[static_cast<size_t>(target)] - here;
    // Only the level distance counts, so the walker keeps its own height whatever the points'
    // heights are.
    to.y = 0.0f;
    const float d = to.magnitude();
    // Reaching a point takes this frame without a step. With reach at 0 or more, it also keeps d
    // above zero for the division below.
    if (d <= reach) {
        ++target;
        return;
    }
    if (anim && anim->currentState() != "walk") anim->CrossFade("walk", 0.2f);
    // The legs keep pace with the ground speed: 1.8 m/s plays the walk at 1.5.
    if (anim) anim->speed = walkSpeed / 1.2f;
    // Capped at d so that a long frame does not overshoot the point.
    const float step = std::min(d, walkSpeed * Time::deltaTime());
    const Vector3 dir = to / d;
    t->SetPosition(here + dir * step);
    t->SetRotation(Quaternion::LookRotation(dir));
}

}  // namespace Platform
