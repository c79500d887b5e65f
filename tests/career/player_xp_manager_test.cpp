/*
 * Checks how experience points turn into a level, the points gained within it and the points it
 * needs. The manager adds up the rows of its table into running totals and compares the player's
 * points with them. The points themselves are set through a static call and kept in PlayerPrefs,
 * so they can exist before any hub does.
 */
#include "career/data/player_xp_manager.h"

#include <gtest/gtest.h>

#include "career/data/skill_data_manager.h"
#include "career_hub_fixture.h"

using namespace TestSupport;
using Platform::PlayerPrefs;

namespace {

class PlayerXPManagerTest : public CareerTest {};

// Rows of 100, 200 and 300 needed: totals 100, 300, 600.
const char* kLevels = "0;100;1\n1;200;1\n2;300;2\n";

// The level is the first row whose running total lies above the points, or else the last row.
// 299.9 is below 300, so it is level 1 with 299.9 - 100 = 199.9 gained.
TEST_F(PlayerXPManagerTest, LevelRule) {
    CareerHub h = BuildCareerHub({.xpLevels = kLevels});
    struct Case {
        float xp;
        int level;
        float levelXP, needXP;
    } cases[] = {
        {0.0f, 0, 0.0f, 100.0f},       {99.9f, 0, 99.9f, 100.0f},
        {100.0f, 1, 0.0f, 200.0f},  // equal counts for the next
        {299.9f, 1, 199.9f, 200.0f},   {300.0f, 2, 0.0f, 300.0f},
        {600.0f, 2, 300.0f, 300.0f},  // beyond the table: the last row, level XP may exceed its need
        {5000.0f, 2, 4700.0f, 300.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(h.xp->GetLevelByXP(c.xp), c.level) << c.xp;
        EXPECT_NEAR(h.xp->GetLevelXP(c.xp), c.levelXP, 0.01f) << c.xp;
        EXPECT_FLOAT_EQ(h.xp->GetLevelNeedXP(c.xp), c.needXP) << c.xp;
    }
    PlayerXPManager::SetPlayerXP(450.0f);
    EXPECT_EQ(h.xp->CurrentLevel(), 2);
    EXPECT_EQ(h.xp->CurrentXPUnit()->lineCount, 2);
    EXPECT_EQ(CNPlayerDataManager::PlayerXPLevel(), 2);
    // After the reload the value can only come from what was saved, so the setter must have
    // written it out.
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerXP"), 450.0f);
}

TEST_F(PlayerXPManagerTest, ABadLevelRowIsSkippedWithoutTouchingTheSum) {
    // Two rows are dropped: one whose number cannot be read and one with too few fields. The rows
    // kept close up, so index 1 is the row labelled 2, and its total is 100 + 200 = 300.
    CareerHub h = BuildCareerHub({.xpLevels = "0;100;1\r\n1;lots;1\r\n2;200;2\r\n3;50\r\n"});
    ASSERT_EQ(h.xp->xpUnitList.size(), 2u);
    EXPECT_FLOAT_EQ(h.xp->xpUnitList[1].totalXP, 300.0f);
    EXPECT_EQ(h.xp->xpUnitList[1].lineCount, 2);  // the trailing carriage return is white space
    EXPECT_EQ(LinesWith("1;lots;1"), 1);
}

TEST_F(PlayerXPManagerTest, NoTableGivesLevelZero) {
    PlayerXPManager::SetPlayerXP(1000.0f);
    CareerHub h = BuildCareerHub({.xpLevels = ""});
    EXPECT_EQ(h.xp->CurrentLevel(), 0);
    // Callers have to expect null here, even with 1000 points stored.
    EXPECT_EQ(h.xp->CurrentXPUnit(), nullptr);
    EXPECT_FLOAT_EQ(h.xp->CurrentLevelNeedXP(), 0.0f);
}

}  // namespace
