/*
 * Finds the popup through the menu canvas and drives it: ToShow picks the pane, and the pane's own
 * class then writes its texts and handles its buttons. The static Show functions return without
 * effect when there is no menu canvas, apart from the plain text one. The jump routines start
 * HideAll, poll isHiding until it has finished, and only then call into the hub. The exchange pane
 * keeps its daily count and date in PlayerPrefs, and the compensation pane keeps a flag there that
 * it has been given.
 */
#include "menus/warning_pop_up_panel.h"

#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/screens/department_panel.h"
#include "career/screens/reward_unit_pane.h"
#include "framework/popups/pop_up_panel.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/debug.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

using Platform::PlayerPrefs;

namespace {

WarningPopUpPanel* Panel() { return WarningPopUpPanel::Instance(); }

// This helper and SetText skip an empty reference, so a pane that lacks one label or button still
// fills in the rest.
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- the panel ----

WarningPopUpPanel* WarningPopUpPanel::Instance() {
    MenuCanvas* canvas = MenuCanvas::Instance();
    return canvas ? canvas->warningPopUpPanel.get() : nullptr;
}

// With no panel the typed call is dropped, since a typed pane exists only on the menu canvas; the
// text overload has a fallback instead.
void WarningPopUpPanel::Show(WarningPopUpType type) {
    if (auto* panel = Panel()) panel->ToShow(type);
}

void WarningPopUpPanel::Show(const std::string& showText) {
    if (auto* panel = Panel())
        panel->ToShowNormalPane(showText);
    else
        PopUpPanel::Show(showText, nullptr, "确定");
}

// Asks for the view object's own active flag, so neither isHiding nor an inactive parent changes
// the answer.
bool WarningPopUpPanel::isShow() {
    auto* panel = Panel();
    return panel && panel->popUpView && panel->popUpView->gameObject()->activeSelf();
}

// ShowRoutine needs this canvas for the sorting order; if the object has none, the order is left
// alone.
void WarningPopUpPanel::Awake() { canvas = GetComponent<Platform::Canvas>(); }

// Opening a second type while one is up simply swaps the pane. Callers fill in texts and change
// the close button after this call, because it sets the shared state afresh.
void WarningPopUpPanel::ToShow(WarningPopUpType type) {
    currentType = static_cast<int>(type);
    isHiding = false;
    gameObject()->SetActive(true);
    // The enum value is the index into paneList: ChangeMoney is 8, so paneList[8] goes on and the
    // other thirteen go off.
    for (int i = 0; i < kPaneCount; ++i) SetActive(paneList[i], i == currentType);
    SetActive(closeButton, true);
    StartCoroutine(ShowRoutine());
}

Platform::Coroutine WarningPopUpPanel::ShowRoutine() {
    if (blackView) blackView->Show();
    if (popUpView) popUpView->Show();
    // Raised by one for a second of real time, then lowered by one. The steps are relative, so two
    // overlapping showings still cancel out: 5, 6, 7, 6, 5. Storing and restoring an absolute
    // value would not.
    if (canvas) canvas->SetSortingOrder(canvas->sortingOrder() + 1);
    co_await Platform::WaitForSecondsRealtime(1.0);
    if (canvas) canvas->SetSortingOrder(canvas->sortingOrder() - 1);
    co_await Platform::NextFrame();
}

void WarningPopUpPanel::ToShowNormalPane(const std::string& showText) {
    ToShow(WarningPopUpType::NormalPane);
    SetText(normalText, showText);
}

void WarningPopUpPanel::ToShowEmployStaffSuccess() {
    ToShow(WarningPopUpType::EmploySuccess);
    SetActive(staffInfoPane, true);
}

void WarningPopUpPanel::Hide() {
    if (blackView) blackView->Hide();
    if (popUpView) popUpView->Hide();
}

// Closes the popup first, then the staff center and the task map if they are active, and ends only
// when the map has left the hierarchy. Jump routines test isHiding straight after starting this
// one, so the flag has to be set before the first co_await.
Platform::Coroutine WarningPopUpPanel::HideAll() {
    isHiding = true;
    Hide();
    while (popUpView && popUpView->IsHiding()) co_await Platform::WaitForEndOfFrame();
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->staffCenterPanel && menu->staffCenterPanel->gameObject()->activeInHierarchy())
        menu->staffCenterPanel->Hide();
    if (menu && menu->taskMapPanel && menu->taskMapPanel->gameObject()->activeInHierarchy()) {
        menu->taskMapPanel->Hide(nullptr, true);
        // The reference is tested again on each pass because the map may be destroyed while this
        // waits.
        while (menu->taskMapPanel && menu->taskMapPanel->gameObject()->activeInHierarchy())
            co_await Platform::WaitForEndOfFrame();
    }
    // Releases the jump routine that is polling the flag, so it must stay behind all the waiting
    // above.
    isHiding = false;
    co_await Platform::NextFrame();
}

