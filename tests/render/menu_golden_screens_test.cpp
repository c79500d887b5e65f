// Golden screenshots of the menu at two screen shapes, 16:9 (1280 x 720)
// and 4:3 (1024 x 768): the hub with its top bar and the shown vehicle, the
// settings panel, and region selection with North China chosen. Compared
// as in golden_screens_test.cpp (render/golden_compare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace menu_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

// Runs one menu session per screen size and takes three shots along the way, so a single game
// start covers the hub, the settings and region selection. The size string is the test parameter:
// it goes to the game as its window size and ends up in the golden's name, so each size has its
// own three PNGs.
class MenuScreens : public testing::TestWithParam<const char*> {};

TEST_P(MenuScreens, HubSettingsAndRegionsLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun run = RunScreensScript(out, "menu",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 3\n" + shot("hub") +
                                          "tap 设置\nwait 1\n" + shot("settings") +
                                          "tap 关闭\nwait 1\ntap 任务地图\nwait 1\ntap 区域拓展\nwait 1\n"
                                          "tap 华北\nwait 1.5\n" +
                                          shot("regions"),
                                      size);
    // Asked before the status, so a machine without a display skips the test whatever status the
    // run returned.
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"hub", "settings", "regions"}) {
        // For "hub" at 1280x720 this gives menu_hub_1280x720.
        const std::string golden = std::string("menu_") + name + "_" + size;
        std::string why;
        fs::rename(out / (std::string(name) + ".png"), out / (golden + ".png"));
        // EXPECT rather than ASSERT: a mismatch in one screen still lets the remaining ones be
        // compared.
        EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreens, testing::Values("1280x720", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Wrapped in std::string because == on two const char* compares
                             // addresses, not text. Any size other than 1280x720 is named Tablet,
                             // so a third one needs its own name here: gtest wants them unique.
                             return std::string(info.param) == "1280x720" ? "Wide" : "Tablet";
                         });

}  // namespace menu_golden_screens_test
