/*
 * Fits root canvases to the screen, works out their scale and drawing order, and runs layout when
 * something it depends on has changed. Canvases join a shared registry when enabled and leave it
 * once their Ref turns null, so a disabled canvas stays listed and is filtered out on use. The
 * frame pass hashes the registry, screen and layout state; on a difference it scales and sizes
 * each root, through its active scaler or directly, and then lays out the tree below it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/screen.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_system.h"

namespace Platform {

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The search starts at the parent transform, so a second canvas on the same object doesn't count.
// Disabled canvases are passed over: disabling a root turns the canvases nested directly in it
// into roots.
Canvas* ParentCanvas(const Canvas* c) {
    Transform* t = c->transform() ? c->transform()->parent() : nullptr;
    for (; t; t = t->parent())
        for (Canvas* other : t->gameObject()->GetComponents<Canvas>())
            if (other->enabled()) return other;
    return nullptr;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides or has no parent canvas. A nested canvas with order 5 under a
// root with order 2 sorts by 2, or by 5 once it overrides.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = ParentCanvas(this);
    return p ? p->effectiveSortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Debug::LogWarning("Canvas scale factor must be positive; keeping " + std::to_string(scaleFactor_));
        return;
    }
    // Only stores the factor; the rect keeps its old size and scale until UpdateRootRect runs.
    scaleFactor_ = factor;
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float sf = scaleFactor_;
    if (rt->anchorMin() != Vector2::zero || rt->anchorMax() != Vector2::zero) rt->SetAnchors(Vector2::zero, Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    // Size times scale gives back the screen: 1920x1080 at factor 2 makes a rect of 960x540 units,
    // scaled by 2 and centred at (960, 540).
    Vector2 size(w / sf, h / sf);
    if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
    rt->SetLocalScale(Vector3(sf, sf, sf));
    rt->SetRotation(Quaternion::identity);
    rt->SetPosition(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    rt->anchoredPosition();  // take the new position as the anchored one
}

void Canvas::Awake() {
    UISystem::Ensure();
}

void Canvas::OnEnable() {
    auto& reg = Registry();
    // Disabling doesn't unregister, so enabling again must not add a second entry.
    bool found = false;
    for (auto& r : reg)
        if (r.get() == this) found = true;
    if (!found) reg.emplace_back(this);
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaler->Apply();
    else
        UpdateRootRect();
}

std::vector<Canvas*> Canvas::AllCanvases() {
    auto& reg = Registry();
    // Dead entries must go first, as the loop below dereferences each one.
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& r) { return !r; }), reg.end());
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (auto& r : reg)
        if (r->isActiveAndEnabled()) keyed.emplace_back(UISystem::HierarchyKey(r->gameObject()), r.get());
    // Vector keys compare element by element, with a prefix first: {0, 2}, then {0, 2, 1}, then
    // {1}.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : AllCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    // The sort has to be stable to keep hierarchy order among equals: A, B, C with orders 1, 0, 1
    // come out as B, A, C.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t& LastSignature() {
    static uint64_t last = 0;
    return last;
}

uint64_t CurrentSignature() {
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const Ref<Canvas>& r) { return !r; }), reg.end());
    // Width fills the upper half and height the lower, so turning a 1080x1920 screen to 1920x1080
    // changes the value.
    uint64_t h = Mix(UISystem::LayoutVersion(), static_cast<uint64_t>(Screen::width()) << 32 | Screen::height());
    h = Mix(h, UISystem::ControllersHash());
    for (auto& r : reg) {
        h = Mix(h, r->isActiveAndEnabled() ? 3u : 5u);
        if (auto* scaler = r->GetComponent<CanvasScaler>()) {
            // The scaler's settings are plain public fields, so hashing the resulting factor is
            // what notices an edit to them. An inactive scaler counts as 0.
            float f = scaler->isActiveAndEnabled() ? scaler->ComputeScaleFactor() : 0.0f;
            h = UISystem::HashBytes(h, &f, sizeof(f));
        }
        h = Mix(h, reinterpret_cast<uintptr_t>(r.get()));
        // The shape of the canvas's tree, kept up by the transforms as it changes.
        if (r->isActiveAndEnabled() && r->transform()) h = Mix(h, r->transform()->structureVersion());
    }
    return h;
}
}  // namespace

void Canvas::UpdateCanvasesIfChanged() {
    if (CurrentSignature() == LastSignature()) return;
    ForceUpdateCanvases();
    // Hashed again after the pass, because layout may itself change the hashed state; keeping the
    // earlier value could make the next call run layout again.
    LastSignature() = CurrentSignature();
}

void Canvas::PlaceScreenCanvases() {
    // Reuses the stored scale factor and runs no layout.
    for (const Ref<Canvas>& r : Registry())
        if (Canvas* c = r.get(); c && c->renderMode_ != RenderMode::WorldSpace && c->isRootCanvas()) c->UpdateRootRect();
}

void Canvas::ForceUpdateCanvases() {
    UISystem::CountLayoutRun();
    for (Canvas* c : AllCanvases()) {
        // Nested canvases lie inside their root's tree and take their scale from it.
        if (!c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Apply();
        else
            c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) {
            rt->SyncTree();
            LayoutRebuilder::LayoutSubtree(rt);
        }
    }
}

// ---------------------------------------------------------------------------
// CanvasScaler
// ---------------------------------------------------------------------------

float CanvasScaler::ComputeScaleFactor() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize: {
            // Sprites are designed at defaultSpriteDPI; sizes are in points.
            float dpi = Screen::dpi();
            // With 72 points to the inch, 144 dpi gives 2 pixels per point.
            return dpi > 0.0f ? dpi / 72.0f : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
        // The frame's signature calls this for each active scaler, so without the flag the warning
        // would repeat every frame.
        if (!warned_)
            Debug::LogWarning("CanvasScaler reference resolution must be positive: " + referenceResolution.ToString());
        warned_ = true;
        return 1.0f;
    }
    float sx = w / referenceResolution.x;
    float sy = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand takes
            // 1, giving a 1600x600 canvas that holds the whole reference; Shrink takes 2, giving
            // 800x300.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float match = Mathf::Clamp01(matchWidthOrHeight);
            float logW = std::log2(sx);
            float logH = std::log2(sy);
            // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1,
            // where a plain average would give 1.25.
            return std::pow(2.0f, Mathf::LerpUnclamped(logW, logH, match));
        }
    }
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    float f = ComputeScaleFactor();
    // The factor must be set before UpdateRootRect, which divides by it. An unusable one, such as
    // 0 from a zero-width screen, leaves the previous factor in place.
    if (f > 0.0f && std::isfinite(f)) canvas->SetScaleFactor(f);
    canvas->UpdateRootRect();
}

}  // namespace Platform
