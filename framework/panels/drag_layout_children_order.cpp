/*
 * Lets the entries of a layout be lifted, dragged and sorted anew. InitChildren links the active
 * children to the controller and sizes the container; ReOrderRoutine numbers them and leaves the
 * layout group disabled, so that entries can be moved by hand. Each entry's Update then times the
 * press, sets the controller's editorUnit when it is lifted, and otherwise shifts out of the
 * lifted entry's way, while the controller's Update scrolls at the edges. Reflash has to run
 * before the first drag, because it sets up the links and the numbers.
 */
#include "framework/panels/drag_layout_children_order.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

using Platform::RectTransform;
using Platform::Vector2;

bool DragLayoutChildrenOrderController::IsVertical() const {
    // Anything but a vertical group, a missing one included, is treated as horizontal.
    return dynamic_cast<Platform::VerticalLayoutGroup*>(layoutGroup.get()) != nullptr;
}

float DragLayoutChildrenOrderController::layoutSpacing() const { return layoutGroup ? layoutGroup->spacing : 0.0f; }

RectTransform* DragLayoutChildrenOrderController::rect() const { return RectTransform::Of(this); }

RectTransform* DragLayoutChildrenOrderController::scrollViewRect() const {
    return scrollRect ? RectTransform::Of(scrollRect.get()) : nullptr;
}

void DragLayoutChildrenOrderController::Awake() {
    // The search begins at the parent, so a ScrollRect on this object itself is not picked up.
    if (auto* parent = transform()->parent())
        scrollRect = parent->gameObject()->GetComponentInParent<Platform::ScrollRect>(true);
}

void DragLayoutChildrenOrderController::InitChildren() {
    unitList.clear();
    const bool vertical = IsVertical();
    float sum = 0.0f;
    for (Platform::Transform* child : transform()->children()) {
        // Inactive children take no part: they get no place in unitList and add nothing to the
        // length.
        if (!child->gameObject()->activeSelf()) continue;
        auto* unit = child->gameObject()->GetComponent<DragLayoutChildrenOrderUnit>();
        if (!unit) unit = child->gameObject()->AddComponent<DragLayoutChildrenOrderUnit>();
        unit->controller = this;
        unitList.push_back(unit);
        if (auto* r = RectTransform::Of(child)) sum += vertical ? r->height() : r->width();
    }
    RectTransform* self = rect();
    if (!self) return;
    const int count = static_cast<int>(unitList.size());
    float margins = 0.0f;
    if (layoutGroup)
        margins = vertical ? static_cast<float>(layoutGroup->padding.top + layoutGroup->padding.bottom)
                           : static_cast<float>(layoutGroup->padding.left + layoutGroup->padding.right);
    // Three entries of 100 with spacing 10 and padding 5 + 5 give 300 + 20 + 10 = 330. The max
    // keeps an empty list from subtracting a spacing.
    const float length = sum + layoutSpacing() * std::max(count - 1, 0) + margins;
    self->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                                    length);
}

void DragLayoutChildrenOrderController::ReOrderChildren() {
    // On an inactive object nothing is sorted and ReOrderEvent is not raised.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ReOrderRoutine());
}

