// Deliveries with traffic on, in the built game: NPC cars fill the lanes
// around the player, the auto-drive follows them and waits behind the queue
// at a red light, and the delivery settles with the pay it has without
// traffic. The runs are started with --traffic; without it a headless run
// has no traffic, so the other recorded plays stay as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <future>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

// The settlement's money lines of a timeline.
std::vector<std::string> Pay(const std::string& out) {
    std::vector<std::string> pay;
    for (const std::string& line : Lines(out))
        for (const char* key : {"TotalMoney ", "MoneyAdd ", "TotalXP ", "Distance \""})
            if (line.find(key) != std::string::npos) pay.push_back(line);
    return pay;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TrafficE2E, TheShortDeliveryWithTrafficWaitsAtTheRedLightAndPaysAsWithout) {
    TempDir scratch("tg-traffic-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", kDate, "--traffic",
                              "--script", (kHere / "traffic_delivery.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "traffic_delivery", run.out);
    const std::vector<std::string> pay = Pay(run.out);
    ASSERT_FALSE(pay.empty());
    EXPECT_EQ(pay, Pay(ReadAll(kHere / "trip_delivery.trace")));
}

// The first order of the list depends on the seed (some are long trips
// between cities): each is played with and without traffic, all at once.
TEST(TrafficE2E, TheFirstOrderSettlesWithTheSamePayWithAndWithoutTrafficUnderSeveralSeeds) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "six whole deliveries, some between cities: they run in the optimised build";
#endif
    const std::vector<int> seeds = {1, 2, 3};
    std::vector<std::future<GameResult>> runs;
    for (int seed : seeds)
        for (bool traffic : {false, true})
            runs.push_back(std::async(std::launch::async, [seed, traffic] {
                TempDir own("tg-traffic-seed-");
                std::vector<std::string> args = {"--data-dir", own.File("savedata"), "--seed", std::to_string(seed),
                                                 "--date", kDate, "--max-time", "1500", "--script",
                                                 (kHere / "traffic_delivery.script").string()};
                if (traffic) args.push_back("--traffic");
                return RunGame(args, own);
            }));
    for (size_t i = 0; i < seeds.size(); ++i) {
        GameResult without = runs[2 * i].get();
        GameResult with = runs[2 * i + 1].get();
        ASSERT_EQ(without.status, 0) << "seed " << seeds[i] << ": " << without.err;
        ASSERT_EQ(with.status, 0) << "seed " << seeds[i] << " with traffic: " << with.err;
        EXPECT_FALSE(Pay(with.out).empty());
        EXPECT_EQ(Pay(with.out), Pay(without.out)) << "seed " << seeds[i];
        EXPECT_NE(with.out.find(" traffic "), std::string::npos);
    }
}

TEST(TrafficE2E, TheTianjinOrderWithTrafficPaysAsWithout) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "two 137 km drives: they run in the optimised build; the short delivery stands for them";
#endif
    auto play = [](bool traffic) {
        TempDir own("tg-traffic-city-");
        std::vector<std::string> args = {"--data-dir", own.File("savedata"), "--seed", "7", "--date", kDate,
                                         "--max-time", "1500", "--script",
                                         (kHere / "traffic_city_delivery.script").string()};
        if (traffic) args.push_back("--traffic");
        return RunGame(args, own);
    };
    auto without = std::async(std::launch::async, play, false);
    GameResult run = play(true);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "traffic_city_delivery", run.out);
    GameResult plain = without.get();
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(Pay(run.out).empty());
    EXPECT_EQ(Pay(run.out), Pay(plain.out));
}

}  // namespace
