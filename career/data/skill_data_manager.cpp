/*
 * Sorts the rows of the skill table into one group per skill kind and looks them up by kind and
 * level. ReadData runs on Awake and rebuilds the groups from nothing; the look-ups hand out
 * pointers into them, which end with the next ReadData. Whether a row is unlocked is not stored
 * but worked out from the company level at each call.
 */
#include "career/data/skill_data_manager.h"

#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

using Platform::Debug;

float SkillDataUnit::addValue() const { return DesignTable::Float(addValueString); }

bool SkillDataUnit::haveUnlock() const { return CNPlayerDataManager::CompanyLevel() >= unlockLevel; }

SkillDataManager* SkillDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->skillDataManager.get() : nullptr;
}

void SkillDataManager::ReadData() {
    skillDataGroups.clear();
    // The groups are made before the file is tested, so each kind has a group, perhaps an empty
    // one, even when the table is absent or ends early.
    for (int k = 0; k < kSkillDataTypeCount; ++k) {
        SkillDataGroup group;
        group.skillDataType = static_cast<SkillDataType>(k);
        skillDataGroups.push_back(group);
    }
    if (!dataFile) {
        Debug::LogError("SkillDataManager: no skill table");
        return;
    }
    for (const auto& f : DesignTable::Rows(dataFile->text, 8, "skills")) {
        bool okKind = false, okUnlock = false, okLevel = false, okCost = false;
        const int kind = DesignTable::Int(f[0], okKind);
        SkillDataUnit unit;
        unit.skillName = f[1];
        unit.unlockLevel = DesignTable::Int(f[2], okUnlock);
        unit.skillLevel = DesignTable::Int(f[3], okLevel);
        unit.skillPointCost = DesignTable::Int(f[4], okCost);
        unit.function = f[5];
        unit.addValueString = f[6];
        unit.describe = f[7];
        if (!okKind || !okUnlock || !okLevel || !okCost) {
            // A broken whole number ends the table; the rows before it stay.
            Debug::LogError("SkillDataManager: bad number in row, table read stops: " + f[0] + ";" + f[1]);
            return;
        }
        // The kind in the table counts from 1 and the enum from 0: kind 6 goes to group 5, while 0
        // and 7 would index outside the groups. Unlike a broken number, a wrong kind costs only
        // its own row.
        if (kind < 1 || kind > kSkillDataTypeCount) {
            Debug::LogWarning(Platform::Format("SkillDataManager: skill kind {0} is not 1 to 6, row skipped: {1}", kind,
                                               unit.skillName));
            continue;
        }
        unit.skillDataType = static_cast<SkillDataType>(kind - 1);
        skillDataGroups[kind - 1].unitList.push_back(unit);
    }
}

const SkillDataGroup* SkillDataManager::GetSkillGroup(SkillDataType type) const {
    for (const auto& g : skillDataGroups)
        if (g.skillDataType == type) return &g;
    return nullptr;
}

// Matches the level written in the row, not its position, so gaps in the levels give null and the
// first of two equal levels wins.
const SkillDataUnit* SkillDataManager::GetSkillDataUnit(SkillDataType type, int level) const {
    const SkillDataGroup* group = GetSkillGroup(type);
    if (!group) return nullptr;
    for (const auto& u : group->unitList)
        if (u.skillLevel == level) return &u;
    return nullptr;
}
