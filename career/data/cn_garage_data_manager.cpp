/*
 * Reads the garage price table on waking, answers what a city's next garage costs, and turns
 * garage slots into text and back. ReadPriceData has to run before GetPrice, which chooses a row
 * by the building department's level and a column by the garages the city already has. A slot
 * holds only IDs; its city name is looked up in the city data at each call.
 */
#include "career/data/cn_garage_data_manager.h"

#include <algorithm>

#include "career/data/career_table_text.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"

using Platform::Debug;

CNGarageDataManager* CNGarageDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->garageDataManager.get() : nullptr;
}

std::string CNGarageDataManager::GarageDataUnit::cityName() const {
    if (cityID.empty()) return "空";
    CNCityDataManager* cities = CNCityDataManager::Instance();
    auto city = cities ? cities->GetCityByID(cityID) : nullptr;
    return city ? city->cityName : "";
}

bool CNGarageDataManager::GarageDataUnit::CompareIsSame(const GarageDataUnit& other) const {
    return !cityID.empty() && cityID == other.cityID && garageID == other.garageID;
}

std::string CNGarageDataManager::GarageDataUnit::InfoToString() const {
    return cityID + ":" + std::to_string(garageID);
}

// Reverses InfoToString: "c1:2" gives city c1 and garage 2. Text without a colon gives garage 0,
// not the number held before.
void CNGarageDataManager::GarageDataUnit::StringToInfo(const std::string& text) {
    const auto parts = DesignTable::Split(text, ':');
    cityID = parts[0];
    garageID = 0;
    if (parts.size() > 1) {
        bool ok = false;
        garageID = DesignTable::Int(parts[1], ok);
    }
}

void CNGarageDataManager::ReadPriceData() {
    priceUnitList.clear();
    const std::string text = CareerTableText(priceFile, kPricePath, "CNGarageDataManager");
    for (const auto& f : DesignTable::Rows(text, 4, "garage prices")) {
        PriceDataUnit unit;
        bool ok = true, one = false;
        unit.maxLevel = DesignTable::Int(f[0], one);
        ok = ok && one;
        for (int i = 0; i < 3; ++i) {
            unit.moneyCosts[i] = DesignTable::Int(f[1 + i], one);
            ok = ok && one;
        }
        // One bad number drops the whole row, so no half-read price is offered; the rows after it
        // are still read.
        if (!ok) {
            Debug::LogError("CNGarageDataManager: bad number in garage price row " + f[0] + ", row skipped");
            continue;
        }
        priceUnitList.push_back(unit);
    }
}

int CNGarageDataManager::GetPrice(int garageLevel) const {
    if (priceUnitList.empty()) {
        Debug::LogError("CNGarageDataManager: the garage price table has no row, no garage is for sale");
        return -1;
    }
    const int level = CNDeparmentBuildingDataManager::CurrentLevel();
    const PriceDataUnit* row = &priceUnitList.back();
    // The first row that reaches the level wins, so the table must rise by maxLevel. With rows 2,
    // 5 and 9, level 3 takes row 5, and level 12 keeps the last row.
    for (const auto& unit : priceUnitList)
        if (unit.maxLevel >= level) {
            row = &unit;
            break;
        }
    // A city with three or more garages still gets the third price.
    return row->moneyCosts[std::clamp(garageLevel, 0, 2)];
}
