// The desktop window on a virtual X display: truckgame --window clicks "同意"
// by its screen position through the window's own events, waits for the
// menu on the real clock, and its screenshot matches the offscreen golden
// within the golden tolerance. Skipped (with the reason) without xvfb-run,
// and in sanitizer builds (the X and GL libraries' own allocations are not
// ours to check).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/png.h"
#include "support/intro_seen.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowUnderXvfb, ConsentClickedByPositionThenTheMenuAsOffscreen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the window run is checked in the plain build";
#endif
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not found: window test skipped";
    TestSupport::TempDir dir("tg-window-");
    const fs::path out(dir.path());
    {
        // 640 x 360: the OK button sits at (393, 267) from the top-left.
        std::ofstream s(out / "window.script");
        s << "wait 0.5\nclick 393 267\nwait-scene BSMenuScene 60\nwait 1\nscreenshot " << (out / "menu.png").string()
          << "\n";
    }
    TestSupport::StoreIntroSeen((out / "save").string());
    std::string cmd = "xvfb-run -a -s '-screen 0 1280x800x24' '" + std::string(TG_TRUCKGAME_PATH) +
                      "' --window --size 640x360 --seed 1 --max-time 120 --data-dir '" + (out / "save").string() +
                      "' --script '" + (out / "window.script").string() + "' >'" + (out / "out.txt").string() +
                      "' 2>'" + (out / "err.txt").string() + "'";
    int raw = std::system(cmd.c_str());
    std::ifstream errFile(out / "err.txt");
    std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;
    if (err.find("drawing offscreen") != std::string::npos || err.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no window on the virtual display: " << err;

    std::vector<uint8_t> a, g;
    int aw = 0, ah = 0, gw = 0, gh = 0;
    ASSERT_TRUE(Platform::ReadPng((out / "menu.png").string(), a, aw, ah));
    ASSERT_TRUE(Platform::ReadPng((fs::path(TG_SOURCE_DATA_DIR).parent_path() / "tests/golden/menu.png").string(), g,
                                  gw, gh));
    ASSERT_EQ(aw, gw);
    ASSERT_EQ(ah, gh);
    long bad = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(g[i + c])) > 24) {
                ++bad;
                break;
            }
    EXPECT_LE(bad, static_cast<long>(0.005 * aw * ah));
}

}  // namespace
