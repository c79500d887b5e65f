#pragma once
// The marketing department: the city expansion limit and the extra weight
// of rare orders.
#include <string>

#include "career/data/cn_deparment_data_manager_base.h"

struct CNDeparmentMarketingDataUnit {
    int level = 0;         // as written; the row's position gives its level
    int peopleCount = 0;   // headcount, shown only
    int cityMaxCount = 0;  // the city expansion limit
    float rarePer = 0.0f;  // extra weight of rare orders
    int moneyCost = 0;     // price of upgrading from this level to the next
    // rarePer × 100 as "{0}%".
    std::string rarePerString() const;
    static CNDeparmentMarketingDataUnit Read(const DesignTable::Row& f, bool& ok);
};

class CNDeparmentMarketingDataManager
    : public CNDeparmentDataManagerBase<CNDeparmentMarketingDataManager, CNDeparmentMarketingDataUnit> {
public:
    static constexpr const char* Key = "CNDeparmentMarketingData";
    static constexpr const char* EventName = "DepartmentMarkingLevel";

    // The department front's marketing manager, or null.
    static CNDeparmentMarketingDataManager* Instance();
    int CityMaxCount() const;
    float RarePerAdd() const;
    // The rarity of a career order's goods: 0 Normal, 1 Uncommon, 2 Rare,
    // drawn with the weights 0.6, 0.3 and rarePer + 0.1.
    int GetRandomRarityType() const;
};
