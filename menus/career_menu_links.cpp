/*
 * Passes what the career data asks for on to the menu's popups, pages and currency labels. One
 * class serves both bindings: the flag set at construction gates the warnings, rewards, tutorial
 * step and navigation, while the currency popups and label redraws ignore it. Navigation works on
 * step names, and a name it does not know has no effect.
 */
#include "menus/career_menu_links.h"

#include <string>

#include "menus/coin_text.h"
#include "menus/menu_canvas.h"
#include "menus/money_text.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/shop/currency_popups.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/debug.h"

CareerMenuLinks& CareerMenuLinks::Menu() {
    static CareerMenuLinks menu(true);
    return menu;
}

CareerMenuLinks& CareerMenuLinks::Away() {
    static CareerMenuLinks away(false);
    return away;
}

void CareerMenuLinks::ShowWarningText(const std::string& text) {
    if (inMenu_) WarningPopUpPanel::Show(text);
}

void CareerMenuLinks::ShowCompanyUpgradePop() {
    if (inMenu_) WarningCompanyUpgradePop::Show();
}

void CareerMenuLinks::ShowCompanyReward(int money, int diamond, const std::string& text) {
    if (inMenu_) WarningCompanyUpgradePop::ShowGetReward(money, diamond, text);
}

void CareerMenuLinks::ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& title) {
    if (inMenu_) WarningGetRewardPop::Show(list, title);
}

// The flag is tested first, so the away object answers false without asking the popup.
bool CareerMenuLinks::WarningPopupShowing() { return inMenu_ && WarningPopUpPanel::isShow(); }

int CareerMenuLinks::MenuGuideStep() {
    return inMenu_ ? static_cast<int>(MenuGuidePanel::CurrentStep()) : CareerMenu::StoredMenuGuideStep();
}

void CareerMenuLinks::SetCompensationLastVersion(float version) {
    if (inMenu_) WarningCompensatePop::lastVersion = version;
}

// The free popups of the shared top canvas; nothing in a scene without it.
void CareerMenuLinks::OpenMoneyShop() { MoneyShopPopUp::Show(); }

void CareerMenuLinks::OpenCoinShop() { CoinShopPopUp::Show(); }

void CareerMenuLinks::RefreshMoneyLabels() { MoneyText::ReflashAll(); }
void CareerMenuLinks::RefreshCoinLabels() { CoinText::ReflashAll(); }

void CareerMenuLinks::Navigate(const std::string& step) {
    if (!inMenu_) return;
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) return;
    // Both step names close the page the same way; the longer one also presses the hub's start
    // button half a second later. The callback holds its own reference to the hub and tests it
    // when it fires, because the hub may be gone by then.
    if ((step == "CloseDailyMission" || step == "CloseDailyMissionThenStart") && menu->topPanel) {
        menu->topPanel->BackButton();
        if (step == "CloseDailyMissionThenStart") {
            Platform::Ref<TruckFactoryPanel> hub = menu->truckFactoryPanel;
            menu->topPanel->DoActionDelay(
                [hub] {
                    if (hub) hub->StartButton();
                },
                0.5f);
        }
        return;
    }
    // A map that is not on screen is left alone, and then the hub is not shown either. Otherwise
    // the hub is shown from the callback handed to Hide.
    if (step == "HideTaskMap" && menu->taskMapPanel && menu->taskMapPanel->gameObject()->activeInHierarchy()) {
        Platform::Ref<TruckFactoryPanel> hub = menu->truckFactoryPanel;
        menu->taskMapPanel->Hide(
            [hub] {
                if (hub) hub->Show();
            },
            true);
    }
}