// The four buttons only start a coroutine, since closing the popup and the screens under it takes
// several frames.
void WarningPopUpPanel::StaffManageButton() { StartCoroutine(JumpStaffManage()); }
void WarningPopUpPanel::DepartmentButton(int departmentID) { StartCoroutine(JumpDepartment(departmentID)); }
// The shop id is ignored: whichever id is passed, the jump goes to the hub's showroom page.
void WarningPopUpPanel::TruckShopButton(int) { StartCoroutine(JumpTruckShop()); }
void WarningPopUpPanel::SkillManageButton() { StartCoroutine(JumpSkillManage()); }

Platform::Coroutine WarningPopUpPanel::JumpStaffManage() {
    StartCoroutine(HideAll());
    while (isHiding) co_await Platform::NextFrame();
    // Fetched after the wait, not before, because the menu canvas may have gone in the meantime.
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) co_return;
    if (menu->staffCenterPanel) menu->staffCenterPanel->Hide();
    if (menu->truckFactoryPanel) menu->truckFactoryPanel->StaffManagerButton();
}

Platform::Coroutine WarningPopUpPanel::JumpDepartment(int departmentID) {
    StartCoroutine(HideAll());
    while (isHiding) co_await Platform::NextFrame();
    MenuCanvas* menu = MenuCanvas::Instance();
    if (!menu) co_return;
    if (menu->truckFactoryPanel) menu->truckFactoryPanel->DeparmentButton();
    // Gives the department screen a frame to open before a tab is selected on it.
    co_await Platform::WaitForEndOfFrame();
    // Enough for a screen that has already started; the check one frame later covers the first
    // opening. It compares with currentType, so departmentID uses the same numbering as that enum.
    if (menu->departmentPanel) menu->departmentPanel->SelectTips(departmentID);
    co_await Platform::NextFrame();
    // A department screen opened for the first time selects its first tab
    // when it starts, which comes after the end of the frame: select again.
    if (menu->departmentPanel && static_cast<int>(menu->departmentPanel->currentType) != departmentID)
        menu->departmentPanel->SelectTips(departmentID);
}

Platform::Coroutine WarningPopUpPanel::JumpTruckShop() {
    StartCoroutine(HideAll());
    while (isHiding) co_await Platform::NextFrame();
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->truckFactoryPanel) menu->truckFactoryPanel->SetCurrentPage(TruckFactoryPanel::PageType::Shop);
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
}

Platform::Coroutine WarningPopUpPanel::JumpSkillManage() {
    StartCoroutine(HideAll());
    while (isHiding) co_await Platform::NextFrame();
    MenuCanvas* menu = MenuCanvas::Instance();
    // Page 7 names none of the hub's pages: the hub only stores it.
    if (menu && menu->truckFactoryPanel) menu->truckFactoryPanel->SetCurrentPage(7);
}

// ---- the exchange pane ----

int WarningChangeMoneyPop::TodayRemainingTime() {
    // The stored number may belong to an earlier day, so ToShow runs CheckRemainingTime before it
    // is displayed.
    return PlayerPrefs::GetInt("ChangeMoneyTodayRemainingTime", OneDayTime);
}

void WarningChangeMoneyPop::SetTodayRemainingTime(int value) {
    PlayerPrefs::SetInt("ChangeMoneyTodayRemainingTime", value);
    PlayerPrefs::Save();
}

// The default of -1 equals no real day or year, so the first check on a new save takes the reset
// path.
int WarningChangeMoneyPop::LastChangeMoneyDay() { return PlayerPrefs::GetInt("LastChangeMoneyDay", -1); }
int WarningChangeMoneyPop::LastChangeMoneyYear() { return PlayerPrefs::GetInt("LastChangeMoneyYear", -1); }

void WarningChangeMoneyPop::Show() {
    auto* panel = Panel();
    if (!panel) return;
    panel->ToShow(WarningPopUpType::ChangeMoney);
    if (panel->changeMoneyPop) panel->changeMoneyPop->ToShow();
}

// The date check comes first so that ReflashUI draws today's count. The amount returns to 10 at
// each opening, which offers 5000 money.
void WarningChangeMoneyPop::ToShow() {
    CheckRemainingTime();
    currentDiamondCount = 10;
    ReflashUI();
}

