/*
 * Pulls bones from their current pose towards their effectors' targets in a single pass, with
 * position and rotation weighted separately.
 */
#include "platform/animation/full_body_biped_ik.h"

#include "platform/core/game_object.h"

namespace Platform::IK {

void IKSolverFullBodyBiped::Solve() {
    for (IKEffector& e : effectors_) {
        Transform* bone = e.bone.get();
        Transform* target = e.target.get();
        // An effector missing either end is skipped, whatever its weights.
        if (!bone || !target) continue;
        const float pw = Mathf::Clamp01(e.positionWeight);
        const float rw = Mathf::Clamp01(e.rotationWeight);
        if (pw > 0.0f) bone->SetPosition(Vector3::Lerp(bone->position(), target->position(), pw));
        if (rw > 0.0f) bone->SetRotation(Quaternion::Slerp(bone->rotation(), target->rotation(), rw));
    }
}

}  // namespace Platform::IK
