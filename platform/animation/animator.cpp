/*
 * Answers lookups of bones and named parameters without adding entries, so asking for an unknown
 * name changes nothing. Assigning a controller replaces the parameter values with copies of its
 * defaults, leaving the shared asset untouched by later sets.
 */
#include "platform/animation/animator.h"

namespace Platform {

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    auto it = humanBones.find(bone);
    return it == humanBones.end() ? nullptr : it->second.get();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // Values set under the previous controller are dropped even when the new one is null. Triggers
    // have no defaults, so none remains set.
    bools_.clear();
    ints_.clear();
    floats_.clear();
    triggers_.clear();
    if (!controller_) return;
    bools_ = controller_->boolDefaults;
    ints_ = controller_->intDefaults;
    floats_ = controller_->floatDefaults;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace Platform
