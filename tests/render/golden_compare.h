#pragma once
// Compares a screenshot with its committed golden PNG in tests/golden/. A
// pixel matches when no channel differs by more than the channel tolerance,
// an image when at most `pixelShare` of its pixels do not. A failing image
// writes NAME.actual.png and NAME.diff.png (differing pixels red over a
// dimmed copy) beside the golden; TG_UPDATE_GOLDEN=1 writes the goldens anew.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/truckgame/runner.h"
#include "platform/render/png.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace TestSupport {

struct ScreensRun {
    int status = -1;
    std::string out, err;
    // The game found no display to draw on.
    bool headless() const { return err.find("running headless") != std::string::npos; }
};

// Runs the game in-process on a script at 640 x 360 (or the size given)
// with the seed and date the traces use, in China's time zone, saving under
// out/save.
inline ScreensRun RunScreensScript(const std::filesystem::path& out, const std::string& name, const std::string& text,
                                   const std::string& size = "640x360") {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    const std::filesystem::path script = out / (name + ".script");
    std::ofstream(script) << text;
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    ScreensRun r;
    r.status = TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", size, "--data-dir",
                                (out / "save").string(), "--script", script.string()},
                               in, stdoutText, stderrText);
    r.out = stdoutText.str();
    r.err = stderrText.str();
    return r;
}

inline std::filesystem::path GoldenFolder() {
    return std::filesystem::path(TG_SOURCE_DATA_DIR).parent_path() / "tests" / "golden";
}

constexpr int kGoldenChannelTolerance = 24;
constexpr double kGoldenPixelShare = 0.005;

// True when the actual image matches the golden within the tolerance.
inline bool MatchesGolden(const std::string& name, const std::filesystem::path& actual, std::string& why,
                          double pixelShare = kGoldenPixelShare, int channelTolerance = kGoldenChannelTolerance) {
    namespace fs = std::filesystem;
    const fs::path folder = GoldenFolder();
    std::vector<uint8_t> a, g;
    int aw = 0, ah = 0, gw = 0, gh = 0;
    if (!Platform::ReadPng(actual.string(), a, aw, ah)) {
        why = "no screenshot " + actual.string();
        return false;
    }
    const fs::path golden = folder / (name + ".png");
    if (std::getenv("TG_UPDATE_GOLDEN")) {
        Platform::WritePng(golden.string(), a, aw, ah);
        return true;
    }
    if (!Platform::ReadPng(golden.string(), g, gw, gh)) {
        why = "no golden " + golden.string() + " (TG_UPDATE_GOLDEN=1 writes it)";
        Platform::WritePng((folder / (name + ".actual.png")).string(), a, aw, ah);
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
        bool off = worst > channelTolerance;
        bad += off;
        for (int c = 0; c < 3; ++c) diff[i + c] = off ? (c == 0 ? 255 : 0) : static_cast<uint8_t>(a[i + c] / 3);
        diff[i + 3] = 255;
    }
    const long allowed = static_cast<long>(pixelShare * aw * ah);
    if (bad <= allowed) return true;
    Platform::WritePng((folder / (name + ".actual.png")).string(), a, aw, ah);
    Platform::WritePng((folder / (name + ".diff.png")).string(), diff, aw, ah);
    std::ostringstream o;
    o << bad << " pixels differ (at most " << allowed << "); see " << name << ".diff.png";
    why = o.str();
    return false;
}

// From a fresh start to the game scene of Beijing's first order (to Tianjin).
inline const std::string kFirstBeijingOrderScript =
    "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
    "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1\nwait 0.5\n"
    "tap 开始任务\nwait-scene BSGameScene 10\n";

// Plays kFirstBeijingOrderScript, then steps, then a screenshot, from a fresh
// data folder, and compares the shot with the golden NAME. Skips without a
// display.
inline void ExpectFirstOrderScreenLooksAsCommitted(const std::string& name, const std::string& steps) {
    TempDir dir("tg-golden-");
    const std::filesystem::path out = std::filesystem::path(dir.path());
    const std::filesystem::path shot = out / (name + ".png");
    ScreensRun run = RunScreensScript(out, name, kFirstBeijingOrderScript + steps + "screenshot " + shot.string() + "\n");
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::string why;
    EXPECT_TRUE(MatchesGolden(name, shot, why)) << why;
}

}  // namespace TestSupport
