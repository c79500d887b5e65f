/*
 * Checks the skill table, the text form of the skill levels, and the player rules built on both:
 * points, upgrades, permitted goods and the safety factor. Each table row goes to one of six
 * groups, and the row's place in its group is the skill level. The player holds one current level
 * per kind, stored as six numbers joined by colons. An upgrade looks at the next row for its
 * company level and its cost in points, while SetSkillLevel writes a level without these checks,
 * which the tests use to reach a state quickly.
 */
#include "career/data/skill_data_manager.h"

#include <gtest/gtest.h>

#include "career_hub_fixture.h"

using namespace TestSupport;
using Platform::PlayerPrefs;

namespace {

class SkillTest : public CareerTest {};

// Valuable: levels 0-2, level 2 needs company level 3. Safty: levels 0-1.
// Fragile: levels 0-3. DangerousGoods: level 0 costs a point. The rest a
// single level-0 row each.
const char* kSkills =
    "1;贵重;0;0;0;加成;0%;说明\n"
    "1;贵重;0;1;1;加成;10%;说明\n"
    "1;贵重;3;2;1;加成;20%;说明\n"
    "2;紧急;0;0;0;加成;0%;说明\n"
    "3;易碎;0;0;0;加成;0%;说明\n"
    "3;易碎;0;1;1;加成;5%;说明\n"
    "3;易碎;0;2;1;加成;5%;说明\n"
    "3;易碎;0;3;1;加成;5%;说明\n"
    "4;安全;0;0;0;加成;0%;说明\n"
    "4;安全;0;1;1;加成;15%;说明\n"
    "5;危险;0;0;1;等级;0;说明\n"
    "6;长途;0;0;0;距离;300;说明\n"
    "9;未知;0;0;0;无;0;说明\n";  // a kind outside 1 to 6

// Builds the hub with the table above and with experience rows of 100 points each, so 250 points
// are level 2 and 350 are level 3.
class SkillTableTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        h = BuildCareerHub({.xpLevels = "0;100;1\n1;100;1\n2;100;1\n3;100;1\n", .skills = kSkills});
    }
    CNPlayerDataManager& player() { return *h.player; }
    CareerHub h;
};

TEST_F(SkillTableTest, RowsGoToTheirKindAndAKindOutsideTheSixIsSkipped) {
    ASSERT_EQ(h.skills->skillDataGroups.size(), 6u);
    // maxLevel is the number of rows, one more than the highest level: rows 0 to 2 give 3.
    EXPECT_EQ(h.skills->GetSkillGroup(SkillDataType::Valuable)->maxLevel(), 3);
    EXPECT_EQ(h.skills->GetSkillGroup(SkillDataType::Fragile)->maxLevel(), 4);
    EXPECT_EQ(LinesWith("skill kind 9"), 1);
    // The table numbers the kinds from 1 but the enumeration starts at 0, so 6 is already one past
    // the last kind.
    EXPECT_EQ(h.skills->GetSkillGroup(static_cast<SkillDataType>(6)), nullptr);
    // The text 20% is read as the fraction 0.2.
    EXPECT_FLOAT_EQ(h.skills->GetSkillDataUnit(SkillDataType::Valuable, 2)->addValue(), 0.2f);
    EXPECT_EQ(h.skills->GetSkillDataUnit(SkillDataType::Valuable, 5), nullptr);
}

TEST_F(SkillTest, ABrokenNumberEndsTheSkillTable) {
    // The second row has a letter where the company level belongs. Reading ends there, so the
    // valid third row is lost as well and Timely stays empty. The experience table behaves
    // differently and skips only the broken row.
    CareerHub h = BuildCareerHub({.skills = "1;a;0;0;0;f;0;d\n1;a;x;1;1;f;0;d\n2;b;0;0;0;f;0;d\n"});
    EXPECT_EQ(h.skills->GetSkillGroup(SkillDataType::Valuable)->maxLevel(), 1);
    EXPECT_EQ(h.skills->GetSkillGroup(SkillDataType::Timely)->maxLevel(), 0);
    EXPECT_TRUE(Platform::Debug::HistoryContains("table read stops"));
}

TEST_F(SkillTest, SkillTextForm) {
    struct Case {
        const char* text;
        const char* levels;
    } cases[] = {
        {"2:1", "2:1:0:0:0:0"},
        {"", "0:0:0:0:0:0"},
        {"1:0:2:0:0:0:9", "1:0:2:0:0:0"},
        {"3:x:1", "3:0:1:0:0:0"},
    };
    for (const auto& c : cases) {
        DriverSkillInfo info;
        // Missing places are filled with 0, places past the sixth are dropped, and a part that is
        // no number becomes 0 without disturbing those after it.
        info.SetDataList(c.text);
        EXPECT_EQ(info.DataListToString(), c.levels) << c.text;
    }
    EXPECT_TRUE(Platform::Debug::HistoryContains("\"x\" is not a number"));
}

