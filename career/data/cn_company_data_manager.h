#pragma once
// The transport company: founding and the levels up to 11, each a row of
// the company table with its conditions and its reward.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_condition_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

class CNCompanyDataManager : public Platform::Behaviour {
public:
    static constexpr int MaxCompanyLevel = 11;

    struct UnlockCondition {
        ConditionType conditionType = ConditionType::Count;
        int value = 0;  // the required amount

        bool IsComplete() const;
        // "{name}:{current}/{required}".
        std::string CurrentInfoShow() const;
    };

    struct CompanyLevelUnit {
        int companyLevel = 0;
        std::vector<UnlockCondition> unlockConditionList;
        int moneyReward = 0;
        int diamondReward = 0;

        // Every condition met (a row without conditions is complete).
        bool IsComplete() const;
        // The first unmet condition in table order, or null.
        const UnlockCondition* GetUnCompleteCondition() const;
        // The career cities this level unlocks, joined by ','; "无" for none.
        std::string UnlockCityNames() const;
        // Adds the row's money and premium currency.
        void UpgradeGetReward() const;
    };

    // The hub's company manager, or null.
    static CNCompanyDataManager* Instance();

    // The company table, set in the scene.
    std::shared_ptr<Platform::TextAsset> companyLevelDataFile;
    // The founding row: its conditions found the company, its rewards are
    // the founding bonus. Set in the scene.
    CompanyLevelUnit unOpenCompanyUnit{0, {}, 85000, 20};
    // Row i is company level i.
    std::vector<CompanyLevelUnit> companyLevelUnitList;

    // "GameCompanyIsOpen"; setting stores at once.
    static bool CompanyIsOpen();
    static void SetCompanyIsOpen(bool open);

    // The row at the company level, limited to the last row; null without rows.
    const CompanyLevelUnit* CurrentCompanyLevelData() const;
    // Before founding the founding row; after it the row at level + 1,
    // limited to the last row.
    const CompanyLevelUnit* NextCompanyLevelData() const;

    // Founds the company or raises its level.
    void UpgradeButton();
    // Explains the first unmet condition of the next row.
    void ShowUnCompletePopUp();
    // The registration screen's founding bonus.
    static void GetRegisterCompanyReward();
    void ShowTrailPage() {}

    void ReadData();
    void Awake() override { ReadData(); }

private:
    static inline int companyIsOpenInt = -1;
};
