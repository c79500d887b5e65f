/*
 * Chooses which layout dimension a canvas scaler keeps, reapplies it when the choice changes, and
 * re-anchors rects without moving them at 16:9.
 */
#include "scenes/screen_fit.h"

#include "framework/popups/public_canvas.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

float ScreenFit::Match() {
    if (PublicCanvas::IsPad()) return 0.0f;
    // A screen narrower than the layout (16:10, 3:2) keeps its width too.
    const float w = static_cast<float>(Platform::Screen::width()), h = static_cast<float>(Platform::Screen::height());
    // The 0.001 slack holds 16:9 at 1 despite rounding; 1920 x 1200 gives 1.6, so 0.
    return h > 0.0f && w / h < UI::kLayoutSize.x / UI::kLayoutSize.y - 1e-3f ? 0.0f : 1.0f;
}

void ScreenFit::Apply(Platform::CanvasScaler* scaler) {
    if (scaler) scaler->matchWidthOrHeight = Match();
}

void ScreenFit::Update() {
    auto* scaler = GetComponent<Platform::CanvasScaler>();
    if (scaler && scaler->matchWidthOrHeight != Match()) Apply(scaler);
}

namespace UI {

void Pin(Platform::GameObject* go, Platform::Vector2 anchor) {
    Platform::RectTransform* rect = go ? Platform::RectTransform::Of(go) : nullptr;
    if (!rect) return;
    const Platform::Vector2 at = rect->anchoredPosition();
    rect->SetAnchors(anchor, anchor);
    // Pinned top right, x = 800 becomes 800 - 0.5 * 1920 = -160, the same spot measured from the
    // right edge.
    rect->SetAnchoredPosition(
        {at.x - (anchor.x - 0.5f) * kLayoutSize.x, at.y - (anchor.y - 0.5f) * kLayoutSize.y});
}

}  // namespace UI

}  // namespace Scenes
