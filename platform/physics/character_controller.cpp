#include "platform/physics/character_controller.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace Platform {

bool CharacterController::Move(const Vector3& motion, int layerMask) {
    const float length = motion.magnitude();
    velocity_ = Vector3::zero;
    if (length <= 0.0f) return false;
    Transform* t = transform();
    const Vector3 dir = motion / length;
    const Vector3 from = t->TransformPoint(center());
    // The capsule itself overlaps the sphere at the start and is not
    // reported; what the figure carries (its own children) is skipped.
    bool cut = false;
    float nearest = length + skinWidth;
    for (const RaycastHit& hit : Physics::SphereCastAll(from, radius(), dir, length + skinWidth, layerMask,
                                                        QueryTriggerInteraction::Ignore)) {
        if (hit.collider == this || !hit.collider || hit.collider->transform()->IsChildOf(t)) continue;
        if (hit.distance < nearest) {
            nearest = hit.distance;
            cut = true;
        }
    }
    const float travel = cut ? std::max(0.0f, nearest - skinWidth) : length;
    velocity_ = dir * travel;
    t->SetPosition(t->position() + velocity_);
    return cut;
}

}  // namespace Platform
