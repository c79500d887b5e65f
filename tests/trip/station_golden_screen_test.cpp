// A golden screenshot at 640 x 360 of the departure centre at the start of a
// trip, in the chase view: the warehouse with its dock beside the road, the
// painted loading area around the vehicle and the arrows leading into it.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The first order of Beijing from a fresh start, a second after the game
// scene opened.
TEST(StationGoldenScreen, TheDepartureCentreLooksAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    TestSupport::ScreensRun run = TestSupport::RunScreensScript(
        out, "station",
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
        "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1\nwait 0.5\n"
        "tap 开始任务\nwait-scene BSGameScene 10\nwait 1\nscreenshot " +
            (out / "trip_station.png").string() + "\n");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden("trip_station", out / "trip_station.png", why)) << why;
}

}  // namespace
