/*
 * Reads the company table and carries the company from founding through its levels. ReadData turns
 * each table row into a unit of conditions and rewards, and the conditions are measured through
 * CNConditionDataManager whenever they are asked about, so nothing measured is kept here.
 * UpgradeButton takes the row to reach from NextCompanyLevelData, stops at its first unmet
 * condition with a pop-up, and otherwise founds the company or raises the level and pays the row.
 * The founded flag lives in PlayerPrefs and the level in CNPlayerDataManager, so the table can be
 * read again without touching progress.
 */
#include "career/data/cn_company_data_manager.h"

#include "career/data/career_menus.h"
#include "career/data/career_analytics.h"
#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

// What this component calls above the career data.
static const Platform::Needs<CNCompanyDataManager, CareerMenus, CareerStaffRoster, CareerVehicles> kNeeds;

using Platform::Debug;
using Platform::PlayerPrefs;

// ---- conditions and rows ----

bool CNCompanyDataManager::UnlockCondition::IsComplete() const {
    return CNConditionDataManager::CurrentConditionValue(conditionType) >= value;
}

// For a required player level of 5 at level 3 this gives "角色等级:3/5". A condition of kind Count has
// an empty name and shows as ":0/5".
std::string CNCompanyDataManager::UnlockCondition::CurrentInfoShow() const {
    return Platform::Format("{0}:{1}/{2}", CNConditionDataManager::ConditionToString(conditionType),
                            CNConditionDataManager::CurrentConditionValue(conditionType), value);
}

bool CNCompanyDataManager::CompanyLevelUnit::IsComplete() const { return GetUnCompleteCondition() == nullptr; }

// The pointer refers into this unit's own list, so it must not be kept across a new ReadData,
// which clears the units. Because the search stops at the first unmet condition, the order in the
// table decides which one the player is told about.
const CNCompanyDataManager::UnlockCondition* CNCompanyDataManager::CompanyLevelUnit::GetUnCompleteCondition() const {
    for (const auto& c : unlockConditionList)
        if (!c.IsComplete()) return &c;
    return nullptr;
}

std::string CNCompanyDataManager::CompanyLevelUnit::UnlockCityNames() const {
    // Looks cities up by the row's companyLevel field, while the manager picks rows by position,
    // so both must agree in the table.
    const auto names = CNCityDataManager::CityNamesUnlockedAt(companyLevel);
    if (names.empty()) return "无";
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += ',';
        out += names[i];
    }
    return out;
}

void CNCompanyDataManager::CompanyLevelUnit::UpgradeGetReward() const {
    CNPlayerDataManager::AddMoney(moneyReward);
    CNPlayerDataManager::AddDiamond(diamondReward);
}

// ---- manager ----

CNCompanyDataManager* CNCompanyDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->companyDataManager.get() : nullptr;
}

// Static and read from the store on each call, so the answer does not depend on a manager
// existing. A missing key counts as not founded.
bool CNCompanyDataManager::CompanyIsOpen() {
    companyIsOpenInt = PlayerPrefs::GetInt("GameCompanyIsOpen", 0);  // the store may have been reloaded
    return companyIsOpenInt != 0;
}

void CNCompanyDataManager::SetCompanyIsOpen(bool open) {
    companyIsOpenInt = open ? 1 : 0;
    PlayerPrefs::SetInt("GameCompanyIsOpen", companyIsOpenInt);
    PlayerPrefs::Save();
}

