/*
 * Declares a base that collects children and stores size totals per axis, with stacks and a grid
 * built on top of it. A group faces both ways: it reports sizes to its parent as a layout element
 * and arranges its own children as a controller. Derived classes fill the totals in their
 * calculation methods and place children in their SetLayout methods. The settings are plain public
 * fields without setters, so changes to them show up only through SettingsHash or an explicit
 * rebuild.
 */
#pragma once
// Layout groups place their active children (those not ignoring layout):
// vertical and horizontal stacks with spacing, padding, alignment and
// optional control and expansion of the children's sizes, and grids of
// fixed cells. They run in the frame's layout pass and on
// LayoutRebuilder::ForceRebuildLayoutImmediate.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text.h"

namespace Platform {

// Insets from the four edges. LayoutGroup::SettingsHash hashes the raw bytes of this struct, so it
// should hold nothing but plain values without gaps between them.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    RectOffset() = default;
    // The order is left, right, top, bottom, not clockwise.
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Looked up on each call and may be null; the layout code checks it before use.
    RectTransform* rectTransform() const { return RectTransform::Of(this); }
    // The children laid out: active, with a rect transform, not ignoring layout.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    // Nothing to collect here: the vertical pass works on the list from the horizontal one.
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // Lower than LayoutElement's default of 1, so a LayoutElement on the same object can override
    // the sizes the group computes.
    int layoutPriority() const override { return 0; }
    uint64_t SettingsHash() const override;

protected:
    LayoutGroup() = default;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    void CollectChildren();

    // Not owned. Refreshed only by CollectChildren, so children added, removed or deactivated
    // since then are not reflected.
    std::vector<RectTransform*> rectChildren_;
    // Indexed by axis, 0 for width and 1 for height, padding included. They hold 0, not -1, until
    // the first calculation.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Goes between neighbours only, not before the first child or after the last.
    float spacing = 0.0f;
    // Expansion gives each child a flexible size of at least 1, so spare room is shared out even
    // among children that ask for none.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // When off, the group only positions the child and leaves its size as it is.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // When on, the child's local scale counts towards the room it takes up.
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;
    uint64_t SettingsHash() const override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // isVertical is the stacking direction and axis the one being computed; the derived classes
    // pass a fixed direction and both axes in turn.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    // The numeric values matter: the layout code gets the side from value % 2 and top or bottom
    // from value / 2.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    // Every child is forced to this size; its own min, preferred and flexible sizes are not
    // consulted.
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // At least 1.
    int constraintCount = 2;
    uint64_t SettingsHash() const override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 writes sizes only; axis 1 computes the positions on both axes.
    void SetCellsAlongAxis(int axis);
};

}  // namespace Platform
