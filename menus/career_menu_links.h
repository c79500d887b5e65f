#pragma once
// The menus' side of what the career data asks of them (CareerMenus,
// CareerShops). Two of them, bound by each scene's set-up:
// - Menu(): the live menu's warning popups, reward and company popups, the
//   tutorial's step and the menu pages.
// - Away(): a scene without the career menu: nothing is shown (the career
//   data's log lines stand for it), the tutorial's step is the stored one.
// Both open the free money and premium popups of the scene's shared top
// canvas (nothing without one) and redraw the live currency labels. Each is an object of static storage
// that looks up the live menu at every call, so a binding never dangles.
#include <string>

#include "career/data/career_menus.h"

class CareerMenuLinks : public CareerMenus, public CareerShops {
public:
    static CareerMenuLinks& Menu();
    static CareerMenuLinks& Away();

    void ShowWarningText(const std::string& text) override;
    void ShowCompanyUpgradePop() override;
    void ShowCompanyReward(int money, int diamond, const std::string& text) override;
    void ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& title) override;
    bool WarningPopupShowing() override;
    int MenuGuideStep() override;
    void SetCompensationLastVersion(float version) override;
    void Navigate(const std::string& step) override;

    void OpenMoneyShop() override;
    void OpenCoinShop() override;
    void RefreshMoneyLabels() override;
    void RefreshCoinLabels() override;

private:
    explicit CareerMenuLinks(bool inMenu) : inMenu_(inMenu) {}
    const bool inMenu_;
};
