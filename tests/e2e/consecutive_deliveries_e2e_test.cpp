// Deliveries one after another in one run of the built game, each started
// from the menu's order list after the last settlement, loaded and unloaded
// by the pages' rewarded videos, by waiting them out or by premium
// currency: every one settles, and the store's money, experience and driven
// distance are the sums of the settlements the timeline shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"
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

// What is wrong with a run of `deliveries` deliveries (its timeline and the
// store it left), empty when nothing; its settlements go to `table`.
std::string Verify(const std::string& timeline, const std::string& store, size_t deliveries, Counts videos,
                   std::string& table) {
    auto count = [&](const std::string& what, size_t want) -> std::string {
        const size_t n = static_cast<size_t>(CountContaining(timeline, what));
        return n == want ? "" : std::to_string(n) + " x \"" + what + "\", not " + std::to_string(want) + "\n";
    };
    std::string wrong = count("] analytics TaskStart", deliveries) + count("] tip 装货完成", deliveries) +
                        count("] tip 卸货完成", deliveries) + count("] analytics VideoLoadFast", videos.videoLoads) +
                        count("] analytics VideoUnloadFast", videos.videoUnloads) +
                        count("] analytics VideoOverDoubleReward", videos.videoSettlements);
    const std::vector<Settlement> settled = Settlements(timeline);
    if (settled.size() != deliveries) return wrong + std::to_string(settled.size()) + " settlements printed\n";
    long money = kStartMoney - Tolls(timeline), xp = 0, distance = 0;
    for (const Settlement& s : settled) {
        if (s.distance <= 0 || s.money <= 0 || s.xp < s.distance) wrong += "a settlement without its figures\n";
        money += s.money;
        xp += s.xp;
        distance += s.distance;
        table += "  " + std::to_string(s.distance) + " km: +" + std::to_string(s.money) + " money, +" +
                 std::to_string(s.xp) + " experience\n";
    }
    auto stored = [&](const std::string& key, const std::string& want) -> std::string {
        const std::string value = StoreValue(store, key);
        return value == want ? "" : key + " = " + value + ", not " + want + "\n";
    };
    return wrong + stored("PlayerMoney", std::to_string(money)) + stored("PlayerXP", std::to_string(xp)) +
           stored("TotalDriveDistance", std::to_string(distance)) + stored("MissionJobData", "");
}

void PlayAndCheck(const std::string& scriptName, size_t deliveries, Counts videos) {
    TempDir scratch("tg-deliveries-");
    const std::string data = scratch.File("savedata");
    const std::string script = (kHere / scriptName).string();
    const GameResult run =
        RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--max-time", "4000", "--script", script}, scratch);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    std::string table;
    const std::string wrong = Verify(run.out, store.out, deliveries, videos, table);
    std::printf("settlements:\n%s", table.c_str());
    EXPECT_EQ(wrong, "") << run.out;
}

TEST(ConsecutiveDeliveriesE2E, TwoInARowTheFirstLoadedByVideoTheSecondByWaiting) {
    PlayAndCheck("two_deliveries.script", 2, {1, 0, 0});
}

TEST(ConsecutiveDeliveriesE2E, OrdersOfAnotherCityAfterASettlement) {
#if !defined(__OPTIMIZE__)
    GTEST_SKIP() << "three deliveries with a 137 km one are too slow unoptimised";
#endif
    PlayAndCheck("other_city_deliveries.script", 3, {1, 1, 0});
}

TEST(ConsecutiveDeliveriesE2E, FiveInARowByVideoWaitingAndPremiumCurrencyOnShortAndLongOrders) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "twenty minutes of play are too slow under the sanitizers and unoptimised; the two-delivery runs stand for it";
#endif
    PlayAndCheck("five_deliveries.script", 5, {2, 1, 1});
}

}  // namespace

namespace {

// The two deliveries for every seed of 0-9 (each seed's first order of
// Beijing, twice), in parallel processes: every seed settles both, and the
// store holds their sums.
TEST(ConsecutiveDeliveriesE2E, TwoInARowForEverySeed) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "twenty game runs are too slow under the sanitizers and unoptimised";
#endif
    constexpr int kSeeds = 10;
    const std::string script = (kHere / "two_deliveries.script").string();
    TempDir scratch("tg-deliveries-");
    std::vector<std::string> result(kSeeds);
    int failed = 0;
    std::mutex lock;
    ForEachInParallel(kSeeds, 4, [&](int seed) {
        const std::string data = scratch.File("seed" + std::to_string(seed));
        const GameProcess run = RunWatched({"--data-dir", data, "--seed", std::to_string(seed), "--date", kDate,
                                            "--max-time", "1200", "--script", script},
                                           data + ".err");
        const GameProcess store = RunWatched({"--data-dir", data, "--dump-store"}, data + ".dump.err");
        std::string table;
        const std::string wrong = run.status != 0 ? run.err : Verify(run.out, store.out, 2, {1, 0, 0}, table);
        result[seed] = (wrong.empty() ? "both settled" : "FAILED: " + wrong) + "\n" + table;
        std::lock_guard<std::mutex> hold(lock);
        failed += wrong.empty() ? 0 : 1;
    });
    std::string report;
    for (int seed = 0; seed < kSeeds; ++seed) report += "seed " + std::to_string(seed) + ": " + result[seed];
    std::printf("%s", report.c_str());
    EXPECT_EQ(failed, 0) << report;
}

}  // namespace
