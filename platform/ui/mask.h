#pragma once
// Clipping to a rect: the objects below a mask show and take hits only
// inside its rect. Mask uses the graphic on its object (which it may hide);
// RectMask2D needs none.
#include "platform/core/behaviour.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
    RectTransform* rectTransform() const { return RectTransform::Of(this); }
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override;
};

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    // Insets of the clipping rect: left, bottom, right, top.
    Vector4 padding;
    RectTransform* rectTransform() const { return RectTransform::Of(this); }
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override;
    // The clipping rect in screen space.
    Rect screenClipRect() const;
};

// The screen rect an object is clipped to by the masks above it (and on it);
// false when no mask applies.
bool ScreenClipRectFor(const GameObject* go, Rect& clip);

}  // namespace Platform
