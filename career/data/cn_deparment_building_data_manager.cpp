#include "career/data/cn_deparment_building_data_manager.h"

#include "career/data/cn_department_data_manager.h"

CNDeparmentBuildingDataUnit CNDeparmentBuildingDataUnit::Read(const DesignTable::Row& f, bool& ok) {
    CNDeparmentBuildingDataUnit row;
    ReadDepartmentCommonColumns(f, row, ok);
    bool okCount = false, okTime = false;
    row.maxGarageCount = DesignTable::Int(f[2], okCount);
    row.garageBuildTime = DesignTable::Int(f[3], okTime);
    ok = ok && okCount && okTime;
    return row;
}

CNDeparmentBuildingDataManager* CNDeparmentBuildingDataManager::Instance() {
    CNDepartmentDataManager* front = CNDepartmentDataManager::Instance();
    return front ? front->buildingData.get() : nullptr;
}

int CNDeparmentBuildingDataManager::MaxGarageCount() const {
    const auto* row = CurrentLevelData();
    return row ? row->maxGarageCount : 0;
}

int CNDeparmentBuildingDataManager::GarageBuildTime() const {
    const auto* row = CurrentLevelData();
    return row ? row->garageBuildTime : 0;
}
