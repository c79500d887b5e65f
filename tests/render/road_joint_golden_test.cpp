// Golden screenshot of the road where two chunks meet, from the chase camera
// at 1280 x 720: Beijing's first order (to Tianjin) loaded by taps, then the
// auto-drive, which about 25 s later brings the truck to where two of
// Beijing's street chunks meet, the joint some 28 m ahead of the cab. Both
// carriageways run on across the joint with their markings, and the turning
// lanes of the next crossing leave them.
// Compared as in golden_screens_test.cpp; TG_UPDATE_GOLDEN=1 writes it anew.
#include <gtest/gtest.h>

#include <filesystem>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(RoadJointGolden, TheRoadRunsOnAcrossAChunkJointFromTheChaseCamera) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path shot = out / "road_joint.png";
    TestSupport::ScreensRun run = TestSupport::RunScreensScript(
        out, "road_joint",
        TestSupport::kFirstBeijingOrderScript +
            "tap 装货 10\ntap 1金条\ntap 5金条\nwait 1\nautodrive 10\nwait 28.3\nprint-vehicle\nscreenshot " +
            shot.string() + "\n",
        "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // Where the truck is: 28 m before the joint at the chunk's south edge
    // (the auto-drive slows for the turn at the start of its route).
    EXPECT_NE(run.out.find("vehicle speed 79.2 km/h gear 1 at (-8.00, 0.00, -221.84)"), std::string::npos) << run.out;
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden("road_joint_1280x720", shot, why)) << why;
}

}  // namespace
