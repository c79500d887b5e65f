#include "scenes/screen_fit.h"

#include "framework/popups/public_canvas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

float ScreenFit::Match() { return PublicCanvas::IsPad() ? 0.0f : 1.0f; }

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
    rect->SetAnchoredPosition(
        {at.x - (anchor.x - 0.5f) * kLayoutSize.x, at.y - (anchor.y - 0.5f) * kLayoutSize.y});
}

}  // namespace UI

}  // namespace Scenes
