// The developer's test scenes through the built game, each started by name:
// the test menu's choices carried into a level, the level timed to its
// finish line with its result pane, and the stand-alone truck test.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace test_level_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(TestLevelE2E, TheMenusChoicesAreDrivenToTheFinishAndKept) {
    TempDir scratch("tg-testlevel-");
    GameResult run = RunGame({"--scene", "TestMenuScene", "--data-dir", scratch.File("savedata"), "--seed", "3",
                              "--script", (kHere / "test_level.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "test_level", run.out);
}

TEST(TestLevelE2E, TheTruckTestSpawnsTheCurrentTruck) {
    TempDir scratch("tg-trucktest-");
    GameResult run = RunGame({"--scene", "TruckTestScene", "--data-dir", scratch.File("savedata"), "--seed", "3",
                              "--script", (kHere / "truck_test.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "truck_test", run.out);
}

}  // namespace test_level_e2e_test