Platform::Coroutine DragLayoutChildrenOrderController::ReOrderRoutine() {
    const bool vertical = IsVertical();
    // y grows upwards, so a vertical list puts the larger y first, while a horizontal one puts the
    // smaller x first. Entries at equal positions keep their former order.
    std::stable_sort(unitList.begin(), unitList.end(), [vertical](const auto& a, const auto& b) {
        if (!a || !b) return false;
        return vertical ? a->transform()->position().y > b->transform()->position().y
                        : a->transform()->position().x < b->transform()->position().x;
    });
    for (size_t i = 0; i < unitList.size(); ++i) {
        if (!unitList[i]) continue;
        unitList[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        // MakeRoom compares these numbers to tell which side of the lifted entry a unit belongs
        // on, so they must match the sorted order.
        unitList[i]->orderID = static_cast<int>(i);
    }
    if (layoutGroup) {
        // The group is switched on just long enough to put the entries into their new slots.
        layoutGroup->SetEnabled(true);
        Platform::Canvas::ForceUpdateCanvases();
    }
    co_await Platform::WaitForEndOfFrame();
    // Left on, the group could move dragged and shifted entries back to their slots.
    if (layoutGroup) layoutGroup->SetEnabled(false);
    // Listeners run after the frame's end, when the order and the numbers are already final.
    ReOrderEvent.Invoke();
}

void DragLayoutChildrenOrderController::Update() {
    if (!scrollRect || !editorUnit || !scrollRect->content) return;
    RectTransform* content = scrollRect->content.get();
    RectTransform* e = RectTransform::Of(editorUnit.get());
    RectTransform* view = scrollViewRect();
    RectTransform* self = rect();
    if (!e || !view || !self) return;
    // 200 units a second: a frame of 0.016 s scrolls by 3.2.
    const float s = kEdgeScrollSpeed * Platform::Time::deltaTime();
    Vector2 c = content->anchoredPosition();
    Vector2 p = e->anchoredPosition();
    const Vector2 v = view->size();
    const Vector2 S = self->size();
    if (IsVertical()) {
        const float h = e->height();
        // The view shows y from -c.y down to -c.y - v.y. With c.y = 100 and a view height of 400
        // that is -100 to -500, so an entry 60 high at y = -120 has its top at -90 and scrolls the
        // list back.
        if (p.y + h / 2 > -c.y) {
            c.y -= s;
            content->SetAnchoredPosition(c);
            // The entry is a child of the moving list, so it is shifted the other way by the same
            // amount to stay under the finger. At the end of the list this shift is left out.
            if (c.y > 0.0f) e->SetAnchoredPosition({p.x, p.y + s});
        } else if (p.y - h / 2 < -c.y - v.y) {
            c.y += s;
            content->SetAnchoredPosition(c);
            if (c.y < S.y - v.y) e->SetAnchoredPosition({p.x, p.y - s});
        }
    } else {
        const float w = e->width();
        if (c.x > p.x + w / 2) {
            c.x -= s;
            content->SetAnchoredPosition(c);
            if (c.x > 0.0f) e->SetAnchoredPosition({p.x + s, p.y});
        } else if (p.x - w / 2 > c.x + v.x) {
            c.x += s;
            content->SetAnchoredPosition(c);
            if (c.x < S.x - v.x) e->SetAnchoredPosition({p.x - s, p.y});
        }
    }
}

// Components the entry lacks are added, so a plain child can become an entry without being
// prepared.
void DragLayoutChildrenOrderUnit::Awake() {
    canvas = GetComponent<Platform::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<Platform::Canvas>();
    canvasGroup = GetComponent<Platform::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<Platform::CanvasGroup>();
    graphicRaycaster = GetComponent<Platform::GraphicRaycaster>();
    if (!graphicRaycaster) graphicRaycaster = gameObject()->AddComponent<Platform::GraphicRaycaster>();
}

void DragLayoutChildrenOrderUnit::SetEditor(bool editor) {
    isEditor = editor;
    if (canvas) {
        // The lifted entry sorts by its own order, 1, to be drawn over its neighbours.
        canvas->SetOverrideSorting(editor);
        canvas->SetSortingOrder(editor ? 1 : 0);
    }
    if (canvasGroup) canvasGroup->SetAlpha(editor ? 0.8f : 1.0f);
    if (!controller) return;
    if (editor)
        controller->editorUnit = this;
    else
        controller->editorUnit = nullptr;
}

void DragLayoutChildrenOrderUnit::Update() {
    // The press is handled first, so MakeRoom already sees a lift or drop this unit made in the
    // same frame.
    LiftAndDrop();
    MakeRoom();
}

void DragLayoutChildrenOrderUnit::LiftAndDrop() {
    // The button going up counts wherever the pointer is, so a drag also ends when this entry gets
    // no pointer-up event.
    const bool released = released_ || Platform::Input::GetMouseButtonUp(0);
    released_ = false;
    if (released) {
        isTouch = false;
        if (!isEditor) {
            touchTime = 0.0f;
            return;
        }
        if (controller) controller->ReOrderChildren();
        SetEditor(false);
        return;
    }
    if (isTouch) {
        touchTime += Platform::Time::deltaTime();
        // This repeats each frame while the press lasts and merely sets the same values again.
        if (touchTime > kLongPress) SetEditor(true);
    } else {
        touchTime = 0.0f;
    }
}

void DragLayoutChildrenOrderUnit::MakeRoom() {
    RectTransform* self = RectTransform::Of(this);
    if (!controller || !self) return;
    DragLayoutChildrenOrderUnit* e = controller->editorUnit.get();
    if (!e) {
        // While nothing is lifted the resting slot is recorded; it stays fixed for the whole drag.
        lastPosition = self->anchoredPosition();
        return;
    }
    // The lifted entry is moved by OnDrag alone.
    if (e == this) return;
    RectTransform* er = RectTransform::Of(e);
    const bool vertical = controller->IsVertical();
    const float d = (vertical ? er->height() : er->width()) + controller->layoutSpacing();
    const Vector2 ep = er->anchoredPosition();
    const Vector2 mine = self->anchoredPosition();
    // The target is built from the resting slot, not the current position, so shifts do not add up
    // over frames. With d = 110, an entry resting at y = -50 goes to -160 once a later entry is
    // dragged above it, and returns only when that one drops below -160.
    Vector2 target = lastPosition;
    if (vertical) {
        if (orderID < e->orderID && ep.y > mine.y) target.y -= d;
        if (orderID > e->orderID && ep.y < mine.y) target.y += d;
    } else {
        // x grows towards the end of the list while y falls, so the comparisons and signs are the
        // reverse of the vertical case.
        if (orderID < e->orderID && ep.x < mine.x) target.x += d;
        if (orderID > e->orderID && ep.x > mine.x) target.x -= d;
    }
    self->SetAnchoredPosition(target);
}

namespace {
Platform::ScrollRect* ScrollOf(DragLayoutChildrenOrderUnit* unit) {
    return unit->controller ? unit->controller->scrollRect.get() : nullptr;
}
}  // namespace

void DragLayoutChildrenOrderUnit::OnBeginDrag(Platform::PointerEventData& eventData) {
    if (isEditor) return;
    // The entry receives the drag in place of the scroll view, so until it is lifted the events
    // are passed on and the list scrolls as usual.
    if (auto* scroll = ScrollOf(this)) scroll->OnBeginDrag(eventData);
}

void DragLayoutChildrenOrderUnit::OnDrag(Platform::PointerEventData& eventData) {
    if (isEditor) {
        RectTransform* self = RectTransform::Of(this);
        Vector2 p = self->anchoredPosition();
        if (controller && controller->IsVertical())
            p.y += eventData.delta.y;
        else
            p.x += eventData.delta.x;
        self->SetAnchoredPosition(p);
        return;
    }
    // Dragging before the lift restarts the press time, so scrolling the list does not turn into a
    // lift.
    touchTime = 0.0f;
    if (auto* scroll = ScrollOf(this)) scroll->OnDrag(eventData);
}

void DragLayoutChildrenOrderUnit::OnEndDrag(Platform::PointerEventData& eventData) {
    if (isEditor) return;
    if (auto* scroll = ScrollOf(this)) scroll->OnEndDrag(eventData);
}

DragLayoutChildrenOrderUnit* DragLayoutChildrenOrderUnitForcePoint::orderUnit() {
    // The entry is looked up on first use and kept; while none is found, each call tries again.
    if (!orderUnit_ && transform()->parent())
        orderUnit_ = transform()->parent()->gameObject()->GetComponentInParent<DragLayoutChildrenOrderUnit>(true);
    return orderUnit_.get();
}

void DragLayoutChildrenOrderUnitForcePoint::OnPointerDown(Platform::PointerEventData&) {
    // A press on the handle skips the long-press wait; the other events go to the entry as if they
    // had hit it directly.
    if (auto* unit = orderUnit()) unit->ForceSetEditor();
}
void DragLayoutChildrenOrderUnitForcePoint::OnPointerUp(Platform::PointerEventData& e) {
    if (auto* unit = orderUnit()) unit->OnPointerUp(e);
}
void DragLayoutChildrenOrderUnitForcePoint::OnBeginDrag(Platform::PointerEventData& e) {
    if (auto* unit = orderUnit()) unit->OnBeginDrag(e);
}
void DragLayoutChildrenOrderUnitForcePoint::OnDrag(Platform::PointerEventData& e) {
    if (auto* unit = orderUnit()) unit->OnDrag(e);
}
void DragLayoutChildrenOrderUnitForcePoint::OnEndDrag(Platform::PointerEventData& e) {
    if (auto* unit = orderUnit()) unit->OnEndDrag(e);
}
