// Deliveries one after another in one run of the built game, each started
// from the menu's order list after the last settlement, loaded and unloaded
// by the pages' rewarded videos, by waiting them out or by premium
// currency: every one settles, and the store's money, experience and driven
// distance are the sums of the settlements the timeline shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";
// A new company's balance.
constexpr long kStartMoney = 5000;

struct Settlement {
    long distance = -1;  // "38km"
    long money = -1;     // "+2100", after the count-up
    long xp = -1;        // "+38"
};

// The number in a row `Name "..."` of a printed UI, without its sign and
// unit; -1 when the line is not that row.
long RowNumber(const std::string& line, const std::string& name) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, name.size() + 2, name + " \"") != 0) return -1;
    std::string digits;
    for (size_t i = start + name.size() + 2; i < line.size() && line[i] != '"'; ++i)
        if (line[i] >= '0' && line[i] <= '9') digits += line[i];
    return digits.empty() ? -1 : std::stol(digits);
}

// The settlement pages the timeline printed (`print-ui` while one showed).
std::vector<Settlement> Settlements(const std::string& timeline) {
    std::vector<Settlement> found;
    bool inPage = false;
    for (const std::string& line : Lines(timeline)) {
        if (line[0] == '[') {
            inPage = false;
            continue;
        }
        if (line.find_first_not_of(' ') == 4 && line.compare(4, 9, "OverPanel") == 0) {
            inPage = true;
            found.emplace_back();
            continue;
        }
        if (!inPage) continue;
        if (long v = RowNumber(line, "Distance"); v >= 0) found.back().distance = v;
        if (long v = RowNumber(line, "MoneyAdd"); v >= 0) found.back().money = v;
        if (long v = RowNumber(line, "XPAdd"); v >= 0) found.back().xp = v;
    }
    return found;
}

// Money the toll booths took ("tip 高速费N元").
long Tolls(const std::string& timeline) {
    long sum = 0;
    for (const std::string& line : Lines(timeline)) {
        const size_t at = line.find("] tip 高速费");
        if (at != std::string::npos) sum += std::stol(line.substr(at + std::string("] tip 高速费").size()));
    }
    return sum;
}

std::string StoreValue(const std::string& store, const std::string& key) {
    for (const std::string& line : Lines(store))
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "(none)";
}

struct Counts {
    int videoLoads, videoUnloads, videoSettlements;
};

void PlayAndCheck(const std::string& scriptName, size_t deliveries, Counts videos) {
    TempDir scratch("tg-deliveries-");
    const std::string data = scratch.File("savedata");
    const std::string script = (kHere / scriptName).string();
    const GameResult run =
        RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--max-time", "4000", "--script", script}, scratch);
    ASSERT_EQ(run.status, 0) << run.err << run.out;

    EXPECT_EQ(static_cast<size_t>(CountContaining(run.out, "] analytics TaskStart")), deliveries);
    EXPECT_EQ(static_cast<size_t>(CountContaining(run.out, "] tip 装货完成")), deliveries);
    EXPECT_EQ(static_cast<size_t>(CountContaining(run.out, "] tip 卸货完成")), deliveries);
    EXPECT_EQ(CountContaining(run.out, "] analytics VideoLoadFast"), videos.videoLoads);
    EXPECT_EQ(CountContaining(run.out, "] analytics VideoUnloadFast"), videos.videoUnloads);
    EXPECT_EQ(CountContaining(run.out, "] analytics VideoOverDoubleReward"), videos.videoSettlements);

    const std::vector<Settlement> settled = Settlements(run.out);
    ASSERT_EQ(settled.size(), deliveries) << run.out;
    long money = kStartMoney - Tolls(run.out), xp = 0, distance = 0;
    std::string table;
    for (const Settlement& s : settled) {
        ASSERT_GT(s.distance, 0) << run.out;
        ASSERT_GT(s.money, 0) << run.out;
        ASSERT_GE(s.xp, s.distance) << run.out;
        money += s.money;
        xp += s.xp;
        distance += s.distance;
        table += "  " + std::to_string(s.distance) + " km: +" + std::to_string(s.money) + " money, +" +
                 std::to_string(s.xp) + " experience\n";
    }
    std::printf("%zu settlements:\n%s", settled.size(), table.c_str());

    const GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(StoreValue(store.out, "PlayerMoney"), std::to_string(money)) << table;
    EXPECT_EQ(StoreValue(store.out, "PlayerXP"), std::to_string(xp)) << table;
    EXPECT_EQ(StoreValue(store.out, "TotalDriveDistance"), std::to_string(distance)) << table;
    EXPECT_EQ(StoreValue(store.out, "MissionJobData"), "") << "no job is left current";
}

TEST(ConsecutiveDeliveriesE2E, TwoInARowTheFirstLoadedByVideoTheSecondByWaiting) {
    PlayAndCheck("two_deliveries.script", 2, {1, 0, 0});
}

TEST(ConsecutiveDeliveriesE2E, AnotherCitysOrderAfterASettlement) {
    PlayAndCheck("two_cities_deliveries.script", 2, {1, 0, 0});
}

TEST(ConsecutiveDeliveriesE2E, FiveInARowByVideoWaitingAndPremiumCurrencyOnShortAndLongOrders) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "twenty minutes of play are too slow under the sanitizers; the two-delivery runs stand for it";
#endif
    PlayAndCheck("five_deliveries.script", 5, {2, 1, 1});
}

}  // namespace
