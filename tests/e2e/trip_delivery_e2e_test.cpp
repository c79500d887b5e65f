// A whole delivery in the built game: the order taken in the menu, loading
// at the departure centre, the auto-drive to the destination centre,
// unloading and the settlement; and the same run stopped half-way and
// started again on its data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");
const std::string kDelivery = (kHere / "trip_delivery.script").string();
const std::string kResume = (kHere / "trip_resume.script").string();
constexpr const char* kDate = "2026-03-05 10:20";

// The stored values that a finished delivery leaves: balance, premium
// currency, experience, driven distance, the finished job's flag and the
// cleared current job.
std::map<std::string, std::string> Outcome(const std::string& store) {
    std::map<std::string, std::string> out;
    for (const std::string& line : Lines(store)) {
        const size_t eq = line.find(" = ");
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 3);
        if (key == "PlayerMoney" || key == "PlayerXP" || key == "PlayerCoin" || key == "TotalDriveDistance" ||
            key == "MissionJobData" || key.rfind("IsFinish", 0) == 0)
            out[key] = value;
    }
    if (store.find("MissionJobData = \n") != std::string::npos) out["MissionJobData"] = "";
    return out;
}

// The delivery run started and killed (SIGKILL) once it printed `vehicleLines`
// vehicle lines; what it printed until then.
std::string RunDeliveryAndKill(const std::string& data, int vehicleLines) {
    int out[2];
    if (pipe(out) != 0) return "";
    TestSupport::StoreIntroSeen(data);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TZ", "Asia/Shanghai", 1);
        execl(TG_TRUCKGAME_PATH, TG_TRUCKGAME_PATH, "--data-dir", data.c_str(), "--seed", "7", "--date", kDate,
              "--script", kDelivery.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text, line;
    int seen = 0;
    char c;
    while (seen < vehicleLines && read(out[0], &c, 1) == 1) {
        text += c;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.find("] vehicle speed ") != std::string::npos) ++seen;
        line.clear();
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return text;
}

// The order pays 2,100 on the 5,000 of a new company and its 38 km in
// experience (no damage, no parking bonus); loading and unloading were each
// hurried with 1 + 5 of the company's 20 premium currency.
const std::map<std::string, std::string> kDelivered = {
    {"PlayerMoney", "7100"},
    {"PlayerCoin", "8"},
    {"PlayerXP", "38"},
    {"TotalDriveDistance", "38"},
    {"IsFinish北京云岭仓储中心北京鸿川物流园False", "1"},
    {"MissionJobData", ""},
};

TEST(TripDeliveryE2E, AnOrderIsLoadedDrivenUnloadedAndSettledAndTheStoreHoldsItsOutcome) {
    TempDir scratch("tg-trip-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script", kDelivery}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "trip_delivery", run.out);

    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(Outcome(store.out), kDelivered) << store.out;
}

TEST(TripDeliveryE2E, ARunKilledHalfWayResumesAtItsStoredPoseAndEndsAsTheWholeRun) {
    TempDir scratch("tg-trip-");
    const std::string data = scratch.File("killed");
    const std::string shown = RunDeliveryAndKill(data, 2);
    ASSERT_EQ(CountContaining(shown, "] vehicle speed "), 2) << shown;
    ASSERT_EQ(CountContaining(shown, "] tip 卸货完成"), 0) << "killed before the end";

    // Goods on board and a pose away from the spawn are stored.
    GameResult stopped = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    const std::string record = Outcome(stopped.out)["MissionJobData"];
    ASSERT_NE(record, "") << stopped.out;
    EXPECT_NE(record.find(";True;"), std::string::npos) << record;
    EXPECT_EQ(record.find(";0:0:0;"), std::string::npos) << record;

    GameResult resumed = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script", kResume}, scratch);
    ASSERT_EQ(resumed.status, 0) << resumed.err << resumed.out;
    EXPECT_EQ(CountContaining(resumed.out, "] analytics TaskStart"), 0) << "the stored job goes on";
    EXPECT_EQ(CountContaining(resumed.out, "] tip 卸货完成"), 1);
    EXPECT_EQ(Outcome(RunGame({"--data-dir", data, "--dump-store"}, scratch).out), kDelivered);
}

TEST(TripDeliveryE2E, AutodriveWaitsForARouteAndFailsWithoutOne) {
    TempDir scratch("tg-trip-");
    const std::string bad = scratch.File("bad.script");
    { std::ofstream(bad) << "autodrive soon\n"; }
    GameResult refused = RunGame({"--data-dir", scratch.File("a"), "--script", bad}, scratch);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("autodrive takes an optional time-out in seconds"), std::string::npos) << refused.err;

    // In the consent scene there is no vehicle to hand over.
    const std::string early = scratch.File("early.script");
    { std::ofstream(early) << "autodrive 0.5\n"; }
    GameResult none = RunGame({"--data-dir", scratch.File("b"), "--script", early}, scratch);
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("the auto-drive found no route in the current chunk within 0.5 s"), std::string::npos)
        << none.err;
    EXPECT_EQ(CountContaining(none.out, "] vehicle autodrive"), 0);
}

}  // namespace
