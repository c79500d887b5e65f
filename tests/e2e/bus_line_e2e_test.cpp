// A bus line through real taps: made in the line editor with three of
// Beijing's stops, started, auto-driven from stop to stop with passengers
// boarding and alighting and the announcements heard, settled and saved;
// and the same line with the game killed after its middle stop, which goes
// on from its stored stop and pays what the run without the kill pays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

std::vector<std::string> Args(const std::string& data, const std::string& script) {
    return {"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time", "600",
            "--script", (kHere / script).string()};
}

// The result page's money line.
std::string Pay(const std::string& out) {
    std::smatch m;
    return std::regex_search(out, m, std::regex("Money \"([0-9,]+)\"")) ? m[1].str() : "";
}

std::string Stored(const std::string& dump, const std::string& key) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("(^|\n)" + key + " = ([^\n]*)")) ? m[2].str() : "";
}

TEST(BusLineE2E, ALineMadeInTheEditorIsDrivenStopToStopAndPaidAndSaved) {
    TempDir scratch("tg-bus-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame(Args(data, "bus_line.script"), scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "bus_line", run.out);

    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The task is cleared, the run's stars are on the line, the pay is kept.
    EXPECT_NE(Stored(dump.out, "BSTaskData").find("\"cityID\":\"\""), std::string::npos);
    EXPECT_EQ(Stored(dump.out, "CityKey10000LineData"),
              "[{\"endStationID\":\"10003\",\"lastStarCount\":5,\"lineName\":\"1\",\"middleStationIDList\":[\"10002\"],"
              "\"startStationID\":\"10001\"}]");
    EXPECT_EQ(Stored(dump.out, "PlayerMoney"), std::to_string(5000 + std::stoi(Pay(run.out))));
    EXPECT_EQ(Stored(dump.out, "PlayerCoin"), "21");
    // A bus line never measures a delivery job's route.
    EXPECT_EQ(Stored(dump.out, "TaskTotalDistance"), "");
}

// Runs the script and kills the game with SIGKILL at the count-th timeline
// line that holds marker; what it printed.
std::string RunAndKillAt(const std::vector<std::string>& args, const std::string& marker, int count) {
    int out[2];
    if (pipe(out) != 0) return "";
    TestSupport::StoreIntroSeenFor(args);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TZ", "Asia/Shanghai", 1);
        std::vector<char*> argv{const_cast<char*>(TG_TRUCKGAME_PATH)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TG_TRUCKGAME_PATH, argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text, line;
    char c;
    int seen = 0;
    while (seen < count && read(out[0], &c, 1) == 1) {
        text += c;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find(marker) != std::string::npos) ++seen;
        line.clear();
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return text;
}

TEST(BusLineE2E, KilledAfterItsMiddleStopTheLineGoesOnFromThereAndPaysTheSame) {
    TempDir whole("tg-bus-whole-");
    GameResult uninterrupted = RunGame(Args(whole.File("savedata"), "bus_line.script"), whole);
    ASSERT_EQ(uninterrupted.status, 0) << uninterrupted.err;
    const std::string pay = Pay(uninterrupted.out);
    ASSERT_FALSE(pay.empty());

    TempDir scratch("tg-bus-kill-");
    const std::string data = scratch.File("savedata");
    // The second departure announcement: the middle stop is done and stored.
    const std::string before = RunAndKillAt(Args(data, "bus_line.script"), "sound 车辆起步", 2);
    ASSERT_NE(before.find("sound 车辆起步"), std::string::npos);
    GameResult dump = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    const std::string task = Stored(dump.out, "BSTaskData");
    EXPECT_NE(task.find("\"currentPathIndex\":1"), std::string::npos) << task;
    EXPECT_NE(task.find("\"isPassengerLoad\":true"), std::string::npos) << task;

    GameResult resumed = RunGame(Args(data, "bus_line_resume.script"), scratch);
    ASSERT_EQ(resumed.status, 0) << resumed.err << resumed.out;
    // Only the end stop is left: one arrival, and the same pay.
    EXPECT_NE(resumed.out.find("sound 10003 BusSound"), std::string::npos);
    EXPECT_EQ(resumed.out.find("sound 10002 BusSound"), std::string::npos);
    EXPECT_EQ(Pay(resumed.out), pay);
}

}  // namespace
