// The passenger modes through real taps: a coach order sold on the coach
// task map and started on the default map, then given up from the map's
// unfinished-job pane on the next start; and the level mode's first two
// levels played from its list, their stars and unlocks kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace passenger_modes_e2e_test {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

std::vector<std::string> Args(const std::string& data, const std::string& script, const std::string& date) {
    return {"--data-dir", data, "--seed", "7", "--date", date, "--max-time", "600",
            "--script", (kHere / script).string()};
}

std::string Stored(const std::string& dump, const std::string& key) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("(^|\n)" + key + " = ([^\n]*)")) ? m[2].str() : "";
}

TEST(PassengerModesE2E, ACoachOrderFromTheCoachMapIsStartedThenGivenUpFromItsPane) {
    TempDir scratch("tg-coach-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame(Args(data, "coach_order.script", "2026-03-05 10:20"), scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "coach_order", run.out);
    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The coach class, Beijing's and Tianjin's first centres, the seats sold;
    // the sale's speed-up cost one medal.
    EXPECT_EQ(Stored(dump.out, "PlayerTaskDataString"), "6:1_1:2_1:20");
    EXPECT_EQ(Stored(dump.out, "PlayerCoin"), "19");

    GameResult later = RunGame(Args(data, "coach_order_give_up.script", "2026-03-05 11:20"), scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "coach_order_give_up", later.out);
    dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    EXPECT_EQ(Stored(dump.out, "PlayerTaskDataString"), "");
    EXPECT_EQ(Stored(dump.out, "MissionJobData"), "");
}

TEST(PassengerModesE2E, TheFirstTwoLevelsArePlayedFromTheListAndTheirResultsKept) {
    TempDir scratch("tg-levels-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame(Args(data, "level_mode.script", "2026-03-05 10:20"), scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "level_mode", run.out);
    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(Stored(dump.out, "MissionStar_1"), "3");
    EXPECT_EQ(Stored(dump.out, "MissionStar_2"), "3");
    EXPECT_EQ(Stored(dump.out, "IsMissionUnlock_2"), "true");
    EXPECT_EQ(Stored(dump.out, "IsMissionUnlock_3"), "true");
    EXPECT_EQ(Stored(dump.out, "MissionStar_3"), "");
}

}  // namespace passenger_modes_e2e_test
