/*
 * Computes layout sizes and applies them over a tree of rects. LayoutSubtree runs four passes:
 * Calculate then Control for the horizontal axis, then both again for the vertical one. Calculate
 * goes children first so that a parent can build on their sizes; Control goes parents first so
 * that children are placed in a rect already settled. LayoutUtility reads the resulting sizes by
 * merging the layout elements on one object. Layout calls may destroy components or change
 * children, and the two ForEach helpers are built to survive that.
 */
#include "platform/ui/layout_element.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <vector>

#include "platform/ui/canvas.h"

namespace Platform {

namespace {
bool Enabled(Component* c) {
    if (!c->alive()) return false;
    if (auto* b = ComponentCast<Behaviour>(c)) return b->isActiveAndEnabled();
    // A component that is not a Behaviour has no enabled state, so being alive is enough.
    return true;
}

template <class F>
float GetLayoutProperty(const RectTransform* rect, F&& property, float defaultValue) {
    // The highest priority wins, and equal priorities take the larger value. Elements giving 100
    // and 120 at priority 0 and 80 at priority 1 yield 80.
    if (!rect) return 0.0f;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (auto& comp : rect->gameObject()->components()) {
        auto* e = ComponentCast<ILayoutElement>(comp.get());
        if (!e || !Enabled(comp.get())) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float prop = property(e);
        // A negative value means no opinion. It is skipped before maxPriority rises, so an element
        // of high priority that returns -1 does not hide the lower ones.
        if (prop < 0.0f) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

template <class I, class F>
void ForEachEnabled(RectTransform* rect, F&& fn) {
    // The components are held by reference while the calls run (a call may
    // destroy one); a node has a few, so they are gathered on the stack.
    constexpr size_t kInline = 8;
    Ref<Component> inlineFound[kInline];
    std::vector<Ref<Component>> more;
    size_t count = 0;
    for (auto& comp : rect->gameObject()->components())
        if (ComponentCast<I>(comp.get()) && Enabled(comp.get())) {
            if (count < kInline)
                inlineFound[count] = comp.get();
            else
                more.emplace_back(comp.get());
            ++count;
        }
    for (size_t i = 0; i < count; ++i) {
        Ref<Component>& r = i < kInline ? inlineFound[i] : more[i - kInline];
        // Checked a second time, since an earlier call in this loop may have destroyed or disabled
        // the component.
        if (Component* c = r.get(); c && Enabled(c)) {
            // Callbacks that also accept the Component get it, which lets Control test the same
            // component for a second interface.
            if constexpr (std::is_invocable_v<F, I*, Component*>)
                fn(ComponentCast<I>(c), c);
            else
                fn(ComponentCast<I>(c));
        }
    }
}

// The children by index, read afresh at each step: a call may add or take
// away a child.
template <class F>
void ForEachChildRect(RectTransform* rect, F&& fn) {
    // A reference to the live list, with the size read again at each step; a copy could hold
    // children that are already gone.
    const std::vector<Transform*>& children = rect->children();
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* c = ComponentCast<RectTransform>(children[i])) fn(c);
}

// Sizes are computed children first.
void Calculate(RectTransform* rect, int axis) {
    if (!rect->gameObject()->activeInHierarchy()) return;
    ForEachChildRect(rect, [&](RectTransform* c) { Calculate(c, axis); });
    ForEachEnabled<ILayoutElement>(rect, [&](ILayoutElement* e) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    });
}

// Controllers run parents first: those sizing their own rect, then the
// groups placing the children.
void Control(RectTransform* rect, int axis) {
    if (!rect->gameObject()->activeInHierarchy()) return;
    auto run = [&](ILayoutController* c) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // Two full passes, so that a group placing children sees the final size of its own rect
    // whatever the component order.
    ForEachEnabled<ILayoutController>(rect, [&](ILayoutController* c, Component* comp) {
        if (ComponentCast<ILayoutSelfController>(comp)) run(c);
    });
    ForEachEnabled<ILayoutController>(rect, [&](ILayoutController* c, Component* comp) {
        if (!ComponentCast<ILayoutSelfController>(comp)) run(c);
    });
    ForEachChildRect(rect, [&](RectTransform* c) { Control(c, axis); });
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement* e) { return e->preferredWidth(); }, 0.0f)
                           : GetLayoutProperty(rect, [](ILayoutElement* e) { return e->preferredHeight(); }, 0.0f);
    // Preferred is never below minimum: a minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0.0f);
}

void LayoutRebuilder::LayoutSubtree(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    // The horizontal axis is finished for the whole subtree before the vertical one starts, so
    // heights that depend on width, such as wrapped text, are computed from final widths.
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    // Root canvases first take the screen's size, so the rect's parents are
    // up to date.
    if (Canvas* c = rect->GetComponentInParent<Canvas>())
        if (Canvas* root = c->rootCanvas()) {
            // An enabled scaler takes over sizing the root; otherwise the canvas updates its own
            // rect.
            if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
                scaler->Apply();
            else
                root->UpdateRootRect();
        }
    // Runs after the root has its size and before the layout passes, which read the rects.
    rect->SyncTree();
    LayoutSubtree(rect);
}

}  // namespace Platform
