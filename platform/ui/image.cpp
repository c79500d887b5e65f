/*
 * Answers name and size queries from the sprite in effect, giving an empty name or zero size
 * without one.
 */
#include "platform/ui/image.h"

namespace Platform {

std::string Image::spriteName() const {
    auto& s = overrideSprite();
    return s ? s->name : std::string();
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    auto& s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // With the anchors together the parent's size adds nothing, so the size delta alone sets the
    // rect's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->size());
}

float Image::preferredWidth() const {
    auto& s = overrideSprite();
    return s ? s->size().x : 0.0f;
}
float Image::preferredHeight() const {
    auto& s = overrideSprite();
    return s ? s->size().y : 0.0f;
}

}  // namespace Platform
