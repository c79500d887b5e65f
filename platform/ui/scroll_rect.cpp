/*
 * Turns drags, wheel steps and leftover velocity into anchored positions of the content, and
 * reports the outcome. UpdateBounds measures view and content in the view's local space into two
 * cached bounds; the offset and normalized position code works from these, so they must be fresh
 * before use. Drag and wheel handlers move the content at once. LateUpdate does the rest for the
 * frame: spring or glide while no drag runs, velocity tracking during one, and lastly the change
 * event.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/time.h"

namespace Platform {

namespace {
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(this);
}

Bounds ScrollRect::GetBounds() const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return Bounds();
    auto corners = c->GetWorldCorners();
    Vector3 first = view->InverseTransformPoint(corners[0]);
    Vector3 vmin = first, vmax = first;
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        vmin = Vector3::Min(vmin, p);
        vmax = Vector3::Max(vmax, p);
    }
    Bounds b;
    b.SetMinMax(vmin, vmax);
    return b;
}

// Without a view both cached bounds keep their old values; without content the view bounds are
// still refreshed.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0.0f), Vector3(vr.width, vr.height, 0.0f));
    contentBounds_ = GetBounds();
    RectTransform* c = content.get();
    if (!c) return;
    // Content smaller than the view is treated as the view's size, placed by
    // its pivot.
    Vector3 contentSize = contentBounds_.size();
    Vector3 contentPos = contentBounds_.center;
    Vector2 pivot = c->pivot();
    // Take content 100 tall with its pivot at the top, centred at 150 in a view from -200 to 200:
    // the excess is 300, the centre becomes 150 - 300 * 0.5 = 0 and the height 400, so it needs no
    // correction where it rests.
    Vector3 excess = viewBounds_.size() - contentSize;
    if (excess.x > 0.0f) {
        contentPos.x -= excess.x * (pivot.x - 0.5f);
        contentSize.x = viewBounds_.size().x;
    }
    if (excess.y > 0.0f) {
        contentPos.y -= excess.y * (pivot.y - 0.5f);
        contentSize.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(contentPos, contentSize);
}

Bounds ScrollRect::contentBounds() const {
    UpdateBounds();
    return contentBounds_;
}
Bounds ScrollRect::viewBounds() const {
    UpdateBounds();
    return viewBounds_;
}

// Gives the shift that closes a gap between content and view edge after a move by delta. In a view
// from -200 to 200, content that would span -150 to 450 gets an x offset of -50. UpdateBounds
// makes the content at least as large as the view, so at most one side per axis can show a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset = Vector2::zero;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector3 min = contentBounds_.min();
    Vector3 max = contentBounds_.max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.max().x - max.x;
        float minOffset = viewBounds_.min().x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.max().y - max.y;
        float minOffset = viewBounds_.min().y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// The result keeps the sign, grows ever more slowly and stays below the view size. An overshoot of
// 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - (1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                             pointerStartLocalCursor_);
    // OnDrag measures from the start values instead of adding up steps, so dragging back from
    // beyond an edge retraces the same path.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr, localCursor))
        return;
    UpdateBounds();
    Vector2 pointerDelta = localCursor - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // Past the edges the content follows the finger less and less.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The offset puts the content back on the edge, then the elastic case lets part of the
    // overshoot through: pulled 100 past the left edge of a view 400 wide, it stops about 48 out.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel down (negative y) moves the content up.
    delta.y *= -1.0f;
    // With one axis enabled the stronger wheel component drives it, so a sideways wheel can scroll
    // a vertical list.
    if (vertical && !horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition();
    position += delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0.0f && !dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                float current = c->anchoredPosition()[axis];
                // The spring starts from the current velocity and hands back the new one through
                // speed, so a glide runs into it without a jolt.
                position[axis] = Mathf::SmoothDamp(current, current + offset[axis], speed, elasticity, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame length: at 0.135 a
                // velocity of 1000 is about 367 after half a second, in one step or several. Below
                // 1 unit per second it is cut to zero, which ends the glide.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds the last recorded position because UpdatePrevData runs further
        // down. Blending by dt * 10, a sixth at 60 frames per second, evens out jerky pointer
        // input.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    Vector2 pos = c->anchoredPosition();
    bool changed = !hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
                   pos.x != prevPosition_.x || pos.y != prevPosition_.y;
    if (changed) {
        // The first pass after enabling only records. Recording after the call means that a move
        // the listener makes through SetNormalizedPosition raises no further event.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

// For a view from -200 to 200 and content from -500 to 500 this is 300 / 600 = 0.5. Overstretched
// content gives values outside 0 to 1.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits has no hidden length to divide by, so the answer is just 0 or 1.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    // The content's lower edge goes value times the hidden length before the view's. With a view
    // from -200 to 200 and content from -500 to 500, value 0 wants that edge at -200, a shift of
    // 300. The value is not clamped.
    float hiddenLength = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    float contentBoundsMinPosition = Axis(viewBounds_.min(), axis) - value * hiddenLength;
    float shift = contentBoundsMinPosition - Axis(contentBounds_.min(), axis);
    if (Mathf::Abs(shift) > 0.01f) {
        Vector2 ap = c->anchoredPosition();
        ap[axis] += shift;
        c->SetAnchoredPosition(ap);
        // Left running, the velocity would carry the content off the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace Platform
