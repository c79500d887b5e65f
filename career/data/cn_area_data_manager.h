#pragma once
// The regions of the career: groups of career cities that open with the
// player's experience level and a price, and the switch of the region
// feature itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_city_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

// One region (CNAreaDataManager::AreaDataUnit).
class CNAreaDataUnit {
public:
    std::string areaID;
    // The region's 1-based position, given when its cities are gathered.
    int32_t areaType = 0;
    std::string areaName;
    // '&' marks a paragraph break.
    std::string describe;
    std::string degree;
    // Experience level that unlocks it.
    int32_t unlockLevel = 0;
    // Price; 0 or less means free.
    int32_t unlockMoneyPay = 0;
    std::vector<std::shared_ptr<CNCityDataManager::CityData>> cityList;
    // Cached "AreaHaveBuy" + Key; -1 until read.
    int32_t haveBuy = -1;

    // "Area" + areaID.
    std::string Key() const { return "Area" + areaID; }
    // The description with every "&" replaced by "\n\n".
    std::string Describe() const;
    int32_t UnlockLevel() const { return unlockLevel; }
    bool HaveBuy();
    void SetHaveBuy(bool bought);
    // The player's experience level is at least unlockLevel.
    bool IsUnlock() const;
    // Bought and unlocked.
    bool CityCanUse();
};

class CNAreaDataManager : public Platform::Behaviour {
public:
    using AreaDataUnit = CNAreaDataUnit;

    static constexpr int AreaCount = 7;
    static constexpr const char* kAreaDataPath = "career/regions";

    std::shared_ptr<Platform::TextAsset> areaDataFile;
    std::vector<std::shared_ptr<AreaDataUnit>> areaList;
    // Cached "GameAreaIsOpen"; -1 until read.
    static inline int32_t areaIsOpen = -1;

    // The career hub's region manager, or none.
    static CNAreaDataManager* Instance();

    // ReadAreaData, then GetCityList.
    void ReadData();
    void ReadAreaData();
    // Region i (from 0) gets areaType i + 1 and the career cities of that
    // region number.
    void GetCityList();
    std::shared_ptr<AreaDataUnit> GetAreaData(int areaType) const;

    static bool AreaIsOpen();
    static void SetAreaIsOpen(bool open);
    // 0 while the feature is closed; else the regions that can be used.
    int UnlockAreaCount() const;
    // Regions unlocked by level but not bought.
    int UnlockButUnBuyCount() const;
    // UnlockAreaCount x 6.
    int NextConditionLevel() const { return UnlockAreaCount() * 6; }
};
