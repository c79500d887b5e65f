/*
 * Splits reordering over three behaviours that work through shared public fields. The controller
 * keeps the list of entries and, in editorUnit, the one that is lifted; each entry times its own
 * press and reads that field to know when to move aside. A handle keeps only a reference to its
 * entry and turns pointer events into calls on it.
 */
#pragma once
// Reordering the entries of a vertical or horizontal layout inside a scroll
// view: a long press (0.7 s) lifts an entry, the entry follows the finger
// along the layout axis, the others make room, the list scrolls by itself at
// the edges, and on release the entries are sorted by where they stand and
// ReOrderEvent is raised. A handle inside an entry lifts it at once.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Platform

class DragLayoutChildrenOrderUnit;

class DragLayoutChildrenOrderController : public Platform::Behaviour {
public:
    static constexpr float kEdgeScrollSpeed = 200.0f;

    // ReOrderRoutine enables it to lay the entries out and then disables it, which leaves their
    // positions to the drag code.
    Platform::Ref<Platform::HorizontalOrVerticalLayoutGroup> layoutGroup;
    // Active children only, in display order once a reorder has run.
    std::vector<Platform::Ref<DragLayoutChildrenOrderUnit>> unitList;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    // Empty while no entry is lifted.
    Platform::Ref<DragLayoutChildrenOrderUnit> editorUnit;
    // Raised at the end of each reorder, so a Reflash raises it as well as a drop.
    Platform::Event<> ReOrderEvent;

    bool IsVertical() const;
    float layoutSpacing() const;
    Platform::RectTransform* rect() const;
    Platform::RectTransform* scrollViewRect() const;

    void Reflash() {
        // The list has to be filled first, since the reorder sorts and numbers what is in it.
        InitChildren();
        ReOrderChildren();
    }
    void InitChildren();
    void ReOrderChildren();

    void Awake() override;
    void Update() override;

private:
    Platform::Coroutine ReOrderRoutine();
};

class DragLayoutChildrenOrderUnit : public Platform::Behaviour,
                                    public Platform::IPointerDownHandler,
                                    public Platform::IPointerUpHandler,
                                    public Platform::IBeginDragHandler,
                                    public Platform::IDragHandler,
                                    public Platform::IEndDragHandler {
public:
    // Seconds of holding without a drag; drag events before the lift set the count back to 0.
    static constexpr float kLongPress = 0.7f;

    // The index in unitList at the last reorder; it does not change during a drag.
    int orderID = 0;
    Platform::Ref<DragLayoutChildrenOrderController> controller;
    bool isEditor = false;
    bool isTouch = false;
    float touchTime = 0.0f;
    // The slot at rest, from which MakeRoom measures its shift.
    Platform::Vector2 lastPosition;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::GraphicRaycaster> graphicRaycaster;

    void Init(DragLayoutChildrenOrderController* owner) { controller = owner; }
    void ForceSetEditor() {
        isTouch = true;
        // Any value above kLongPress will do: the next Update lifts the entry, unless a release is
        // seen first.
        touchTime = 10.0f;
    }
    void SetEditor(bool editor);

    void OnPointerDown(Platform::PointerEventData& eventData) override { isTouch = true; }
    // Only noted here; LiftAndDrop acts on it and clears it in the next Update, so drops are
    // handled in one place.
    void OnPointerUp(Platform::PointerEventData& eventData) override { released_ = true; }
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;

private:
    void LiftAndDrop();
    void MakeRoom();
    bool released_ = false;
};

class DragLayoutChildrenOrderUnitForcePoint : public Platform::Behaviour,
                                              public Platform::IPointerDownHandler,
                                              public Platform::IPointerUpHandler,
                                              public Platform::IBeginDragHandler,
                                              public Platform::IDragHandler,
                                              public Platform::IEndDragHandler {
public:
    DragLayoutChildrenOrderUnit* orderUnit();

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

private:
    // Filled by orderUnit() on first use.
    Platform::Ref<DragLayoutChildrenOrderUnit> orderUnit_;
};
