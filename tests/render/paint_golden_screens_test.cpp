// Golden screenshots of the paint shop: the shop with a red cab, a flame and
// a star on it; the painted truck in the hub, before and after a restart on
// the same data folder (the same picture: the blueprint came back whole);
// and the painted truck at the start of the next delivery.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace paint_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

TEST(PaintScreens, ShopHubAndTripLookAsCommittedAndTheHubIsTheSameAfterARestart) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun first = RunScreensScript(out, "paint",
                                        "tap 同意\nwait-scene BSMenuScene 60\nwait 3\ntap 涂装\nwait 1\ntap 红\nwait 0.5\n"
                                        "tap 火焰\nwait 0.5\ntap 星星\nwait 0.5\n" +
                                            shot("shop") + "tap 结算\nwait 0.5\ntap 确定\nwait 0.5\ntap 返回\nwait 1\n" +
                                            shot("hub"),
                                        "1280x720");
    if (first.headless()) GTEST_SKIP() << first.err;
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    ScreensRun later = RunScreensScript(out, "paint_later",
                                        // The same taps and waits as the first run (the showroom turns
                                        // with time), on controls that change nothing.
                                        "wait-scene BSMenuScene 60\nwait 3\ntap 涂装\nwait 1\ntap 切换部位\nwait 0.5\n"
                                        "tap 切换部位\nwait 0.5\ntap 切换部位\nwait 0.5\ntap 切换部位\nwait 0.5\n"
                                        "tap 切换部位\nwait 0.5\ntap 返回\nwait 1\n" +
                                            shot("hub_later") +
                                            "tap 任务地图\nwait 1\ntap 北京\nwait 1\n"
                                            "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/"
                                            "Layout/TaskUnit0\nwait 0.5\ntap 开始任务\nwait-scene BSGameScene 10\nwait 2\n" +
                                            shot("trip"),
                                        "1280x720");
    ASSERT_EQ(later.status, 0) << later.err << later.out;
    for (auto [file, golden] : {std::pair{"shop", "paint_shop"}, std::pair{"hub", "paint_hub"},
                                std::pair{"hub_later", "paint_hub"}, std::pair{"trip", "paint_trip"}}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(golden, out / (std::string(file) + ".png"), why)) << golden << ": " << why;
    }
}

TEST(PaintScreens, TheEditorScenePaintsItsTruckAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path shot = out / "editor.png";
    const fs::path script = out / "editor.script";
    std::ofstream(script) << "wait 2\ntap 开始涂装\nwait 1\ntap 蓝\nwait 0.5\ntap 闪电\nwait 0.5\ntap 镜像：关\nwait 0.2\ntap 速度线\nwait 0.5\n"
                             "screenshot " + shot.string() + "\n";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::istringstream in;
    std::ostringstream o, e;
    const int status = TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", "1280x720", "--data-dir",
                                        (out / "save").string(), "--scene", "CustomisationEditorScene", "--script",
                                        script.string()},
                                       in, o, e);
    if (e.str().find("running headless") != std::string::npos) GTEST_SKIP() << e.str();
    ASSERT_EQ(status, 0) << e.str() << o.str();
    std::string why;
    EXPECT_TRUE(MatchesGolden("paint_editor", shot, why)) << why;
}


// The same editor, its flame slid by a finger onto the cab's side, turned
// and enlarged (painted on the GPU where the screen is drawn).
TEST(PaintScreens, TheEditorsDecalMovedByTouchLooksAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path shot = out / "touch.png";
    const fs::path script = out / "touch.script";
    const std::string pad = "EditorRoot/PaintingSystemPanel/DecalTouchPad";
    std::ofstream(script) << "wait 2\ntap 开始涂装\nwait 1\ntap 火焰\nwait 0.5\ntouch-down " + pad + "\ntouch-move " + pad +
                                 " -140 60\ntouch-up " + pad + "\nwait 0.5\ntap 左转\nwait 0.2\ntap 放大\nwait 0.5\n"
                                 "screenshot " + shot.string() + "\n";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::istringstream in;
    std::ostringstream o, e;
    const int status = TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", "1280x720",
                                                       "--data-dir", (out / "save").string(), "--scene",
                                                       "CustomisationEditorScene", "--script", script.string()},
                                                      in, o, e);
    if (e.str().find("running headless") != std::string::npos) GTEST_SKIP() << e.str();
    ASSERT_EQ(status, 0) << e.str() << o.str();
    std::string why;
    EXPECT_TRUE(MatchesGolden("paint_touch_editor", shot, why)) << why;
}

// The hub's paint shop: a flame set from its button, then slid by a finger
// onto the shown truck's cab and turned.
TEST(PaintScreens, TheShopsDecalMovedByTouchLooksAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const std::string pad = "MenuRoot/PaintingSystemPanel/DecalTouchPad";
    ScreensRun run = RunScreensScript(out, "paint_touch",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 3\ntap 涂装\nwait 1\ntap 火焰\nwait 0.5\n"
                                      "touch-down " + pad + "\ntouch-move " + pad + " -250 60\ntouch-up " + pad +
                                          "\nwait 0.5\ntap 右转\nwait 0.5\nexpect-text 编辑贴纸：第 1 张 火焰\n"
                                          "screenshot " + (out / "shop_touch.png").string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("paint_touch_shop", out / "shop_touch.png", why)) << why;
}

// The card box opened from the shop with its cards turned, then a roof light,
// red wheel caps on thicker tyres and racing stripes worn by the hub's shown truck.
TEST(PaintScreens, TheCardBoxAndThePagesChoicesLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun run = RunScreensScript(out, "paint_pages",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 3\ntap 涂装\nwait 1\ntap 卡盒\nwait 0.5\n"
                                      "tap 普通卡盒\nwait 0.2\ntap 快速翻开\nwait 0.2\n" +
                                          shot("card_box") +
                                          "tap 收下\nwait 0.2\ntap 关闭\nwait 0.2\ntap 车身部件\nwait 0.2\ntap 顶灯\n"
                                          "wait 0.2\ntap 彩绘\nwait 0.2\ntap 赛道条纹\nwait 0.2\ntap 轮毂\nwait 0.2\n"
                                          "tap 红色轮毂\nwait 0.2\ntap 轮胎加厚\nwait 0.2\ntap 轮胎加厚\nwait 0.5\n" +
                                          shot("pages"),
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (auto [file, golden] : {std::pair{"card_box", "paint_card_box"}, std::pair{"pages", "paint_pages"}}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(golden, out / (std::string(file) + ".png"), why)) << golden << ": " << why;
    }
}

// The shop with its part hotspots up after a turn of the camera.
TEST(PaintScreens, TheShopsPartHotspotsLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const std::string pad = "MenuRoot/PaintingSystemPanel/DecalTouchPad";
    ScreensRun run = RunScreensScript(out, "paint_hotspots",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 3\ntap 涂装\nwait 1\ntouch-down " + pad +
                                          "\ntouch-move " + pad + " 120 0\ntouch-up " + pad +
                                          "\nwait 2\nexpect-text 顶部\nscreenshot " +
                                          (out / "shop_hotspots.png").string() + "\n",
                                      "1280x720");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden("paint_hotspots", out / "shop_hotspots.png", why)) << why;
}

}  // namespace paint_golden_screens_test
