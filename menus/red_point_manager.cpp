/*
 * Decides whether a button's red dot is lit by asking the career and truck managers whether
 * anything is waiting behind it. Update runs the condition methods in turn; each acts on its own
 * values of redPointType, and those sets do not overlap, so at most one of them writes the dot in
 * a frame. All writes after Awake go through Set, which also applies the rule that some kinds need
 * an open company. A manager that does not exist yet counts as nothing to do, except in the truck
 * shop check, which leaves the dot as it was.
 */
#include "menus/red_point_manager.h"

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_deparment_marketing_data_manager.h"
#include "career/data/cn_deparment_staff_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/career_staff_roster.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "vehicle/truck_config.h"

// What this component calls.
static const Platform::Needs<RedPointManager, CareerStaffRoster> kNeeds;

namespace {

// Below the company level, and the next level's price is in hand.
template <class Department>
bool CanUpgrade(const Department* department) {
    if (!department) return false;
    // A department may not pass the company: at company level 4 a department at level 4 gives no
    // dot, whatever the money.
    if (Department::CurrentLevel() >= CNPlayerDataManager::CompanyLevel()) return false;
    const auto* next = department->NextLevelData();
    // No data for a next level also means no dot.
    return next && CNPlayerDataManager::Money() >= next->moneyCost;
}

}  // namespace

void RedPointManager::Awake() {
    pointImage = GetComponent<Platform::Image>();
    // Hidden until a condition lights it; a type that no method handles keeps this state.
    if (pointImage) pointImage->SetEnabled(false);
}

bool RedPointManager::shown() const { return pointImage && pointImage->enabled(); }

void RedPointManager::Set(bool on, bool companyGated) {
    if (!pointImage) return;
    pointImage->SetEnabled(on);
    // Runs after the plain write so that the gate wins over a true condition.
    if (companyGated && !CNCompanyDataManager::CompanyIsOpen()) pointImage->SetEnabled(false);
}

void RedPointManager::Update() {
    DistributionTaskStaffUpdate();
    CompanyUpgradeUpdate();
    StaffCenterUpdate();
    StaffManagerUpdate();
    SkillUpgradeUpdate();
    DepartmentUpdate();
    AreaUnlockUpdate();
    TruckShopUpdate();
    DailyMissionUpdate();
}

void RedPointManager::DistributionTaskStaffUpdate() {
    if (redPointType == RedPointType::DistributionTaskStaff) Set(false, true);
}

void RedPointManager::CompanyUpgradeUpdate() {
    if (redPointType != RedPointType::CompanyUpgrade) return;
    const CNCompanyDataManager* company = CNCompanyDataManager::Instance();
    const auto* next = company ? company->NextCompanyLevelData() : nullptr;
    Set(CNPlayerDataManager::CompanyLevel() <= 10 && next && next->IsComplete(), false);
}

void RedPointManager::StaffCenterUpdate() {
    if (redPointType == RedPointType::StaffCenter) Set(CareerStaff::HaveNewCandidates(), true);
}

void RedPointManager::StaffManagerUpdate() {
    if (redPointType != RedPointType::StaffManager) return;
    CNCityDataManager* cities = CNCityDataManager::Instance();
    const int garages = cities ? cities->OwnGarageCount() : 0;
    // Needs both a free garage and somebody without one: 3 garages with 2 staff in use and 1
    // unassigned lights the dot, 2 garages with 2 in use does not.
    Set(CareerStaff::InUseStaffCount() < garages && CareerStaff::NoGarageStaffCount() > 0, true);
}

void RedPointManager::SkillUpgradeUpdate() {
    if (redPointType != RedPointType::SkillUpgrade) return;
    CNPlayerDataManager* player = CNPlayerDataManager::Instance();
    Set(player && player->CheckSkillCanUpgrade(), true);
}

void RedPointManager::DepartmentUpdate() {
    const int type = static_cast<int>(redPointType);
    // Types 8 to 11 watch one department each, and 7 lights when any of the four can be upgraded.
    // The numbers must stay in step with RedPointType.
    if (type < 7 || type > 11) return;
    bool on = false;
    if (type == 7 || type == 8) on = on || CanUpgrade(CNDeparmentMarketingDataManager::Instance());
    if (type == 7 || type == 9) on = on || CanUpgrade(CNDeparmentBuildingDataManager::Instance());
    if (type == 7 || type == 10) on = on || CanUpgrade(CNDeparmentLogisticsDataManager::Instance());
    if (type == 7 || type == 11) on = on || CanUpgrade(CNDeparmentStaffDataManager::Instance());
    Set(on, true);
}

void RedPointManager::AreaUnlockUpdate() {
    if (redPointType != RedPointType::AreaUnlock) return;
    CNAreaDataManager* areas = CNAreaDataManager::Instance();
    Set(areas && areas->UnlockButUnBuyCount() > 0, false);
}

void RedPointManager::TruckShopUpdate() {
    // The countdown starts at zero, so the first frame checks at once and later checks come about
    // a second apart. It uses scaled time and therefore stands still while the time scale is zero.
    updateCD -= Platform::Time::deltaTime();
    if (updateCD > 0.0f) return;
    updateCD = 1.0f;
    const int type = static_cast<int>(redPointType);
    if (type < 13 || type > 15) return;
    TruckConfig* config = TruckConfig::Instance();
    // The countdown is already reset here, so a missing config is tried again a second later.
    if (!config) return;
    bool on = false;
    if (type == 13 || type == 15) on = on || config->HeadHaveNewBuy();
    if (type == 14 || type == 15) on = on || config->HeadHaveTrailBuy();
    Set(on, false);
}

void RedPointManager::DailyMissionUpdate() {
    if (redPointType != RedPointType::DailyMission) return;
    CNDailyMissionDataManager* missions = CNDailyMissionDataManager::Instance();
    Set(missions && missions->HaveUnGet(), false);
}
