#pragma once
// The root of a UI tree. A root canvas in screen-space overlay mode covers
// the screen: its rect is the screen size divided by the scale factor, and
// its world space is screen pixels. Nested canvases may override the
// sorting order of their part of the tree.
//
// Taps reach the graphics of a canvas through a GraphicRaycaster on it, as
// in the scenes (graphics belong to their nearest canvas).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // A root canvas always sorts by its own order; a nested one only with
    // overrideSorting, else it draws as part of its parent canvas.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    const Camera* worldCamera() const { return worldCamera_; }
    void SetWorldCamera(const Camera* camera) { worldCamera_ = camera; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order the canvas sorts by: its own when root or overriding, else
    // its parent canvas's.
    int effectiveSortingOrder() const;
    // The scale from canvas units to screen pixels (set by a CanvasScaler on
    // the root canvas; 1 without one).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    RectTransform* rectTransform() const { return RectTransform::Of(this); }

    // Root overlay canvas: size, scale and position from the screen.
    void UpdateRootRect();

    // Enabled canvases on active objects, in hierarchy order.
    static std::vector<Canvas*> AllCanvases();
    // Enabled root canvases, in drawing order (sorting order, then hierarchy).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Screen sizes and layout for every canvas now (normally once a frame).
    static void ForceUpdateCanvases();
    // The frame's layout pass: ForceUpdateCanvases when a rect, text, image,
    // layout setting, the tree under a canvas or the screen size changed
    // since the last pass; nothing (and no allocation) otherwise.
    static void UpdateCanvasesIfChanged();
    // Puts the screen-space root canvases back on the screen after the
    // engine's origin shift moved them with every scene root: their world
    // space is screen pixels, never the streamed world.
    static void PlaceScreenCanvases();

    void Awake() override;
    void OnEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    const Camera* worldCamera_ = nullptr;
};

// Scales a root canvas with the screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between blends them (logarithmically).
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: the density the canvas is designed for.
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale for the current screen size.
    float ComputeScaleFactor() const;
    // Writes the scale factor into the canvas and its root rect.
    void Apply();

    void OnEnable() override { Apply(); }

private:
    mutable bool warned_ = false;
};

}  // namespace Platform
