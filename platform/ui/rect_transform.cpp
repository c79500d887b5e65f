/*
 * Works out rectangles from anchors, pivot and size delta, and keeps the anchored and the local
 * position of each in step. Sizes are computed on demand by walking up the parents, while
 * positions are stored: a pull takes over a local position changed from outside, a push writes one
 * from the anchored position. Setters that alter the shape pull the whole subtree, make the
 * change, then push parents first. Corner and screen point queries sync the ancestor chain before
 * converting points.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "platform/core/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_system.h"

namespace Platform {

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? ComponentCast<RectTransform>(go->transform()) : nullptr;
}
RectTransform* RectTransform::Of(const Component* c) {
    return c ? ComponentCast<RectTransform>(c->transform()) : nullptr;
}

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

Rect RectTransform::rect() const {
    Vector2 parentSize = Vector2::zero;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    return RectIn(parentSize);
}

// Anchors spread apart take a share of the parent, and the size delta is added to it. With a
// parent of 800 x 600, anchors (0, 0) to (1, 0), size delta (-20, 50) and a centred pivot, the
// size is 780 x 50 and the rect starts at (-390, -25).
Rect RectTransform::RectIn(const Vector2& parentSize) const {
    Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2::zero;
    return AnchorReferenceIn(p->rect());
}

// The pivot picks a point between the two anchors, and that fraction is laid over the parent's
// rect. For a parent rect of (-400, -300, 800, 600), anchors 0 to 1 and pivot (0, 0.5), the
// reference is (-400, 0).
Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.position() + pr.size() * anchor;
}

void RectTransform::PullLocal() const {
    // The reference point is worked out only for a moved transform.
    const Vector3 lp = localPosition();
    if (lp.x != lastLocal_.x || lp.y != lastLocal_.y) PullLocal(AnchorReference());
}

// A local x or y that differs from the last one recorded was set from outside, so it becomes the
// new anchored position. z takes no part.
void RectTransform::PullLocal(const Vector2& ref) const {
    Vector3 lp = localPosition();
    if (lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
        anchoredPosition_ = Vector2(lp.x, lp.y) - ref;
        lastLocal_ = Vector2(lp.x, lp.y);
    }
}

void RectTransform::PushLocal() { PushLocal(AnchorReference()); }

void RectTransform::PushLocal(const Vector2& ref) {
    Vector3 lp = localPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    SetLocalPosition(lp);
    // Recording the written value keeps the next pull from taking this write for an outside one.
    lastLocal_ = Vector2(lp.x, lp.y);
}

namespace {
// The walk stops at children with a plain transform: rects below those have no rect parent, so
// their reference point is zero whatever changes above.
void PullTree(RectTransform* rt, std::vector<RectTransform*>& order) {
    rt->anchoredPosition();  // pulls a directly written local position
    order.push_back(rt);
    for (Transform* child : rt->children())
        if (auto* c = ComponentCast<RectTransform>(child)) PullTree(c, order);
}
}  // namespace

// The pull has to come before the change, since it subtracts the reference point of the old rects;
// done afterwards, an outside move would be measured against the new ones and come out shifted.
template <class F>
void RectTransform::ChangeRect(F&& change) {
    UISystem::MarkLayoutDirty();
    std::vector<RectTransform*> order;
    PullTree(this, order);
    change();
    // Parents come before their children in the order, so each push sees
    // its parent's new rect.
    for (RectTransform* rt : order) rt->PushLocal();
}

Vector2 RectTransform::anchoredPosition() const {
    PullLocal();
    return anchoredPosition_;
}
Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

namespace {
// Whether the layout pass places the rect itself: a layout group of its
// parent, or the screen for a canvas. Anywhere else a move is complete as it
// is (the children follow through their transforms), so an animated panel
// or tip lays nothing out.
bool PlacedByLayout(const RectTransform* rt) {
    const GameObject* go = rt->gameObject();
    if (!go || go->GetComponent<Canvas>()) return true;
    const Transform* parent = rt->parent();
    return parent && parent->gameObject()->GetComponent<ILayoutGroup>();
}
}  // namespace

// Only this transform is pushed: its size stays the same, so the reference points of its children
// do not move.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    if (PlacedByLayout(this)) UISystem::MarkLayoutDirty();
    PullLocal();
    anchoredPosition_ = v;
    PushLocal();
}
// z is kept only in the local position, so it is written first; the push that follows reads it
// back and replaces x and y alone.
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Vector3 lp = localPosition();
    lp.z = v.z;
    SetLocalPosition(lp);
    SetAnchoredPosition(Vector2(v.x, v.y));
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(const Vector2& v) {
    ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}
// Moves the lower left corner and leaves the upper right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, setting the minimum from -50 to -70 gives offset -20, size delta
// 120 and anchored position -10, so the maximum is still -10 + 60 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    ChangeRect([&] {
        Vector2 offset = v - offsetMin();
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    });
}
void RectTransform::SetOffsetMax(const Vector2& v) {
    ChangeRect([&] {
        Vector2 offset = v - offsetMax();
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

// Solves the size formula of RectIn for the size delta: under a parent 800 wide with anchors 0 to
// 1, a width of 300 needs a size delta of -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = Vector2::zero;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    ChangeRect([&] { sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    ChangeRect([&] {
        float anchor = end ? 1.0f : 0.0f;
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
        // Both anchors lie on the edge, so this is the distance from the edge to the pivot,
        // counted backwards from the top or right. For the right edge, inset 10, size 100 and
        // pivot 0.5 it is -60, and the rect covers -110 to -10.
        anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

void RectTransform::Stretch() {
    ChangeRect([&] {
        anchorMin_ = Vector2::zero;
        anchorMax_ = Vector2::one;
        sizeDelta_ = Vector2::zero;
        anchoredPosition_ = Vector2::zero;
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The corners' local values depend on sizes alone, but TransformPoint goes through the
    // positions of the ancestors.
    SyncChain();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[i];
}

Vector3 RectTransform::worldCenter() const {
    SyncChain();
    Vector2 c = rect().center();
    return TransformPoint(Vector3(c.x, c.y, 0.0f));
}

void RectTransform::SyncTree() {
    if (RectTransform* p = parentRect()) {
        const Rect pr = p->rect();
        SyncTreeIn(&pr);
    } else {
        SyncTreeIn(nullptr);
    }
}

// As PullLocal then PushLocal, with the parent's rect handed down instead
// of worked out again from the root for every rect of the tree.
void RectTransform::SyncTreeIn(const Rect* parent) {
    const Vector2 ref = parent ? AnchorReferenceIn(*parent) : Vector2::zero;
    // Pushing first would overwrite a local position written from outside before it was read.
    PullLocal(ref);
    PushLocal(ref);
    const Rect mine = RectIn(parent ? parent->size() : Vector2::zero);
    for (Transform* child : children())
        if (auto* c = ComponentCast<RectTransform>(child)) c->SyncTreeIn(&mine);
}

void RectTransform::SyncChain() const {
    std::vector<RectTransform*> chain;
    for (auto* rt = const_cast<RectTransform*>(this); rt; rt = rt->parentRect()) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->PullLocal();
        (*it)->PushLocal();
    }
}

// ---------------------------------------------------------------------------
// RectTransformUtility
// ---------------------------------------------------------------------------

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    if (!rect) return false;
    rect->SyncChain();
    // A ray from the screen point straight into the screen, met with the
    // rect's plane.
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 dir = Vector3::forward;
    // For an unturned rect at z = 5 the normal is (0, 0, -1), denom is -1 and t is -5 / -1 = 5. A
    // negative t is accepted, so rects at negative z are hit too.
    Vector3 normal = rect->rotation() * Vector3::back;
    Vector3 planePoint = rect->position();
    float denom = Vector3::Dot(dir, normal);
    // Seen edge-on, the plane runs along the ray and there is no single point to divide out.
    if (Mathf::Abs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(planePoint - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    // Without a camera the point is already in screen space (an overlay canvas).
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

// A turned rect yields the upright box around its corners, which is larger than the rect itself.
Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return Rect::zero;
    auto corners = rect->GetWorldCorners();
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (auto& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

}  // namespace Platform
