// The expressway at night with traffic, as a golden screenshot at 1280 x 720
// (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): a first start, drawing
// nothing and without traffic, lets the auto-drive take Beijing's first
// order out onto the expressway, where the run quits; the second start
// continues the job with traffic on and the auto-drive, the NPC cars fill
// the lanes around the truck, tractor-trailers among them, and 8 s on the
// spot is shot at 23:00 with the NPC brake lights drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "render/golden_compare.h"
#include "scenes/traffic_bindings.h"
#include "support/intro_seen_main.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(NpcTrailerGoldenScreens, TheExpresswayAtNightWithTrafficAndATractorTrailerLooksAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::string first = kFirstBeijingOrderScript;
    first += "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 230\nquit\n";
    std::ofstream(out / "to_expressway.script") << first;
    {
        std::istringstream in;
        std::ostringstream o, e;
        ASSERT_EQ(MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--data-dir", (out / "save").string(),
                                     "--script", (out / "to_expressway.script").string()},
                                    in, o, e),
                  0)
            << e.str() << o.str();
    }
    const fs::path shot = out / "npc_trailer_expressway_night.png";
    std::ofstream(out / "night.script")
        << "wait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
           "tap 查看当前任务\nwait 1\ntap 继续任务\nwait-scene BSGameScene 10\nweather Clear\nautodrive 10\nwait 8\n"
           "sky-time 23:00\nwait 0.5\nprint-traffic\nprint-npc-looks\nprint-vehicle\nscreenshot "
        << shot.string() << "\n";
    std::istringstream in;
    std::ostringstream o, e;
    const int status = MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", "1280x720",
                                          "--traffic", "--data-dir", (out / "save").string(), "--script",
                                          (out / "night.script").string()},
                                         in, o, e);
    Scenes::SetTrafficAllowed(false);  // later scenes of this process have none
    if (e.str().find("running headless") != std::string::npos) GTEST_SKIP() << e.str();
    ASSERT_EQ(status, 0) << e.str() << o.str();
    // Tractor-trailers among the cars, braking cars' lamps lit, the truck
    // driving on with the traffic.
    EXPECT_NE(o.str().find(" on their wheels); lamps lit: "), std::string::npos) << o.str();
    EXPECT_EQ(o.str().find(" 0 tractor-trailers"), std::string::npos) << o.str();
    EXPECT_EQ(o.str().find("lamps lit: 0 brake"), std::string::npos) << o.str();
    EXPECT_EQ(o.str().find("vehicle hit"), std::string::npos) << o.str();
    std::string why;
    EXPECT_TRUE(MatchesGolden("npc_trailer_expressway_night_1280x720", shot, why)) << why << "\n" << o.str();
}

}  // namespace
