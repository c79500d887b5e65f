// The minimap played through the game scene with real taps and fingers:
// the small view's placement buttons, the tap that enlarges the map, a zoom
// step, a one-finger pan, a two-finger pinch and the zoom slider, and 返回
// (minimap_touch.script).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace minimap_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(MinimapE2E, TheMapIsEnlargedZoomedPannedAndPinchedByFingers) {
    TempDir scratch("tg-minimap-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--script", (kHere / "minimap_touch.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "minimap_touch", run.out);
}

}  // namespace minimap_e2e_test
