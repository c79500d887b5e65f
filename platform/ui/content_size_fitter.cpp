/*
 * Sets the rect's size on one axis per layout call, to the minimum or preferred size that
 * LayoutUtility reports, and leaves unconstrained axes alone.
 */
#include "platform/ui/content_size_fitter.h"

namespace Platform {

void ContentSizeFitter::Fit(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = RectTransform::Of(this);
    if (fit == FitMode::Unconstrained || !rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // A size that already matches is not written again.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

}  // namespace Platform
