// Transforms: the tree of placements, with cached world placements.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine_state.h"
#include "platform/core/transform_moves.h"

namespace Platform {

namespace {
// Raised in MarkSubtreeDirty once for each transform marked, so compare it for change and don't
// read it as a number of moves.
uint64_t g_moveClock = 0;
}  // namespace

uint64_t TransformMoveClock() { return g_moveClock; }

using namespace detail;

// ---------------------------------------------------------------------------
// Transform
// ---------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A destroyed parent counts as none, which sends the transform to the top level of its scene.
    if (parent && !parent->alive()) parent = nullptr;
    if (parent == parent_) return;
    // Climbs from the new parent to its root. Meeting this transform, even at the first step,
    // means a cycle that would make every later climb endless.
    for (Transform* t = parent; t; t = t->parent_) {
        if (t == this) {
            Debug::LogWarning("cannot parent " + name() + " under its own descendant");
            return;
        }
    }
    ++parentingClock_;
    // The world placement is read while the old parent still applies, and it is needed below to
    // restore it under the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject_;
    // Taken before detaching, because the scene is found by climbing the old parents.
    int scene = EngineAccess::RootScene(go);
    EngineAccess::DetachFromParentOrScene(go);
    if (parent) {
        parent->children_.push_back(this);
        parent_ = parent;
        // cleanChildren_ counts the children whose cached placement is current. MarkSubtreeDirty
        // stops when it reaches 0, so a clean child left out of the count could keep a stale
        // placement.
        if (!dirty_) ++parent->cleanChildren_;
    } else {
        EngineAccess::AddRoot(go, scene);
    }
    TouchStructure();
    MarkDirty();
    // Without this step the local values stay, and the object takes up the same placement relative
    // to its new parent.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // A world scale of 2 under a parent scale of 4 gives a local 0.5. On an axis where the
            // parent's scale is nearly zero, the world value is kept instead of dividing.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
            SetLocalScale(Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)));
        } else {
            SetLocalScale(ws);
        }
    }
    // An object is active in the hierarchy when its own switch is on and its parent is active
    // there, so changing parents can turn a whole branch on or off.
    bool hier = go->activeSelf_ && (parent_ ? parent_->gameObject_->activeInHierarchy_ : true);
    EngineAccess::PropagateActive(go, hier);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Counts among the parent's children, or among the scene's roots for a transform without a parent.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    if (SceneRecord* s = FindScene(gameObject_->sceneHandle_)) {
        auto& roots = s->roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
    }
    return 0;
}

namespace {
// The index applies to the list after the item is taken out: moving A to 1 in A, B, C gives B, A,
// C. Out-of-range indices are clamped, and a missing item leaves the list unchanged.
template <class V, class T>
void MoveInList(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveInList(parent_->children_, this, index);
        parent_->TouchStructure();
    } else if (SceneRecord* s = FindScene(gameObject_->sceneHandle_))
        MoveInList(s->roots, gameObject_, index);
}

// Relies on MoveInList clamping the largest int to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Each part between slashes picks a direct child of the one before, so "Arm/Hand" looks for Hand
// under the first living child named Arm. It doesn't go back to try a second Arm.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->alive() && c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string::npos) return const_cast<Transform*>(next);
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

// A transform counts as a child of itself, so passing this returns true.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy, because SetParent takes each child out of children_ during the loop.
    auto kids = children_;
    for (Transform* t : kids) t->SetParent(nullptr, true);
}

// Must be called on a clean transform, since it takes one off the parent's clean count. A dirty
// child is skipped with its whole branch: Refresh cleans parents before children, so nothing below
// a dirty transform is clean.
void Transform::MarkSubtreeDirty() {
    ++g_moveClock;
    dirty_ = true;
    inverseDirty_ = true;
    if (parent_) --parent_->cleanChildren_;
    if (moveWatched_ && onWatchedMoved) onWatchedMoved(this);
    for (Transform* child : children_) {
        // Each child marked lowers the count, so the loop can end early. With 100 children of
        // which 2 are clean, it stops after the second of those.
        if (cleanChildren_ == 0) break;
        if (!child->dirty_) child->MarkSubtreeDirty();
    }
}

// World placements are worked out when read, not when set, so many changes between two reads cost
// one update.
void Transform::Refresh() const {
    if (!dirty_) return;
    // The local matrix has its own flag, so a move of the parent alone reuses it.
    if (localDirty_) {
        local_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    const Matrix4x4& local = local_;
    if (parent_) {
        // The parent comes first, as its cached values are used below and a clean child needs
        // clean ancestors.
        parent_->Refresh();
        localToWorld_ = parent_->localToWorld_ * local;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis without regard to rotation, so under a rotated, unevenly scaled
        // parent this is an approximation.
        const Vector3& p = parent_->worldScale_;
        worldScale_ = Vector3(p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z);
    } else {
        localToWorld_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    // Pairs with the decrement in MarkSubtreeDirty; the two must stay in step.
    if (parent_) ++parent_->cleanChildren_;
    // The inverse is just flagged here, and worldToLocalMatrix computes it when asked.
    inverseDirty_ = true;
}

Vector3 Transform::position() const {
    Refresh();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local part.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    Refresh();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}
Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Uses rotation alone, so scale and position don't affect the result.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    // A delta relative to self is turned but not scaled, so its length is in world units.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool relativeToSelf) {
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = position();
    // The offset from the point is turned, then the orientation by the same rotation. Half a turn
    // about y around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target closer than a millionth of a unit gives no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}


}  // namespace Platform
