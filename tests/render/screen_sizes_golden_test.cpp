// Golden screenshots of the trip at the three screen shapes the game is
// drawn for: a 16:9 phone (1280 x 720), a 20:9 phone (2400 x 1080) and a
// 4:3 tablet (1024 x 768). Every screen is reached by taps from a fresh
// start: the driving display with each control type chosen in the menu's
// settings and the pause page over it, and along Beijing's short order the
// loading ask page, the arrival page and the settlement. Compared as in golden_screens_test.cpp
// (render/golden_compare.h); TG_UPDATE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace screen_sizes_golden_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

// From the consent page to the menu.
const std::string kToMenu = "tap 同意\nwait-scene BSMenuScene 60\nwait 1\n";
// From the menu into the game scene with Beijing's short order.
const std::string kShortBeijingOrder =
    "tap 任务地图\nwait 1\ntap 北京\nwait 1\n"
    "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit0\nwait 0.5\n"
    "tap 开始任务\nwait-scene BSGameScene 10\n";

void ExpectShotsLookAsCommitted(const fs::path& out, const ScreensRun& run, const std::string& size,
                                std::initializer_list<const char*> names) {
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : names) {
        const std::string golden = std::string("size_") + name + "_" + size;
        std::string why;
        EXPECT_TRUE(MatchesGolden(golden, out / (std::string(name) + ".png"), why)) << golden << ": " << why;
    }
}

std::string Shot(const fs::path& out, const std::string& name) {
    return "screenshot " + (out / (name + ".png")).string() + "\n";
}

class ScreenSizes : public testing::TestWithParam<const char*> {};

// The control type as a player chooses it: the settings panel's drop-down
// ("按键" shown first), then the order; a second of driving display.
TEST_P(ScreenSizes, TheDrivingDisplayWithEachControlTypeLooksAsCommitted) {
    const std::string size = GetParam();
    const std::tuple<const char*, const char*> types[] = {
        {"drive_buttons", nullptr}, {"drive_tilt", "重力感应"}, {"drive_wheel", "方向盘"}};
    for (const auto& [name, choice] : types) {
        TestSupport::TempDir dir("tg-golden-");
        const fs::path out = fs::path(dir.path());
        std::string script = kToMenu;
        if (choice) script += std::string("tap 设置\nwait 1\ntap 按键\nwait 0.5\ntap ") + choice + "\nwait 0.5\ntap 关闭\nwait 1\n";
        script += kShortBeijingOrder + "wait 1\n" + Shot(out, name);
        // With the buttons, the pause page over the display as well: it
        // covers the pedals, the wheel, the buttons and the minimap.
        if (!choice) script += "tap 暂停\nwait 1\nexpect-text 继续游戏\n" + Shot(out, "pause");
        ScreensRun run = RunScreensScript(out, name, script, size);
        if (run.headless()) GTEST_SKIP() << run.err;
        if (choice)
            ExpectShotsLookAsCommitted(out, run, size, {name});
        else
            ExpectShotsLookAsCommitted(out, run, size, {name, "pause"});
    }
}

// Beijing's short order from loading to the settlement, each page as it
// opens: the loading ask page, the arrival page, the settlement.
TEST_P(ScreenSizes, TheAskArrivalAndSettlementPagesLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    ScreensRun run = RunScreensScript(out, "pages",
                                      kToMenu + kShortBeijingOrder + "tap 装货 10\nexpect-text 是否进行装货？\nwait 0.1\n" +
                                          Shot(out, "ask_load") +
                                          "tap 1金条\ntap 5金条\nwait 1\nautodrive 10\ntap 到达 900\nwait 0.5\n" +
                                          Shot(out, "arrive") +
                                          "tap 跳过入库\ntap 确定\nexpect-text 是否进行卸货？\ntap 1金条\ntap 5金条\n"
                                          "wait 3\nexpect-text 任务完成\n" +
                                          Shot(out, "settlement"),
                                      size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ExpectShotsLookAsCommitted(out, run, size, {"ask_load", "arrive", "settlement"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenSizes, testing::Values("1280x720", "2400x1080", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string s = info.param;
                             return s == "1280x720" ? std::string("Phone16x9")
                                    : s == "2400x1080" ? std::string("Phone20x9")
                                                       : std::string("Tablet4x3");
                         });

}  // namespace screen_sizes_golden_test
