// A delivery stopped (SIGKILL) late in its drive: the job's pose, stored
// every 10 s, lies past the middle of the route's last link, where the graph
// node nearest the vehicle is the route's end itself. The restarted game
// routes from the link the vehicle stands on, and the auto-drive takes it on
// to the arrival and the settlement.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

// The stored value of a key in a --dump-store listing.
std::string Stored(const std::string& store, const std::string& key) {
    for (const std::string& line : Lines(store))
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "";
}

TEST(LateResumeE2E, ARunKilledJustBeforeTheArrivalAreaResumesOnItsLinkAndSettles) {
    TempDir scratch("tg-late-");
    const std::string data = scratch.File("savedata");
    // The golden delivery up to the auto-drive, then 22 s of driving: the
    // truck is some 75 m before the destination's arrival area, its last
    // stored pose (at 30.3 s) some 140 m.
    const std::string script = scratch.File("late.script");
    {
        std::ifstream whole(kHere / "trip_delivery.script");
        std::ofstream out(script);
        for (std::string line; std::getline(whole, line);) {
            out << line << "\n";
            if (line.rfind("autodrive", 0) == 0) break;
        }
        out << "wait 22\nprint-vehicle\nwait 100\n";
    }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    TestSupport::StoreIntroSeen(data);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("TZ", "Asia/Shanghai", 1);
        execl(TG_TRUCKGAME_PATH, TG_TRUCKGAME_PATH, "--data-dir", data.c_str(), "--seed", "7", "--date", kDate,
              "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string shown, line;
    for (char c; read(pipeFds[0], &c, 1) == 1;) {
        shown += c;
        if (c != '\n') {
            line += c;
            continue;
        }
        const bool late = line.find("] vehicle speed ") != std::string::npos && line.find("[33.") == 0;
        line.clear();
        if (late) break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(pipeFds[0]);
    ASSERT_NE(shown.find("[33.300] vehicle speed 79.2 km/h"), std::string::npos) << shown;
    ASSERT_EQ(shown.find("tip 卸货完成"), std::string::npos) << "killed before the arrival";

    GameResult resumed =
        RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script", (kHere / "trip_resume.script").string()},
                scratch);
    ASSERT_EQ(resumed.status, 0) << resumed.err << resumed.out;
    EXPECT_EQ(CountContaining(resumed.out, "] tip 卸货完成"), 1);
    EXPECT_EQ(CountContaining(resumed.out, "] tip 自动驾驶无法继续"), 0);

    const std::string store = RunGame({"--data-dir", data, "--dump-store"}, scratch).out;
    EXPECT_EQ(Stored(store, "PlayerMoney"), "7100");
    EXPECT_EQ(Stored(store, "PlayerXP"), "38");
    EXPECT_EQ(Stored(store, "TotalDriveDistance"), "38");
    EXPECT_EQ(Stored(store, "MissionJobData"), "");
}

}  // namespace
