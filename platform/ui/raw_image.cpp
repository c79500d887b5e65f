/*
 * Fits the rect to the shown part of the texture, joining the anchors so the parent's size adds
 * nothing.
 */
#include "platform/ui/raw_image.h"

namespace Platform {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(static_cast<float>(texture_->width) * uvRect_.width,
                             static_cast<float>(texture_->height) * uvRect_.height));
}

}  // namespace Platform
