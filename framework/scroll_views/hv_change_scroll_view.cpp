/*
 * ChangeButton flips isHorizontal, and ChangeAction then runs the height tween and ReflashGrid in
 * an order that depends on the direction. ReflashGrid rewrites the scroll axes, the grid
 * constraint and the anchors to match isHorizontal. Apart from that, Update recomputes the gaps
 * from the current width in each frame, so a resized view needs no extra call. Both paths rely on
 * the references Awake collects and skip the grid work when it is absent.
 */
#include "framework/scroll_views/hv_change_scroll_view.h"

#include "platform/core/debug.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

using Platform::RectTransform;
using Platform::Vector2;

RectTransform* HVChangeScrollView::rectSelf() const { return RectTransform::Of(this); }

void HVChangeScrollView::Awake() {
    scrollRect = GetComponent<Platform::ScrollRect>();
    grid = GetComponentInChildren<Platform::GridLayoutGroup>(true);
    if (grid) {
        gridRect = grid->rectTransform();
        sizeFitter = grid->GetComponent<Platform::ContentSizeFitter>();
    } else {
        Platform::Debug::LogWarning("HVChangeScrollView: no GridLayoutGroup under " + name());
    }
}

void HVChangeScrollView::Update() { ReflashGridSpacing(); }

void HVChangeScrollView::ReflashGridSpacing() {
    RectTransform* self = rectSelf();
    if (!self || !grid) return;
    const float a = self->rect().width;
    const float c = grid->cellSize.x;
    // Rejects a zero or negative cell width before the division below.
    if (!(c > 0.0f)) return;
    const int n = static_cast<int>(a / c);
    // n columns have n + 1 gaps, counting both outer margins. A width of 1000 with cells of 300
    // gives n = 3 and a gap of 100 / 4 = 25.
    const float gap = (a - c * n) / (n + 1);
    grid->padding.left = static_cast<int>(gap);
    grid->padding.right = static_cast<int>(gap);
    grid->spacing = Vector2(gap, gap);
}

void HVChangeScrollView::ChangeButton() {
    isHorizontal = !isHorizontal;
    ChangeAction();
}

void HVChangeScrollView::ChangeAction() {
    // Stops a resize still in progress, so that two tweens do not drive the same height after a
    // quick second press.
    sizeTweener.Pause();
    RectTransform* self = rectSelf();
    if (!self) return;
    const float width = self->sizeDelta().x;
    if (isHorizontal) {
        // Shrink first, then lay the entries out in one row.
        Platform::Ref<HVChangeScrollView> ref = this;
        sizeTweener = Platform::DOSizeDelta(self, Vector2(width, horizontalHeight), kResizeSeconds)
                          .SetEase(Platform::Ease::InSine)
                          .SetUpdate(true)
                          .OnComplete([ref] {
                              if (ref) ref->ReflashGrid();
                          });
    } else {
        // The grid is wrapped before the view grows, so the opening area already shows the rows.
        ReflashGrid();
        sizeTweener = Platform::DOSizeDelta(self, Vector2(width, verticalHeight), kResizeSeconds)
                          .SetEase(Platform::Ease::InSine)
                          .SetUpdate(true);
    }
}

void HVChangeScrollView::ReflashGrid() {
    if (scrollRect) {
        scrollRect->horizontal = isHorizontal;
        scrollRect->vertical = !isHorizontal;
    }
    if (!grid || !gridRect) return;
    if (isHorizontal) {
        if (sizeFitter) sizeFitter->horizontalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
        grid->constraint = Platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        // Anchored to the left edge and stretched vertically; the width comes from the fitter's
        // preferred size.
        gridRect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    } else {
        if (sizeFitter) sizeFitter->horizontalFit = Platform::ContentSizeFitter::FitMode::Unconstrained;
        grid->constraint = Platform::GridLayoutGroup::Constraint::Flexible;
        // Read before the anchors change, because the size delta is relative to them. With the new
        // anchors, a delta of 0 means full parent width and the y value is the height itself.
        const float height = gridRect->rect().height;
        gridRect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        gridRect->SetSizeDelta(Vector2(0.0f, height));
    }
    gridRect->SetAnchoredPosition(Vector2::zero);
}
