/*
 * Gives callers one entry point for four department managers of unrelated types, chosen by an enum
 * value. Each query is a generic lambda run on the chosen manager, with a fallback when there is
 * none. An upgrade passes the company level check and the top level check before money is taken,
 * and only then raises the level.
 */
#include "career/data/cn_department_data_manager.h"

#include "career/data/career_menus.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/debug.h"

// What this component calls above the career data.
static const Platform::Needs<CNDepartmentDataManager, CareerMenus> kNeeds;

namespace {
// Runs fn on the department manager of the type; fallback for other types
// or a missing manager.
template <class R, class Fn>
R WithDepartment(CNDepartmentDataManager& front, CNDepartmentType type, R fallback, Fn fn) {
    // Each manager is a different class, so fn must be generic and its result must convert to R.
    switch (type) {
        case CNDepartmentType::Marketing: return front.marketingData ? fn(*front.marketingData) : fallback;
        case CNDepartmentType::Building: return front.buildingData ? fn(*front.buildingData) : fallback;
        case CNDepartmentType::Logistics: return front.logisticsData ? fn(*front.logisticsData) : fallback;
        case CNDepartmentType::Staff: return front.staffData ? fn(*front.staffData) : fallback;
    }
    return fallback;
}
}  // namespace

CNDepartmentDataManager* CNDepartmentDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->departmentManager.get() : nullptr;
}

bool CNDepartmentDataManager::CheckCanUpdate(CNDepartmentType type) {
    // The fallback is true so that a missing manager does not raise a warning about levels.
    const bool can = WithDepartment(*this, type, true, [](auto& d) { return d.CheckCanUpdate(); });
    if (!can) CareerMenu::ShowWarningText("部门等级不能超过公司等级");
    return can;
}

int CNDepartmentDataManager::UpgradeMoneyPrice(CNDepartmentType type) {
    return WithDepartment(*this, type, 0, [](auto& d) {
        const auto* row = d.CurrentLevelData();
        // The row of the current level holds the price of leaving it; without rows the price is 0.
        return row ? row->moneyCost : 0;
    });
}

bool CNDepartmentDataManager::UpGrade(CNDepartmentType type) {
    if (!CheckCanUpdate(type)) return false;
    // An empty level table also counts as top level, since level 0 is not below -1, so it stops
    // here too.
    if (IsMaxLevel(type)) {
        // The department's own upgrade would do nothing: take no money for it.
        Platform::Debug::Log("CNDepartmentDataManager: department at its top level, no upgrade and no charge");
        return false;
    }
    // The price and the new level are stored together.
    bool upgraded = false;
    Platform::PlayerPrefs::Together([&] {
        // The price must be read before the level rises. With costs 100 and 200 in rows 0 and 1,
        // going from level 0 to 1 takes 100; afterwards the same call would give 200.
        if (!CNPlayerDataManager::CheckAndPayMoney(UpgradeMoneyPrice(type))) return;
        // With no manager the price above was 0 and the fallback keeps the result false.
        upgraded = WithDepartment(*this, type, false, [](auto& d) {
            d.UpGrade();
            return true;
        });
    });
    return upgraded;
}

bool CNDepartmentDataManager::IsMaxLevel(CNDepartmentType type) {
    // A missing manager reads as not at the top.
    return WithDepartment(*this, type, false, [](auto& d) { return d.IsMaxLevel(); });
}
