#pragma once
// Experience and its level table. Experience maps to a level through the
// running sums of the table's rows; the level counts from 0 and is the
// player's level in every unlock test.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/resources.h"

class PlayerXPManager : public Tarn::Template::SingletonComponent<PlayerXPManager> {
public:
    struct XPUnit {
        int level = 0;         // as written; the level rule does not use it
        float needXP = 0.0f;   // experience needed inside this level
        float totalXP = 0.0f;  // running sum up to and including this row
        int lineCount = 0;     // bus lines the player may own at this level
    };

    // The level table, set in the scene.
    std::shared_ptr<Platform::TextAsset> xpDataAsset;
    std::vector<XPUnit> xpUnitList;

    // "PlayerXP", default 0; setting stores at once.
    static float PlayerXP();
    static void SetPlayerXP(float value);

    // Reads xpDataAsset into xpUnitList.
    void ReadXPData();

    int GetLevelByXP(float xp) const;
    float GetLevelXP(float xp) const;
    float GetLevelNeedXP(float xp) const;
    int CurrentLevel() const { return GetLevelByXP(PlayerXP()); }
    float CurrentLevelXP() const { return GetLevelXP(PlayerXP()); }
    float CurrentLevelNeedXP() const { return GetLevelNeedXP(PlayerXP()); }
    // The row at CurrentLevel, limited to the last row; null without rows.
    const XPUnit* CurrentXPUnit() const;
    // Factors of the daily-mission rewards.
    float CurrentBaseXPReward() const { return 1.0f; }
    float CurrentBaseMoneyReward() const { return 1.0f; }

protected:
    void OnWake() override;

private:
    static inline float playerXP = -1.0f;
};
