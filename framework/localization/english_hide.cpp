/*
 * Checks the language once, in Start; nothing here reactivates the object.
 */
#include "framework/localization/english_hide.h"

#include "framework/localization/localization_table.h"

void EnglishHide::Start() {
    if (LocalizationTable::CurrentLanguage() != "Chinese") gameObject()->SetActive(false);
}
