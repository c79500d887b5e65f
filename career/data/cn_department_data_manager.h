#pragma once
// The four departments of the company (marketing, building, logistics,
// staff). Each has a level bought with money that may never exceed the
// company level; this front reaches the four department managers.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

enum class CNDepartmentType { Marketing = 0, Building = 1, Logistics = 2, Staff = 3 };

class CNDeparmentMarketingDataManager;
class CNDeparmentBuildingDataManager;
class CNDeparmentLogisticsDataManager;
class CNDeparmentStaffDataManager;

class CNDepartmentDataManager : public Platform::Behaviour {
public:
    // The hub's department front, or null.
    static CNDepartmentDataManager* Instance();

    // Set in the scene, in this order.
    Platform::Ref<CNDeparmentMarketingDataManager> marketingData;
    Platform::Ref<CNDeparmentBuildingDataManager> buildingData;
    Platform::Ref<CNDeparmentLogisticsDataManager> logisticsData;
    Platform::Ref<CNDeparmentStaffDataManager> staffData;

    // The department's level is below the company level; otherwise the
    // warning "部门等级不能超过公司等级" and false. True for other types.
    bool CheckCanUpdate(CNDepartmentType type);
    // moneyCost of the department's current row; 0 for other types.
    int UpgradeMoneyPrice(CNDepartmentType type);
    // Level check, then payment, then the department's upgrade. A department
    // at its top level is neither charged nor raised. True when raised.
    bool UpGrade(CNDepartmentType type);
    // False for other types.
    bool IsMaxLevel(CNDepartmentType type);
};
