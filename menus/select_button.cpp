/*
 * Connects a button's click to its handler and switches both optional selection marks together,
 * skipping unset references.
 */
#include "menus/select_button.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void SelectButton::Start() {
    if (headBtn) headBtn->onClick.Add(this, &SelectButton::onSelectButton);
}

void SelectButton::SetSelect(bool on) {
    if (seleImage) seleImage->SetActive(on);
    if (selectImage1) selectImage1->SetActive(on);
}
