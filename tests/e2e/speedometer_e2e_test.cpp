// The speedometer tells the truck's real speed on the pages that open over
// the driving display: Beijing's short order is driven to its destination by
// the auto-drive; from the moment the arrival page opens the truck brakes
// from 79 km/h to a stand, and every reading on the way, through the
// arrival page and the unloading ask page, is the vehicle's own speed,
// 0 once it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

TEST(SpeedometerE2E, OnTheArrivalAndUnloadingPagesItShowsTheSpeedTheTruckHasAndZeroAtRest) {
    TestSupport::TempDir dir("tg-speed-");
    std::string script =
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
        "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit0\nwait 0.5\n"
        "tap 开始任务\nwait-scene BSGameScene 10\ntap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\n"
        "tap 到达 900\n";
    for (int i = 0; i < 12; ++i) script += "wait 0.25\nprint-vehicle\nprint-ui\n";
    script += "tap 跳过入库\ntap 确定\nexpect-text 是否进行卸货？\nwait 1\nprint-vehicle\nprint-ui\n";
    TestSupport::ScreensRun run = TestSupport::RunScreensScript(dir.path(), "speed", script, "1280x720");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // Each reading: the vehicle's speed, then the speedometer's figure of
    // the same frame.
    const std::regex reading(R"re(vehicle speed ([0-9.]+) km/h[^\n]*\n(?:[^\n]*\n)*?\s*SpeedText "([0-9]+)")re");
    int readings = 0, moving = 0;
    double last = -1;
    std::string lastShown;
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), reading), end; it != end; ++it) {
        const double speed = std::stod((*it)[1]);
        const std::string shown = (*it)[2];
        // The figure was set earlier in the frame: braking hard, it may be a
        // frame's braking (under 2 km/h) behind.
        EXPECT_NEAR(std::stod(shown), speed, 3.0) << "at a speed of " << speed;
        moving += speed > 1.0;
        last = speed;
        lastShown = shown;
        ++readings;
    }
    EXPECT_EQ(readings, 13) << run.out;
    EXPECT_GT(moving, 2) << "the truck was still braking when the page opened";
    EXPECT_EQ(last, 0.0);
    EXPECT_EQ(lastShown, "0");
}

}  // namespace