void WarningChangeMoneyPop::CheckRemainingTime() {
    // The day of the year alone would let a reset wait a whole year when the
    // last exchange fell on the same date a year before.
    const Platform::LocalDateTime now = Platform::WallClock::Now();
    if (LastChangeMoneyDay() == now.dayOfYear && LastChangeMoneyYear() == now.year) return;
    // Count and date are written as a set under one Save: the date says which day the count
    // belongs to.
    PlayerPrefs::SetInt("ChangeMoneyTodayRemainingTime", OneDayTime);
    PlayerPrefs::SetInt("LastChangeMoneyDay", now.dayOfYear);
    PlayerPrefs::SetInt("LastChangeMoneyYear", now.year);
    PlayerPrefs::Save();
}

// Redraws everything from currentDiamondCount and the stored count; with 10 and 3 left it shows a
// cost of 10, a yield of 5000 and 3 exchanges.
void WarningChangeMoneyPop::ReflashUI() {
    SetText(diamondText, Platform::Format("消耗：{0:N0}", currentDiamondCount));
    SetText(moneyText, Platform::Format("兑换:{0:N0}", changeMoneyCount()));
    // Writing the amount back replaces an entry that was refused, such as 0, with the last valid
    // one.
    if (inputField) inputField->SetText(std::to_string(currentDiamondCount));
    const int remaining = TodayRemainingTime();
    SetText(todayTimeText, Platform::Format("今日剩余兑换次数：{0}次", remaining));
    // The two conditions are opposites, so exactly one of the buttons is visible.
    SetActive(changeButton, remaining > 0);
    SetActive(notEnoughButton, remaining <= 0);
}

// A negative count lowers the amount, which stops at 1: from 10, a step of -20 gives max(-10, 1) =
// 1. The player's balance is not considered until ChangeButton.
void WarningChangeMoneyPop::AddButton(int count) {
    currentDiamondCount = std::max(currentDiamondCount + count, 1);
    ReflashUI();
}

void WarningChangeMoneyPop::InputFieldChange() {
    if (!inputField) return;
    int value = 0;
    // Text that is no number leaves both amount and field untouched, so the player can go on
    // typing.
    if (!Platform::TryParseInt(inputField->text(), value)) return;
    if (value >= 1) currentDiamondCount = value;
    ReflashUI();
}

void WarningChangeMoneyPop::ChangeButton() {
    // The daily cap holds: no exchange once today's count is used up.
    if (TodayRemainingTime() <= 0) {
        ReflashUI();
        return;
    }
    // Turns down an amount above the balance before any write is grouped.
    if (CNPlayerDataManager::Diamonds() < currentDiamondCount) return;
    bool paid = false;
    Platform::PlayerPrefs::Together([&] {  // the premium price, the money and the day's count together
        paid = CNPlayerDataManager::CheckAndPayDiamond(currentDiamondCount);
        // Leaves only the lambda, which is why paid is declared outside and tested again after the
        // group.
        if (!paid) return;
        // For an amount of 10 this adds 5000 money, and the next line takes the day's count from
        // 10 to 9, one per exchange whatever the amount.
        CNPlayerDataManager::AddMoney(changeMoneyCount());
        SetTodayRemainingTime(TodayRemainingTime() - 1);
    });
    if (!paid) return;
    ReflashUI();
    BWAnalyst::EventAddTime("GoldChangeMoneyTimesUnit");
}

// ---- the subsidy pane ----

void WarningCompanyUpgradePop::Show() {
    auto* panel = Panel();
    if (!panel) return;
    const CNCompanyDataManager* company = CNCompanyDataManager::Instance();
    const auto* row = company ? company->CurrentCompanyLevelData() : nullptr;
    // Without a level row the pane shows zero amounts and the founding text; a row of level 0 also
    // counts as founding, while level 3 gets the upgrade text.
    const int money = row ? row->moneyReward : 0;
    const int diamond = row ? row->diamondReward : 0;
    const bool founding = !row || row->companyLevel == 0;
    ShowGetReward(money, diamond,
                  founding ? "恭喜公司创建成功！\n这是给您的创业补贴资金" : "恭喜公司升级了！\n这是给您的创业补贴资金");
}

void WarningCompanyUpgradePop::ShowGetReward(int money, int diamond, const std::string& showText) {
    auto* panel = Panel();
    if (!panel) return;
    panel->ToShow(WarningPopUpType::CompanyUpgrade);
    // Has to follow ToShow, which turns the close button on. OKButton is then the way out, and
    // unlike CloseButton it also moves the guide on.
    SetActive(panel->closeButton, false);
    if (panel->companyUpgradePane) panel->companyUpgradePane->Fill(money, diamond, showText);
}

