// A delivery started at 18:30 of the career clock drives into the night:
// the game scene's sky takes the clock at its start, the night flag turns
// and the truck's lamps and the street lamps of the city and the plazas in
// reach come on with it, and the sky's clock runs on with the drive. The
// same seed and script give the same timeline twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace night_delivery_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

GameResult Play(const TempDir& scratch) {
    return RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                    (kHere / "night_delivery.script").string()},
                   scratch);
}

TEST(NightDeliveryE2E, ADeliveryStartedAtHalfPastSixDrivesIntoTheNightWithItsLampsOn) {
    TempDir first("tg-night-"), second("tg-night-");
    GameResult a = Play(first);
    ASSERT_EQ(a.status, 0) << a.err;
    ExpectTrace(kHere, "night_delivery", a.out);
    GameResult b = Play(second);
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
}

}  // namespace night_delivery_e2e_test
