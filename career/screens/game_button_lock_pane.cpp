/*
 * Hides the lock overlay once its condition is met and, while it is shown, answers a tap with a
 * popup. The check runs at start and on each update, so founding the company removes the lock
 * without a separate notification.
 */
#include "career/screens/game_button_lock_pane.h"

#include "career/data/career_menus.h"
#include "career/data/cn_company_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/bindings.h"

// What this component calls above the career data.
static const Platform::Needs<GameButtonLockPane, CareerMenus> kNeeds;

void GameButtonLockPane::CheckStage() {
    if (unlockType != UnlockType::OpenCompany || CNCompanyDataManager::CompanyIsOpen()) gameObject()->SetActive(false);
}

void GameButtonLockPane::TouchButton() {
    if (unlockType == UnlockType::CityLevelPass2) {
        PopUpPanel::Show("功能尚未开启", nullptr, "确定");
        return;
    }
    // The popup's answer comes later, so the callback holds a Ref and tests it before use.
    Platform::Ref<GameButtonLockPane> self = this;
    PopUpTwoButtonPanel::Show(
        "需成立运输公司后开启,是否前往公司界面",
        [self] {
            if (self) self->ToCompanyUpGradePage();
        },
        "前往", "取消");
}

void GameButtonLockPane::ToCompanyUpGradePage() { CareerMenu::Navigate("HideTaskMap"); }
