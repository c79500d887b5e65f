/*
 * Finds the graphics of one canvas under a pointer and appends them to a result list, the last
 * drawn first. Raycast collects candidates from the whole root canvas, narrows them by rect,
 * facing and Graphic::Raycast, then sorts them by depth. The canvas must sit on the raycaster's
 * own object, since it is looked up there and not in the parents; without it there are no hits.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Platform {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

namespace {
struct Candidate {
    Graphic* graphic;
    int depth;
};

// Every graphic below the root canvas in drawing order, with its depth.
void Collect(Transform* t, int& counter, const Canvas* owner, std::vector<Candidate>& out) {
    GameObject* go = t->gameObject();
    // An inactive object ends the descent, so its whole subtree takes no depth numbers.
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        // Graphics of other canvases use up numbers too. With A and C on the owner and B between
        // them on a nested canvas, A gets 0 and C gets 2.
        int depth = counter++;
        if (g->canvas() == owner) out.push_back({g, depth});
    }
    for (Transform* child : t->children()) Collect(child, counter, owner, out);
}
}  // namespace

const Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    if (!c || c->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    Canvas* root = c->rootCanvas();
    std::vector<Candidate> candidates;
    int counter = 0;
    // Starting at the root rather than at this canvas keeps depths comparable between raycasters
    // under the same root.
    Collect(root->transform(), counter, c, candidates);

    auto roots = Canvas::RootCanvasesInDrawOrder();
    int renderOrder = 0;
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == root) renderOrder = static_cast<int>(i);

    const Vector2& sp = eventData.position;
    const Camera* camera = eventCamera();
    std::vector<Candidate> hits;
    for (auto& cand : candidates) {
        Graphic* g = cand.graphic;
        if (!g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, sp, camera)) continue;
        if (ignoreReversedGraphics) {
            Vector3 dir = g->transform()->rotation() * Vector3::forward;
            // Turned half way round the Y axis, a graphic gives a dot product of -1 and is
            // skipped; one seen exactly edge-on gives 0 and is skipped as well.
            if (!(Vector3::Dot(Vector3::forward, dir) > 0.0f)) continue;
        }
        if (!g->Raycast(sp, camera)) continue;
        hits.push_back(cand);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });
    int sortingOrder = c->effectiveSortingOrder();
    for (auto& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.graphic = h.graphic;
        r.depth = h.depth;
        r.sortingOrder = sortingOrder;
        r.renderOrder = renderOrder;
        // The list may already hold hits from elsewhere: with two in it, the first one added here
        // gets index 2.
        r.index = static_cast<int>(results.size());
        r.screenPosition = sp;
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(h.graphic->rectTransform(), sp, nullptr, world);
        r.worldPosition = world;
        results.push_back(r);
    }
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
    std::vector<GraphicRaycaster*> out;
    for (Canvas* c : Canvas::AllCanvases())
        for (GraphicRaycaster* r : c->GetComponents<GraphicRaycaster>())
            if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

}  // namespace Platform
