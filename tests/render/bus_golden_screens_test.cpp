// Golden screenshots of the bus-line mode at 1280 x 720 and 1024 x 768,
// compared with the committed PNGs in tests/golden/ (TG_UPDATE_GOLDEN=1
// writes them anew): the line editor with three stops chosen, the bus's
// driving display at the start stop while passengers board, and the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace {

using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

std::string Script(const std::filesystem::path& out, const std::string& size) {
    auto shot = [&](const char* what) { return "screenshot " + (out / (std::string(what) + "_" + size + ".png")).string() + "\n"; };
    return "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 公交线路\nwait 0.5\ntap 新建线路\nwait 0.5\n"
           "tap 天安门东\ntap 王府井\ntap 东单\n" +
           shot("bus_editor") + "tap 保存线路\nwait 0.5\ntap 开始\nwait-scene BSGameScene 10\nwait 3\n" + shot("bus_stop") +
           "wait 9\nautodrive 10\nwait 40\nautodrive 30\nwait 40\nexpect-text 任务结算\n" + shot("bus_result");
}

TEST(BusGoldenScreens, TheEditorTheDisplayAtAStopAndTheResultLookAsCommitted) {
    for (const char* size : {"1280x720", "1024x768"}) {
        TestSupport::TempDir dir("tg-bus-golden-");
        const std::filesystem::path out(dir.path());
        ScreensRun run = RunScreensScript(out, "bus", Script(out, size), size);
        if (run.headless()) GTEST_SKIP() << run.err;
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        for (const char* what : {"bus_editor", "bus_stop", "bus_result"}) {
            const std::string name = std::string(what) + "_" + size;
            std::string why;
            EXPECT_TRUE(MatchesGolden(name, out / (name + ".png"), why)) << why;
        }
    }
}

}  // namespace
