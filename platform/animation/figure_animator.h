#pragma once
// The animator of a drawn human figure: named states ("idle1", "walk",
// "run", "ride", "sit", "cheer", "talk1" ...) sampled as joint poses, played at
// once or cross-faded over a time from a point of the clip, at a speed
// factor. The poses are computed each frame after the game's updates and
// written into the joints. FigurePathWalker walks a figure along a
// polyline, walking while it goes and idling at the end.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {

class FigureAnimator : public Behaviour {
public:
    enum class Pose { Idle, Walk, Run, Ride, Sit, Cheer, Talk };
    // The joints, set by HumanFigure::Build.
    Ref<Transform> hips, leftUpperLeg, leftLowerLeg, rightUpperLeg, rightLowerLeg, leftArm, rightArm;
    // Playback speed factor of every state.
    float speed = 1.0f;

    // The pose family of a state name (an unknown name idles).
    static Pose PoseOf(const std::string& state);
    // Seconds per cycle of a pose at speed 1.
    static float CycleLength(Pose pose);

    // Goes to the state at once, from the normalised point of its clip.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Fades from what plays now into the state over `duration` seconds.
    void CrossFade(const std::string& state, float duration, float normalizedTime = 0.0f);
    const std::string& currentState() const { return state_; }
    // The normalised point of the current state's clip (0..1, repeating).
    float normalizedTime() const { return phase_; }
    bool IsInTransition() const { return fade_ > 0.0f && fadeTime_ < fade_; }
    // Weight of the current state while a fade runs (1 otherwise).
    float CurrentWeight() const { return IsInTransition() ? fadeTime_ / fade_ : 1.0f; }

    // Joint angles (degrees about x, the figure's right axis; positive
    // swings a limb backwards) of a pose at a normalised time.
    struct Angles {
        float hipPitch = 0, leftThigh = 0, leftKnee = 0, rightThigh = 0, rightKnee = 0, leftArm = 0, rightArm = 0;
        float leftArmSide = 0, rightArmSide = 0;
    };
    static Angles Sample(Pose pose, float t);
    // What the joints are given this frame.
    Angles Current() const;

    void LateUpdate() override;

private:
    std::string state_;
    Pose pose_ = Pose::Idle, fromPose_ = Pose::Idle;
    float phase_ = 0.0f, fromPhase_ = 0.0f;
    float fade_ = 0.0f, fadeTime_ = 0.0f;
    void Advance(float dt);
    void Apply(const Angles& a);
};

class FigurePathWalker : public Behaviour {
public:
    std::vector<Vector3> points;  // world positions
    float walkSpeed = 1.2f;       // m/s
    float reach = 0.2f;           // metres: a point counts as reached
    bool loop = false;
    int target = 0;

    bool Finished() const { return !loop && target >= static_cast<int>(points.size()); }
    void Update() override;
};

}  // namespace Platform
