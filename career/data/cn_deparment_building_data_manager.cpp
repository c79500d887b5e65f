/*
 * Turns building table rows into typed limits and answers from the row at the stored level. The
 * manager is reached through the department front, never directly.
 */
#include "career/data/cn_deparment_building_data_manager.h"

#include "career/data/cn_department_data_manager.h"

CNDeparmentBuildingDataUnit CNDeparmentBuildingDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentBuildingDataUnit row;
    // Takes columns 0, 1 and 4; the two reads below fill the gap at 2 and 3.
    ReadDepartmentCommonColumns(f, row, ok);
    row.maxGarageCount = DepartmentIntColumn(f, 2, ok);
    row.garageBuildTime = DepartmentIntColumn(f, 3, ok);
    return row;
}

CNDeparmentBuildingDataManager* CNDeparmentBuildingDataManager::Instance() {
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    return front ? front->buildingData.get() : nullptr;
}

int CNDeparmentBuildingDataManager::MaxGarageCount() const { return CurrentValue(&DataUnit::maxGarageCount); }

int CNDeparmentBuildingDataManager::GarageBuildTime() const { return CurrentValue(&DataUnit::garageBuildTime); }
