/*
 * Loads the region table, numbers the regions by their row position and gathers each region's
 * cities from the city manager by that number. A region can be used once it is bought (or free)
 * and the player's level reaches its unlock level. The purchase flags and the switch of the whole
 * feature live in PlayerPrefs; the level is asked of the player data at each call.
 */
#include "career/data/cn_area_data_manager.h"

#include "career/data/career_table_text.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

// ---- one region ----

std::string CNAreaDataUnit::Describe() const {
    std::string out;
    for (char c : describe) {
        if (c == '&')
            out += "\n\n";
        else
            out += c;
    }
    return out;
}

bool CNAreaDataUnit::HaveBuy() {
    if (unlockMoneyPay <= 0) return true;
    // Key() already begins with "Area", so the region with areaID "3" is stored under
    // "AreaHaveBuyArea3". Changing either part would lose the purchases already saved.
    if (haveBuy == -1) haveBuy = Platform::PlayerPrefs::GetInt("AreaHaveBuy" + Key(), 0);
    return haveBuy != 0;
}

void CNAreaDataUnit::SetHaveBuy(bool bought) {
    haveBuy = bought ? 1 : 0;
    Platform::PlayerPrefs::SetInt("AreaHaveBuy" + Key(), haveBuy);
    Platform::PlayerPrefs::Save();
}

bool CNAreaDataUnit::IsUnlock() const { return CNPlayerDataManager::PlayerXPLevel() >= unlockLevel; }

bool CNAreaDataUnit::CityCanUse() { return HaveBuy() && IsUnlock(); }

// ---- the manager ----

CNAreaDataManager* CNAreaDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->areaDataManager.get() : nullptr;
}

// The regions must exist before cities can be handed to them, and the city manager must have read
// its own table by then, or every region ends up with an empty city list.
void CNAreaDataManager::ReadData() {
    ReadAreaData();
    GetCityList();
}

void CNAreaDataManager::ReadAreaData() {
    areaList.clear();
    const std::string text = CareerTableText(areaDataFile, kAreaDataPath, "CNAreaDataManager");
    for (const auto& row : DesignTable::Rows(text, 6, "regions")) {
        bool levelOk = false, priceOk = false;
        const int level = DesignTable::Int(row[3], levelOk);
        const int price = DesignTable::Int(row[4], priceOk);
        // Reading stops instead of skipping the row because a region's number is its position: one
        // row left out would shift every later region down by one and give it another region's
        // cities. The regions read before the bad row stay.
        if (!levelOk || !priceOk) {
            Platform::Debug::LogError(Platform::Format(
                "CNAreaDataManager: level \"{0}\" or price \"{1}\" of region {2} is not a whole number; "
                "the region table stops here",
                row[3], row[4], row[1]));
            return;
        }
        auto area = std::make_shared<AreaDataUnit>();
        area->areaID = row[0];
        area->areaName = row[1];
        area->degree = row[2];
        area->unlockLevel = level;
        area->unlockMoneyPay = price;
        area->describe = row[5];
        areaList.push_back(std::move(area));
    }
}

void CNAreaDataManager::GetCityList() {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    for (size_t i = 0; i < areaList.size(); ++i) {
        auto& area = areaList[i];
        // Numbers start at 1 (the first row gets 1, the third gets 3), which leaves 0 for cities
        // that belong to no region.
        area->areaType = static_cast<int32_t>(i) + 1;
        // Cleared first so that gathering again does not list a city twice, and so that the list
        // is empty when there is no city manager.
        area->cityList.clear();
        if (!cities) continue;
        for (const auto& city : cities->cityList)
            if (city->areaType == area->areaType) area->cityList.push_back(city);
    }
}

std::shared_ptr<CNAreaDataUnit> CNAreaDataManager::GetAreaData(int areaType) const {
    for (const auto& area : areaList)
        if (area->areaType == areaType) return area;
    return nullptr;
}

bool CNAreaDataManager::AreaIsOpen() {
    areaIsOpen = Platform::PlayerPrefs::GetInt("GameAreaIsOpen", 0);  // the store may have been reloaded
    return areaIsOpen != 0;
}

void CNAreaDataManager::SetAreaIsOpen(bool open) {
    areaIsOpen = open ? 1 : 0;
    Platform::PlayerPrefs::SetInt("GameAreaIsOpen", areaIsOpen);
    Platform::PlayerPrefs::Save();
}

int CNAreaDataManager::UnlockAreaCount() const {
    // The closed switch also brings NextConditionLevel to 0; with the switch open and two usable
    // regions it is 2 x 6 = 12.
    if (!AreaIsOpen()) return 0;
    int count = 0;
    for (const auto& area : areaList)
        if (area->CityCanUse()) ++count;
    return count;
}

// Free regions are never counted, since HaveBuy is true for them. The feature switch plays no part
// here, unlike in UnlockAreaCount.
int CNAreaDataManager::UnlockButUnBuyCount() const {
    int count = 0;
    for (const auto& area : areaList)
        if (area->IsUnlock() && !area->HaveBuy()) ++count;
    return count;
}
