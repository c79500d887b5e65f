// Golden screenshots: the consent popup, the loading screen and the menu as
// the game draws them offscreen at 640 x 360, compared with the committed
// PNGs in tests/golden/ (render/golden_compare.h). Tolerance: a pixel matches
// when no channel differs by more than 24, and a screen matches when at most
// 0.5 % of its pixels do not (room for another Mesa's rounding of glyph
// edges, none for a moved or recoloured control).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/render/png.h"
#include "render/golden_compare.h"
#include "platform/render/render_system.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

TEST(GoldenScreens, ConsentLoadingAndMenuLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path script = out / "screens.script";
    {
        std::ofstream s(script);
        s << "wait 0.5\nscreenshot " << (out / "consent.png").string() << "\n"
          << "tap 同意\nwait 2\nscreenshot " << (out / "loading.png").string() << "\n"
          << "wait-scene BSMenuScene 60\nwait 1\nscreenshot " << (out / "menu.png").string() << "\n";
    }
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    int status = TestSupport::MainWithIntroSeen({"--seed", "1", "--size", "640x360", "--data-dir", (out / "save").string(),
                                  "--script", script.string()},
                                 in, stdoutText, stderrText);
    if (stderrText.str().find("running headless") != std::string::npos) GTEST_SKIP() << stderrText.str();
    ASSERT_EQ(status, 0) << stderrText.str();
    for (const char* name : {"consent", "loading", "menu"}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, out / (std::string(name) + ".png"), why)) << name << ": " << why;
    }
}

}  // namespace

namespace {

// The road to an order as the player sees it: the career task map, then
// Beijing's pane with its order list (the date pins the hour's orders).
TEST(GoldenScreens, TaskMapAndACitysOrderListLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    ScreensRun run = RunScreensScript(
        out, "map",
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\nscreenshot " + (out / "task_map.png").string() +
            "\ntap 北京\nwait 1\nscreenshot " + (out / "order_list.png").string() + "\n");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"task_map", "order_list"}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, out / (std::string(name) + ".png"), why)) << name << ": " << why;
    }
}

}  // namespace
