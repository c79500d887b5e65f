// The toll plaza leaving Beijing at night, at 1280 x 720, as a golden
// screenshot (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): the first
// order's drive at 23:00 up to the plaza, whose canopy lamps are lit, shine
// on the lanes and flare in the chase camera, and whose kiosks glow.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(NightLampsGoldenScreens, TheTollPlazasLampsAreLitAndFlareAtNight) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    const fs::path shot = out / "night_toll_lamps.png";
    ScreensRun run = RunScreensScript(out, "night_toll_lamps",
                                      kFirstBeijingOrderScript + "weather Clear\nsky-time 23:00\nwait 2\nprint-lamps\n"
                                          "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 82.5\n"
                                          "print-sky\nprint-lamps\nscreenshot " + shot.string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("night"), std::string::npos) << run.out;
    // At the plaza: its four lamps lit and flaring.
    const size_t last = run.out.rfind("lamps ");
    ASSERT_NE(last, std::string::npos) << run.out;
    const std::string line = run.out.substr(last, run.out.find('\n', last) - last);
    EXPECT_NE(line.find("4 lamps, 4 lit, 4 flares"), std::string::npos) << line;
    std::string why;
    EXPECT_TRUE(MatchesGolden("night_toll_lamps", shot, why)) << why;
}

}  // namespace
