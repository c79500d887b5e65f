// The driving display's gear selector through the built game: taps on its
// "N", "D" and "R" cells put the truck in neutral (the gas moves it not at
// all), in drive (it pulls away) and in reverse (it backs away).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace gear_selector_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

TEST(GearSelectorE2E, TappedNeutralHoldsTheTruckDrivePullsAwayReverseBacksAway) {
    const fs::path here = fs::path(__FILE__).parent_path();
    TempDir scratch("tg-gear-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--scene", "BSGameScene", "--script", (here / "gear_selector.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(here, "gear_selector", run.out);
}

}  // namespace gear_selector_e2e_test
