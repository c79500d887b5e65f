#pragma once
// The six skills and a record of their levels, kept for the player and for
// every driver kind.
#include <string>
#include <vector>

enum class SkillDataType { Valuable = 0, Timely = 1, Fragile = 2, Safty = 3, DangerousGoods = 4, LongDistance = 5 };
inline constexpr int kSkillDataTypeCount = 6;

class SkillDataUnit;

class DriverSkillInfo {
public:
    struct DataValue {
        SkillDataType skillDataType = SkillDataType::Valuable;
        int skillLevel = 0;
        // The number of rows of its kind in the skill table (0 without one).
        int maxLevel() const;
        // At the level of its kind's top row.
        bool isMax() const { return skillLevel >= maxLevel() - 1; }
    };

    // Goods kinds as the goods catalogue numbers them (its CNGoodsType).
    static constexpr int kGoodsTimeable = 1;
    static constexpr int kGoodsExpensive = 2;
    static constexpr int kGoodsBreakable = 3;
    static constexpr int kGoodsDangerous = 4;

    // Six entries in kind order once SetDataList has run.
    std::vector<DataValue> dataList;

    // Six entries in kind order; entry i takes the i-th ':' field as a whole
    // number when there is one, else 0 ("2:1" gives 2,1,0,0,0,0).
    void SetDataList(const std::string& text);
    // The six levels joined by ':' ("1:0:2:0:0:0").
    std::string DataListToString() const;

    // The entry of a kind, or null with an error line.
    DataValue* GetSkillData(SkillDataType type);
    const DataValue* GetSkillData(SkillDataType type) const;

    void AddSkillLevel(SkillDataType type);
    void SetSkillLevel(SkillDataType type, int value);
    int GetCurrentSkillLevel(SkillDataType type) const;

    // The table rows of the current and the next level; null when missing.
    const SkillDataUnit* GetCurrentSkillDataUnit(SkillDataType type) const;
    const SkillDataUnit* GetNextSkillDataUnit(SkillDataType type) const;
    // addValue of the current row, 0 without one.
    float GetCurrentSkillValue(SkillDataType type) const;
    // The current LongDistance value, truncated.
    int MaxDistance() const;
    // The highest 0-based row index of the kind that is unlocked; 0 when none.
    int GetCurrentUnlockSkillLevel(SkillDataType type) const;

    // What a goods kind pays extra (a share), or -1 when the skills do not
    // allow it to be carried.
    float GetGoodsRewardAddPer(int goodsType, int dangerousLevel) const;
    // The same for a goods record of the catalogue (its GoodsType() and
    // dangerousLevel).
    template <class Goods>
    float GetGoodsRewardAddPer(Goods& goods) const {
        const int type = static_cast<int>(goods.GoodsType());
        return GetGoodsRewardAddPer(type, goods.dangerousLevel);
    }
};
