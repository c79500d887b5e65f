#pragma once
// The skill table: for each of the six skills, one row per level with the
// company level it needs, its skill-point cost and its effect value.
#include <memory>
#include <string>
#include <vector>

#include "career/data/driver_skill_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"
#include "platform/ui/sprite.h"

class SkillDataUnit {
public:
    SkillDataType skillDataType = SkillDataType::Valuable;
    std::string skillName;
    int unlockLevel = 0;     // company level needed for this row
    int skillLevel = 0;      // the level this row describes
    int skillPointCost = 0;  // points to reach this level
    std::string function;
    std::string addValueString;
    std::string describe;

    // addValueString read leniently ("15%" gives 0.15).
    float addValue() const;
    // The company level has reached unlockLevel.
    bool haveUnlock() const;
    std::shared_ptr<Platform::Sprite> markSprite() const { return nullptr; }
};

class SkillDataGroup {
public:
    SkillDataType skillDataType = SkillDataType::Valuable;
    std::vector<SkillDataUnit> unitList;
    int maxLevel() const { return static_cast<int>(unitList.size()); }
};

class SkillDataManager : public Platform::Behaviour {
public:
    // The hub's skill manager, or null.
    static SkillDataManager* Instance();

    std::shared_ptr<Platform::TextAsset> dataFile;
    std::vector<SkillDataGroup> skillDataGroups;
    // Icons set in the scene; nothing reads them.
    std::vector<std::shared_ptr<Platform::Sprite>> skillSprites;
    std::vector<std::shared_ptr<Platform::Sprite>> dangageSkillSprites;

    // Six groups in kind order, filled from dataFile.
    void ReadData();
    const SkillDataGroup* GetSkillGroup(SkillDataType type) const;
    const SkillDataUnit* GetSkillDataUnit(SkillDataType type, int level) const;

    void Awake() override { ReadData(); }
};
