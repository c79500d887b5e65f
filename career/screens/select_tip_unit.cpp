/*
 * Shows one of two objects depending on the selection.
 */
#include "career/screens/select_tip_unit.h"

#include "platform/core/game_object.h"

void SelectTipUnit::SetSelect(bool on) {
    if (selectObj) selectObj->SetActive(on);
    if (unselectObj) unselectObj->SetActive(!on);
}
