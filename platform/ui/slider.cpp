/*
 * Keeps a number inside a range and turns it into anchors for the fill and handle, or a pointer
 * position back into the number. Changes by code and by drag both pass through Set, which clamps,
 * stores, redraws and then notifies. Drags work in fractions of the track from 0 to 1, and a
 * reversed direction swaps a fraction for 1 minus itself on the way in and out.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/image.h"

namespace Platform {

int Slider::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}
bool Slider::reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    // Set returns early if the value still fits, yet its fraction of the range has moved, so the
    // redraw below is needed: with 0 to 10 and value 5, a minimum of -10 moves the handle from 0.5
    // to 0.75.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    if (wholeNumbers_ == v) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float out = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) out = std::round(out);
    return out;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float input, bool sendCallback) {
    float newValue = ClampValue(input);
    // A listener that writes the same value back stops here, and one that reads the slider sees
    // the new value, as it is stored before the event.
    if (value_ == newValue) return;
    value_ = newValue;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(newValue);
}

// At a fraction of 0.25 a left-to-right fill spans 0 to 0.25 and a right-to-left one 0.75 to 1; a
// Filled image keeps the full anchors and shows the amount itself.
void Slider::UpdateVisuals() {
    int a = axis();
    float nv = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        Image* fillImage = fill->gameObject()->GetComponent<Image>();
        if (fillImage && fillImage->type() == Image::Type::Filled)
            fillImage->SetFillAmount(nv);
        else if (reverseValue())
            anchorMin[a] = 1.0f - nv;
        else
            anchorMax[a] = nv;
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - nv : nv;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

// The track is the handle's parent, else the fill's parent, else the slider's own rect. On a track
// 200 wide starting at x -100, a local x of 50 becomes 150, or 0.75; reversed, 0.25.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = nullptr;
    if (handleRect && handleRect->parentRect())
        clickRect = handleRect->parentRect();
    else if (fillRect && fillRect->parentRect())
        clickRect = fillRect->parentRect();
    else
        clickRect = RectTransform::Of(this);
    if (!clickRect) return;
    int a = axis();
    Rect r = clickRect->rect();
    // Written as a negation so that a NaN size is refused too, along with the zero size that
    // cannot be divided by.
    if (!(r.size()[a] > 0.0f)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, nullptr, local)) return;
    local -= r.position();
    float val = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1.0f - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    // The offset from an earlier grab must not shift a press on the bare track.
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, nullptr)) {
        // Pressing on the handle keeps the grab point under the finger.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, nullptr, local))
            offset_ = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace Platform
