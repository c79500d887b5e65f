// The toll plaza leaving Beijing at night and Beijing's streets at night, at
// 1280 x 720, as golden screenshots (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): a first
// start, drawing nothing, drives Beijing's first order out past the plaza
// and quits; the second start continues the job at 23:00 from the
// expressway's start and drives up to the plaza, whose canopy lamps are lit,
// shine on the lanes and flare in the chase camera, and whose kiosks glow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/golden_compare.h"
#include "support/intro_seen_main.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(NightLampsGoldenScreens, TheTollPlazasLampsAreLitAndFlareAtNight) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::ofstream(out / "to_plaza.script")
        << kFirstBeijingOrderScript + "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 76\nquit\n";
    std::istringstream in;
    std::ostringstream o1, e1;
    ASSERT_EQ(MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--data-dir", (out / "save").string(),
                                 "--script", (out / "to_plaza.script").string()},
                                in, o1, e1),
              0)
        << e1.str() << o1.str();
    const fs::path shot = out / "night_toll_lamps.png";
    ScreensRun run = RunScreensScript(out, "night_toll_lamps",
                                      "wait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
                                      "tap 查看当前任务\nwait 1\ntap 继续任务\nwait-scene BSGameScene 10\nwait 1\n"
                                      "weather Clear\nsky-time 23:00\nwait 2\nprint-sky\nprint-vehicle\nprint-lamps\nautodrive 10\n"
                                      "wait 27\nprint-lamps\n"
                                      "screenshot " + shot.string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("sky 23:0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Clear night"), std::string::npos) << run.out;
    // Lit from the start (both plazas and the city's crossroads in reach,
    // the nearest crossroads' lamps flaring), and near the plaza its four
    // lamps on this side flaring.
    EXPECT_NE(run.out.find("lamps 92 lamps, 92 lit, 28 flares 0.70"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("lamps 64 lamps, 64 lit, 4 flares 0."), std::string::npos) << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("night_toll_lamps", shot, why)) << why;
}

// Beijing's streets at 23:00 from the chase camera: the auto-drive takes
// the truck across the joint of two street chunks towards the next
// crossroads, whose street lamps stand beside the carriageways, their heads
// lit over the outer lanes, their pools of light on the road.
TEST(NightLampsGoldenScreens, TheCitysStreetLampsAreLitAtNight) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    const fs::path shot = out / "night_city_lamps.png";
    ScreensRun run = RunScreensScript(out, "night_city_lamps",
                                      kFirstBeijingOrderScript +
                                          "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 35\n"
                                          "weather Clear\nsky-time 23:00\nwait 1.2\nprint-sky\nprint-lamps\nscreenshot " +
                                          shot.string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("Clear night"), std::string::npos) << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("night_city_lamps_1280x720", shot, why)) << why;
}

}  // namespace
