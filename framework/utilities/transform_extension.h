#pragma once
// Helpers on a transform: child lists, local resets and rotations between
// local and world space.
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

class TransformExtension {
public:
    // The direct children in child order; empty for a leaf.
    static std::vector<Platform::Transform*> GetChilds(const Platform::Transform* root);
    // All descendants in pre-order (each child followed by its own
    // descendants); none (not an empty list) when root has no children.
    static std::optional<std::vector<Platform::Transform*>> GetChildsRecursive(const Platform::Transform* root);

    // Local position and Euler angles zero; local scale one when resetScale.
    static void Reset(Platform::Transform* trans, bool resetScale = true);

    // parent's world rotation * rotation (rotation itself without a parent).
    static Platform::Quaternion LocalRotationToWorldRotation(const Platform::Transform* trans,
                                                             const Platform::Quaternion& rotation);
    // inverse(parent's world rotation) * rotation (rotation itself without a parent).
    static Platform::Quaternion WorldRotationToLocalRotation(const Platform::Transform* trans,
                                                             const Platform::Quaternion& rotation);
};
