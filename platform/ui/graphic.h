#pragma once
// The base of everything drawn on a canvas: a colour (with alpha), whether
// it takes raycasts, and its place in its canvas. The renderer draws images,
// raw images and texts itself; any other graphic fills its own mesh in
// OnPopulateMesh (the rect in its colour by default).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/material.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class Canvas;
class Camera;
class Texture;

struct UIVertex {
    Vector3 position;  // in the graphic's local space
    Color color = Color::white;
    Vector2 uv0;
};

// The vertices and triangles a graphic fills.
class VertexHelper {
public:
    void Clear() {
        verts_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
        verts_.push_back({position, color, uv0});
    }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    const std::vector<UIVertex>& verts() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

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

    // The mesh of a graphic that draws itself: the rect in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh) const;
    // The texture the mesh is drawn with (the plain white one by default).
    virtual std::shared_ptr<Texture> mainTexture() const;
    // A material with a named shader (null: the default UI shader).
    std::shared_ptr<Material> material;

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
