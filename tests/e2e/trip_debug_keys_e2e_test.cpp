// The developer's jump keys and the drive without an order, through the
// built game: real taps on the menu, real keys and the on-screen gas pedal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace trip_debug_keys_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

GameResult Play(const TempDir& scratch, const std::string& script, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", kDate,
                                     "--script", (kHere / script).string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunGame(args, scratch);
}

// On a delivery taken from the task map: K+E puts the truck at the route's
// end marker, K+S back at the spawn marker (the origin after the start-up's
// world shift), E alone moves nothing.
TEST(TripDebugKeysE2E, KPlusEAndKPlusSJumpToTheRouteEndAndBackToTheSpawnOnADelivery) {
    ScopedEnv on("TG_DEBUG_KEYS", "1");
    TempDir scratch("tg-debugkeys-");
    GameResult run = Play(scratch, "trip_debug_keys.script");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "trip_debug_keys", run.out);
}

// A player's game (an optimised build, no switch) has no jump keys: the
// same presses leave the truck where it stands.
TEST(TripDebugKeysE2E, WithoutTheSwitchTheKeysMoveNothing) {
#ifndef NDEBUG
    GTEST_SKIP() << "a build with assertions has the developer keys on";
#endif
    ScopedEnv off("TG_DEBUG_KEYS", nullptr);
    TempDir scratch("tg-debugkeys-");
    GameResult run = Play(scratch, "trip_debug_keys.script");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "trip_debug_keys_off", run.out);
}

// Opened without an order, the game scene spawns the shown truck through
// its TruckCreater at the start place; the pedal drives it and K+E jumps.
TEST(TripDebugKeysE2E, TheSceneWithoutAnOrderSpawnsTheShownTruckThatDrives) {
    ScopedEnv on("TG_DEBUG_KEYS", "1");
    TempDir scratch("tg-freedrive-");
    GameResult run = Play(scratch, "free_drive.script", {"--scene", "BSGameScene"});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "free_drive", run.out);
}

}  // namespace trip_debug_keys_e2e_test
