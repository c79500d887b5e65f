#pragma once
// The animation component of a figure: the animation controller asset it
// plays, the named parameters the game sets on it (bools, ints, floats and
// triggers) and the humanoid bone map of its rig. Headless: no clip is
// sampled; the parameters and the assigned controller are the state that
// game code and tests read back.
#include <map>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace Platform {

// An animation set: a named asset whose parameters start at their defaults
// whenever it is given to an animator.
class RuntimeAnimatorController : public Asset {
public:
    std::map<std::string, bool> boolDefaults;
    std::map<std::string, int> intDefaults;
    std::map<std::string, float> floatDefaults;
};

// The humanoid bones a rig can map.
enum class HumanBodyBones {
    Hips = 0,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator&) = default;

    // The bone map of the rig (scene data of the figure model).
    std::map<HumanBodyBones, Ref<Transform>> humanBones;

    // The bone's transform, or none when the rig does not map it.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    bool isHuman() const { return !humanBones.empty(); }

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Gives the animator another set (or none); every parameter goes back
    // to the set's defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // Parameters never set read false / 0.
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // A trigger holds until the state machine takes it, or until reset.
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    // Goes to the named state at once. Headless nothing is sampled; the
    // state is what game code and tests read back ("" before any Play).
    void Play(const std::string& stateName) { state_ = stateName; }
    const std::string& currentState() const { return state_; }

private:
    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> triggers_;
    std::string state_;
};

}  // namespace Platform
