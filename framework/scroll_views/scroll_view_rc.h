#pragma once
// Slides a horizontally dragged strip back inside the screen when a drag
// ends: never right of 0, and never so far left that its right end leaves
// the screen (a strip narrower than the screen goes back to 0).
#include "platform/core/behaviour.h"
#include "platform/ui/event_system.h"

class ScrollViewRC : public Platform::Behaviour,
                     public Platform::IBeginDragHandler,
                     public Platform::IDragHandler,
                     public Platform::IEndDragHandler {
public:
    static constexpr float kReturnSeconds = 0.1f;

    // The dragged strip (scene data).
    Platform::Ref<Platform::Transform> conton;
    // The strip's width: the own rect's width, taken at the first drag end.
    float _contonWidth = 0.0f;
    // The screen width in canvas units, taken at every drag end.
    float screenWidth = 0.0f;

    void SetCenterIndex(int index) {}

    void OnBeginDrag(Platform::PointerEventData& eventData) override {}
    void OnDrag(Platform::PointerEventData& eventData) override {}
    void OnEndDrag(Platform::PointerEventData& eventData) override;

private:
    float CanvasWidth() const;
};
