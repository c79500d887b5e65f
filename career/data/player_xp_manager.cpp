/*
 * Turns the level table into rows with running experience sums and answers level questions from
 * them. ReadXPData fills xpUnitList on wake, and GetLevelByXP finds the row index on which the
 * other look-ups build. The experience value is kept in PlayerPrefs and read again at each
 * PlayerXP call, so the Current functions follow the store.
 */
#include "career/data/player_xp_manager.h"

#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

using Platform::Debug;
using Platform::PlayerPrefs;

float PlayerXPManager::PlayerXP() {
    playerXP = PlayerPrefs::GetFloat("PlayerXP", 0.0f);  // the store may have been reloaded
    return playerXP;
}

void PlayerXPManager::SetPlayerXP(float value) {
    playerXP = value;
    PlayerPrefs::SetFloat("PlayerXP", value);
    PlayerPrefs::Save();
}

void PlayerXPManager::OnWake() {
    SingletonComponent::OnWake();
    // A component that is not the instance leaves its own xpUnitList unread.
    if (Instance() != this) return;
    ReadXPData();
}

void PlayerXPManager::ReadXPData() {
    xpUnitList.clear();
    if (!xpDataAsset) {
        Debug::LogError("PlayerXPManager: no level table");
        return;
    }
    // This table splits at line feeds only and skips a bad row on its own.
    const auto lines = DesignTable::Split(xpDataAsset->text, '\n');
    float total = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto fields = DesignTable::Split(lines[i], ';');
        if (fields.size() < 3) {
            if (!lines[i].empty() && lines[i] != "\r")
                Debug::LogWarning(
                    Platform::Format("PlayerXPManager: row {0} has too few fields, skipped: {1}", i + 1, lines[i]));
            continue;
        }
        XPUnit unit;
        bool okLevel = false, okLines = false;
        unit.level = DesignTable::Int(fields[0], okLevel);
        const bool okNeed = Platform::TryParseFloat(fields[1], unit.needXP);
        unit.lineCount = DesignTable::Int(fields[2], okLines);
        if (!okLevel || !okNeed || !okLines) {
            Debug::LogError(
                Platform::Format("PlayerXPManager: row {0} is not a level row, skipped: {1}", i + 1, lines[i]));
            continue;
        }
        // Only accepted rows add to the sum: needs of 100, 200 and 300 give totals of 100, 300 and
        // 600. A skipped row takes no index, so the rows after it stand one level lower.
        total += unit.needXP;
        unit.totalXP = total;
        xpUnitList.push_back(unit);
    }
}

// The first total above xp gives the level: with totals 100, 300 and 600, 99 is level 0 and 100 is
// already level 1. From 600 on the last index, 2, is returned.
int PlayerXPManager::GetLevelByXP(float xp) const {
    if (xpUnitList.empty()) return 0;
    for (size_t i = 0; i < xpUnitList.size(); ++i)
        if (xpUnitList[i].totalXP > xp) return static_cast<int>(i);
    return static_cast<int>(xpUnitList.size()) - 1;
}

float PlayerXPManager::GetLevelXP(float xp) const {
    const int level = GetLevelByXP(xp);
    if (level <= 0) return xp;
    return xp - xpUnitList[level - 1].totalXP;
}

// With totals 100, 300 and 600, xp 250 is level 1: GetLevelXP gives 250 - 100 = 150 and this gives
// 300 - 100 = 200.
float PlayerXPManager::GetLevelNeedXP(float xp) const {
    if (xpUnitList.empty()) return 0.0f;
    const int level = GetLevelByXP(xp);
    if (level <= 0) return xpUnitList[0].totalXP;
    return xpUnitList[level].totalXP - xpUnitList[level - 1].totalXP;
}

// The pointer leads into xpUnitList, so it must not be kept across a ReadXPData call.
const PlayerXPManager::XPUnit* PlayerXPManager::CurrentXPUnit() const {
    if (xpUnitList.empty()) return nullptr;
    int level = CurrentLevel();
    if (level >= static_cast<int>(xpUnitList.size())) level = static_cast<int>(xpUnitList.size()) - 1;
    return &xpUnitList[level];
}
