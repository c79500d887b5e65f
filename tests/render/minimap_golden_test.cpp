// The full-screen minimap with a city's name on it, at 1280 x 720, as a
// golden screenshot (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): the
// first order of Beijing, the small map tapped to enlarge it, and the map
// panned by a finger so that Beijing's name lies in the middle of the view.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(MinimapGoldenScreens, TheFullScreenMapShowsBeijingsNameAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    const fs::path shot = out / "minimap_full_city.png";
    const std::string mask = "MiniMapManager/MiniMapCanvas/MiniMapRoot/imagemask";
    ScreensRun run = RunScreensScript(out, "minimap_city",
                                      kFirstBeijingOrderScript + "wait 0.5\nweather Clear\nsky-time 12:00\n"
                                          "tap-path " + mask + "\nwait 0.5\ntouch-down " + mask + "\ntouch-move " +
                                          mask + " 0 -600\ntouch-up " + mask + "\nwait 0.5\nprint-minimap\n"
                                          "screenshot " + shot.string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("minimap full height 300 size 300 pan 0,-120 point 2 cities 北京"), std::string::npos)
        << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("minimap_full_city", shot, why)) << why;
}

}  // namespace
