#pragma once
// A walking figure's mover: an upright capsule collider that moves by a
// given offset and stops short of the first collider in its way. The way is
// tested with a sphere of the capsule's radius swept from the capsule's
// centre, so an obstacle lower or higher than the middle of the figure is
// walked through; there is no gravity, stepping or sliding along walls.
#include "platform/physics/collider.h"

namespace Platform {

class CharacterController : public CapsuleCollider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController&) = default;

    // Gap kept to a collider the move stops at.
    float skinWidth = 0.02f;

    // Moves the object by motion (world space), cut short before the first
    // collider of layerMask that the sweep meets (its own children aside);
    // true when it was cut.
    bool Move(const Vector3& motion, int layerMask = LayerMask::DefaultRaycastLayers);
    // The move of the last Move call, as made.
    Vector3 velocity() const { return velocity_; }

private:
    Vector3 velocity_ = Vector3::zero;
};

}  // namespace Platform
