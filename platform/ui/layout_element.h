#pragma once
// Layout interfaces and LayoutElement. Layout runs in two axes, horizontal
// first: every element computes its sizes children first, then controllers
// set sizes and positions parents first. A size of -1 means "not set".
#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace Platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // The element with the highest priority on an object decides a size.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    ILayoutController() { UISystem::RegisterController(this); }
    ILayoutController(const ILayoutController&) { UISystem::RegisterController(this); }
    ILayoutController& operator=(const ILayoutController&) { return *this; }
    virtual ~ILayoutController() { UISystem::UnregisterController(this); }
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // A hash of the settings the controller lays out by (its public fields
    // may be written directly; the layout pass runs again when this changes).
    virtual uint64_t SettingsHash() const { return 0; }
};
// Controls its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rect (runs before the groups on the same object).
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; UISystem::MarkLayoutDirty(); }

    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { minWidth_ = v; UISystem::MarkLayoutDirty(); }
    void SetMinHeight(float v) { minHeight_ = v; UISystem::MarkLayoutDirty(); }
    void SetPreferredWidth(float v) { preferredWidth_ = v; UISystem::MarkLayoutDirty(); }
    void SetPreferredHeight(float v) { preferredHeight_ = v; UISystem::MarkLayoutDirty(); }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; UISystem::MarkLayoutDirty(); }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; UISystem::MarkLayoutDirty(); }
    void SetLayoutPriority(int v) { layoutPriority_ = v; UISystem::MarkLayoutDirty(); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

// The sizes an object asks for, from its enabled layout elements.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

// Runs layout now for a rect and everything below it, instead of waiting
// for the frame's layout pass.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Lays the canvases out again at the frame's layout pass (needed after
    // writing a layout group's public fields).
    static void MarkLayoutForRebuild(RectTransform* rect) { UISystem::MarkLayoutDirty(); }
    // Lays out a whole subtree (both axes).
    static void LayoutSubtree(RectTransform* root);
};

}  // namespace Platform
