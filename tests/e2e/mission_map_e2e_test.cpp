// The older mission map through the built game: opened from the developer
// pane, a job chosen with its destination and truck, started, and the game
// scene entered with that job stored as the current one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace mission_map_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(MissionMapE2E, AJobChosenOnTheMapStartsInTheGameScene) {
    ScopedEnv on("TG_DEVELOPER", "1");
    TempDir scratch("tg-mission-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame({"--data-dir", data, "--seed", "3", "--script", (kHere / "mission_map.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "mission_map", run.out);
    // Beijing's first logistics centre to Tianjin's, one load, in the class
    // of the truck chosen.
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    EXPECT_NE(store.out.find("PlayerTaskDataString = 7:1_1:2_1:1"), std::string::npos) << store.out;
    EXPECT_NE(store.out.find("SelectTruckID = 1"), std::string::npos) << store.out;
}

}  // namespace mission_map_e2e_test
