/*
 * Tests points against masks and works out the screen area that the masks above an object leave
 * visible. ScreenClipRectFor climbs the parents and intersects the rects of the enabled masks. For
 * a RectMask2D it uses the padded screenClipRect, the same rect its raycast check tests against.
 */
#include "platform/ui/mask.h"

#include <algorithm>

namespace Platform {

// A disabled mask blocks nothing, so each point counts as valid.
bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

Rect RectMask2D::screenClipRect() const {
    Rect r = RectTransformUtility::ScreenRect(rectTransform());
    // Padding is in the mask's units; the screen rect is scaled by the canvas.
    RectTransform* rt = rectTransform();
    // Converts padding to screen units: a mask 100 wide that covers 200 on screen turns a padding
    // of 5 into 10. A zero size keeps the factor at 1 and avoids a division by zero.
    float sx = 1.0f, sy = 1.0f;
    if (rt && rt->width() != 0.0f) sx = r.width / rt->width();
    if (rt && rt->height() != 0.0f) sy = r.height / rt->height();
    return Rect::MinMaxRect(r.xMin() + padding.x * sx, r.yMin() + padding.y * sy, r.xMax() - padding.z * sx,
                            r.yMax() - padding.w * sy);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return true;
    return screenClipRect().Contains(screenPoint);
}

// Returns false and leaves clip untouched when no enabled mask is found. The walk starts at the
// parent, so a mask on the object itself does not clip it. If a parent has both kinds enabled,
// Mask is the one used.
bool ScreenClipRectFor(const GameObject* go, Rect& clip) {
    bool any = false;
    if (!go) return false;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        Rect r;
        bool has = false;
        if (auto* m = g->GetComponent<Mask>(); m && m->isActiveAndEnabled()) {
            r = RectTransformUtility::ScreenRect(m->rectTransform());
            has = true;
        } else if (auto* m2 = g->GetComponent<RectMask2D>(); m2 && m2->isActiveAndEnabled()) {
            r = m2->screenClipRect();
            has = true;
        }
        if (!has) continue;
        if (!any) {
            clip = r;
            any = true;
        } else {
            clip = Rect::MinMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                    std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
        }
    }
    return any;
}

}  // namespace Platform
