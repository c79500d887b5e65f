#pragma once
// The career data hub: the scene singleton that holds one reference to each
// career data manager, so that every other part reaches a manager through
// it (each manager's static Instance() reads the hub's field).
#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class CNPlayerDataManager;
class SkillDataManager;
class CNCityDataManager;
class CNAreaDataManager;
class CNGoodsDataManager;
class CNOrderDataManager;
class CNStaffDataManager;
class CNCompanyDataManager;
class CNDepartmentDataManager;
class CNTaskDataManager;
class CNGarageDataManager;
class CNTimeDataManager;
class CNDailyMissionDataManager;
class CNStarRecordDataManager;
class CNRewardDataManager;

class CNDataManager : public Tarn::Template::SingletonComponent<CNDataManager> {
public:
    // Set in the scene, in this order.
    Platform::Ref<CNPlayerDataManager> playerDataManager;
    Platform::Ref<SkillDataManager> skillDataManager;
    Platform::Ref<CNCityDataManager> cityDataManager;
    Platform::Ref<CNAreaDataManager> areaDataManager;
    Platform::Ref<CNGoodsDataManager> goodsDataManager;
    Platform::Ref<CNOrderDataManager> orderDataManager;
    Platform::Ref<CNStaffDataManager> staffDataManager;
    Platform::Ref<CNCompanyDataManager> companyDataManager;
    Platform::Ref<CNDepartmentDataManager> departmentManager;
    Platform::Ref<CNTaskDataManager> taskDataManager;
    Platform::Ref<CNGarageDataManager> garageDataManager;
    Platform::Ref<CNTimeDataManager> timeDataManager;
    Platform::Ref<CNDailyMissionDataManager> dailyMissionDataManager;
    Platform::Ref<CNStarRecordDataManager> starRecordDataManager;
    Platform::Ref<CNRewardDataManager> rewardDataManager;

    // Every frame: the B key adds 100000 money and 100 premium currency.
    void Update() override;

protected:
    // Registers the hub and makes the career city manager read its tables.
    void OnWake() override;
};

// An empty component type with no fields and no operations.
class CNDataInterface : public Platform::Behaviour {};
