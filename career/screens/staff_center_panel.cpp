/*
 * Runs the recruitment screen: a panel with one tab per centre level, four reusable cards, and a
 * refresh button whose label depends on the level. Data flows from the centre's staff list through
 * the panel to a card, then to its info pane and skill lights. Cards hold the same candidate
 * objects as the list, so hiring changes the shared candidate and the card only redraws its stage.
 * Changing the level or renewing the list goes through ReflashUI, which fills the cards again.
 */
#include "career/screens/staff_center_panel.h"

#include <algorithm>

#include "career/data/cn_time_data_manager.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

namespace {
// These helpers skip references that are not set, so callers need no checks of their own.
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Switches the object around the label, so that whatever else sits under that parent shows and
// hides with it.
void SetParentActive(const Platform::Ref<Platform::Text>& text, bool on) {
    if (text && text->transform()->parent()) text->transform()->parent()->gameObject()->SetActive(on);
}
}  // namespace

void StaffSkillUnitPane::SetLevel(int level) {
    // Lights the first level lamps: level 3 of 5 turns on indexes 0 to 2 and turns off 3 and 4.
    // Level 0 turns all of them off.
    for (size_t i = 0; i < lightImages.size(); ++i) SetActive(lightImages[i], static_cast<int>(i) < level);
}

void StaffSkillLayout::SetStaffData(const CNStaffKindDataManager::StaffKindData* kind) {
    // The position in unitList is the skill type, so the scene's order must follow SkillDataType.
    // Without kind data each skill shows level 0.
    for (size_t i = 0; i < unitList.size(); ++i)
        if (unitList[i]) unitList[i]->SetLevel(kind ? kind->GetSkillLevel(static_cast<SkillDataType>(i)) : 0);
}

void StaffInfoPaneUnit::SetInfoData(const CNStaffInfoDataManager::StaffInfoData& info) {
    currentInfoData = info;
    SetText(nameText, Platform::Format("名字：{0}", info.showName));
    SetText(driverAgeText, Platform::Format("驾龄：{0}", info.drivingAge));
    SetText(nativeText, Platform::Format("籍贯：{0}", info.nativePlace));
    // A person without kind data gets an empty speciality.
    SetText(goodnessText, Platform::Format("擅长：{0}", info.kindData ? info.kindData->goodness : ""));
    SetText(levelMark, StaffLevelName(info.Level()));
    if (skillLevelout) skillLevelout->SetStaffData(info.kindData.get());
}

void StaffCenterCardUnit::SetCardData(const std::shared_ptr<CNStaffCenterDataManager::StaffDataUnit>& candidate) {
    // Stored even when null; ReflashStage then returns early and leaves the old texts as they
    // were.
    currentData = candidate;
    if (candidate && infoPane) infoPane->SetInfoData(candidate->infoData);
    ReflashStage();
}

void StaffCenterCardUnit::ReflashStage() {
    using Stage = CNStaffCenterDataManager::StaffStage;
    if (!currentData) return;
    // A negative price is shown as 0.
    SetText(priceText, Platform::Format("{0:N0}", std::max(currentData->Price(), 0)));
    // The high centre is priced in gold bars, the others in money.
    SetText(priceMark, currentData->centerLevel == CNStaffCenterLevel::High ? "金条" : "金钱");
    // The stage decides between the hire button and the two result marks, so a candidate can be
    // hired from here only while waiting.
    SetActive(employeeButton, currentData->staffStage == Stage::Wait);
    SetActive(successText, currentData->staffStage == Stage::Success);
    SetActive(failText, currentData->staffStage == Stage::Fail);
}

void StaffCenterCardUnit::EmployButton() {
    if (!currentData) return;
    currentData->EmployStaff();
    // The outcome is read back from the candidate's stage, not from a return value.
    ReflashStage();
}

void StaffCenterPanel::Update() {
    if (!reflashTime) return;
    // The high centre counts down to its daily renewal, the others to the hourly one.
    reflashTime->SetText(Platform::Format("下次自动刷新   {0}", currentCenterLevel == CNStaffCenterLevel::High
                                                                     ? CNTimeDataManager::RealDayCountDown()
                                                                     : CNTimeDataManager::RealHourCountDown()));
}

