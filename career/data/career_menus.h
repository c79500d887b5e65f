#pragma once
// What the career data asks of the career menus and the shops above it: the
// warning and reward popups, the company upgrade page, the tutorial's step,
// the compensation popup's version, the way between the menu pages, the two
// shops and the currency labels.
//
// The menus implement both interfaces; each scene's set-up binds them (the
// menu scene its live popups, any other scene the menus' stand-ins for a
// scene without a menu). The career data calls them through the helpers in
// namespace CareerMenu, which write the log lines that stay in the debug log
// whoever shows the text.
#include <string>
#include <vector>

struct CNRewardDataUnit;

struct CareerMenus {
    virtual ~CareerMenus() = default;
    // The warning popup's plain text pane.
    virtual void ShowWarningText(const std::string& text) = 0;
    virtual void ShowCompanyUpgradePop() = 0;
    virtual void ShowCompanyReward(int money, int diamond, const std::string& text) = 0;
    virtual void ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& title) = 0;
    virtual bool WarningPopupShowing() = 0;
    // The tutorial's step (the stored "MenuGuideStep" where no tutorial runs).
    virtual int MenuGuideStep() = 0;
    virtual void SetCompensationLastVersion(float version) = 0;
    // Steps named by where they lead: "CloseCompanyUpgrade", "OpenStaffCenter",
    // "OpenTaskMapStaffManager", "OpenTaskMap", "HideTaskMap",
    // "CloseDailyMission", "CloseDailyMissionThenStart", "HubStartButton".
    virtual void Navigate(const std::string& step) = 0;
};

struct CareerShops {
    virtual ~CareerShops() = default;
    virtual void OpenMoneyShop() = 0;  // free-money popup
    virtual void OpenCoinShop() = 0;   // free-premium popup
    // Redraw every money / premium-currency label.
    virtual void RefreshMoneyLabels() = 0;
    virtual void RefreshCoinLabels() = 0;
};

// The career data's calls. The popups and the navigation write their line
// ("Warning ...", "Navigate ...") in every case, then reach the bound menus;
// unbound, the rest answer as no menu would: no popup up, the stored guide
// step.
namespace CareerMenu {
void ShowWarningText(const std::string& text);
void ShowCompanyUpgradePop();
void ShowCompanyReward(int money, int diamond, const std::string& text);
void ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& title);
bool WarningPopupShowing();
int MenuGuideStep();
void SetCompensationLastVersion(float version);
void Navigate(const std::string& step);
void OpenMoneyShop();
void OpenCoinShop();
void RefreshMoneyLabels();
void RefreshCoinLabels();
// The guide step as the store holds it.
int StoredMenuGuideStep();
}  // namespace CareerMenu
