#pragma once
// The transform of a UI object: a rectangle placed by anchors (fractions of
// the parent's rect), a pivot and a size delta, as the canvas lays it out.
//
// The anchored position is kept as the truth: the local position (x, y) is
// written from it whenever the rect or the parent's rect changes, so moving
// or resizing a parent moves its anchored children with it. A local position
// written directly (Transform::SetLocalPosition, SetPosition) is read back
// into the anchored position at the next query.
#include <array>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {

class Camera;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    // The rect transform of an object or component, null when its transform
    // is a plain Transform.
    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Component* c);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Moves the rect so that the pivot lands on the anchored position.
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetAnchoredPosition3D(const Vector3& v);

    // Corners of the rect relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rect in local space: size from the parent's rect, the anchors and
    // the size delta; origin so that the pivot sits at (0, 0).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    Vector2 size() const { return rect().size(); }

    // Sets the size along an axis keeping the anchors and the pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, an inset from it and a size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent (anchors 0..1, zero offsets).
    void Stretch();

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // The rect's centre in world space.
    Vector3 worldCenter() const;

    // The parent as a rect transform (null at a root or under a plain one).
    RectTransform* parentRect() const;

    // Writes the local position of this transform and every rect below it
    // from their anchored positions (the layout pass does this every frame).
    void SyncTree();
    // Brings this transform and its ancestors up to date, root first.
    void SyncChain() const;

private:
    // The reference point of the anchors in the parent's local space.
    Vector2 AnchorReference() const;
    // The same from the parent's rect, and this rect from the parent's size.
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    Rect RectIn(const Vector2& parentSize) const;
    // SyncTree below a parent whose rect is known (null: no rect above).
    void SyncTreeIn(const Rect* parent);
    void PullLocal() const;   // take a directly written local position
    void PushLocal();         // write the local position
    // The same with the anchors' reference point already known.
    void PullLocal(const Vector2& ref) const;
    void PushLocal(const Vector2& ref);
    // Run a change of the rect keeping every anchored position below.
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    mutable Vector2 lastLocal_{0.0f, 0.0f};
};

// Conversions between screen points and rect transforms. Screen space is
// the space of screen-space overlay canvases (their world space is screen
// pixels); the camera argument is for camera canvases and may be null.
class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The screen rect covered by a rect transform (its world corners' bounds).
    static Rect ScreenRect(const RectTransform* rect);
};

}  // namespace Platform
