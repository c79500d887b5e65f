#include "menus/career_menu_links.h"

#include <string>

#include "career/data/career_links.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "menus/warning_pop_up_panel.h"

void CareerMenuLinks::Awake() {
    bound_ = this;
    CareerLinks::showWarningText = [](const std::string& text) { WarningPopUpPanel::Show(text); };
    CareerLinks::showCompanyUpgradePop = [] { WarningCompanyUpgradePop::Show(); };
    CareerLinks::showCompanyReward = [](int money, int diamond, const std::string& text) {
        WarningCompanyUpgradePop::ShowGetReward(money, diamond, text);
    };
    CareerLinks::showRewardList = [](const std::vector<CNRewardDataUnit>& list, const std::string& title) {
        WarningGetRewardPop::Show(list, title);
    };
    CareerLinks::warningPopupShowing = [] { return WarningPopUpPanel::isShow(); };
    CareerLinks::menuGuideStep = [] { return static_cast<int>(MenuGuidePanel::CurrentStep()); };
    CareerLinks::setCompensationLastVersion = [](float version) { WarningCompensatePop::lastVersion = version; };
    // Money is had here by exchanging premium currency.
    CareerLinks::openMoneyShop = [] { WarningPopUpPanel::Show(WarningPopUpType::ChangeMoney); };
    CareerLinks::navigate = &CareerMenuLinks::Navigate;
}

void CareerMenuLinks::OnDestroy() {
    if (bound_ != this) return;
    bound_ = nullptr;
    CareerLinks::showWarningText = nullptr;
    CareerLinks::showCompanyUpgradePop = nullptr;
    CareerLinks::showCompanyReward = nullptr;
    CareerLinks::showRewardList = nullptr;
    CareerLinks::warningPopupShowing = nullptr;
    CareerLinks::menuGuideStep = nullptr;
    CareerLinks::setCompensationLastVersion = nullptr;
    CareerLinks::openMoneyShop = nullptr;
    CareerLinks::navigate = nullptr;
}

void CareerMenuLinks::Navigate(const std::string& step) {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) return;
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
    if (step == "HideTaskMap" && menu->taskMapPanel && menu->taskMapPanel->gameObject()->activeInHierarchy()) {
        Platform::Ref<TruckFactoryPanel> hub = menu->truckFactoryPanel;
        menu->taskMapPanel->Hide(
            [hub] {
                if (hub) hub->Show();
            },
            true);
    }
}
