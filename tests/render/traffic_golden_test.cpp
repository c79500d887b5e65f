// A city crossing with traffic, as a golden screenshot at 640 x 360, the
// size of the other golden screens (at 1280 x 720 the software rasteriser
// needs longer than a test may take for the 45 s of play; tests/golden/,
// TG_UPDATE_GOLDEN=1 writes it anew): Beijing's short order
// with traffic on, the auto-drive standing in the queue of NPC cars that
// waits at the first crossing's red light.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "render/golden_compare.h"
#include "scenes/traffic_bindings.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

TEST(TrafficGoldenScreens, CarsWaitingAtTheRedLightOfACityCrossingLookAsCommitted) {
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    const fs::path shot = out / "traffic_red_light.png";
    const fs::path script = out / "traffic_red_light.script";
    std::ofstream(script)
        << "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
           "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit0\nwait 0.5\n"
           "tap 开始任务\nwait-scene BSGameScene 10\ntap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\n"
           "wait 34\nprint-traffic\nscreenshot "
        << shot.string() << "\n";
    std::istringstream in;
    std::ostringstream o, e;
    const int status = TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", "640x360", "--traffic",
                                        "--data-dir", (out / "save").string(), "--script", script.string()},
                                       in, o, e);
    Scenes::SetTrafficAllowed(false);  // later scenes of this process have none
    if (e.str().find("running headless") != std::string::npos) GTEST_SKIP() << e.str();
    ASSERT_EQ(status, 0) << e.str() << o.str();
    // The light ahead is red for the player's road and the cars stand.
    EXPECT_NE(o.str().find("FWD R"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("0.0 km/h city braking"), std::string::npos) << o.str();
    std::string why;
    EXPECT_TRUE(MatchesGolden("traffic_red_light", shot, why)) << why;
}

}  // namespace
