#pragma once
// The building department: the garage limit and the garage build time.
#include <string>

#include "career/data/cn_deparment_data_manager_base.h"

struct CNDeparmentBuildingDataUnit {
    int level = 0;            // as written; the row's position gives its level
    int peopleCount = 0;      // headcount, shown only
    int maxGarageCount = 0;   // the garage limit
    int garageBuildTime = 0;  // seconds to build a garage
    int moneyCost = 0;        // price of upgrading from this level to the next

    static CNDeparmentBuildingDataUnit Read(const DesignTable::Row& f, bool& ok);
};

class CNDeparmentBuildingDataManager
    : public CNDeparmentDataManagerBase<CNDeparmentBuildingDataManager, CNDeparmentBuildingDataUnit> {
public:
    static constexpr const char* Key = "CNDeparmentBuildingData";
    static constexpr const char* EventName = "DepartmentBuildingLevel";

    // The department front's building manager, or null.
    static CNDeparmentBuildingDataManager* Instance();
    int MaxGarageCount() const;
    int GarageBuildTime() const;
};
