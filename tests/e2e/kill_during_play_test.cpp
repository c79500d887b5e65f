// The built game killed (SIGKILL) at many points of a scripted first start:
// after every kill both databases pass SQLite's integrity check, the next
// start opens them without moving anything aside, and every value whose
// write the timeline had shown is there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/truckgame_run.h"
#include "support/temp_dir.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScript = (fs::path(TG_TESTS_DIR) / "e2e") / "first_start.script";

// Starts the game and kills it once it printed `lines` timeline lines (or
// ended); what it printed until then.
std::string RunAndKillAfter(const std::string& data, size_t lines) {
    int out[2];
    if (pipe(out) != 0) return "";
    TestSupport::StoreIntroSeen(data);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string script = kScript.string();
        execl(TG_TRUCKGAME_PATH, TG_TRUCKGAME_PATH, "--data-dir", data.c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    size_t seen = 0;
    char c;
    while (seen < lines && read(out[0], &c, 1) == 1) {
        text += c;
        if (c == '\n') ++seen;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return text;
}

std::string IntegrityOf(const std::string& file) {
    if (!fs::exists(file)) return "ok";  // not made yet
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) result += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

TEST(KillDuringPlay, EveryKillLeavesIntactDatabasesWithEveryWriteTheTimelineShowed) {
    TestSupport::TempDir scratch("tg-kill-");
    // What the timeline shows, and the stored value it implies: consent is
    // stored before the loading scene opens, the benchmark score before the
    // menu.
    struct Implied {
        const char* shown;
        const char* stored;
    };
    const Implied implied[] = {
        {"] scene LoadingScene", "HavePrivacty = 1"},
        {"] scene BSMenuScene", "PerformanceScore = "},
    };

    const auto whole = TestSupport::RunGame({"--data-dir", scratch.File("whole"), "--script", kScript.string()}, scratch);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const size_t total = TestSupport::Lines(whole.out).size();
    ASSERT_GT(total, 4u);

    // A kill point after every second line of the timeline, and one at once.
    for (size_t lines = 0; lines <= total; lines += 2) {
        SCOPED_TRACE("killed after " + std::to_string(lines) + " of " + std::to_string(total) + " lines");
        const std::string data = scratch.File("run" + std::to_string(lines));
        const std::string shown = RunAndKillAfter(data, lines);
        EXPECT_EQ(IntegrityOf(data + "/prefs.db"), "ok");
        EXPECT_EQ(IntegrityOf(data + "/save.db"), "ok");

        const auto next = TestSupport::RunGame({"--data-dir", data, "--dump-store"}, scratch);
        ASSERT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(TestSupport::CountContaining(next.err, "store") + TestSupport::CountContaining(next.err, "Prefs"), 0)
            << next.err;
        for (const auto& i : implied)
            if (shown.find(i.shown) != std::string::npos) {
                EXPECT_EQ(TestSupport::CountContaining(next.out, i.stored), 1) << i.shown << "\n" << next.out;
            }
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

}  // namespace
