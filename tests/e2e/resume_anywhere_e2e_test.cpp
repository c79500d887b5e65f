// A delivery killed (SIGKILL) at 30 moments spread over the whole road of
// the order (start-up, loading, every fifth of the drive, the arrival area,
// unloading, the settlement) and started again on its data folder with a
// script that finishes the job: every time, the store ends with the money,
// experience, driven distance and finished job of the run that was never
// interrupted. The cases run in parallel processes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();
const std::string kMoments = (kHere / "delivery_moments.script").string();
const std::string kResume = (kHere / "delivery_resume.script").string();
const std::string kFinished = (kHere / "delivery_finished.script").string();
constexpr const char* kDate = "2026-03-05 10:20";

// The moments of delivery_moments.script, one `print-vehicle` line each.
const char* const kMomentNames[] = {
    "consent popup",         "loading screen",         "menu",
    "task map",              "order selected",         "scene change to the trip",
    "trip scene opened",     "loading ask page",       "loading ask page 3 s",
    "loading progress 2 s",  "loading progress 8 s",   "loading progress 14 s",
    "loading progress 19 s", "goods loaded",           "auto-drive handed over",
    "drive 1/10",            "drive 2/10",             "drive 3/10",
    "drive 4/10",            "drive 5/10",             "drive 6/10",
    "drive 7/10",            "drive 8/10",             "drive 9/10",
    "drive 10/10",           "arrival area",           "unloading ask page",
    "unloading progress 5 s", "unloading progress 15 s", "settlement",
};
constexpr int kMomentCount = static_cast<int>(sizeof kMomentNames / sizeof kMomentNames[0]);

bool IsMoment(const std::string& line) {
    return line.find("] vehicle ") != std::string::npos && line.find("] vehicle autodrive") == std::string::npos;
}

std::vector<std::string> Args(const std::string& data, const std::string& script) {
    return {"--data-dir", data, "--seed", "7", "--date", kDate, "--max-time", "1200", "--script", script};
}

// What a delivery's end leaves in the store.
std::map<std::string, std::string> Outcome(const std::string& store) {
    std::map<std::string, std::string> out;
    std::istringstream in(store);
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find(" = ");
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 3);
        if (key == "PlayerMoney" || key == "PlayerXP" || key == "TotalDriveDistance" || key == "MissionJobData" ||
            key.rfind("IsFinish", 0) == 0)
            out[key] = value;
    }
    return out;
}

std::string Show(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& [k, v] : values) text += k + "=" + v + " ";
    return text;
}

// Where a killed run left the job: before it was taken, taken but not
// loaded, on its way with goods, or finished.
std::string StateOf(const std::map<std::string, std::string>& store) {
    for (const auto& [k, v] : store)
        if (k.rfind("IsFinish", 0) == 0 && v == "1") return "finished";
    const auto job = store.find("MissionJobData");
    if (job == store.end() || job->second.empty()) return "no job";
    return job->second.find(";True;") != std::string::npos ? "goods on board" : "not loaded";
}

struct Case {
    double killedAt = -1.0;  // simulated seconds of the last moment seen
    std::string state;        // the stored job after the kill
    std::string failure;      // empty when the resumed run ended as the whole run
};

TEST(ResumeAnywhereE2E, ADeliveryKilledAtAnyOfThirtyMomentsEndsAsTheUninterruptedRun) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "sixty whole game runs are too slow under the sanitizers and unoptimised";
#endif
    TempDir scratch("tg-resume-");
    const std::string whole = scratch.File("whole");
    const GameProcess reference = RunWatched(Args(whole, kMoments), scratch.File("whole.err"));
    ASSERT_EQ(reference.status, 0) << reference.err << reference.out;
    int moments = 0;
    {
        std::istringstream in(reference.out);
        for (std::string line; std::getline(in, line);) moments += IsMoment(line) ? 1 : 0;
    }
    ASSERT_EQ(moments, kMomentCount) << reference.out;
    const auto expected =
        Outcome(RunWatched({"--data-dir", whole, "--dump-store"}, scratch.File("whole.dump.err")).out);
    ASSERT_EQ(expected.size(), 5u) << Show(expected);

    std::vector<Case> cases(kMomentCount);
    ForEachInParallel(kMomentCount, 4, [&](int i) {
        Case& c = cases[i];
        const std::string name = "m" + std::to_string(i + 1);
        const std::string data = scratch.File(name);
        int seen = 0;
        const GameProcess killed =
            RunWatched(Args(data, kMoments), scratch.File(name + ".err"), [&](const std::string& line, pid_t) {
                if (!IsMoment(line)) return false;
                c.killedAt = LineSeconds(line);
                return ++seen == i + 1;
            });
        if (!killed.killed) {
            c.failure = "the run ended before the moment (status " + std::to_string(killed.status) + ")";
            return;
        }
        const auto stored = Outcome(RunWatched({"--data-dir", data, "--dump-store"}, scratch.File(name + ".d")).out);
        c.state = StateOf(stored);
        // Before the order was taken the whole road is played again; after,
        // the menu's current job is continued; once settled, nothing is left
        // to continue.
        const std::string script = c.state == "no job" ? kMoments : c.state == "finished" ? kFinished : kResume;
        const GameProcess resumed = RunWatched(Args(data, script), scratch.File(name + ".resume.err"));
        if (resumed.status != 0) {
            std::string reason = resumed.err;
            while (!reason.empty() && reason.back() == '\n') reason.pop_back();
            const size_t last = reason.rfind('\n');
            c.failure = "resumed run failed: " + (last == std::string::npos ? reason : reason.substr(last + 1));
            return;
        }
        const auto outcome = Outcome(RunWatched({"--data-dir", data, "--dump-store"}, scratch.File(name + ".e")).out);
        if (outcome != expected) c.failure = "store " + Show(outcome);
    });

    std::ostringstream table;
    table << "expected: " << Show(expected) << "\n";
    int failed = 0;
    for (int i = 0; i < kMomentCount; ++i) {
        const Case& c = cases[i];
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%8.3f", c.killedAt);
        table << (i + 1 < 10 ? " " : "") << i + 1 << " " << stamp << " s  " << kMomentNames[i] << "  [" << c.state
              << "]  " << (c.failure.empty() ? "ends as the whole run" : c.failure) << "\n";
        failed += c.failure.empty() ? 0 : 1;
    }
    std::printf("%s", table.str().c_str());
    EXPECT_EQ(failed, 0) << table.str();
}

}  // namespace
