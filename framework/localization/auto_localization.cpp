/*
 * Start stores the label's authored text as the key, and every Reflash looks that key up in the
 * table and writes the result to the label. ResetKey swaps the key from outside.
 */
#include "framework/localization/auto_localization.h"

#include <vector>

#include "framework/localization/localization_table.h"
#include "platform/ui/text.h"

void AutoLocalization::Start() {
    text = GetComponent<Platform::Text>();
    if (!text) {
        Platform::Object::Destroy(this);
        return;
    }
    // Read before the first Reflash, which overwrites the label; read later, the key could be a
    // translation that the table has no entry for.
    key = text->text();
    Reflash();
    Invoke(&AutoLocalization::Reflash, 0.01f);
}

void AutoLocalization::Reflash() {
    if (!text) text = GetComponent<Platform::Text>();
    if (text) text->SetText(LocalizationTable::GetText(key));
    if (isUpdate) Invoke(&AutoLocalization::Reflash, 0.5f);
}

void AutoLocalization::ReflashAll() {
    // A copy: a refresh never changes the list, but keep the walk safe.
    std::vector<AutoLocalization*> all = All();
    for (AutoLocalization* item : all) item->Reflash();
}

void AutoLocalization::ResetKey(Platform::Text* label, const std::string& newKey) {
    if (!label) return;
    auto* localization = label->GetComponent<AutoLocalization>();
    if (!localization) return;
    localization->key = newKey;
    if (!localization->text) localization->text = label;
    localization->Reflash();
}
