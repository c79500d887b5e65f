/*
 * Lists a transform's children, resets its local values and converts rotations through its
 * parent's world rotation, with null transforms handled up front.
 */
#include "framework/utilities/transform_extension.h"

using Platform::Quaternion;
using Platform::Transform;

namespace {
void AppendDescendants(const Transform* t, std::vector<Transform*>& out) {
    for (Transform* child : t->children()) {
        out.push_back(child);
        AppendDescendants(child, out);
    }
}
}  // namespace

std::vector<Transform*> TransformExtension::GetChilds(const Transform* root) {
    if (!root) return {};
    // Returned by value, so the caller's list stays as it was when children are later added or
    // moved.
    return root->children();
}

std::optional<std::vector<Transform*>> TransformExtension::GetChildsRecursive(const Transform* root) {
    if (!root || root->childCount() == 0) return std::nullopt;
    std::vector<Transform*> out;
    AppendDescendants(root, out);
    return out;
}

void TransformExtension::Reset(Transform* trans, bool resetScale) {
    if (!trans) return;
    trans->SetLocalPosition(Platform::Vector3::zero);
    trans->SetLocalEulerAngles(Platform::Vector3::zero);
    if (resetScale) trans->SetLocalScale(Platform::Vector3::one);
}

Quaternion TransformExtension::LocalRotationToWorldRotation(const Transform* trans, const Quaternion& rotation) {
    if (!trans || !trans->parent()) return rotation;
    // The parent's rotation must stand on the left, as quaternion products depend on order.
    return trans->parent()->rotation() * rotation;
}

Quaternion TransformExtension::WorldRotationToLocalRotation(const Transform* trans, const Quaternion& rotation) {
    if (!trans || !trans->parent()) return rotation;
    // Undoes LocalRotationToWorldRotation: with parent rotation P, inverse(P) * (P * r) gives r
    // again, provided the parent has not turned in between.
    return Quaternion::Inverse(trans->parent()->rotation()) * rotation;
}
