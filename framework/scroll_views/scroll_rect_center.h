#pragma once
// Snaps the list of its own scroll view to the entry nearest the centre
// after a drag, or to a tapped entry, and reports the centred index.
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/ui/event_system.h"

namespace Platform {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Platform

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

class ScrollRectCenter : public Platform::Behaviour,
                         public Platform::IBeginDragHandler,
                         public Platform::IEndDragHandler {
public:
    ScrollDir Dir = ScrollDir::Horizontal;
    float MoveToCenterSpeed = 10.0f;

    // Raised with the index once an entry is centred (and by SelectItem()).
    Platform::Event<int> SelectItemEvent;

    int CurrentIndex() const { return _curCenterChildIndex; }
    // The content's child at the current index, or null.
    Platform::Transform* CurCenterChildItem() const;
    // The content positions that centre each child.
    const std::vector<float>& childrenPositions() const { return _childrenPos; }
    bool isCentering() const { return _isCentering; }

    // Computes the centring positions from the content's layout and, after
    // 0.01 s, lets a tap on a child's button select that child.
    void Init();
    // Makes index current and centres that child.
    void SelectItem(int index);
    // Raises SelectItemEvent with the current index.
    void SelectItem();

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;

private:
    void HookChildButtons();
    float ContentAxis() const;

    Platform::Ref<Platform::ScrollRect> _scrollView;
    Platform::Ref<Platform::RectTransform> _content;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    bool _isCentering = false;
    int _curCenterChildIndex = -1;
    // The tap handlers added to the children's buttons, removed on the next Init.
    std::vector<std::pair<Platform::Ref<Platform::Button>, Platform::Handler<>>> _buttonHooks;
};