TEST_F(SkillTableTest, SkillPointsCountTheLevelZeroRows) {
    // Experience level 0: 3 points, minus the 1 the DangerousGoods level-0 row costs.
    EXPECT_EQ(player().TotalSkillPointCount(), 3);
    // Level 0 rows are paid for too, though the player never chose them.
    EXPECT_EQ(player().UsedSkillPointCount(), 1);
    EXPECT_EQ(player().RemainSkillPointCount(), 2);
    PlayerXPManager::SetPlayerXP(250.0f);  // level 2
    // Three points plus one for each experience level: 3 + 2 = 5.
    EXPECT_EQ(player().TotalSkillPointCount(), 5);
}

TEST_F(SkillTableTest, UpgradeChecksMaximumThenUnlockThenPoints) {
    // Valuable 0 -> 1 succeeds and is saved.
    EXPECT_TRUE(player().UpgradeSkillLevel(SkillDataType::Valuable));
    EXPECT_TRUE(Platform::Debug::HistoryContains("升级技能成功"));
    // Valuable is the first of the six places.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSkillData"), "1:0:0:0:0:0");
    // Valuable 1 -> 2 needs company level 3: refused although a point is left.
    EXPECT_EQ(player().RemainSkillPointCount(), 1);
    // One point is left and the row costs one, so the refusal comes from the company level; the
    // log line checked next tells the two reasons apart.
    EXPECT_FALSE(player().UpgradeSkillLevel(SkillDataType::Valuable));
    EXPECT_TRUE(Platform::Debug::HistoryContains("下一等级未解锁"));
    // Fragile twice: the second has no point left.
    EXPECT_TRUE(player().UpgradeSkillLevel(SkillDataType::Fragile));
    // The points are used up now: one by DangerousGoods at level 0, one by Valuable and one by the
    // first step of Fragile.
    EXPECT_FALSE(player().UpgradeSkillLevel(SkillDataType::Fragile));
    EXPECT_TRUE(Platform::Debug::HistoryContains("技能点数不足"));
    // The refused second step left the level as it was.
    EXPECT_EQ(player().playerSkillInfo.GetCurrentSkillLevel(SkillDataType::Fragile), 1);
}

TEST_F(SkillTableTest, ASkillAtItsTopRowCannotBeRaised) {
    player().SetSkillLevel(SkillDataType::Safty, 1);  // the top row of Safty
    // Experience level 3 gives 6 points, of which DangerousGoods and Safty use 2, so the refusal
    // below is not for lack of points.
    PlayerXPManager::SetPlayerXP(350.0f);             // plenty of points
    EXPECT_FALSE(player().UpgradeSkillLevel(SkillDataType::Safty));
    EXPECT_TRUE(Platform::Debug::HistoryContains("技能已满级"));
    EXPECT_FALSE(player().NextSkillLevelCanUpgrade(SkillDataType::Safty));
    // Only Valuable and Fragile have a next row that is unlocked.
    EXPECT_TRUE(player().CheckSkillCanUpgrade());
    player().SetSkillLevel(SkillDataType::Valuable, 1);
    player().SetSkillLevel(SkillDataType::Fragile, 3);
    // Row 2 of Valuable waits for company level 3, Fragile stands on its top row, and the other
    // kinds have no next row either.
    EXPECT_FALSE(player().CheckSkillCanUpgrade());
}

TEST_F(SkillTableTest, AKindOutsideTheSixIsIgnoredWithALogLine) {
    const auto outside = static_cast<SkillDataType>(9);
    EXPECT_FALSE(player().UpgradeSkillLevel(outside));
    // There is no result to check; the unchanged text at the end shows that nothing was written.
    player().AddSkillLevel(outside);
    EXPECT_EQ(player().playerSkillInfo.GetCurrentSkillLevel(outside), 0);
    EXPECT_EQ(player().playerSkillInfo.GetSkillData(outside), nullptr);
    EXPECT_TRUE(Platform::Debug::HistoryContains("未获取到技能数据"));
    EXPECT_EQ(player().playerSkillInfo.DataListToString(), "0:0:0:0:0:0");
}

