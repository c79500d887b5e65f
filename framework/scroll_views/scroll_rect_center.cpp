/*
 * Init turns the layout into a list of content positions, one per child, each of which puts that
 * child in the middle of the view. SelectItem(int) and OnEndDrag pick an entry from that list and
 * set _targetPos and _isCentering; Update then eases the content there and raises SelectItemEvent
 * on arrival. Beginning a drag cancels the movement. The positions are a snapshot, so Init has to
 * run again after children are added, removed or resized.
 */
#include "framework/scroll_views/scroll_rect_center.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

using Platform::RectTransform;
using Platform::Vector3;

namespace {

// A child's size along an axis (0 for a child without a rect).
float ChildSize(Platform::Transform* child, bool vertical) {
    RectTransform* rt = dynamic_cast<RectTransform*>(child);
    if (!rt) return 0.0f;
    return vertical ? rt->rect().height : rt->rect().width;
}

}  // namespace

void ScrollRectCenter::Awake() { Init(); }

void ScrollRectCenter::Init() {
    // Init may be called repeatedly, and the positions below are appended.
    _childrenPos.clear();
    _scrollView = GetComponent<Platform::ScrollRect>();
    if (!_scrollView) {
        Platform::Debug::LogError("ScrollRect is null");
        return;
    }
    _content = _scrollView->content;
    Platform::LayoutGroup* group = _content ? _content->GetComponent<Platform::LayoutGroup>() : nullptr;
    if (!group) Platform::Debug::LogError("LayoutGroup component is null");
    // Centring the first or last entry moves the content past its normal bounds, which a
    // restricted movement type would pull back.
    _scrollView->movementType = Platform::ScrollRect::MovementType::Unrestricted;

    RectTransform* self = RectTransform::Of(this);
    const Platform::Rect own = self ? self->rect() : Platform::Rect();
    std::vector<Platform::Transform*> children;
    if (_content) children = _content->children();
    const size_t n = children.size();

    // Vertical positions grow, since the content moves up to reach later entries. In a view 600
    // high with entries of 100 and spacing 20, the first is 50 - 300 = -250 and the second -250 +
    // 20 + 50 + 50 = -130.
    if (Dir == ScrollDir::Vertical) {
        if (auto* vlg = dynamic_cast<Platform::VerticalLayoutGroup*>(group)) {
            const float g = vlg->spacing;
            for (size_t i = 0; i < n; ++i) {
                const float h = ChildSize(children[i], true);
                if (i == 0)
                    _childrenPos.push_back(h / 2.0f - own.height / 2.0f);
                else
                    _childrenPos.push_back(_childrenPos.back() + g + h / 2.0f +
                                           ChildSize(children[i - 1], true) / 2.0f);
            }
        } else if (auto* grid = dynamic_cast<Platform::GridLayoutGroup*>(group)) {
            // Grid cells share one size, so the step from one child to the next is constant.
            const float c = grid->cellSize.y;
            const float g = grid->spacing.y;
            for (size_t i = 0; i < n; ++i)
                _childrenPos.push_back(i == 0 ? c / 2.0f - own.height / 2.0f : _childrenPos.back() + c + g);
        } else {
            Platform::Debug::LogError("Vertical ScrollView is using HorizontalLayoutGroup");
        }
    } else {
        // Horizontal positions fall, since the content moves left. A view 600 wide with entries of
        // 100 and spacing 20 gives 300 - 50 = 250, then 250 - 120 = 130.
        if (auto* hlg = dynamic_cast<Platform::HorizontalLayoutGroup*>(group)) {
            const float g = hlg->spacing;
            for (size_t i = 0; i < n; ++i) {
                const float w = ChildSize(children[i], false);
                if (i == 0)
                    _childrenPos.push_back(own.width / 2.0f - w / 2.0f);
                else
                    _childrenPos.push_back(_childrenPos.back() -
                                           (g + w / 2.0f + ChildSize(children[i - 1], false) / 2.0f));
            }
        } else if (auto* grid = dynamic_cast<Platform::GridLayoutGroup*>(group)) {
            const float c = grid->cellSize.x;
            const float g = grid->spacing.x;
            for (size_t i = 0; i < n; ++i)
                _childrenPos.push_back(i == 0 ? own.width / 2.0f - c / 2.0f : _childrenPos.back() - (c + g));
        } else {
            Platform::Debug::LogError("Horizontal ScrollView is using VerticalLayoutGroup");
        }
    }
    Invoke(&ScrollRectCenter::HookChildButtons, 0.01f);
}

