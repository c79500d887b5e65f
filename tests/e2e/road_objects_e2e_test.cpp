// The road objects of the generated map as a player meets them in the built
// game: the 137 km order from Beijing to Tianjin passes the expressway's two
// toll booths (a speed camera before each) and pays both tolls out of the
// reward; a driver who stops at the service area's fuel area on the way is
// held there while the refuelling runs and then drives on to Tianjin.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