void StaffCenterPanel::Show() {
    PanelViewBase::Show();
    // The cards must exist before ReflashUI, which only fills cards already in the list.
    CreateCardList();
    ReflashUI();
    // Opening the screen counts as having seen the new candidates.
    CNStaffCenterDataManager::haveNewReflash = false;
}

void StaffCenterPanel::CreateCardList() {
    if (cardClone) cardClone->gameObject()->SetActive(false);
    // The cards are made once and reused on later openings; without a template or layout none are
    // made.
    if (!cardList.empty() || !cardClone || !layout) return;
    for (int i = 0; i < 4; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(cardClone->gameObject(), layout->transform());
        copy->SetName("Card" + std::to_string(i));
        copy->transform()->SetLocalScale(Platform::Vector3::one);
        copy->transform()->SetLocalPosition(Platform::Vector3::zero);
        copy->SetActive(true);
        cardList.push_back(copy->GetComponent<StaffCenterCardUnit>());
    }
}

void StaffCenterPanel::ReflashUI() {
    CNStaffCenterDataManager* center = CNStaffCenterDataManager::Instance();
    if (center) {
        auto& list = center->GetStaffGroupData(currentCenterLevel).staffList;
        // Cards beyond the end of the list are hidden: three candidates leave the fourth card off.
        // Candidates past the number of cards are not shown.
        for (size_t i = 0; i < cardList.size(); ++i) {
            if (!cardList[i]) continue;
            const bool has = i < list.size();
            cardList[i]->gameObject()->SetActive(has);
            if (has) cardList[i]->SetCardData(list[i]);
        }
    }
    for (size_t i = 0; i < selectTipUnits.size(); ++i)
        if (selectTipUnits[i]) selectTipUnits[i]->SetSelect(static_cast<int>(i) == static_cast<int>(currentCenterLevel));
    SetText(titleText, currentCenterLevel == CNStaffCenterLevel::High ? "猎头中心" : "人才市场");
    ReflashReflashButton();
}

void StaffCenterPanel::ReflashReflashButton() {
    // Runs before the remaining counts are read below, so that the label is based on checked
    // values.
    if (CNStaffCenterDataManager* center = CNStaffCenterDataManager::Instance()) center->CheckFreeTimes();
    // Clears all three labels first, so that the one chosen below is the only one left showing.
    SetParentActive(freeReflashText, false);
    SetParentActive(adReflashText, false);
    SetParentActive(diamondReflashText, false);
    if (currentCenterLevel == CNStaffCenterLevel::High) {
        SetParentActive(diamondReflashText, true);
        SetText(diamondReflashText, std::to_string(CNStaffCenterDataManager::HighReflashPay));
        return;
    }
    const int free = CNStaffCenterDataManager::LowRemainingFreeTime();
    const int video = CNStaffCenterDataManager::LowRemainingADTime();
    // Only one of the two counts is displayed. With 0 free and 3 video the video label shows 3;
    // equal counts, including 0 and 0, show the free label.
    if (free < video) {
        SetParentActive(adReflashText, true);
        SetText(adReflashText, Platform::Format("今日剩余：{0}次", video));
    } else {
        SetParentActive(freeReflashText, true);
        SetText(freeReflashText, Platform::Format("今日剩余：{0}次", free));
    }
}

void StaffCenterPanel::SelectCenterTip(int tier) {
    // Count is the number of levels, not a level itself, so it is rejected along with negative
    // values.
    if (tier < 0 || tier >= static_cast<int>(CNStaffCenterLevel::Count)) return;
    currentCenterLevel = static_cast<CNStaffCenterLevel>(tier);
    ReflashUI();
}

void StaffCenterPanel::ReflashButton() { ReflashSuccess(); }

void StaffCenterPanel::ReflashSuccess() {
    // Renews only the level on view; ReflashUI then hands the new candidates to the cards.
    if (CNStaffCenterDataManager* center = CNStaffCenterDataManager::Instance()) center->ReflashStaffData(currentCenterLevel);
    ReflashUI();
}

// A watched video renews the list in the same way as the button and is also reported as an event.
void StaffCenterPanel::VideoSuccess() {
    ReflashSuccess();
    BWAnalyst::EventAddTime("VideoReflashStaffCenter");
}
