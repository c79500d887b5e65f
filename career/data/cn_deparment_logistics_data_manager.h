#pragma once
// The logistics department: how many drivers may be in use at once.
#include <memory>
#include <string>

#include "career/data/cn_deparment_data_manager_base.h"

class TruckData;

struct CNDeparmentLogisticsDataUnit {
    int level = 0;          // as written; the row's position gives its level
    int peopleCount = 0;    // headcount, shown only
    int truckCount = 0;     // drivers that may be in use at once
    std::string truckName;  // title of a catalogue vehicle
    int moneyCost = 0;      // price of upgrading from this level to the next

    static CNDeparmentLogisticsDataUnit Read(const DesignTable::Row& f, bool& ok);
};

class CNDeparmentLogisticsDataManager
    : public CNDeparmentDataManagerBase<CNDeparmentLogisticsDataManager, CNDeparmentLogisticsDataUnit> {
public:
    static constexpr const char* Key = "CNDeparmentLogisticsData";
    static constexpr const char* EventName = "DepartmentLogisticsLevel";

    // The department front's logistics manager, or null.
    static CNDeparmentLogisticsDataManager* Instance();
    int TruckCount() const;
    // The current row's vehicle title.
    std::string CurrentTruckName() const;
    // The catalogue vehicle with that title, else the catalogue's first;
    // none without a catalogue.
    std::shared_ptr<TruckData> CurrentTruckData() const;
};