void ScrollRectCenter::HookChildButtons() {
    // Old handlers go first, or a tap after a second Init would select the entry twice. A button
    // may have been destroyed since, hence the check.
    for (auto& [button, handler] : _buttonHooks)
        if (button) button->onClick.Remove(handler);
    _buttonHooks.clear();
    if (!_content) return;
    const auto children = _content->children();
    for (size_t i = 0; i < children.size(); ++i) {
        Platform::Button* button = children[i]->gameObject()->GetComponent<Platform::Button>();
        if (!button) continue;
        Platform::Ref<ScrollRectCenter> self = this;
        // The child's place among its siblings serves as the index into _childrenPos, so the order
        // must not change between Init and this call.
        const int index = static_cast<int>(i);
        Platform::Handler<> handler([self, index] {
            if (self) self->SelectItem(index);
        });
        button->onClick.Add(handler);
        _buttonHooks.emplace_back(button, handler);
    }
}

Platform::Transform* ScrollRectCenter::CurCenterChildItem() const {
    // Checked against the live child count, which can differ from the list made in Init. During a
    // drag the index is -1, which gives null.
    if (!_content || _curCenterChildIndex < 0 || _curCenterChildIndex >= _content->childCount()) return nullptr;
    return _content->GetChild(_curCenterChildIndex);
}

void ScrollRectCenter::SelectItem(int index) {
    // A bad index leaves the current entry and any running centring as they were.
    if (index < 0 || index >= static_cast<int>(_childrenPos.size())) {
        Platform::Debug::LogWarning("ScrollRectCenter: no entry " + std::to_string(index) + " to centre");
        return;
    }
    _curCenterChildIndex = index;
    _targetPos = _childrenPos[static_cast<size_t>(index)];
    _isCentering = true;
}

void ScrollRectCenter::SelectItem() { SelectItemEvent.Invoke(_curCenterChildIndex); }

float ScrollRectCenter::ContentAxis() const {
    if (!_content) return 0.0f;
    const Vector3 p = _content->localPosition();
    return Dir == ScrollDir::Vertical ? p.y : p.x;
}

void ScrollRectCenter::OnBeginDrag(Platform::PointerEventData&) {
    // Without this Update would pull the content away from the finger.
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void ScrollRectCenter::OnEndDrag(Platform::PointerEventData&) {
    const float at = ContentAxis();
    _curCenterChildIndex = -1;
    _targetPos = 0.0f;
    float best = 0.0f;
    for (size_t i = 0; i < _childrenPos.size(); ++i) {
        const float d = std::fabs(_childrenPos[i] - at);
        // The negative index accepts the first entry whatever its distance; after that a tie keeps
        // the earlier one. With positions 250, 130 and 10 and the content at 100, the distances
        // are 150, 30 and 90, so index 1 wins.
        if (_curCenterChildIndex < 0 || d < best) {
            best = d;
            _curCenterChildIndex = static_cast<int>(i);
            _targetPos = _childrenPos[i];
        }
    }
    _isCentering = true;
}

void ScrollRectCenter::Update() {
    if (!_isCentering || !_content) return;
    // The scroll view's own glide would pull against the centring.
    if (_scrollView) _scrollView->StopMovement();
    // The clamp prevents overshoot on a long frame: speed 10 times 0.2 s is 2, which becomes 1 and
    // lands exactly on the target.
    const float t = std::clamp(MoveToCenterSpeed * Platform::Time::deltaTime(), 0.0f, 1.0f);
    Vector3 p = _content->localPosition();
    // A reference into p, so writing axis changes the vector handed to SetLocalPosition.
    float& axis = Dir == ScrollDir::Vertical ? p.y : p.x;
    axis = axis + (_targetPos - axis) * t;
    // Easing by a share of the gap slows down near the target, so the last 0.2 units are closed in
    // one step.
    if (std::fabs(axis - _targetPos) < 0.2f) {
        axis = _targetPos;
        p.z = 0.0f;
        _content->SetLocalPosition(p);
        // Cleared before the event, so a handler that calls SelectItem(int) can start a new
        // centring.
        _isCentering = false;
        SelectItemEvent.Invoke(_curCenterChildIndex);
        return;
    }
    _content->SetLocalPosition(p);
}
