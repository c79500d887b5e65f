/*
 * Translates condition kinds to and from their table names and measures the player's current
 * amount of each. The company levels use it both to read their table and to test or show progress.
 * Nothing is cached, so a measurement reflects the managers at the moment of the call.
 */
#include "career/data/cn_condition_data_manager.h"

#include "career/data/career_staff_roster.h"
#include "career/data/career_vehicles.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "platform/core/bindings.h"

// What this component calls above the career data.
static const Platform::Needs<CNConditionDataManager, CareerStaffRoster, CareerVehicles> kNeeds;

namespace {
// The position is the enum value, so a new kind needs its name at the same index and kNamed raised
// with it. The company table must use these exact texts.
const char* const kNames[] = {"角色等级", "已拓展城市", "拥有车库", "已使用城市", "在岗司机", "牵引车数量", "挂车数量"};
constexpr int kNamed = 7;
}  // namespace

std::string CNConditionDataManager::ConditionToString(ConditionType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < kNamed ? kNames[v] : "";
}

// The comparison is exact, so a stray blank in the table yields Count.
ConditionType CNConditionDataManager::StringToCondition(const std::string& text) {
    for (int i = 0; i < kNamed; ++i)
        if (text == kNames[i]) return static_cast<ConditionType>(i);
    return ConditionType::Count;
}

// A missing manager measures 0 instead of failing, which leaves any condition with a positive
// amount unmet.
int CNConditionDataManager::CurrentConditionValue(ConditionType type) {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    switch (type) {
        case ConditionType::PlayerLevel: {
            PlayerXPManager* xp = PlayerXPManager::Instance();
            return xp ? xp->CurrentLevel() : 0;
        }
        case ConditionType::FindCityCount: return cities ? cities->OpenCityCount() : 0;
        case ConditionType::GarageCount: return cities ? cities->OwnGarageCount() : 0;
        case ConditionType::InUseCityCount: return CareerStaff::InUseCityCount();
        case ConditionType::InUseStaffCount: return CareerStaff::InUseStaffCount();
        case ConditionType::BigTruckHeadCount: return CareerVehicle::BigTruckOwnCount();
        case ConditionType::TrailCount: return CareerVehicle::TrailOwnCount();
        default: return 0;
    }
}