// Each row holds level, conditions, money and diamonds. Conditions are separated by '-' and
// written name:amount, so "角色等级:5-拥有车库:3" asks for player level 5 and 3 garages. Row order
// matters, since the rows are later indexed by company level.
void CNCompanyDataManager::ReadData() {
    companyLevelUnitList.clear();
    if (!companyLevelDataFile) {
        Debug::LogError("CNCompanyDataManager: no company table");
        return;
    }
    for (const auto& f : DesignTable::Rows(companyLevelDataFile->text, 4, "company levels")) {
        CompanyLevelUnit unit;
        bool okLevel = false, okMoney = false, okDiamond = false, okConditions = true;
        unit.companyLevel = DesignTable::Int(f[0], okLevel);
        for (const auto& item : DesignTable::Split(f[1], '-')) {
            const auto parts = DesignTable::Split(item, ':');
            // An item without a ':' is skipped, which also lets an empty condition column produce
            // a unit without conditions.
            if (parts.size() < 2) continue;
            UnlockCondition c;
            c.conditionType = CNConditionDataManager::StringToCondition(parts[0]);
            // An unknown name does not drop the condition: it measures 0, so with a required
            // amount above 0 it can never be met and blocks the level.
            if (c.conditionType == ConditionType::Count)
                Debug::LogWarning("CNCompanyDataManager: condition name \"" + parts[0] + "\" is unknown, measured 0");
            bool ok = false;
            c.value = DesignTable::Int(parts[1], ok);
            // Collects failures over all items, so one bad amount rejects the whole row even when
            // later amounts are fine.
            okConditions = okConditions && ok;
            unit.unlockConditionList.push_back(c);
        }
        unit.moneyReward = DesignTable::Int(f[2], okMoney);
        unit.diamondReward = DesignTable::Int(f[3], okDiamond);
        if (!okLevel || !okConditions || !okMoney || !okDiamond) {
            // A broken whole number ends the table; the rows before it stay.
            Debug::LogError("CNCompanyDataManager: bad number in row, table read stops: " + f[0] + ";" + f[1]);
            return;
        }
        companyLevelUnitList.push_back(unit);
    }
}

// The level is clamped to the rows present: with 5 rows, level 7 gives row 4 and a negative level
// gives row 0. The pointer is valid until the list is changed.
const CNCompanyDataManager::CompanyLevelUnit* CNCompanyDataManager::CurrentCompanyLevelData() const {
    if (companyLevelUnitList.empty()) return nullptr;
    const int last = static_cast<int>(companyLevelUnitList.size()) - 1;
    int level = CNPlayerDataManager::CompanyLevel();
    if (level > last) level = last;
    if (level < 0) level = 0;
    return &companyLevelUnitList[level];
}

const CNCompanyDataManager::CompanyLevelUnit* CNCompanyDataManager::NextCompanyLevelData() const {
    // Tested before the table, so the founding row is available even when the table is empty.
    if (!CompanyIsOpen()) return &unOpenCompanyUnit;
    if (companyLevelUnitList.empty()) return nullptr;
    const int last = static_cast<int>(companyLevelUnitList.size()) - 1;
    int level = CNPlayerDataManager::CompanyLevel() + 1;
    // At the last row the next row is that row itself, so a company at the end of the table still
    // gets a row and not null.
    if (level > last) level = last;
    if (level < 0) level = 0;
    return &companyLevelUnitList[level];
}