// Only displays the amounts; nothing is added to the player's balance here.
void WarningCompanyUpgradePop::Fill(int money, int diamond, const std::string& showText) {
    SetText(moneyText, Platform::Format("{0:N0}", money));
    SetText(diamondText, Platform::Format("{0:N0}", diamond));
    // Switches the label's parent, so the whole diamond entry disappears at 0 and returns for a
    // positive amount. Anything else under that parent goes with it.
    if (diamondText && diamondText->transform()->parent())
        diamondText->transform()->parent()->gameObject()->SetActive(diamond > 0);
    SetText(describeText, showText);
}

void WarningCompanyUpgradePop::OKButton() {
    if (auto* panel = Panel()) panel->Hide();
    // The step is advanced before the reward is requested, so a second press, or an ordinary
    // company upgrade later, stops at this test.
    if (MenuGuidePanel::CurrentStep() != MenuGuidePanel::GuideStep::CreateCompany) return;
    MenuGuidePanel::SetCurrentStep(MenuGuidePanel::GuideStep::CityLevelGuide);
    if (CNRewardDataManager* rewards = CNRewardDataManager::Instance()) rewards->GetStarToolReward();
}

// ---- the compensation pane ----

bool WarningCompensatePop::HaveGetCompensate2_0() { return PlayerPrefs::GetInt("HaveGetCompensate2_0", 0) != 0; }

void WarningCompensatePop::SetHaveGetCompensate2_0(bool value) {
    PlayerPrefs::SetInt("HaveGetCompensate2_0", value ? 1 : 0);
    PlayerPrefs::Save();
}

void WarningCompensatePop::CheckCompensate() {
    const double version = static_cast<double>(lastVersion);
    // The default lastVersion of -1 is turned away by the lower bound; 2.0 qualifies and 2.1 does
    // not.
    if (HaveGetCompensate2_0() || version < 0.0 || version >= 2.09) return;
    Show();
    SetHaveGetCompensate2_0(true);
}

int WarningCompensatePop::CompensateAmount(int level) {
    if (level >= 20) return 600;
    if (level < 10) return 100;
    return 300;
}

void WarningCompensatePop::Show() {
    auto* panel = Panel();
    if (!panel) return;
    panel->ToShow(WarningPopUpType::Compensate);
    const int amount = CompensateAmount(CNPlayerDataManager::PlayerXPLevel());
    // Paid as the pane opens, not on a button: level 15 adds 300 and shows x300. Each call pays
    // again, so the once-only rule rests on the flag in CheckCompensate.
    CNPlayerDataManager::AddDiamond(amount);
    if (panel->compensatePop) SetText(panel->compensatePop->coinText, Platform::Format("x{0}", amount));
}

// ---- the reward list pane ----

void WarningGetRewardPop::Show(const std::vector<CNRewardDataUnit>& rewardList, const std::string& title) {
    auto* panel = Panel();
    if (!panel) return;
    panel->ToShow(WarningPopUpType::GetReward);
    if (panel->rewardPop) panel->rewardPop->Fill(rewardList, title);
}

void WarningGetRewardPop::Fill(const std::vector<CNRewardDataUnit>& rewardList, const std::string& title) {
    SetActive(unitClone, false);
    // Rows from the last showing are destroyed before the list is cleared; otherwise they would
    // stay in the layout above the new ones.
    for (auto& row : unitList)
        if (row) Platform::Object::Destroy(row->gameObject());
    unitList.clear();
    SetText(titleText, title);
    if (!unitClone || !layout) return;
    for (const CNRewardDataUnit& reward : rewardList) {
        Platform::GameObject* row = Platform::Object::Instantiate(unitClone.get(), layout->transform());
        row->transform()->SetLocalPosition(Platform::Vector3::zero);
        row->transform()->SetLocalScale(Platform::Vector3::one);
        // The copy is taken from a template that was just switched off, so it has to be switched
        // on itself.
        row->SetActive(true);
        auto* pane = row->GetComponent<RewardUnitPane>();
        if (pane) pane->Init(reward.rewardType, reward.describe());
        unitList.push_back(pane);
    }
}

// ---- the order-cannot-be-taken pane ----

void WarningTaskUnablePop::Show(UnableType unableType, TCTaskData*) {
    auto* panel = Panel();
    if (!panel) return;
    panel->ToShow(WarningPopUpType::TaskUnable);
    if (panel->taskUnablePop) panel->taskUnablePop->Fill(unableType);
}

// Each reason lights the one button that leads to its remedy: StaffTruck shows toLogisticsButton
// and hides the other three.
void WarningTaskUnablePop::Fill(UnableType unableType) {
    SetActive(toTrailButton, unableType == UnableType::Trail);
    SetActive(toTruckButton, unableType == UnableType::PlayerTruck);
    SetActive(toLogisticsButton, unableType == UnableType::StaffTruck);
    SetActive(toSkillManagerButton, unableType == UnableType::PlayerSkill);
    SetText(levelText, "");
}
