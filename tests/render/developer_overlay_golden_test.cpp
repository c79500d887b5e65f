// The developer's overlay over the driving display, as a golden screenshot
// at 640 x 360 (tests/golden/, TG_UPDATE_GOLDEN=1 writes it anew): a game
// started with TG_DEVELOPER=1 has the switch turned on in the settings, and
// the next game scene shows the frame-time label along the top and the cheat
// pane at the left over the pedals and gauges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "render/golden_compare.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

int Play(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::istringstream in;
    std::ostringstream o, e;
    const int status = TestSupport::MainWithIntroSeen(args, in, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(DeveloperOverlayGolden, TheFrameTimeAndCheatPaneOverTheDrivingDisplayLookAsCommitted) {
    ScopedEnv developer("TG_DEVELOPER", "1");
    TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    const std::string save = (out / "save").string();
    const fs::path menuScript = out / "switch_on.script";
    std::ofstream(menuScript) << "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 设置\nwait 1\n"
                                 "tap 开发者模式\ntap 关闭\nwait 1\n";
    std::string o, e;
    int status = Play({"--seed", "3", "--date", "2026-03-05 10:20", "--size", "640x360", "--data-dir", save,
                       "--script", menuScript.string()},
                      o, e);
    if (e.find("running headless") != std::string::npos) GTEST_SKIP() << e;
    ASSERT_EQ(status, 0) << e << o;

    const fs::path shot = out / "developer_overlay.png";
    const fs::path gameScript = out / "overlay.script";
    std::ofstream(gameScript) << "wait 2\nexpect-text 16.7 ms (60 fps)\nscreenshot " << shot.string() << "\n";
    status = Play({"--scene", "BSGameScene", "--seed", "3", "--date", "2026-03-05 10:20", "--size", "640x360",
                   "--data-dir", save, "--script", gameScript.string()},
                  o, e);
    ASSERT_EQ(status, 0) << e << o;
    std::string why;
    EXPECT_TRUE(MatchesGolden("developer_overlay", shot, why)) << why;
}

}  // namespace