// Conditions are tested before anything is changed, so a refused press leaves flag, level and
// money as they were.
void CNCompanyDataManager::UpgradeButton() {
    const CompanyLevelUnit* next = NextCompanyLevelData();
    if (!next) {
        Debug::LogError("CNCompanyDataManager: the company table has no rows, no upgrade");
        return;
    }
    if (!next->IsComplete()) {
        ShowUnCompletePopUp();
        return;
    }
    if (CompanyIsOpen()) {
        // Comes after the condition test, so at the highest level an unmet condition of the last
        // row is reported instead of this text.
        if (CNPlayerDataManager::CompanyLevel() >= MaxCompanyLevel) {
            CareerMenu::ShowWarningText(
                "由于制作组跟不上您公司发展的脚步 您暂时无法对公司进行升级制作组正在加班加点的为您开辟新区域 "
                "请稍稍等等我们");
            return;
        }
        // The level goes up first because CurrentCompanyLevelData reads it: going from 3 to 4 must
        // pay row 4, the row whose conditions were just met.
        CNPlayerDataManager::AddCompanyLevel(1);
        if (const CompanyLevelUnit* row = CurrentCompanyLevelData()) row->UpgradeGetReward();
        CareerMenu::ShowCompanyUpgradePop();
        CareerAnalyticsEvent("CompanyLevel", std::to_string(CNPlayerDataManager::CompanyLevel()));
        return;
    }
    // Reached only while the company is not founded, after the conditions of unOpenCompanyUnit
    // were met. The flag is stored first, then the award cooldown is set to 0 and slots 0 to 4 to
    // state 1.
    SetCompanyIsOpen(true);
    CNPlayerDataManager::SetReceiveAwardCd(0);
    for (int slot = 0; slot <= 4; ++slot) CNPlayerDataManager::SetReceiveAwardState(slot, 1);
    CNPlayerDataManager::setCurReceAward("");
    // Founding does not raise the level, so this pays the row at the stored level, row 0 for level
    // 0. The bonus in unOpenCompanyUnit is paid separately by GetRegisterCompanyReward.
    if (const CompanyLevelUnit* row = CurrentCompanyLevelData()) row->UpgradeGetReward();
    CareerMenu::ShowCompanyUpgradePop();
    CareerAnalyticsEvent("CompanyLevel", "CompanyCreate");
    CareerAnalyticsEvent("CompanyCreateCityTaskTimes",
                                "CityTaskTimes:" + std::to_string(CNPlayerDataManager::CityTaskWinTimes()));
}

// Finds the condition again instead of receiving it, so it can be called on its own; it does
// nothing when every condition is met.
void CNCompanyDataManager::ShowUnCompletePopUp() {
    const CompanyLevelUnit* next = NextCompanyLevelData();
    const UnlockCondition* c = next ? next->GetUnCompleteCondition() : nullptr;
    if (!c) return;
    auto offer = [](const char* text, const char* step) {
        // The callback captures its own copy of the step, so it can run after this function has
        // returned. It closes the upgrade screen before opening the target.
        const std::string target = step;
        PopUpTwoButtonPanel::Show(
            text,
            [target] {
                CareerMenu::Navigate("CloseCompanyUpgrade");
                CareerMenu::Navigate(target);
            },
            "前往", "取消");
    };
    switch (c->conditionType) {
        case ConditionType::InUseStaffCount:
            // Too few drivers in use has two causes. With 5 required and 3 hired, more must be
            // hired; with 6 hired and 4 in use, hiring is not the obstacle and the player is sent
            // to assign them.
            if (CareerStaff::StaffCount() < c->value)
                offer("抱歉，您的在岗司机数量未达到公司升级要求。是否雇佣更多司机", "OpenStaffCenter");
            else
                offer("抱歉，您的在岗司机数量未达到公司升级要求。是否去给空闲司机分配岗位", "OpenTaskMapStaffManager");
            break;
        case ConditionType::FindCityCount:
            offer("抱歉，您的拓展城市数量未达到公司升级要求。是否去拓展新的城市", "OpenTaskMap");
            break;
        case ConditionType::PlayerLevel:
            offer("抱歉，您的角色等级未达到公司升级要求。是否去领取运输任务以提高角色等级", "OpenTaskMap");
            break;
        default: CareerMenu::ShowWarningText("抱歉，未达到公司升级要求"); break;
    }
}

// Without a manager it falls back to 85000 and 20, the defaults of unOpenCompanyUnit; keep the two
// pairs equal when changing either.
void CNCompanyDataManager::GetRegisterCompanyReward() {
    const CNCompanyDataManager* company = Instance();
    const int money = company ? company->unOpenCompanyUnit.moneyReward : 85000;
    const int diamond = company ? company->unOpenCompanyUnit.diamondReward : 20;
    CNPlayerDataManager::AddMoney(money);
    CNPlayerDataManager::AddDiamond(diamond);
    CareerMenu::ShowCompanyReward(money, diamond, "恭喜公司注册成功！\n这是给您的创业补贴资金");
}
