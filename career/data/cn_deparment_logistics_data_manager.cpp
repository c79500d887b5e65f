/*
 * Reads the logistics table and serves the driver limit and vehicle of the stored level. The
 * vehicle is found in steps, from level to row, row to title and title to catalogue entry, and
 * nothing is cached here, so an upgrade shows on the next call.
 */
#include "career/data/cn_deparment_logistics_data_manager.h"

#include "career/data/career_vehicles.h"
#include "career/data/cn_department_data_manager.h"
#include "platform/core/bindings.h"

// What the department asks above the career data.
static const Platform::Needs<CNDeparmentLogisticsDataManager, CareerVehicles> kNeeds;

CNDeparmentLogisticsDataUnit CNDeparmentLogisticsDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentLogisticsDataUnit row;
    ReadDepartmentCommonColumns(f, row, ok);
    row.truckCount = DepartmentIntColumn(f, 2, ok);
    // Plain text cannot clear ok, so a title is not checked while the table is read.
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
    return CareerVehicle::TruckTitled(CurrentTruckName());
}
