/*
 * Passes the career data's requests on to whichever menus and shops are bound at that moment. The
 * binding is looked up anew on each call and never kept, so a scene that binds other objects is
 * served from the next call on and no pointer outlives its scene here. Menus and shops are looked
 * up separately, so one can be bound without the other.
 */
#include "career/data/career_menus.h"

#include "career/data/cn_reward_data_unit.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"

using Platform::Bindings;
using Platform::Debug;

namespace CareerMenu {

// The line is written before the lookup, so it appears even when no menu is bound.
void ShowWarningText(const std::string& text) {
    Debug::Log("Warning " + text);
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->ShowWarningText(text);
}

void ShowCompanyUpgradePop() {
    Debug::Log("Warning CompanyUpgradePop");
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->ShowCompanyUpgradePop();
}

void ShowCompanyReward(int money, int diamond, const std::string& text) {
    Debug::Log("Warning CompanyReward " + std::to_string(money) + " " + std::to_string(diamond) + " " + text);
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->ShowCompanyReward(money, diamond, text);
}

void ShowRewardList(const std::vector<CNRewardDataUnit>& list, const std::string& title) {
    Debug::Log("Warning RewardList " + std::to_string(list.size()) + " " + title);
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->ShowRewardList(list, title);
}

// Unbound counts as no popup showing, so code that waits for popups to close is not held up.
bool WarningPopupShowing() {
    auto* menus = Bindings::Get<CareerMenus>();
    return menus && menus->WarningPopupShowing();
}

int StoredMenuGuideStep() { return Platform::PlayerPrefs::GetInt("MenuGuideStep", 0); }

// The bound menus' answer wins over the stored step, even where the two differ.
int MenuGuideStep() {
    auto* menus = Bindings::Get<CareerMenus>();
    return menus ? menus->MenuGuideStep() : StoredMenuGuideStep();
}

// Unbound, the version is dropped without a log line.
void SetCompensationLastVersion(float version) {
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->SetCompensationLastVersion(version);
}

void Navigate(const std::string& step) {
    Debug::Log("Navigate " + step);
    if (auto* menus = Bindings::Get<CareerMenus>()) menus->Navigate(step);
}

// The shop helpers write no log line of their own, and an unbound call does nothing.
void OpenMoneyShop() {
    if (auto* shops = Bindings::Get<CareerShops>()) shops->OpenMoneyShop();
}

void OpenCoinShop() {
    if (auto* shops = Bindings::Get<CareerShops>()) shops->OpenCoinShop();
}

void RefreshMoneyLabels() {
    if (auto* shops = Bindings::Get<CareerShops>()) shops->RefreshMoneyLabels();
}

void RefreshCoinLabels() {
    if (auto* shops = Bindings::Get<CareerShops>()) shops->RefreshCoinLabels();
}

}  // namespace CareerMenu
