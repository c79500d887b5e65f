#pragma once
// Switches a grid list between one horizontal row and a vertical grid, with
// a height tween of its own rect, and keeps the columns evenly spaced.
#include "platform/core/behaviour.h"
#include "platform/tween/tween.h"

namespace Platform {
class ContentSizeFitter;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Platform

class HVChangeScrollView : public Platform::Behaviour {
public:
    static constexpr float kResizeSeconds = 0.3f;

    float horizontalHeight = 200.0f;
    float verticalHeight = 600.0f;
    bool isHorizontal = true;

    // Taken on wake: the own scroll view, the grid among the children, its
    // rect and its content size fitter.
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Platform::GridLayoutGroup> grid;
    Platform::Ref<Platform::RectTransform> gridRect;
    Platform::Ref<Platform::ContentSizeFitter> sizeFitter;
    Platform::Tweener sizeTweener;

    Platform::RectTransform* rectSelf() const;

    // Flips between the row and the grid.
    void ChangeButton();
    void ChangeAction();
    void ReflashGrid();
    void ReflashGridSpacing();

    void Awake() override;
    void Update() override;
};
