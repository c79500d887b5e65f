/*
 * Fills the pay panel from a driver's record and opens and closes it in two steps around an
 * end-of-frame wait. ToShow calls Show first, which opens the panel and starts the coroutine for
 * the inner pane, and then writes the texts. OKButton goes the other way, inner pane before panel.
 */
#include "menus/staff_reward_detail_panel.h"

#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"

namespace {
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
std::string N0(int value) { return Platform::ToString(value, "N0"); }
}  // namespace

void StaffRewardDetailPanel::ToShow(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    // The panel opens even for a null driver; its texts then keep what they held before.
    Show();
    if (!driver) return;
    CNTaskDataUnit& task = driver->staffTaskData.taskData;
    SetText(fromCityText, task.fromShowName());
    SetText(toCityText, task.toShowName());
    SetText(totalRewardText, N0(driver->BaseReward()));
    // The minus sign is added here, so the three costs are expected as positive amounts.
    SetText(staffPayText, "-" + N0(driver->StaffPay()));
    SetText(fuelPayText, "-" + N0(driver->fuelPay()));
    SetText(roadPayText, "-" + N0(driver->RoadPay()));
    SetText(skillRewardText, N0(driver->skillReward()));
    SetText(getRewardText, N0(driver->TaskReward()));
}

void StaffRewardDetailPanel::Show() {
    PanelViewBase::Show();
    StartCoroutine(ShowPane());
}

// The inner pane follows the panel one frame later.
Platform::Coroutine StaffRewardDetailPanel::ShowPane() {
    co_await Platform::WaitForEndOfFrame();
    if (paneView) {
        paneView->gameObject()->SetActive(true);
        paneView->Show();
    }
}

void StaffRewardDetailPanel::OKButton() { StartCoroutine(HidePane()); }

Platform::Coroutine StaffRewardDetailPanel::HidePane() {
    if (paneView) paneView->Hide(true);
    co_await Platform::WaitForEndOfFrame();
    Hide();
}
