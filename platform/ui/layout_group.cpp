/*
 * Sizes and positions the children of stacks and grids in two phases per axis. The
 * CalculateLayoutInput methods total what the children ask for and store it through
 * SetLayoutInputForAxis. The stacks' SetLayout methods then compare those totals with the group's
 * real rect and share out the space, while the grid works out its rows and columns afresh from the
 * rect. Both write the child rects through SetChildAlongAxis. The horizontal calculation has to
 * run first, because it fills the rectChildren_ list that the other steps reuse.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// ---------------------------------------------------------------------------
// LayoutGroup
// ---------------------------------------------------------------------------

void LayoutGroup::CollectChildren() {
    // Cleared before the transform check, so a group without a transform ends up with no children
    // rather than a stale list. The order of the transform's children becomes the layout order.
    rectChildren_.clear();
    Transform* t = transform();
    if (!t) return;
    for (Transform* child : t->children()) {
        auto* rt = ComponentCast<RectTransform>(child);
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        bool ignore = false;
        for (auto& comp : rt->gameObject()->components()) {
            auto* ig = ComponentCast<ILayoutIgnorer>(comp.get());
            if (!ig || !comp->alive()) continue;
            // A disabled ignorer has no say, so switching off a LayoutElement puts its object back
            // into the layout. An ignorer that is not a Behaviour has no enabled state and counts
            // as long as it is alive.
            if (auto* b = ComponentCast<Behaviour>(comp.get()); b && !b->isActiveAndEnabled()) continue;
            // One ignorer that says yes is enough; a later one that says no does not undo it.
            if (ig->ignoreLayout()) ignore = true;
        }
        if (!ignore) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

// Index 0 holds widths and index 1 heights. The stored totals include the padding and are what
// minWidth, preferredHeight and the other getters report, which is how a group nested in another
// group passes its needs upwards.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell of a 3 by 3 table, counted row by row, and returns 0, 0.5 or 1 for
// start, middle or end. Value 5 is column 2, row 1: 1.0 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Returns the distance from the left or top edge at which a block of the given size starts. With a
// width of 200, padding of 10 on both sides and a block of 100, the surplus is 80, so centring
// gives 10 + 40 = 50. The surplus is negative when the block does not fit; a centred block then
// sticks out equally at both ends of the padded area.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? rt->rect().size()[axis] : 0.0f;
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Children are anchored to the parent's top-left corner; x grows to the
// right, y downwards from the top.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    // Both anchors must sit on the same point before sizeDelta is used below: only then is
    // sizeDelta the child's size and not a difference from its parent's size.
    if (rect->anchorMin() != Vector2::up || rect->anchorMax() != Vector2::up) rect->SetAnchors(Vector2::up, Vector2::up);
    float size = rect->sizeDelta()[axis];
    Vector2 ap = rect->anchoredPosition();
    // pos is the near edge, but anchoredPosition places the pivot, so the pivot's share of the
    // size is added. On y the sign flips and the share is measured from the top: pos 10, size 40
    // and pivot 0.5 give -10 - 20 = -30.
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] : -pos - size * (1.0f - rect->pivot()[axis]);
    rect->SetAnchoredPosition(ap);
}

// Does the same as the overload above but sets the size too. The size is written before the
// position, and only when it differs, so an unchanged child gets no size write.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    if (rect->anchorMin() != Vector2::up || rect->anchorMax() != Vector2::up) rect->SetAnchors(Vector2::up, Vector2::up);
    Vector2 sd = rect->sizeDelta();
    if (sd[axis] != size) {
        sd[axis] = size;
        rect->SetSizeDelta(sd);
    }
    Vector2 ap = rect->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] : -pos - size * (1.0f - rect->pivot()[axis]);
    rect->SetAnchoredPosition(ap);
}

// ---------------------------------------------------------------------------
// Horizontal and vertical stacks
// ---------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled asks for exactly the size it has, with no room to
    // shrink or grow.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children as well: their cell grows while the child keeps its size.
    // It is a lower bound, so a child asking for 3 keeps 3 and one with 0 or -1 gets 1.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

// Adds up the children's needs along the stacking axis, or takes the largest along the other one.
// SetChildrenAlongAxis relies on these totals, so this must have run for the same axis before it.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when this axis runs across the stack: axis 0 of a vertical stack or axis 1 of a
    // horizontal one.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Padding is part of both sides of the comparison, since the total starts out as the
            // bare padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, one more than there are gaps. Three children of
    // 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none, so it
    // keeps just its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred at or above min, so the range between them that SetChildrenAlongAxis divides
    // by is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Hands out the group's actual size. Across the stack each child is fitted on its own; along it
// the children share the space and are placed one after another.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = rt->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(rectChildren_.size());
    auto scaleOf = [&](RectTransform* child) {
        return useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
    };

    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(child);
            // With an inner size of 180, min 50 and preferred 100, a child without flexibility
            // gets 100, while a flexible one gets the full 180. A min above the inner size wins,
            // and the child then overflows the padding.
            float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its size and is aligned inside the cell computed for it: 60 wide
                // in a cell of 180, centred, moves it in by 60.
                float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    // Space beyond the preferred total goes either to alignment or to growth. Without flexible
    // children the whole block is shifted; otherwise the surplus is split per flexible unit, so
    // 300 available, 200 preferred and a flexible total of 2 give 50 per unit. The padding is
    // taken off the total for GetStartOffset because that adds it again.
    float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    // Says how far the children get from min to preferred. Totals of 100 and 200 in a size of 150
    // give 0.5, so each child gets half of its own range. Below the min total it stays at 0 and
    // the children overflow. The test for equal totals avoids a division by zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    for (int k = 0; k < count; ++k) {
        // Reversing changes only the order in which children are taken; positions still run from
        // the left or top.
        RectTransform* child = rectChildren_[reverseArrangement ? count - 1 - k : k];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(child);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Scale affects how much room the child takes up, not the size written to it; the spacing
        // is not scaled.
        pos += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalcAlongAxis, which would otherwise total the children of the previous
    // pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
// Uses the children collected by the horizontal calculation and does not collect again.
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---------------------------------------------------------------------------
// Grid
// ---------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int count = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 2 rows need 4. The small subtraction keeps a
        // quotient that should be whole from being rounded up by float error.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(count) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // prefer 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings one spacing and the last one is taken off: 3 columns of 100 with spacing
    // 10 and padding 20 give 20 + 330 - 10 = 340. The flexible size of -1 means not set.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int count = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(count) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        RectTransform* rt = rectTransform();
        // The row count depends on how many columns fit, so the group's width must already be
        // final here. That holds because the horizontal layout is applied before the vertical
        // calculation.
        float width = rt ? rt->rect().width : 0.0f;
        // One spacing is added to the width because the last column needs none after it. A width
        // of 340 with padding 20, cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the
        // small extra keeps an exact fit from losing a column to float error.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes only in the horizontal pass; positions in the vertical one.
        for (RectTransform* child : rectChildren_) {
            if (child->anchorMin() != Vector2::up || child->anchorMax() != Vector2::up)
                child->SetAnchors(Vector2::up, Vector2::up);
            if (child->sizeDelta() != cellSize) child->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    // An empty grid must stop here: the std::clamp calls below use n as the upper bound and need
    // it to be at least 1.
    if (!rt || n == 0) return;
    float width = rt->rect().width;
    float height = rt->rect().height;
    int count = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        // Integer division rounded up: 7 children in 3 columns take 2 full rows and one more. When
        // they fit in one row, the count stays 1.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // Cells that take no room would mean dividing by zero or a negative number, so the count
        // is treated as unlimited and clamped to the number of children further down.
        if (cellSize.x + spacing.x <= 0.0f)
            cellCountX = INT32_MAX;
        else
            cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        if (cellSize.y + spacing.y <= 0.0f)
            cellCountY = INT32_MAX;
        else
            cellCountY = std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                                                 (cellSize.y + spacing.y))));
    }
    // Splits the corner into two flags: odd values start at the right, values of 2 and above start
    // at the bottom.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells really used, so that alignment works on the visible block: 2
        // children in a grid with room for 5 columns are aligned as 2 columns.
        actualCellCountX = std::clamp(cellCountX, 1, n);
        actualCellCountY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, n);
        actualCellCountX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 requiredSpace(static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
                          static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y);
    Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        // The start axis decides which index runs fastest. With 3 cells per line, child 5 lands in
        // column 2, row 1 when filling horizontally, and in column 1, row 2 when filling
        // vertically.
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells, so with 3 columns, column 0 becomes column 2.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(rectChildren_[i], 0, startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(rectChildren_[i], 1, startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace Platform

namespace Platform {

// The seed differs with the enabled state, so switching the group on or off changes the hash even
// if no field does. Derived groups start from this value and mix in their own fields; a new layout
// setting has to be added to the matching override, or writing it directly goes unnoticed.
uint64_t LayoutGroup::SettingsHash() const {
    uint64_t h = UISystem::HashBytes(enabled() ? 7 : 3, &padding, sizeof(padding));
    return UISystem::HashBytes(h, &childAlignment, sizeof(childAlignment));
}

uint64_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
    uint64_t h = LayoutGroup::SettingsHash();
    // Gathers the flags in one array so a single call hashes them without depending on how the
    // class lays out its members.
    const bool flags[] = {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                          childScaleWidth, childScaleHeight, reverseArrangement};
    h = UISystem::HashBytes(h, &spacing, sizeof(spacing));
    return UISystem::HashBytes(h, flags, sizeof(flags));
}

uint64_t GridLayoutGroup::SettingsHash() const {
    uint64_t h = LayoutGroup::SettingsHash();
    const float v[] = {cellSize.x, cellSize.y, spacing.x, spacing.y};
    const int e[] = {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint),
                     constraintCount};
    h = UISystem::HashBytes(h, v, sizeof(v));
    return UISystem::HashBytes(h, e, sizeof(e));
}

}  // namespace Platform
