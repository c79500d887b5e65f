#pragma once
// Pointer events for the UI: event data, the handler interfaces a component
// implements (by multiple inheritance), bubbling to the first handler up the
// parents, and the event system that hit-tests the canvases and turns
// injected pointer downs, moves and ups into enter, exit, down, up, click,
// drag and scroll events.
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {

class Camera;
class Graphic;
class EventSystem;

// One hit of a UI raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    float distance = 0.0f;
    int index = 0;          // position in the raycast's result list
    int depth = 0;          // drawing order inside its canvas (higher on top)
    int sortingOrder = 0;   // its canvas's sorting order
    int renderOrder = 0;    // its root canvas's place among root canvases
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* currentInputModule() const;
    GameObject* selectedObject() const;

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    Ref<GameObject> pointerEnter;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;          // -1 the mouse, 0.. touches
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    double clickTime = 0.0;      // unscaled seconds of the last press
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    const Camera* enterEventCamera() const { return nullptr; }
    const Camera* pressEventCamera() const { return nullptr; }
    std::string ToString() const;
};

// ---- handler interfaces ----
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// Lets a component veto hits on its object and the objects below it (masks,
// canvas groups, custom shapes).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) = 0;
};

// Sends an event to the handlers of an object, or of the first object up the
// parents that has one. A handler counts when its component is alive and,
// for a behaviour, active and enabled.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(GameObject* go) {
        if (!IsAlive(go) || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (c->alive() && ComponentCast<H>(c.get()) && Usable(c.get())) return true;
        return false;
    }
    // The object itself or its first parent with a handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; IsAlive(g); g = ParentOf(g))
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }
    // Calls every usable handler on the object; true when there was one.
    template <class H, class D>
    static bool Execute(GameObject* go, D& data, void (H::*method)(D&)) {
        if (!IsAlive(go)) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : go->components())
            if (c->alive() && ComponentCast<H>(c.get()) && Usable(c.get())) targets.emplace_back(c.get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c || !Usable(c)) continue;
            (ComponentCast<H>(c)->*method)(data);
        }
        return !targets.empty();
    }
    // Execute on the first object up from go that handles the event; returns it.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* go, D& data, void (H::*method)(D&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, method);
        return target;
    }

    static bool Usable(Component* c);
    static GameObject* ParentOf(GameObject* go);
};

// The scene's event system: created on demand. Pointer positions are screen
// pixels from the bottom-left corner.
class EventSystem : public Behaviour {
public:
    // The active event system; makes an "EventSystem" object when none exists.
    static EventSystem* current();
    // The active event system or null.
    static EventSystem* currentOrNull();

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;
    // Presses closer together than this (unscaled seconds) count as one
    // multi-click on the same object.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Every hit under a screen point, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // True when a pointer (any when -1 and no pointer is down: the mouse) is
    // over a UI object that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // ---- input injection (immediate) ----
    static void PointerDown(int pointerId, const Vector2& screenPos,
                            PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    static void PointerMove(int pointerId, const Vector2& screenPos);
    static void PointerUp(int pointerId, const Vector2& screenPos);
    // A mouse wheel or trackpad scroll over a point.
    static void Scroll(const Vector2& screenPos, const Vector2& scrollDelta);
    // Releases every pressed pointer where it is (end of drags, no clicks
    // elsewhere) and forgets hover state.
    static void CancelAll();
    // Presses of any pointer since the engine started (the real pointer and
    // injected taps alike): a reader that keeps the last count it saw knows
    // whether a press came since.
    static unsigned long PressCount();

    // The state of a pointer that is down (or the hovering mouse), or null.
    const PointerEventData* pointer(int pointerId) const;
    bool isPointerDown(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Down(int id, const Vector2& pos, PointerEventData::InputButton button);
    void Move(int id, const Vector2& pos);
    void Up(int id, const Vector2& pos);
    void DoScroll(const Vector2& pos, const Vector2& delta);
    void Cancel();
    PointerEventData& Data(int id);
    void UpdateRaycast(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void Release(PointerEventData& data);
    // The end of a press, released or cancelled: the press is forgotten and
    // a drag under way ends.
    void EndPress(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> pressed_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace Platform
