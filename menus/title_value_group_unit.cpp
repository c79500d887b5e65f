/*
 * Fills a row's title and value and tints them together, passing over a text that is not set.
 */
#include "menus/title_value_group_unit.h"

#include "platform/ui/text.h"

void TitleValueGroupUnit::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

void TitleValueGroupUnit::SetValue(const std::string& text) {
    if (valueText) valueText->SetText(text);
}

void TitleValueGroupUnit::SetColor(const Platform::Color& color) {
    if (titleText) titleText->SetColor(color);
    if (valueText) valueText->SetColor(color);
}

// Keeps the flag and the colour in step, so change the state through here rather than by writing
// isComplete.
void TitleValueGroupUnitCondition::SetComplete(bool complete) {
    isComplete = complete;
    SetColor(complete ? Platform::Color{0.0f, 1.0f, 0.0f, 1.0f} : Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
}
