/*
 * Holds one level per skill kind and turns it into effects by using the level as a row index into
 * the skill table. SetDataList must run first, since it creates the entries that the lookups
 * search; DataListToString writes the levels back in the same order. Table lookups go through
 * SkillDataManager and fall back to null or 0 without it, so callers get a plain value instead of
 * a failure.
 */
#include "career/data/driver_skill_info.h"

#include "career/data/skill_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"

using Platform::Debug;

int DriverSkillInfo::DataValue::maxLevel() const {
    const SkillDataManager* skills = SkillDataManager::Instance();
    const SkillDataGroup* group = skills ? skills->GetSkillGroup(skillDataType) : nullptr;
    // With 0 rows isMax is true even at level 0, because 0 >= -1.
    return group ? group->maxLevel() : 0;
}

void DriverSkillInfo::SetDataList(const std::string& text) {
    dataList.clear();
    // Empty text skips the split, so a new record gets its zeros without error lines.
    const auto fields = text.empty() ? std::vector<std::string>{} : DesignTable::Split(text, ':');
    // The loop runs over the kinds and not the fields, so the list gets its full length from short
    // text, and surplus fields are ignored.
    for (int i = 0; i < kSkillDataTypeCount; ++i) {
        DataValue value;
        value.skillDataType = static_cast<SkillDataType>(i);
        if (i < static_cast<int>(fields.size())) {
            bool ok = false;
            value.skillLevel = DesignTable::Int(fields[i], ok);
            if (!ok) Debug::LogError("DriverSkillInfo: skill level \"" + fields[i] + "\" is not a number, read as 0");
        }
        dataList.push_back(value);
    }
}

std::string DriverSkillInfo::DataListToString() const {
    std::string out;
    for (size_t i = 0; i < dataList.size(); ++i) {
        if (i) out += ':';
        // Only levels are written; the position alone tells the kind. Reordering dataList or the
        // enum would assign saved levels to other skills.
        out += std::to_string(dataList[i].skillLevel);
    }
    return out;
}

DriverSkillInfo::DataValue* DriverSkillInfo::GetSkillData(SkillDataType type) {
    // Shares the const search. Casting const away is valid because this overload is called on a
    // non-const object.
    return const_cast<DataValue*>(static_cast<const DriverSkillInfo*>(this)->GetSkillData(type));
}

const DriverSkillInfo::DataValue* DriverSkillInfo::GetSkillData(SkillDataType type) const {
    for (const auto& v : dataList)
        if (v.skillDataType == type) return &v;
    Debug::LogError("未获取到技能数据");
    return nullptr;
}

void DriverSkillInfo::AddSkillLevel(SkillDataType type) {
    // The level is not limited here; a caller that needs the limit tests isMax first.
    if (DataValue* v = GetSkillData(type)) v->skillLevel += 1;
}

void DriverSkillInfo::SetSkillLevel(SkillDataType type, int value) {
    if (DataValue* v = GetSkillData(type)) v->skillLevel = value;
}

int DriverSkillInfo::GetCurrentSkillLevel(SkillDataType type) const {
    const DataValue* v = GetSkillData(type);
    return v ? v->skillLevel : 0;
}

const SkillDataUnit* DriverSkillInfo::GetCurrentSkillDataUnit(SkillDataType type) const {
    const SkillDataManager* skills = SkillDataManager::Instance();
    const DataValue* v = GetSkillData(type);
    return skills && v ? skills->GetSkillDataUnit(type, v->skillLevel) : nullptr;
}

const SkillDataUnit* DriverSkillInfo::GetNextSkillDataUnit(SkillDataType type) const {
    const SkillDataManager* skills = SkillDataManager::Instance();
    const DataValue* v = GetSkillData(type);
    return skills && v ? skills->GetSkillDataUnit(type, v->skillLevel + 1) : nullptr;
}

float DriverSkillInfo::GetCurrentSkillValue(SkillDataType type) const {
    const SkillDataUnit* unit = GetCurrentSkillDataUnit(type);
    return unit ? unit->addValue() : 0.0f;
}

int DriverSkillInfo::MaxDistance() const { return static_cast<int>(GetCurrentSkillValue(SkillDataType::LongDistance)); }

int DriverSkillInfo::GetCurrentUnlockSkillLevel(SkillDataType type) const {
    const SkillDataManager* skills = SkillDataManager::Instance();
    const SkillDataGroup* group = skills ? skills->GetSkillGroup(type) : nullptr;
    if (!group) return 0;
    int best = 0;
    for (size_t i = 0; i < group->unitList.size(); ++i)
        if (group->unitList[i].haveUnlock()) best = static_cast<int>(i);
    return best;
}

float DriverSkillInfo::GetGoodsRewardAddPer(int goodsType, int dangerousLevel) const {
    SkillDataType skill;
    switch (goodsType) {
        case kGoodsExpensive: skill = SkillDataType::Valuable; break;
        case kGoodsTimeable: skill = SkillDataType::Timely; break;
        case kGoodsBreakable: skill = SkillDataType::Safty; break;  // the Safty skill, not Fragile
        case kGoodsDangerous:
            // Dangerous goods pay no extra; the skill only permits them. Danger level 2 needs
            // skill level 2 or more: level 1 gives -1, level 2 gives 0.
            return GetCurrentSkillLevel(SkillDataType::DangerousGoods) < dangerousLevel ? -1.0f : 0.0f;
        default: return 0.0f;
    }
    // Level 0 means not learned and bars the goods, so the bonus is read from row 1 upwards. Kinds
    // without a case above are carried at any level with no extra.
    if (GetCurrentSkillLevel(skill) <= 0) return -1.0f;
    return GetCurrentSkillValue(skill);
}
