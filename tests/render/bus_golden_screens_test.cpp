// Golden screenshots of the bus-line mode, compared with the committed PNGs
// in tests/golden/ (TG_UPDATE_GOLDEN=1 writes them anew): the line editor
// with three stops chosen and the bus's driving display at the start stop
// while passengers board, at 1280 x 720 and 1024 x 768; and the result of
// the line, at both sizes. Drawing every frame of a whole line is slow, so
// the result's run goes on from a line driven without drawing up to the
// end stop's arrival announcement and killed there (the resume the game
// supports).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "render/golden_compare.h"
#include "support/temp_dir.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

const fs::path kE2E = fs::path(TG_TESTS_DIR) / "e2e";

std::string Shot(const fs::path& out, const std::string& name) { return "screenshot " + (out / (name + ".png")).string() + "\n"; }

TEST(BusGoldenScreens, TheEditorAndTheDisplayAtAStopLookAsCommitted) {
    for (const std::string size : {"1280x720", "1024x768"}) {
        TestSupport::TempDir dir("tg-bus-golden-");
        const fs::path out(dir.path());
        const std::string script = "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 公交线路\nwait 0.5\n"
                                   "tap 新建线路\nwait 0.5\ntap 天安门东\ntap 王府井\ntap 东单\n" +
                                   Shot(out, "bus_editor_" + size) +
                                   "tap 保存线路\nwait 0.5\ntap 开始\nwait-scene BSGameScene 10\nwait 9\n" +
                                   Shot(out, "bus_stop_" + size);
        ScreensRun run = RunScreensScript(out, "bus", script, size);
        if (run.headless()) GTEST_SKIP() << run.err;
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        for (const std::string what : {"bus_editor_", "bus_stop_"}) {
            std::string why;
            EXPECT_TRUE(MatchesGolden(what + size, out / (what + size + ".png"), why)) << why;
        }
    }
}

// Plays the line without drawing and kills the game near its end stop.
void DriveNearTheEndStop(const std::string& data) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    TestSupport::StoreIntroSeen(data);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TZ", "Asia/Shanghai", 1);
        const std::string script = (kE2E / "bus_line.script").string();
        execl(TG_TRUCKGAME_PATH, TG_TRUCKGAME_PATH, "--data-dir", data.c_str(), "--seed", "7", "--date",
              "2026-03-05 10:20", "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    int seen = 0;
    char c;
    while (seen < 2 && read(out[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find("sound 到了") != std::string::npos) ++seen;
        line.clear();
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    ASSERT_EQ(seen, 2);
}

TEST(BusGoldenScreens, TheResultLooksAsCommitted) {
    TestSupport::TempDir dir("tg-bus-golden-");
    const fs::path out(dir.path());
    DriveNearTheEndStop((out / "played").string());
    for (const std::string size : {"1280x720", "1024x768"}) {
        // Each size goes on from the same stored stop.
        const fs::path run_dir = out / size;
        fs::create_directories(run_dir);
        fs::copy(out / "played", run_dir / "save", fs::copy_options::recursive);
        const std::string script = "wait-scene BSMenuScene 30\nwait 1\ntap 公交线路\nwait 0.5\ntap 继续任务\n"
                                   "wait-scene BSGameScene 10\nwait 3\nautodrive 30 heedless\nwait 24\nexpect-text 任务结算\n" +
                                   Shot(out, "bus_result_" + size);
        ScreensRun run = RunScreensScript(run_dir, "bus_result", script, size);
        if (run.headless()) GTEST_SKIP() << run.err;
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        std::string why;
        EXPECT_TRUE(MatchesGolden("bus_result_" + size, out / ("bus_result_" + size + ".png"), why)) << why;
    }
}

}  // namespace
