/*
 * A single panel object owns the shared views and the pane objects, while each pane with logic has
 * its own class reached through a reference on the panel. Callers use the static Show functions,
 * which open the right type and then pass the data on to the pane's Fill or ToShow. The scene has
 * to supply the references, and the pane array must follow the order of WarningPopUpType.
 */
#pragma once
// The career warning popup of the menu scene: fourteen typed panes over a
// dark backdrop, one shown at a time, and the jump buttons that close the
// popup with the screens under it and open another career screen. Outside
// the menu scene a plain message goes to the one-button popup instead.
#include <array>
#include <string>
#include <vector>

#include "career/data/cn_reward_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/ui/ui_view.h"

namespace Platform {
class Canvas;
class InputField;
class Text;
class Image;
}  // namespace Platform

class WarningChangeMoneyPop;
class WarningCompanyUpgradePop;
class WarningTaskUnablePop;
class WarningGetRewardPop;
class WarningCompensatePop;
class RewardUnitPane;
class TCTaskData;

// The values index paneList, so inserting or reordering one means reordering the scene's array as
// well.
enum class WarningPopUpType : int {
    NormalPane = 0,
    StaffFullPane = 1,
    EmploySuccess = 2,
    EmployFail = 3,
    TruckNotEnough = 4,
    FindCityNotEnough = 5,
    BuildGarageNotEnough = 6,
    CompanyUpgrade = 7,
    ChangeMoney = 8,
    MoneyNotEnough = 9,
    TaskUnable = 10,
    AddWechat = 11,
    GetReward = 12,
    Compensate = 13,
    // Not a pane: it sizes paneList and must stay last, one above the highest type.
    Count = 14,
};

class WarningPopUpPanel : public Platform::Behaviour {
public:
    static constexpr int kPaneCount = static_cast<int>(WarningPopUpType::Count);

    Platform::Ref<Platform::UIView> blackView;
    Platform::Ref<Platform::UIView> popUpView;
    // Indexed by WarningPopUpType; ToShow leaves exactly one entry active.
    std::array<Platform::Ref<Platform::GameObject>, kPaneCount> paneList;
    Platform::Ref<Platform::GameObject> closeButton;
    Platform::Ref<Platform::GameObject> staffInfoPane;
    Platform::Ref<Platform::Text> normalText;
    Platform::Ref<WarningCompanyUpgradePop> companyUpgradePane;
    Platform::Ref<WarningChangeMoneyPop> changeMoneyPop;
    Platform::Ref<WarningTaskUnablePop> taskUnablePop;
    Platform::Ref<WarningGetRewardPop> rewardPop;
    Platform::Ref<WarningCompensatePop> compensatePop;
    // Keeps the last type after the popup has closed, so it does not tell whether anything is
    // showing; isShow does.
    int currentType = 0;
    Platform::Ref<Platform::Canvas> canvas;
    // True while HideAll runs, which the jump routines wait for. A plain Hide does not set it.
    bool isHiding = false;

    // The menu canvas's panel, or none.
    static WarningPopUpPanel* Instance();
    // Opens the pane without filling it; panes with amounts or lists are opened through their own
    // class's Show.
    static void Show(WarningPopUpType type);
    // Outside the menu scene: the one-button popup with "确定".
    static void Show(const std::string& showText);
    static bool isShow();

    void ToShow(WarningPopUpType type);
    void ToShowNormalPane(const std::string& showText);
    // Opens the EmploySuccess pane and additionally turns on staffInfoPane, which ToShow does not
    // touch.
    void ToShowEmployStaffSuccess();
    // Starts hiding both views and returns without waiting; the screens underneath stay open,
    // unlike with HideAll.
    void Hide();
    void CloseButton() { Hide(); }
    void StaffManageButton();
    void DepartmentButton(int departmentID);
    void TruckShopButton(int truckShopID);
    void SkillManageButton();

    void Awake() override;

private:
    Platform::Coroutine ShowRoutine();
    Platform::Coroutine HideAll();
    Platform::Coroutine JumpStaffManage();
    Platform::Coroutine JumpDepartment(int departmentID);
    Platform::Coroutine JumpTruckShop();
    Platform::Coroutine JumpSkillManage();
};

