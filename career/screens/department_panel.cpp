/*
 * Runs the departments screen around currentType: choosing a tab sets it, the cards, price and
 * button are drawn from it, and the upgrade button acts on it.
 */
#include "career/screens/department_panel.h"

#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void DepartmentPanel::Awake() {
    // A card's position decides which property it shows. This must happen before the first
    // refresh, since cards start with ID 0 and would all show the level.
    for (size_t i = 0; i < infoUnitList.size(); ++i)
        if (infoUnitList[i]) infoUnitList[i]->ID = static_cast<int>(i);
}

void DepartmentPanel::Show() {
    if (uiView) uiView->Show();
}

void DepartmentPanel::Hide() {
    if (uiView) uiView->Hide();
}

void DepartmentPanel::SelectTips(int tipID) {
    // The id becomes both an enum value and a list index, so anything outside 0 to 3 is dropped.
    if (tipID < 0 || tipID > 3) return;
    currentType = static_cast<CNDepartmentType>(tipID);
    for (size_t i = 0; i < tipsUnitList.size(); ++i)
        if (tipsUnitList[i]) tipsUnitList[i]->SetSelect(static_cast<int>(i) == tipID);
    const size_t at = static_cast<size_t>(tipID);
    if (photoImage && at < photoSprites.size()) photoImage->SetSprite(photoSprites[at]);
    if (humanImage && at < humanSprites.size()) humanImage->SetSprite(humanSprites[at]);
    if (talkText && at < talkTexts.size()) talkText->SetText(talkTexts[at]);
    ReflashUI();
}

void DepartmentPanel::ReflashUI() {
    for (auto& card : infoUnitList)
        if (card) card->SetDepartmentType(currentType);
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    if (payText) payText->SetText(Platform::Format("{0:N0}元", front ? front->UpgradeMoneyPrice(currentType) : 0));
    // The button is hidden at the top level and also when there is no data manager.
    if (upGradeButton) upGradeButton->SetActive(front && !front->IsMaxLevel(currentType));
}

void DepartmentPanel::UpgradeButton() {
    if (CNDepartmentDataManager* front = CNDepartmentDataManager::Instance()) front->UpGrade(currentType);
    // Redraws whether or not the upgrade went through.
    ReflashUI();
}