TEST_F(SkillTableTest, GoodsRuleUsesSaftyForBreakableGoods) {
    DriverSkillInfo& s = player().playerSkillInfo;
    s.SetSkillLevel(SkillDataType::Fragile, 3);
    // -1 means the driver may not carry the goods, while 0 means he may but earns no bonus. For
    // dangerous goods the skill level has to reach the danger: 2 against 3 is refused, 3 against 3
    // is allowed.
    struct Case {
        int goods, danger, safty, dangerous, valuable;
        float expected;
    } cases[] = {
        {DriverSkillInfo::kGoodsBreakable, 0, 0, 0, 0, -1.0f},  // Fragile 3 does not help
        {DriverSkillInfo::kGoodsBreakable, 0, 1, 0, 0, 0.15f}, {DriverSkillInfo::kGoodsExpensive, 0, 0, 0, 0, -1.0f},
        {DriverSkillInfo::kGoodsExpensive, 0, 0, 0, 1, 0.1f},  {DriverSkillInfo::kGoodsTimeable, 0, 0, 0, 0, -1.0f},
        {DriverSkillInfo::kGoodsDangerous, 3, 0, 2, 0, -1.0f}, {DriverSkillInfo::kGoodsDangerous, 3, 0, 3, 0, 0.0f},
        {DriverSkillInfo::kGoodsDangerous, 0, 0, 0, 0, 0.0f},  {0, 0, 0, 0, 0, 0.0f},  // ordinary goods
    };
    for (const auto& c : cases) {
        // All three levels are set in every round, so no case inherits a skill from the one
        // before.
        s.SetSkillLevel(SkillDataType::Safty, c.safty);
        s.SetSkillLevel(SkillDataType::DangerousGoods, c.dangerous);
        s.SetSkillLevel(SkillDataType::Valuable, c.valuable);
        EXPECT_FLOAT_EQ(s.GetGoodsRewardAddPer(c.goods, c.danger), c.expected) << c.goods << "/" << c.safty;
    }
    // The trailer must be unlocked and owned as well.
    neighbours.trailerList = {{"冷藏半挂车", {2, true}}, {"罐式半挂车", {0, false}}};
    s.SetSkillLevel(SkillDataType::Safty, 1);
    // This trailer has no entry in the list above and is not refused for that.
    EXPECT_TRUE(player().CheckGoodsIsEnable("平板式半挂车", DriverSkillInfo::kGoodsBreakable, 0));
    EXPECT_FALSE(player().CheckGoodsIsEnable("冷藏半挂车", 0, 0));  // company level 0 < 2
    EXPECT_FALSE(player().CheckGoodsIsEnable("罐式半挂车", 0, 0));  // not owned
    s.SetSkillLevel(SkillDataType::Safty, 0);
    // The same call as the first, with only Safty lowered: the -1 of the goods rule is enough to
    // refuse the job.
    EXPECT_FALSE(player().CheckGoodsIsEnable("平板式半挂车", DriverSkillInfo::kGoodsBreakable, 0));
}

TEST_F(SkillTableTest, SkillValuesAndSafetyFactor) {
    DriverSkillInfo& s = player().playerSkillInfo;
    // Comes from the level 0 row of LongDistance.
    EXPECT_EQ(s.MaxDistance(), 300);
    // Tells how far the company level opens the rows, whatever level the player has reached in the
    // skill.
    EXPECT_EQ(s.GetCurrentUnlockSkillLevel(SkillDataType::Valuable), 1);  // row 2 needs company level 3
    CNPlayerDataManager::SetCompanyLevel(3);
    EXPECT_EQ(s.GetCurrentUnlockSkillLevel(SkillDataType::Valuable), 2);
    // Indexed by skill level. Level 7 lies past the last step and falls back to 1, the same factor
    // as with no skill at all.
    const float factors[] = {1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.5f, 1.0f};
    // The levels run far beyond the two rows Safty has in the table, so the factor cannot depend
    // on a row being there.
    for (int level = 0; level <= 7; ++level) {
        s.SetSkillLevel(SkillDataType::Safty, level);
        EXPECT_FLOAT_EQ(player().SafetyHitHealthPer(), factors[level]) << level;
    }
}

TEST_F(SkillTableTest, TheProfileReadsItsSkillsOnWake) {
    // A second scene's profile reads what the first one stored.
    player().SetSkillLevel(SkillDataType::LongDistance, 4);
    // The stored levels are read while the component is being added; no frame runs before the
    // check.
    CNPlayerDataManager* again = h.object->AddComponent<CNPlayerDataManager>();
    EXPECT_EQ(again->playerSkillInfo.GetCurrentSkillLevel(SkillDataType::LongDistance), 4);
    player().CleanSkillLevel();
    // Clearing the levels writes the zeros to the store at once.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSkillData"), "0:0:0:0:0:0");
}

}  // namespace
