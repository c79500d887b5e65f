/*
 * Combines the canvas groups on an object and its ancestors: alphas multiply, while interaction
 * and raycasts need the consent of every group reached. All three queries share one upward walk
 * and compute afresh on each call.
 */
#include "platform/ui/canvas_group.h"

namespace Platform {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Calls fn for every enabled group over the object, nearest first, until a
// group that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& fn) {
    // A null object visits no group, leaving the callers' defaults: alpha 1 and everything
    // allowed.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(g);
            // Only marks the stop, so the object's remaining groups still count before the walk
            // ends.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    ForEachGroup(go, [&](CanvasGroup* g) { a *= g->alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](CanvasGroup* g) { ok = ok && g->interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](CanvasGroup* g) { ok = ok && g->blocksRaycasts(); });
    return ok;
}

}  // namespace Platform
