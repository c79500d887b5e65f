#pragma once
// The base of everything drawn on a canvas: a colour (with alpha), whether
// it takes raycasts, and its place in its canvas. Nothing is drawn; the
// state is what tests and the game read.
#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class Canvas;
class Camera;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Whether masks clip the graphic.
    bool maskable() const { return maskable_; }
    void SetMaskable(bool v) { maskable_ = v; }

    // The alpha the renderer multiplies in (toggles and transitions fade
    // their graphics with it, leaving the colour alone).
    float canvasRendererAlpha() const { return rendererAlpha_; }
    void SetCanvasRendererAlpha(float a) { rendererAlpha_ = a; }
    // Nothing is drawn, so the fade lands at once (tweens animate for real).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) { rendererAlpha_ = alpha; }

    RectTransform* rectTransform() const { return RectTransform::Of(this); }
    // The nearest enabled canvas up the parents.
    Canvas* canvas() const;
    // Colour alpha x renderer alpha x canvas-group alphas.
    float effectiveAlpha() const;
    // Drawn: active and enabled, under an enabled canvas, effective alpha
    // above zero and not clipped away by a mask.
    bool IsVisible() const;

    // Whether a hit at a screen point counts (the rect test is done by the
    // raycaster): walks the parents for raycast filters (canvas groups,
    // masks, custom filters) up to a canvas that overrides sorting.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    virtual void SetAllDirty() {}
    virtual void SetVerticesDirty() {}
    virtual void SetLayoutDirty() {}
    virtual void SetNativeSize() {}

protected:
    Graphic() = default;
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    bool maskable_ = true;
    float rendererAlpha_ = 1.0f;
};

}  // namespace Platform
