// The draw rules of the luck draw and of the lottery reel, on plain tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "customisation/customisation_database.h"
#include "customisation/shop/lottery_data_manager.h"
#include "customisation/shop/luck_draw_config.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"

namespace reward_draw_rules_test {

// All rows share one prize name and amount; they differ in id, weight and day limit. In the tables
// built here the id equals the row's index, so results can be read as either.
LuckDrawData Row(int id, int weight, int isDay = 0, std::vector<int32_t> days = {}) {
    LuckDrawData row;
    row.id = id;
    row.name = "金钱";
    row.num = 100;
    row.gailv = weight;
    row.isDay = isDay;
    row.dayList = std::move(days);
    return row;
}

// Stands for a player who holds none of the named item, the count that day-limited rows are
// measured against.
int NoItems(const std::string&) { return 0; }

TEST(LuckDrawRulesTest, EachRollFallsInItsWeightGroupAndTheUpperHalfInTheLargest) {
    const std::vector<LuckDrawData> rows = {Row(0, 50), Row(1, 30), Row(2, 30), Row(3, 20)};
    const LuckDrawWeights w = LuckDrawConfig::Prepare(rows);
    // The four weights add up to 130, but the 30 that two rows share counts once: 20 + 30 + 50 =
    // 100. sortArray likewise holds each weight once, in rising order.
    EXPECT_EQ(w.maxNum, 100);
    EXPECT_EQ(w.sortArray, (std::vector<int32_t>{20, 30, 50}));
    // Rolls run from 0 to twice maxNum, less one. Below 100 they fall in bands as wide as the
    // weights: 0-19 gives 20, 20-49 gives 30, 50-99 gives 50. From 100 to 199 the largest weight
    // takes them all. The cases sit on the edges of these bands.
    const struct {
        int roll;
        int weight;
    } cases[] = {{0, 20}, {19, 20}, {20, 30}, {49, 30}, {50, 50}, {99, 50}, {100, 50}, {199, 50}};
    for (const auto& c : cases) EXPECT_EQ(LuckDrawConfig::DrawnWeight(w, c.roll), c.weight) << "roll " << c.roll;
    // A weight picks a group, not a row: both rows of weight 30 are candidates.
    EXPECT_EQ(LuckDrawConfig::Candidates(rows, 30, 1, NoItems), (std::vector<int>{1, 2}));
}

// 10^6 seeded draws: each row's share is its group's probability split
// evenly over the group's rows, within half a percentage point.
TEST(LuckDrawRulesTest, AMillionSeededDrawsMatchEveryRowsShare) {
    const std::vector<LuckDrawData> rows = {Row(0, 5), Row(1, 60), Row(2, 30), Row(3, 30),
                                            Row(4, 10), Row(5, 60), Row(6, 5),  Row(7, 20)};
    const LuckDrawWeights w = LuckDrawConfig::Prepare(rows);
    // Distinct weights only: 5 + 10 + 20 + 30 + 60 = 125.
    ASSERT_EQ(w.maxNum, 125);
    std::map<int, int> groupSize;
    for (const auto& row : rows) ++groupSize[row.gailv];
    Platform::RandomStream dice("luck-odds");
    // The fixed seed gives the same draws on each run, so this statistical check does not pass or
    // fail by chance.
    dice.Seed(20260305);
    constexpr int kDraws = 1000000;
    std::vector<int> hits(rows.size(), 0);
    for (int n = 0; n < kDraws; ++n) {
        const int drawn = LuckDrawConfig::Draw(rows, w, false, dice, 1, NoItems);
        // The result is used as an index next; -1 cast to size_t would point far outside hits.
        ASSERT_GE(drawn, 0);
        ++hits[static_cast<size_t>(drawn)];
    }
    for (size_t n = 0; n < rows.size(); ++n) {
        const int weight = rows[n].gailv;
        // The rolls span 2 x 125 = 250. Weight 30 gets 30 / 250 = 0.12, which is 0.06 for each of
        // its two rows. Weight 60 gets 0.24 plus the upper half, 0.74, so 0.37 a row.
        double group = static_cast<double>(weight) / (2.0 * w.maxNum);
        if (weight == w.sortArray.back()) group += 0.5;
        const double share = group / groupSize[weight];
        // With a million draws the standard deviation of a share is at most 0.0005, so the
        // tolerance is ten times that.
        EXPECT_NEAR(static_cast<double>(hits[n]) / kDraws, share, 0.005) << "row " << n;
    }
}

TEST(LuckDrawRulesTest, TheFirstDrawGivesRowZeroAndAnEmptyGroupGivesNothing) {
    Platform::RandomStream dice("luck-first");
    dice.Seed(1);
    // Row 0 has the smallest weight.
    const std::vector<LuckDrawData> rows = {Row(0, 1), Row(1, 99)};
    // By its weight row 0 would come up for one roll in 200, so getting it here shows that the
    // first-draw flag decides and not the dice.
    EXPECT_EQ(LuckDrawConfig::Draw(rows, LuckDrawConfig::Prepare(rows), true, dice, 1, NoItems), 0);
    // The only row of the only weight is day-limited and spent.
    const std::vector<LuckDrawData> spent = {Row(0, 10, 1, {1})};
    const auto held = [](const std::string&) { return 1; };
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(LuckDrawConfig::Draw(spent, LuckDrawConfig::Prepare(spent), false, dice, 1, held), -1);
    // An empty table gives -1 even on a first draw, which would otherwise hand out a row 0 that
    // does not exist.
    EXPECT_EQ(LuckDrawConfig::Draw({}, {}, true, dice, 1, NoItems), -1);
}

TEST(LuckDrawRulesTest, ADayLimitedRowIsACandidateWhileItsAllowanceLasts) {
    // The allowance is the sum of the list up to the login day. With {1, 1, 1}, day 2 allows 2,
    // day 0 allows none, and day 9 runs past the end and allows all 3. The row is a candidate
    // while the held count is below that sum.
    const LuckDrawData row = Row(0, 10, 1, {1, 1, 1});
    const struct {
        int loginDay;
        int held;
        bool candidate;
    } cases[] = {{2, 0, true}, {2, 1, true}, {2, 2, false}, {0, 0, false}, {9, 2, true}, {9, 3, false}};
    for (const auto& c : cases) {
        const auto held = [&c](const std::string&) { return c.held; };
        EXPECT_EQ(LuckDrawConfig::Candidates({row}, 10, c.loginDay, held).size(), c.candidate ? 1u : 0u)
            << "day " << c.loginDay << " held " << c.held;
    }
}

TEST(LuckDrawRulesTest, TheTableReadsItsColumnsAndDropsBrokenRows) {
    // The fifth column is the day-limit flag. A row with the flag set needs a ninth column with
    // the list; the others do with eight.
    const std::string text =
        "0;金钱;2000;60;0;1;0;1\n"
        "1;星选券;1;10;1;10;1;10;1,2,3\n"
        "2;金条\n"              // too short: skipped
        "3;金条;x;10;0;0;0;3\n"  // a broken number
        "4;金条;5;10;1;0;0;4\n"  // day-limited without its list
        "5;油霸;1;20;0;9;1;9";
    const auto rows = LuckDrawConfig::ReadRows(text);
    // Rows 0, 1 and 5 survive, so after a drop the index no longer equals the id: rows[2] is the
    // row with id 5.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].dayList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(rows[2].name, "油霸");
    EXPECT_EQ(rows[2].itemId, 9);
    // The shipped table: ids in file order, one per row.
    auto shipped = Platform::Resources::LoadText("shop/luck_draw");
    ASSERT_TRUE(shipped);
    const auto table = LuckDrawConfig::ReadRows(shipped->text);
    ASSERT_EQ(table.size(), 15u);
    // A skipped or reordered row would shift the ids after it, so this also shows that no row in
    // the middle was dropped.
    for (size_t n = 0; n < table.size(); ++n) EXPECT_EQ(table[n].id, static_cast<int>(n));
}

TEST(LuckDrawRulesTest, AReelCellShowsItsRowModuloThePictures) {
    // 37 = 2 x 15 + 7 shows row 7, and 45 wraps round to 0. With no pictures the answer is 0,
    // without a division by zero.
    EXPECT_EQ(LuckDrawConfig::ReelRow(37, 15), 7);
    EXPECT_EQ(LuckDrawConfig::ReelRow(14, 15), 14);
    EXPECT_EQ(LuckDrawConfig::ReelRow(45, 15), 0);
    EXPECT_EQ(LuckDrawConfig::ReelRow(3, 0), 0);
}

// ---- the lottery ----

LotteryItemData Prize(const std::string& name, int weight, const std::string& colour = "绿") {
    // The name decides what kind of prize this is and the colour its rarity, so these two strings
    // steer most of the tests below.
    LotteryItemData item;
    item.showName = name;
    item.count = 100;
    item.appearPer = weight;
    item.colorString = colour;
    return item;
}

TEST(LotteryRulesTest, AWeightedDrawStopsAtTheFirstPrizeThatTakesTheRollToZero) {
    LotteryDataManager manager;
    // Each weight is taken off the roll in list order: 0 - 1 = -1 and 1 - 1 = 0, and both already
    // stop at the first prize. The second is never reached.
    manager.itemList = {Prize("钞票", 1), Prize("勋章", 1)};
    Platform::RandomStream dice("lottery-two");
    dice.Seed(3);
    // Rolls 0 and 1 both draw the first prize.
    for (int n = 0; n < 200; ++n) EXPECT_EQ(manager.GetRandomItem(dice)->showName, "钞票");
    // Rolls are now 0 to 3. Roll 2 leaves 1 after the first prize and goes on to the second, so
    // that one wins 2 of 4 rolls, not the 3 of 4 its weight suggests.
    manager.itemList = {Prize("钞票", 1), Prize("勋章", 3)};
    int second = 0;
    for (int n = 0; n < 4000; ++n) second += manager.GetRandomItem(dice)->showName == "勋章";
    // 0.04 is about five standard deviations for 4000 draws at one half.
    EXPECT_NEAR(second / 4000.0, 0.5, 0.04);  // rolls 2 and 3 of 0-3
    manager.itemList.clear();
    EXPECT_EQ(manager.GetRandomItem(dice), nullptr);
}

TEST(LotteryRulesTest, DecalPrizesWithoutALockedDecalLeaveTheDraw) {
    // The prizes keep this object's address, so it must outlive their use; it is declared before
    // the manager and so destroyed after it.
    DecalData star;
    star.ID = "Decal_star";
    LotteryDataManager manager;
    manager.itemList = {Prize("Decal_star", 5), Prize("钞票", 5), Prize("Decal_gone", 5), Prize("Decal_star", 2)};
    manager.InitDecalData({&star});
    // Only Decal_gone leaves, as it matches no decal in the list passed in. The order of the rest
    // is kept, and both Decal_star prizes point at the same decal.
    ASSERT_EQ(manager.itemList.size(), 3u);
    EXPECT_EQ(manager.itemList[0].decalData, &star);
    EXPECT_EQ(manager.itemList[2].decalData, &star);
    manager.RemoveItem(Prize("钞票", 5));  // money stays
    EXPECT_EQ(manager.itemList.size(), 3u);
    // Removal goes by the decal and not by the single entry: the prizes of weight 5 and weight 2
    // both go, leaving one.
    manager.RemoveItem(manager.itemList[0]);
    ASSERT_EQ(manager.itemList.size(), 1u);
    EXPECT_EQ(manager.itemList[0].showName, "钞票");
}

TEST(LotteryRulesTest, KindsRaritiesAndRowsOfThePrizeTable) {
    // Green, blue, purple and gold are levels 0 to 3. A colour outside the list, such as red,
    // falls back to 0.
    const struct {
        const char* name;
        const char* colour;
        LotteryItemType type;
        int level;
    } cases[] = {{"钞票", "绿", LotteryItemType::Money, 0},   {"勋章", "蓝", LotteryItemType::Diamond, 1},
                 {"Decal_x", "紫", LotteryItemType::Decal, 2}, {"钞票", "金", LotteryItemType::Money, 3},
                 {"钞票", "红", LotteryItemType::Money, 0}};
    for (const auto& c : cases) {
        const LotteryItemData item = Prize(c.name, 1, c.colour);
        EXPECT_EQ(item.itemType(), c.type) << c.name;
        EXPECT_EQ(item.itemLevel(), c.level) << c.colour;
    }
    // The lines end in CRLF, and the last check fails if the carriage return stays in the colour.
    // The second line is too short and the third has a broken count; the final line break adds no
    // row.
    const auto rows = LotteryDataManager::ReadRows("钞票;5000;30;绿\r\n勋章;2\r\n勋章;x;3;蓝\r\nDecal_a;1;4;紫\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count, 5000);
    EXPECT_EQ(rows[1].colorString, "紫");
}

}  // namespace reward_draw_rules_test
