// Golden screenshots of the lottery reel after one spin and of the luck draw
// as it opens, at 16:9 (1280 x 720) and 4:3 (1024 x 768).
// Compared as in golden_screens_test.cpp (render/golden_compare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace reward_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

// The parameter is the screen size as text; it goes to the script run and into the golden's name.
class RewardScreens : public testing::TestWithParam<const char*> {};

TEST_P(RewardScreens, LotteryReelAndLuckDrawLookAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    // Only builds a line of the script; the picture is taken when the script runs.
    auto shot = [&](const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; };
    ScreensRun run = RunScreensScript(out, "rewards",
                                      "tap 同意\nwait-scene BSMenuScene 60\nwait 2\ntap 每日礼包\nwait 1\n"
                                      "tap 幸运转盘\nwait 1\ntap 抽奖\nwait 3\n" +
                                          shot("lottery") + "tap 关闭\nwait 1\ntap 幸运抽奖\nwait 1\n" +
                                          shot("luck_draw"),
                                      size);
    // Comes before the status check, so a machine that cannot draw skips instead of failing.
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const char* name : {"lottery", "luck_draw"}) {
        const std::string golden = std::string("reward_") + name + "_" + size;
        std::string why;
        // The shot takes the golden's name, for example lottery.png becomes
        // reward_lottery_1280x720.png. A missing shot makes the rename throw, which fails the
        // test.
        fs::rename(out / (std::string(name) + ".png"), out / (golden + ".png"));
        EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RewardScreens, testing::Values("1280x720", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Compared as std::string, since two char pointers would compare
                             // addresses. Every size but 1280x720 is named Tablet, and test names
                             // must be unique, so a third size needs its own name here.
                             return std::string(info.param) == "1280x720" ? "Wide" : "Tablet";
                         });

}  // namespace reward_golden_screens_test
