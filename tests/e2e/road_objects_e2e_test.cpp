// The road objects of the generated map as a player meets them in the built
// game: the 137 km order from Beijing to Tianjin passes the expressway's two
// toll booths (a speed camera before each) and pays both tolls out of the
// reward; a driver who stops at the service area's fuel area on the way is
// held there while the refuelling runs and then drives on to Tianjin; a
// delivery killed as a toll is paid and resumed pays each booth once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";
constexpr const char* kDate = "2026-03-05 10:20";
// A new company's balance.
constexpr long kStartMoney = 5000;

std::vector<std::string> Containing(const std::string& text, const std::string& what) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(text))
        if (line.find(what) != std::string::npos) found.push_back(SplitTime(line).second);
    return found;
}

// The digits of the printed row `Name "..."`; -1 when there is none.
long RowNumber(const std::string& text, const std::string& name) {
    for (const std::string& line : Lines(text)) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line.compare(start, name.size() + 2, name + " \"") != 0) continue;
        std::string digits;
        for (size_t i = start + name.size() + 2; i < line.size() && line[i] != '"'; ++i)
            if (line[i] >= '0' && line[i] <= '9') digits += line[i];
        if (!digits.empty()) return std::stol(digits);
    }
    return -1;
}

std::string StoreValue(const std::string& store, const std::string& key) {
    for (const std::string& line : Lines(store))
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "(none)";
}

GameResult Play(const TempDir& scratch, const std::string& script) {
    return RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", kDate, "--max-time", "1500",
                    "--script", (kHere / script).string()},
                   scratch);
}

TEST(RoadObjectsE2E, TheDeliveryToTianjinPaysTheTollOfBothBoothsOfItsExpressway) {
    TempDir scratch("tg-toll-");
    const GameResult run = Play(scratch, "toll_delivery.script");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "toll_delivery", run.out);

    // Leaving Beijing and entering Tianjin: a camera, then a booth's toll.
    EXPECT_EQ(Containing(run.out, "] tip 高速费"), (std::vector<std::string>{"tip 高速费110元", "tip 高速费110元"}));
    EXPECT_EQ(CountContaining(run.out, "] sound 拍照"), 2);
    EXPECT_EQ(CountContaining(run.out, "] sound 收费站"), 2);
    const long reward = RowNumber(run.out, "MoneyAdd");
    ASSERT_GT(reward, 0) << run.out;

    const GameResult store = RunGame({"--data-dir", scratch.File("savedata"), "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(StoreValue(store.out, "PlayerMoney"), std::to_string(kStartMoney + reward - 2 * 110));
}

TEST(RoadObjectsE2E, AStopAtTheServiceAreasFuelAreaHoldsTheVehicleWhileItRefuelsThenItDrivesOn) {
    TempDir scratch("tg-fuel-");
    const GameResult run = Play(scratch, "fuel_stop.script");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "fuel_stop", run.out);

    // Standing in the fuel area while the page runs, moving again after it.
    const std::vector<std::string> vehicle = Containing(run.out, "] vehicle speed");
    ASSERT_EQ(vehicle.size(), 2u) << run.out;
    EXPECT_EQ(vehicle[0].rfind("vehicle speed 0.0 km/h", 0), 0u) << vehicle[0];
    EXPECT_EQ(vehicle[1].find("vehicle speed 0.0 km/h"), std::string::npos) << vehicle[1];
    EXPECT_EQ(CountContaining(run.out, "] tip 卸货完成"), 1);
}

std::vector<std::string> Args(const std::string& data, const std::string& script) {
    return {"--data-dir", data, "--seed", "7", "--date", kDate, "--max-time", "1500", "--script", (kHere / script).string()};
}

// Balance, experience, driven distance and the job.
std::string Outcome(const std::string& store) {
    std::string out;
    for (const char* key : {"PlayerMoney", "PlayerXP", "TotalDriveDistance", "MissionJobData"})
        out += std::string(key) + " = " + StoreValue(store, key) + "\n";
    return out;
}

TEST(RoadObjectsE2E, ADeliveryKilledAsATollIsPaidAndResumedPaysEachBoothOnce) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "nine 137 km runs: the kill test runs in the optimised build";
#endif
    TempDir scratch("tg-toll-kill-");
    const std::string whole = scratch.File("whole");
    const GameResult traced = RunWith("TG_STORE_TRACE_WRITES=1", Args(whole, "toll_delivery.script"), whole + ".err");
    ASSERT_EQ(traced.status, 0) << traced.err;
    // The uninterrupted run's balance: the reward less both tolls.
    const std::string expected = Outcome(RunGame({"--data-dir", whole, "--dump-store"}, scratch).out);
    // A toll is paid and the job stored with it in one write (the order's
    // text, unchanged since it was stored, is not written again).
    const std::regex write(R"(^store write (\d+): PlayerPrefs PlayerMoney,MissionJobData(,PlayerTaskDataString)?$)");
    std::vector<int> kills;
    for (const std::string& line : Lines(traced.err)) {
        std::smatch m;
        if (!std::regex_match(line, m, write)) continue;
        kills.push_back(std::stoi(m[1]) - 1);
        kills.push_back(std::stoi(m[1]));
    }
    ASSERT_EQ(kills.size(), 4u) << traced.err;

    std::vector<std::future<std::string>> runs;
    for (int kill : kills)
        runs.push_back(std::async(std::launch::async, [&, kill]() -> std::string {
            const std::string data = scratch.File("k" + std::to_string(kill)), err = data + ".err";
            const GameResult killed =
                RunWith("TG_STORE_KILL_AFTER_WRITE=" + std::to_string(kill), Args(data, "toll_delivery.script"), err);
            if (killed.status != 128 + SIGKILL) return "not killed: status " + std::to_string(killed.status);
            const GameResult resumed = RunWith("", Args(data, "trip_kill_resume.script"), err);
            if (resumed.status != 0) return "the resumed run failed: " + resumed.err;
            const std::string outcome = Outcome(RunWith("", {"--data-dir", data, "--dump-store"}, err).out);
            return outcome == expected ? "" : "ends as\n" + outcome;
        }));
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].get(), "") << "killed after write " << kills[i];
}

}  // namespace
