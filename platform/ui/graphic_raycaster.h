#pragma once
// Hit-tests the graphics of its canvas: graphics that take raycasts, on
// active objects, enabled, whose rect contains the point and whose raycast
// filters (canvas groups, masks) let it through.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/event_system.h"

namespace Platform {

class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    // Skip graphics facing away from the screen.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // The camera hits are measured with: the canvas's camera for a camera
    // or world canvas, none for an overlay.
    virtual const Camera* eventCamera() const;
    // Hits of this canvas under the event's position, top-most first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const;

    // Every enabled raycaster on an active object.
    static std::vector<GraphicRaycaster*> All();
};

}  // namespace Platform
