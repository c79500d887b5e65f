#include "career/data/cn_deparment_logistics_data_manager.h"

#include "career/data/cn_department_data_manager.h"
#include "vehicle/truck_config.h"

CNDeparmentLogisticsDataUnit CNDeparmentLogisticsDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentLogisticsDataUnit row;
    ReadDepartmentCommonColumns(f, row, ok);
    row.truckCount = DepartmentIntColumn(f, 2, ok);
    row.truckName = f[3];
    return row;
}

CNDeparmentLogisticsDataManager* CNDeparmentLogisticsDataManager::Instance() {
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    return front ? front->logisticsData.get() : nullptr;
}

int CNDeparmentLogisticsDataManager::TruckCount() const { return CurrentValue(&DataUnit::truckCount); }

std::string CNDeparmentLogisticsDataManager::CurrentTruckName() const { return CurrentValue(&DataUnit::truckName); }

std::shared_ptr<TruckData> CNDeparmentLogisticsDataManager::CurrentTruckData() const {
    const TruckConfig* catalogue = TruckConfig::Instance();
    if (!catalogue || catalogue->truckList.empty()) return nullptr;
    const std::string name = CurrentTruckName();
    for (const auto& truck : catalogue->truckList)
        if (truck && truck->title == name) return truck;
    return catalogue->truckList.front();
}
