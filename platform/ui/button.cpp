/*
 * Passes only left clicks on to Press, which itself checks the button's state before running
 * onClick.
 */
#include "platform/ui/button.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Platform