// The premium-currency exchange: 1 premium unit for 500 money, at most ten
// exchanges a day.
class WarningChangeMoneyPop : public Platform::Behaviour {
public:
    // Counts exchanges, not currency: a large exchange uses up one of the ten just as a small one
    // does.
    static constexpr int OneDayTime = 10;
    static constexpr int kMoneyPerDiamond = 500;

    Platform::Ref<Platform::InputField> inputField;
    Platform::Ref<Platform::Text> diamondText;
    Platform::Ref<Platform::Text> moneyText;
    Platform::Ref<Platform::Text> todayTimeText;
    Platform::Ref<Platform::GameObject> changeButton;
    Platform::Ref<Platform::GameObject> notEnoughButton;
    // Kept at 1 or more by AddButton and InputFieldChange, so the cost and the yield stay above
    // zero.
    int currentDiamondCount = 10;

    // Derived on each call, so the displayed yield and the money paid out follow the same rate: 25
    // gives 12500.
    int changeMoneyCount() const { return currentDiamondCount * kMoneyPerDiamond; }
    // "ChangeMoneyTodayRemainingTime", default 10.
    static int TodayRemainingTime();
    static void SetTodayRemainingTime(int value);
    // "LastChangeMoneyDay" (day of the year) and "LastChangeMoneyYear".
    static int LastChangeMoneyDay();
    static int LastChangeMoneyYear();

    static void Show();
    void ToShow();
    // Refills the daily count when the stored day or year differs from today's, and does nothing
    // on a second call the same day.
    void CheckRemainingTime();
    void ReflashUI();
    void AddButton(int count);
    void InputFieldChange();
    void ChangeButton();
};

class WarningCompanyUpgradePop : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> describeText;
    Platform::Ref<Platform::Text> moneyText;
    Platform::Ref<Platform::Text> diamondText;

    static void Show();
    // Also usable with amounts that do not come from the company level table; Show is the variant
    // that looks them up.
    static void ShowGetReward(int money, int diamond, const std::string& showText);
    void Fill(int money, int diamond, const std::string& showText);
    void OKButton();
};

class WarningCompensatePop : public Platform::Behaviour {
public:
    // -1 until the version check sets it.
    static inline float lastVersion = -1.0f;
    Platform::Ref<Platform::Text> coinText;

    static bool HaveGetCompensate2_0();
    static void SetHaveGetCompensate2_0(bool value);
    // Opens the pane at most once per save for a qualifying earlier version, then stores the flag.
    static void CheckCompensate();
    // Grants the diamonds as well as showing them, so call it through CheckCompensate to keep it
    // to one payment.
    static void Show();
    // 600 at level 20 or more, 100 below level 10, 300 otherwise.
    static int CompensateAmount(int level);
};

class WarningGetRewardPop : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> titleText;
    // The row template, kept inactive; Fill copies it under layout once per reward.
    Platform::Ref<Platform::GameObject> unitClone;
    Platform::Ref<Platform::GameObject> layout;
    // The rows made by the last Fill, which the next Fill destroys. An entry is empty if the
    // template has no RewardUnitPane.
    std::vector<Platform::Ref<RewardUnitPane>> unitList;

    static void Show(const std::vector<CNRewardDataUnit>& rewardList, const std::string& title);
    void Fill(const std::vector<CNRewardDataUnit>& rewardList, const std::string& title);
};

class WarningTaskUnablePop : public Platform::Behaviour {
public:
    // Selects which of the four jump buttons is visible.
    enum class UnableType { Trail = 0, PlayerTruck = 1, StaffTruck = 2, PlayerSkill = 3 };
    Platform::Ref<Platform::Text> tipText;
    Platform::Ref<Platform::Image> markImage;
    Platform::Ref<Platform::Text> levelText;
    Platform::Ref<Platform::GameObject> toTrailButton, toTruckButton, toLogisticsButton, toSkillManagerButton;

    // taskData is accepted but not read; the pane depends on unableType alone.
    static void Show(UnableType unableType, TCTaskData* taskData);
    void Fill(UnableType unableType);
};
