// The driving ground through the built game: the same script gives the same
// timeline of speeds, gears and positions, line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace vehicle_drive_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(VehicleDriveE2E, TheDrivingGroundRunsTheScriptedDriveAsTraced) {
    TempDir scratch("tg-drive-");
    GameResult run = RunGame({"--scene", "VehicleTestScene", "--data-dir", scratch.File("savedata"), "--seed", "3",
                              "--script", (kHere / "vehicle_drive.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "vehicle_drive", run.out);
}

// The test bench on the driving ground, through its buttons: the
// acceleration run measured to 60 km/h, the drop test running, the wheel
// table live.
TEST(VehicleDriveE2E, TheTestBenchPanelsMeasureTheRunsTheirButtonsArm) {
    TempDir scratch("tg-bench-");
    GameResult run = RunGame({"--scene", "VehicleTestScene", "--data-dir", scratch.File("savedata"), "--seed", "3",
                              "--date", "2026-03-05 10:20", "--script", (kHere / "vehicle_bench.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "vehicle_bench", run.out);
}

TEST(VehicleDriveE2E, ABadHoldLineIsRefused) {
    TempDir scratch("tg-drive-");
    std::string script = scratch.File("bad.script");
    { std::ofstream(script) << "hold steer 3 2\n"; }
    GameResult run = RunGame({"--scene", "VehicleTestScene", "--data-dir", scratch.File("savedata"), "--script", script},
                             scratch);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("hold steer needs a value from -1 to 1"), std::string::npos) << run.err;
}

}  // namespace vehicle_drive_e2e_test
