#include "career/data/cn_condition_data_manager.h"

#include "career/data/career_links.h"
#include "career/data/player_xp_manager.h"

namespace {
const char* const kNames[] = {"角色等级", "已拓展城市", "拥有车库", "已使用城市", "在岗司机", "牵引车数量", "挂车数量"};
constexpr int kNamed = 7;
}  // namespace

std::string CNConditionDataManager::ConditionToString(ConditionType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < kNamed ? kNames[v] : "";
}

ConditionType CNConditionDataManager::StringToCondition(const std::string& text) {
    for (int i = 0; i < kNamed; ++i)
        if (text == kNames[i]) return static_cast<ConditionType>(i);
    return ConditionType::Count;
}

int CNConditionDataManager::CurrentConditionValue(ConditionType type) {
    switch (type) {
        case ConditionType::PlayerLevel: {
            PlayerXPManager* xp = PlayerXPManager::Instance();
            return xp ? xp->CurrentLevel() : 0;
        }
        case ConditionType::FindCityCount: return CareerLinks::OpenCityCount();
        case ConditionType::GarageCount: return CareerLinks::OwnGarageCount();
        case ConditionType::InUseCityCount: return CareerLinks::InUseCityCount();
        case ConditionType::InUseStaffCount: return CareerLinks::InUseStaffCount();
        case ConditionType::BigTruckHeadCount: return CareerLinks::BigTruckOwnCount();
        case ConditionType::TrailCount: return CareerLinks::TrailOwnCount();
        default: return 0;
    }
}
