#pragma once
// The paint shop's touch surface over the shown truck: a touch picks the
// decal under the finger (or keeps the one being edited), a drag slides it
// over the car, and a tap away from it sets it where the finger is.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

class OrbitCameraController;
class PaintingSystemPanel;

class DecalTouchPad : public Platform::Behaviour,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler {
public:
    Platform::Ref<PaintingSystemPanel> panel;
    // The view's orbit camera, held still while a finger is on the pad.
    Platform::Ref<OrbitCameraController> orbit;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    static constexpr float kTurnScale = 0.05f;  // as the showroom's drag board
    bool dragged_ = false, turning_ = false;
};
