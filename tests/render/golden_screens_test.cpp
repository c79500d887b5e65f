// Golden screenshots: the consent popup, the loading screen and the menu as
// the game draws them offscreen at 640 x 360, compared with the committed
// PNGs in tests/golden/. Tolerance: a pixel matches when no channel differs
// by more than 24, and a screen matches when at most 0.5 % of its pixels do
// not (room for another Mesa's rounding of glyph edges, none for a moved or
// recoloured control). A failing screen writes NAME.actual.png and
// NAME.diff.png (differing pixels red over a dimmed copy) beside the golden;
// TG_UPDATE_GOLDEN=1 writes the goldens anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/render/png.h"
#include "platform/render/render_system.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGolden = fs::path(TG_SOURCE_DATA_DIR).parent_path() / "tests" / "golden";

constexpr int kChannelTolerance = 24;
constexpr double kPixelShare = 0.005;

// True when the actual image matches the golden within the tolerance.
bool MatchesGolden(const std::string& name, const fs::path& actual, std::string& why) {
    std::vector<uint8_t> a, g;
    int aw = 0, ah = 0, gw = 0, gh = 0;
    if (!Platform::ReadPng(actual.string(), a, aw, ah)) {
        why = "no screenshot " + actual.string();
        return false;
    }
    const fs::path golden = kGolden / (name + ".png");
    if (std::getenv("TG_UPDATE_GOLDEN")) {
        Platform::WritePng(golden.string(), a, aw, ah);
        return true;
    }
    if (!Platform::ReadPng(golden.string(), g, gw, gh)) {
        why = "no golden " + golden.string() + " (TG_UPDATE_GOLDEN=1 writes it)";
        Platform::WritePng((kGolden / (name + ".actual.png")).string(), a, aw, ah);
        return false;
    }
    if (aw != gw || ah != gh) {
        why = "size differs";
        return false;
    }
    std::vector<uint8_t> diff(a.size());
    long bad = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[i + c]) - int(g[i + c])));
        bool off = worst > kChannelTolerance;
        bad += off;
        for (int c = 0; c < 3; ++c) diff[i + c] = off ? (c == 0 ? 255 : 0) : static_cast<uint8_t>(a[i + c] / 3);
        diff[i + 3] = 255;
    }
    const long allowed = static_cast<long>(kPixelShare * aw * ah);
    if (bad <= allowed) return true;
    Platform::WritePng((kGolden / (name + ".actual.png")).string(), a, aw, ah);
    Platform::WritePng((kGolden / (name + ".diff.png")).string(), diff, aw, ah);
    std::ostringstream o;
    o << bad << " pixels differ (at most " << allowed << "); see " << name << ".diff.png";
    why = o.str();
    return false;
}

TEST(GoldenScreens, ConsentLoadingAndMenuLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path script = out / "screens.script";
    {
        std::ofstream s(script);
        s << "wait 0.5\nscreenshot " << (out / "consent.png").string() << "\n"
          << "tap 同意\nwait 2\nscreenshot " << (out / "loading.png").string() << "\n"
          << "wait-scene BSMenuScene 60\nwait 1\nscreenshot " << (out / "menu.png").string() << "\n";
    }
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    int status = TruckGame::Main({"--seed", "1", "--size", "640x360", "--data-dir", (out / "save").string(),
                                  "--script", script.string()},
                                 in, stdoutText, stderrText);
    if (stderrText.str().find("running headless") != std::string::npos) GTEST_SKIP() << stderrText.str();
    ASSERT_EQ(status, 0) << stderrText.str();
    for (const char* name : {"consent", "loading", "menu"}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, out / (std::string(name) + ".png"), why)) << name << ": " << why;
    }
}

}  // namespace

namespace {

// The road to an order as the player sees it: the career task map, then
// Beijing's pane with its order list (the date pins the hour's orders).
TEST(GoldenScreens, TaskMapAndACitysOrderListLookAsCommitted) {
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    const fs::path script = out / "map.script";
    // The date is read in China's time zone, as the traces are written.
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    {
        std::ofstream s(script);
        s << "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\n"
          << "screenshot " << (out / "task_map.png").string() << "\n"
          << "tap 北京\nwait 1\nscreenshot " << (out / "order_list.png").string() << "\n";
    }
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    int status = TruckGame::Main({"--seed", "7", "--date", "2026-03-05 10:20", "--size", "640x360", "--data-dir",
                                  (out / "save").string(), "--script", script.string()},
                                 in, stdoutText, stderrText);
    if (stderrText.str().find("running headless") != std::string::npos) GTEST_SKIP() << stderrText.str();
    ASSERT_EQ(status, 0) << stderrText.str() << stdoutText.str();
    for (const char* name : {"task_map", "order_list"}) {
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, out / (std::string(name) + ".png"), why)) << name << ": " << why;
    }
}

}  // namespace
