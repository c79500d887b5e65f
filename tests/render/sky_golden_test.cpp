// The sky over the expressway at 1280 x 720, as golden screenshots
// (tests/golden/, TG_UPDATE_GOLDEN=1 writes them anew): a first start,
// drawing nothing, moves the career clock on to noon in the menu, starts
// Beijing's first order and lets the auto-drive take the truck out onto the
// expressway, where the run quits; the second start continues the job, and
// the same spot is shot at noon, at 23:00, in heavy rain and in heavy snow.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "render/golden_compare.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(SkyGoldenScreens, TheExpresswayAtNoonAtNightInRainAndInSnowLooksAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    std::string first = kFirstBeijingOrderScript;
    const std::string menu = "wait-scene BSMenuScene 60\n";
    first.insert(first.find(menu) + menu.size(), "game-time 12:00\n");
    first += "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 185\nquit\n";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::ofstream(out / "to_expressway.script") << first;
    std::istringstream in;
    std::ostringstream o1, e1;
    ASSERT_EQ(TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--data-dir", (out / "save").string(),
                               "--script", (out / "to_expressway.script").string()},
                              in, o1, e1),
              0)
        << e1.str() << o1.str();
    std::string script =
        "wait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
        "tap 查看当前任务\nwait 1\ntap 继续任务\nwait-scene BSGameScene 10\nwait 1\nprint-sky\n";
    const char* names[] = {"sky_expressway_noon", "sky_expressway_night", "sky_expressway_rain",
                           "sky_expressway_snow"};
    const char* steps[] = {"weather Clear\nwait 0.2\n", "sky-time 23:00\nwait 0.2\n",
                           "sky-time 12:30\nweather Rain Heavy\nwait 1.5\n", "weather Snow Heavy\nwait 1.5\n"};
    for (int i = 0; i < 4; ++i)
        script += std::string(steps[i]) + "print-sky\nscreenshot " + (out / (std::string(names[i]) + ".png")).string() +
                  "\n";
    ScreensRun run = RunScreensScript(out, "sky_expressway", script, "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // The clock the sky took from the career at the scene's start.
    EXPECT_NE(run.out.find("sky 12:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("sky 23:00 Clear night"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Rain Heavy day"), std::string::npos) << run.out;
    for (const char* name : names) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, out / (std::string(name) + ".png"), why)) << name << ": " << why;
    }
}

}  // namespace

namespace {

// The driving display with the small minimap, then, after a tap on its
// enlarge button, the full-screen map, at 1280 x 720.
TEST(SkyGoldenScreens, TheDrivingDisplaysSmallAndFullScreenMinimapLookAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    const fs::path small = out / "minimap_small.png", full = out / "minimap_full.png";
    ScreensRun run = RunScreensScript(out, "minimap",
                                      kFirstBeijingOrderScript + "wait 0.5\nweather Clear\nsky-time 12:00\nhold gas 2\n"
                                          "screenshot " + small.string() + "\ntap 放大\nwait 0.5\nscreenshot " +
                                          full.string() + "\ntap 返回\nwait 0.5\nexpect-text 放大\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("minimap_small", small, why)) << why;
    EXPECT_TRUE(MatchesGolden("minimap_full", full, why)) << why;
}

}  // namespace
