/*
 * Routes injected pointer input to UI handlers. The static entry points find or make the current
 * system, which brings the canvases up to date, raycasts at the position, and sends events to the
 * top hit or to the nearest parent that handles them. What a pointer is pressing, dragging and
 * hovering is kept under its id in pointers_ from one call to the next, with pressed_ telling
 * whether it is down. Down records the press and drag targets, Move updates hover and drags, and
 * Release and EndPress finish the press, so the order of their steps decides what handlers see.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_system.h"

namespace Platform {

namespace {
// Remembers the system last found usable. Callers must still test it, since it may have been
// disabled or destroyed since.
Ref<EventSystem>& Current() {
    static Ref<EventSystem> current;
    return current;
}
// Enabled on an active object; one made inside a scene build counts before
// it wakes, so a second one is not made.
bool IsUsableSystem(EventSystem* es) { return es && es->enabled() && es->gameObject()->activeInHierarchy(); }

std::string NameOf(const GameObject* go) { return go ? go->name() : std::string("null"); }
}  // namespace

// ---------------------------------------------------------------------------
// Event data
// ---------------------------------------------------------------------------

EventSystem* BaseEventData::currentInputModule() const { return EventSystem::currentOrNull(); }
GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = EventSystem::currentOrNull();
    return es ? es->currentSelectedGameObject() : nullptr;
}

std::string PointerEventData::ToString() const {
    std::ostringstream s;
    s << "pointer " << pointerId << " at " << position.ToString() << " delta " << delta.ToString()
      << " press " << NameOf(pointerPress.get()) << " drag " << NameOf(pointerDrag.get()) << " enter "
      << NameOf(pointerEnter.get()) << (dragging ? " dragging" : "") << " clicks " << clickCount;
    return s.str();
}

// ---------------------------------------------------------------------------
// ExecuteEvents
// ---------------------------------------------------------------------------

bool ExecuteEvents::Usable(Component* c) {
    if (!c || !c->alive()) return false;
    // A behaviour has its own enabled state, while for other components the object's being active
    // decides.
    if (auto* b = ComponentCast<Behaviour>(c)) return b->isActiveAndEnabled();
    return c->gameObject() && c->gameObject()->activeInHierarchy();
}

GameObject* ExecuteEvents::ParentOf(GameObject* go) {
    Transform* p = go && go->transform() ? go->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

// ---------------------------------------------------------------------------
// EventSystem
// ---------------------------------------------------------------------------

EventSystem* EventSystem::currentOrNull() {
    EventSystem* es = Current().get();
    if (IsUsableSystem(es)) return es;
    // The remembered system is no use, so the first usable one found takes its place.
    for (EventSystem* other : FindObjectsOfType<EventSystem>())
        if (IsUsableSystem(other)) {
            Current() = other;
            return other;
        }
    return nullptr;
}

EventSystem* EventSystem::current() {
    if (EventSystem* es = currentOrNull()) return es;
    UISystem::Ensure();
    GameObject* go = GameObject::Create("EventSystem");
    EventSystem* es = go->AddComponent<EventSystem>();
    // Set here as well as in OnEnable, so the new system is remembered even if it has not been
    // enabled yet.
    Current() = es;
    return es;
}

void EventSystem::OnEnable() {
    UISystem::Ensure();
    // A system enabled second does not displace one that is still usable.
    if (!IsUsableSystem(Current().get())) Current() = this;
}

void EventSystem::OnDisable() {
    if (Current().get() == this) Current().reset();
    // Pointer state is dropped without sending up, exit or end-drag events. A later Up for such a
    // pointer is handled as a plain move.
    pointers_.clear();
    pressed_.clear();
}

void EventSystem::OnDestroy() {
    if (Current().get() == this) Current().reset();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Rejects calls made from inside OnSelect or OnDeselect, which would otherwise change the
    // selection halfway through a change.
    if (selecting_) {
        Debug::LogError("SetSelectedGameObject called while already selecting: " + NameOf(go));
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    // During OnDeselect the old object is still the current selection; by OnSelect it is the new
    // one.
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (GraphicRaycaster* r : GraphicRaycaster::All()) r->Raycast(eventData, results);
    // Canvas order outranks depth: a hit with sorting order 30000 comes before one with 29999
    // however deep either lies in its canvas.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    // Renumbered after sorting, so index is the place in the final list.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    Canvas::ForceUpdateCanvases();
    // Temporary pointer data keeps this query from touching the hover or press state of real
    // pointers.
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    current()->RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Applies until the mouse has an entry of its own; after that, -1 asks about the mouse alone.
    if (it == pointers_.end() && pointerId == -1) {
        // Any pointer, as a game asking "is a finger on the UI" means.
        for (auto& [id, data] : pointers_)
            if (data.pointerEnter) return true;
        return false;
    }
    return it != pointers_.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::isPointerDown(int pointerId) const {
    auto it = pressed_.find(pointerId);
    // A released pointer keeps an entry holding false, so finding the id is not enough.
    return it != pressed_.end() && it->second;
}

PointerEventData& EventSystem::Data(int id) {
    auto it = pointers_.find(id);
    if (it != pointers_.end()) return it->second;
    // A std::map keeps references valid while other entries are added, so callers can hold this
    // one while handlers bring in new pointers. Entries are removed only when OnDisable clears the
    // map.
    PointerEventData& d = pointers_[id];
    d.pointerId = id;
    return d;
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    if (results.empty())
        data.pointerCurrentRaycast.Clear();
    else
        data.pointerCurrentRaycast = results.front();
}

namespace {
// Finds the nearest object that is, or contains, both a and b; null when they share no parent.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}
}  // namespace

// Moves the hover from the old object to newEnter, leaving shared parents alone. Going from
// Panel/A/Icon to Panel/B sends exit to Icon and A, then enter to B, and Panel hears nothing. Both
// sequences run from the innermost object outwards.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Works on a copy, as an exit handler may cause the hovered list to change. This branch
        // also covers an entered object that has since been destroyed, whose parents can no longer
        // be walked.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            GameObject* g = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
            auto& hv = data.hovered;
            hv.erase(std::remove_if(hv.begin(), hv.end(), [&](const Ref<GameObject>& r) { return r.get() == g || !r; }),
                     hv.end());
            // The handler may have destroyed the old object, and then the walk up its parents
            // ends.
            if (!IsAlive(old)) break;
        }
    }
    data.pointerEnter = newEnter;
    // The chain is collected before any handler runs, so one that moves or destroys objects cannot
    // upset the walk; objects gone by their turn are skipped.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent())
        chain.emplace_back(t->gameObject());
    for (auto& g : chain) {
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(g);
    }
}

void EventSystem::PointerDown(int pointerId, const Vector2& screenPos, PointerEventData::InputButton button) {
    current()->Down(pointerId, screenPos, button);
}
void EventSystem::PointerMove(int pointerId, const Vector2& screenPos) { current()->Move(pointerId, screenPos); }
void EventSystem::PointerUp(int pointerId, const Vector2& screenPos) { current()->Up(pointerId, screenPos); }
void EventSystem::Scroll(const Vector2& screenPos, const Vector2& scrollDelta) {
    current()->DoScroll(screenPos, scrollDelta);
}
void EventSystem::CancelAll() {
    // Uses currentOrNull so that cancelling does not create an event system.
    if (EventSystem* es = currentOrNull()) es->Cancel();
}

namespace {
// Kept outside the class instance, so the count carries on when one event system replaces another.
unsigned long pressCount = 0;
}  // namespace

unsigned long EventSystem::PressCount() { return pressCount; }

void EventSystem::Down(int id, const Vector2& pos, PointerEventData::InputButton button) {
    ++pressCount;
    Canvas::ForceUpdateCanvases();
    if (isPointerDown(id)) {
        // A second press without a release: release the first where it is.
        Release(Data(id));
    }
    PointerEventData& data = Data(id);
    data.Reset();
    data.position = pos;
    data.delta = Vector2::zero;
    data.scrollDelta = Vector2::zero;
    data.button = button;
    UpdateRaycast(data);
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    data.eligibleForClick = true;
    data.dragging = false;
    // Set again on each press, so a handler that wants drags without the threshold must clear it
    // in OnInitializePotentialDrag each time.
    data.useDragThreshold = true;
    data.pressPosition = pos;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    pressed_[id] = true;

    // Pressing elsewhere drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

    // A touch may arrive with no move before it, so enter is sent here, ahead of down.
    if (data.pointerEnter.get() != over) HandleEnterExit(data, over);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not downs still becomes the pressed object, which Release
    // needs in order to send the click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    double now = Time::unscaledTime();
    if (newPressed && newPressed == data.lastPress.get()) {
        // Measured from press to press: with a multiClickTime of 0.3, a second press on the same
        // object after 0.2 seconds makes the count 2, and one after 0.5 starts again at 1.
        if (now - data.clickTime < multiClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
    } else {
        data.clickCount = 1;
    }
    if (data.pointerPress.get() != newPressed) {
        data.lastPress = data.pointerPress;
        data.pointerPress = newPressed;
    }
    // EndPress clears pointerPress after each press, so the swap above can put null in lastPress;
    // this restores the object for the next press to compare with.
    if (newPressed) data.lastPress = newPressed;
    data.rawPointerPress = over;
    data.clickTime = now;

    // The drag target is looked up apart from the pressed object and may be a parent of it, such
    // as a scrolling area around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(int id, const Vector2& pos) {
    Canvas::ForceUpdateCanvases();
    PointerEventData& data = Data(id);
    data.Reset();
    // Must come before position is overwritten, since it needs the previous one.
    data.delta = pos - data.position;
    data.position = pos;
    data.scrollDelta = Vector2::zero;
    UpdateRaycast(data);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
    if (isPointerDown(id)) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root, and measures from the press point so that slow
        // movement adds up. With a threshold of 10, an offset of (6, 8) gives 100 and starts the
        // drag.
        bool start = !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (start) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
            // Set after the call, so OnBeginDrag still sees dragging as false.
            data.dragging = true;
        }
    }
    // The target is tested again, because OnBeginDrag may have destroyed it.
    if (data.dragging && data.pointerDrag) {
        // A drag cancels the press of another object: no click follows.
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            if (data.pointerPress)
                ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            if (data.pointerPress) data.lastPress = data.pointerPress;
            data.pointerPress.reset();
            data.rawPointerPress.reset();
        }
        if (data.pointerDrag)
            ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
    }
}

void EventSystem::Up(int id, const Vector2& pos) {
    // A release without a press, for instance after CancelAll, only updates position and hover.
    if (!isPointerDown(id)) {
        Move(id, pos);
        return;
    }
    PointerEventData& data = Data(id);
    // A changed position goes through Move first, so the drag handler gets the final position
    // before the release. Otherwise only the raycast is refreshed, as the UI may have changed
    // under a still pointer.
    if (pos.x != data.position.x || pos.y != data.position.y) {
        Move(id, pos);
    } else {
        Canvas::ForceUpdateCanvases();
        data.delta = Vector2::zero;
        UpdateRaycast(data);
    }
    Release(data);
}

void EventSystem::Release(PointerEventData& data) {
    data.Reset();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (data.pointerPress)
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);

    // The click needs the release to lead to the same handler as the press: letting go over a
    // button's label still clicks the button, while letting go elsewhere does not.
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress.get() == upHandler && data.eligibleForClick) {
        data.pointerClick = data.pointerPress;
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    }
    // The drop is sent before EndPress, so the drop handler can still read pointerDrag, and OnDrop
    // precedes OnEndDrag.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);

    data.eligibleForClick = false;
    // Has to happen before EndPress clears pointerPress; the next Down uses it to count clicks.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    EndPress(data);

    // A finger leaves the screen: nothing stays hovered.
    if (data.pointerId >= 0) HandleEnterExit(data, nullptr);
}

void EventSystem::EndPress(PointerEventData& data) {
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    // Sent while dragging and pointerDrag are still set, so the handler can read them; both are
    // cleared straight after.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.reset();
    pressed_[data.pointerId] = false;
}

void EventSystem::DoScroll(const Vector2& pos, const Vector2& delta) {
    Canvas::ForceUpdateCanvases();
    // Scrolling shares the mouse's entry, so it also moves the mouse's position and hover.
    PointerEventData& data = Data(-1);
    data.Reset();
    data.delta = pos - data.position;
    data.position = pos;
    data.scrollDelta = delta;
    UpdateRaycast(data);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(), data,
                                                    &IScrollHandler::OnScroll);
    // Cleared so that IsScrolling holds only while the scroll is being handled.
    data.scrollDelta = Vector2::zero;
}

void EventSystem::Cancel() {
    // The ids are gathered first because EndPress writes to pressed_ and handlers may add pointers
    // to it.
    std::vector<int> ids;
    for (auto& [id, down] : pressed_)
        if (down) ids.push_back(id);
    for (int id : ids) {
        PointerEventData& data = Data(id);
        // The pressed object gets its up event and a running drag its end, but neither click nor
        // drop is sent.
        data.eligibleForClick = false;
        if (data.pointerPress)
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        EndPress(data);
    }
    // Covers pointers that were not pressed too, such as a hovering mouse.
    for (auto& [id, data] : pointers_) HandleEnterExit(data, nullptr);
}

}  // namespace Platform
