// The loaded tractor-trailer on the expressway, driven by hand, as a golden
// screenshot at 640 x 360 (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew):
// a fresh start takes Beijing's first order (to Tianjin), loads the goods
// with premium currency and lets the auto-drive take the truck out of the
// city onto the expressway, where the run quits (the job keeps its pose);
// the second start on the same data folder continues the job from the task
// map, and the player's full throttle pulls the coupled, loaded trailer
// along the expressway.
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

TEST(TrailerGoldenScreens, TheLoadedTractorTrailerDrivenByHandOnTheExpresswayLooksAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    // The first start draws nothing: the auto-drive to the expressway, then quit.
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    const fs::path first = out / "to_expressway.script";
    std::ofstream(first) << kFirstBeijingOrderScript
                         << "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 185\nprint-vehicle\nquit\n";
    std::istringstream in;
    std::ostringstream o1, e1;
    ASSERT_EQ(TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--data-dir", (out / "save").string(),
                               "--script", first.string()},
                              in, o1, e1),
              0)
        << e1.str() << o1.str();

    const fs::path shot = out / "trip_trailer_expressway.png";
    ScreensRun run = RunScreensScript(out, "trip_trailer_expressway",
                                      "wait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
                                      "tap 查看当前任务\nwait 1\ntap 继续任务\nwait-scene BSGameScene 10\nwait 1\n"
                                      "expect-no-text 装货\nhold gas 8\nprint-vehicle\nscreenshot " +
                                          shot.string() + "\n");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // Pulled away by hand with the full trailer: moving, but no faster than
    // a 40-tonne truck gets in 8 s.
    const size_t at = run.out.rfind("vehicle speed ");
    ASSERT_NE(at, std::string::npos) << run.out;
    const float kmh = std::stof(run.out.substr(at + 14));
    EXPECT_GT(kmh, 15.0f);
    EXPECT_LT(kmh, 40.0f) << "an empty trailer would be past 43 km/h by now";
    std::string why;
    EXPECT_TRUE(MatchesGolden("trip_trailer_expressway", shot, why)) << why;
}

}  // namespace
