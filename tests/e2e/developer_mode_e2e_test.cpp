// Developer mode through the built game: off and unseen in a player's game;
// in a game started with TG_DEVELOPER=1 switched on in the settings, its
// menu pane's cheats stored, and the next game scene showing the frame-time
// label and the cheat pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace developer_mode_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(DeveloperModeE2E, SwitchedOnInTheSettingsItsPanesCheatAndShowTheFrameTime) {
    ScopedEnv on("TG_DEVELOPER", "1");
    TempDir scratch("tg-dev-");
    const std::string data = scratch.File("savedata");
    GameResult menu = RunGame({"--data-dir", data, "--seed", "3", "--script",
                               (kHere / "developer_mode.script").string()},
                              scratch);
    ASSERT_EQ(menu.status, 0) << menu.err;
    ExpectTrace(kHere, "developer_mode", menu.out);
    GameResult game = RunGame({"--scene", "BSGameScene", "--data-dir", data, "--seed", "3", "--script",
                               (kHere / "developer_overlay.script").string()},
                              scratch);
    ASSERT_EQ(game.status, 0) << game.err;
    ExpectTrace(kHere, "developer_overlay", game.out);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    EXPECT_NE(store.out.find("DeveloperMode = 1"), std::string::npos) << store.out;
    EXPECT_NE(store.out.find("PlayerMoney = 105000"), std::string::npos) << store.out;
}

// A player raised to level 5 by the developer pane chooses normal parking
// at the arrival and drives the truck by hand into a bay of the yard: the
// bay is the unloading area, and the settlement pays its 20 experience.
TEST(DeveloperModeE2E, AtLevelFiveTheTruckIsParkedInABayAndTheSettlementPaysNormalParking) {
    ScopedEnv on("TG_DEVELOPER", "1");
    TempDir scratch("tg-park-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--max-time", "200", "--script", (kHere / "park_in_bay.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "park_in_bay", run.out);
    EXPECT_NE(run.out.find("Parking \"普通入库\""), std::string::npos);
    EXPECT_NE(run.out.find("ParkingBonus \"+20\""), std::string::npos);
    EXPECT_EQ(run.out.find("5级解锁"), std::string::npos) << "normal parking is unlocked at level 5";
}

TEST(DeveloperModeE2E, APlayersGameHasNoSwitchAndNoPanes) {
    ScopedEnv off("TG_DEVELOPER", nullptr);
    TempDir scratch("tg-dev-");
    const std::string script = scratch.File("s.script");
    { std::ofstream(script) << "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 设置\nwait 1\nprint-ui\n"; }
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "3", "--script", script}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("开发者模式"), std::string::npos);
    EXPECT_EQ(run.out.find("DeveloperPane"), std::string::npos);
}

}  // namespace developer_mode_e2e_test
