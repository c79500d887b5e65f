#pragma once
// The career maps' scroll view: it scrolls like any scroll view with one
// finger and zooms the content between minScale and maxScale with a
// two-finger pinch, centred on the pinch.
#include "platform/ui/scroll_rect.h"

class NavigationMapScrollView : public Platform::ScrollRect {
public:
    float maxScale = 3.0f;
    float minScale = 0.7f;
    // Touch count seen by the last drag event.
    int touchNum = 0;
    // Horizontal and vertical distance between the two touches last frame.
    float preX = 0.0f;
    float preY = 0.0f;

    // Clamps scale to the limits and gives it to the content on all axes.
    void SetContentScale(float scale);

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void Update() override;

private:
    // Moves the content's pivot keeping the content where it is on screen.
    void MovePivot(Platform::RectTransform* c, const Platform::Vector2& pivot);
};
