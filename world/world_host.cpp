/*
 * Answers the career's city lock, treating absent city data or an unfound city as unlocked.
 */
#include "world/world_host.h"

#include "career/data/cn_city_data_manager.h"

bool World::CareerCityLocked(int cityId) {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    auto city = cities ? cities->GetCityByID(cityId) : nullptr;
    return city && !city->isUnlock();
}
