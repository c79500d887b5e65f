/*
 * Decides whether a graphic is shown and whether a pointer hit on it counts, and supplies its
 * default quad and texture. IsVisible takes the cheap refusals first (disabled, no canvas, no
 * alpha) and compares screen rects with the mask clip last. Raycast is a separate walk up the
 * parents that looks at neither alpha nor the rect. The canvas is looked up afresh on each call,
 * so a disabled or moved parent counts at once.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/sprite.h"

namespace Platform {

Canvas* Graphic::canvas() const {
    // The walk starts at the graphic's own object, and a disabled canvas is passed over in favour
    // of an enabled one further up.
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Graphic::effectiveAlpha() const {
    return color_.a * rendererAlpha_ * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::IsVisible() const {
    if (!isActiveAndEnabled() || !canvas()) return false;
    // Written as a negation so that a NaN alpha also counts as invisible.
    if (!(effectiveAlpha() > 0.0f)) return false;
    if (auto* m = GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) return false;
    Rect clip;
    if (maskable_ && ScreenClipRectFor(gameObject(), clip)) {
        RectTransform* rt = rectTransform();
        if (!rt) return false;
        Rect r = RectTransformUtility::ScreenRect(rt);
        // A zero-size graphic inside the clip still counts as shown.
        bool inside = r.xMax() >= clip.xMin() && r.xMin() <= clip.xMax() && r.yMax() >= clip.yMin() &&
                      r.yMin() <= clip.yMax();
        // Edges are inclusive: a zero-width rect at x = 100 is inside a clip spanning 0 to 100,
        // while a rect with some width and height has to pass Overlaps.
        bool overlaps = r.Overlaps(clip) || (inside && (r.width == 0.0f || r.height == 0.0f));
        if (!overlaps) return false;
    }
    return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Corners run bottom-left, top-left, top-right, bottom-right; the triangle indices below
    // depend on this order.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), color_, Vector2(0, 0));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), color_, Vector2(0, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), color_, Vector2(1, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), color_, Vector2(1, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    if (material)
        if (auto t = std::dynamic_pointer_cast<Texture>(material->mainTexture())) return t;
    return Texture::whiteTexture();
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    bool continueTraversal = true;
    for (Transform* t = transform(); t && continueTraversal; t = t->parent()) {
        for (auto& comp : t->gameObject()->components()) {
            Component* c = comp.get();
            if (!c->alive()) continue;
            // An overriding canvas ends the climb only after its own object: the remaining
            // components here are still asked.
            if (auto* canvas = ComponentCast<Canvas>(c); canvas && canvas->isActiveAndEnabled() &&
                                                           canvas->overrideSorting())
                continueTraversal = false;
            auto* filter = ComponentCast<ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* b = ComponentCast<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
            bool valid = true;
            if (auto* group = ComponentCast<CanvasGroup>(c)) {
                if (ignoreParentGroups) continue;
                // Set before the group's own test, so this group still has its say; groups met
                // later are skipped, but other filters are not.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
    }
    return true;
}

}  // namespace Platform
