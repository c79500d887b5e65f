// A coach order from the coach task map driven to its end: the passengers
// complain when the coach runs a red light (and at the speed camera), each
// breach turns their mood down once, and the result pays the fare scaled by
// the mood plus 1; the job is finished and the pay kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";

std::string Stored(const std::string& dump, const std::string& key) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("(^|\n)" + key + " = ([^\n]*)")) ? m[2].str() : "";
}

TEST(CoachOrderE2E, ACoachDrivenToItsEndThroughARedLightIsPaidByItsPassengersMood) {
    TempDir scratch("tg-coach-end-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time", "1500",
                              "--script", (kHere / "coach_order_finished.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "coach_order_finished", run.out);
    // The red light's complaint, and the mood it left.
    EXPECT_NE(run.out.find("这司机没有学过科目一吧，太危险了！"), std::string::npos);
    std::smatch mood, fare;
    ASSERT_TRUE(std::regex_search(run.out, mood, std::regex("Evaluate \"([0-9]+)%\"")));
    ASSERT_TRUE(std::regex_search(run.out, fare, std::regex("EvaluateMoney \"([0-9]+)\"")));
    EXPECT_LT(std::stoi(mood[1].str()), 100);

    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // 5,000 to start, the tolls paid on the way, the mood fare + 1 earned.
    const int money = std::stoi(Stored(dump.out, "PlayerMoney"));
    EXPECT_EQ(money, 5000 - 2 * 110 + std::stoi(fare[1].str()) + 1);
}

}  // namespace
