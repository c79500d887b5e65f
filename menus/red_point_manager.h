#pragma once
// A red dot on a menu button: the dot's image shows while something can be
// done behind the button. The badge polls its condition every frame (the
// vehicle badges once a second); no other part switches it.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
}

enum class RedPointType : int {
    None = 0,
    DistributionTaskStaff = 1,
    CompanyUpgrade = 2,
    StaffCenter = 3,
    StaffManager = 4,
    GarageManager = 5,
    SkillUpgrade = 6,
    DepartmentAll = 7,
    DepartmentMarking = 8,
    DepartmentBuilding = 9,
    DepartmentLogistics = 10,
    DepartmentStaff = 11,
    AreaUnlock = 12,
    TruckShopHead = 13,
    TruckShopTrail = 14,
    TruckShopAll = 15,
    DailyMission = 16,
};

class RedPointManager : public Platform::Behaviour {
public:
    RedPointType redPointType = RedPointType::None;
    Platform::Ref<Platform::Image> pointImage;
    float updateCD = 0.0f;

    void Awake() override;
    void Update() override;

    bool shown() const;

private:
    void DistributionTaskStaffUpdate();
    void CompanyUpgradeUpdate();
    void StaffCenterUpdate();
    void StaffManagerUpdate();
    void GarageManagerUpdate() {}
    void SkillUpgradeUpdate();
    void DepartmentUpdate();
    void AreaUnlockUpdate();
    void TruckShopUpdate();
    void DailyMissionUpdate();
    // Sets the dot; the company-gated kinds stay hidden before founding.
    void Set(bool on, bool companyGated);
};
