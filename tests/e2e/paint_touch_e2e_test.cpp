// Decals edited by touch in the customisation editor through the built
// game: picked and slid by a finger, turned, enlarged and shrunk from the
// edit strip.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace paint_touch_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(PaintTouchE2E, AFingerPicksSlidesTurnsAndSizesTheDecalsAsTraced) {
    TempDir scratch("tg-painttouch-");
    GameResult run = RunGame({"--scene", "CustomisationEditorScene", "--data-dir", scratch.File("savedata"), "--seed",
                              "3", "--script", (kHere / "paint_touch.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "paint_touch", run.out);
}

}  // namespace paint_touch_e2e_test
