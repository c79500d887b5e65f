// Save and resume: a run stopped at some point of a road of the game and
// started again on the same data folder goes on as the run that was never
// stopped. Each road is a script cut in two; the resumed part is also a
// committed trace.
//
// The resumed run starts its clocks at zero, so its timeline is compared
// with the uninterrupted one from an anchor event on, in times since the
// anchor. Fixed steps of 0.02 s fall on the 60 Hz frames at another phase
// after a restart, so a wait for the physics step may end one frame apart:
// times agree within one frame. Lines the new start prints in the anchor's
// own frame that the uninterrupted run printed before its anchor (the
// channel's start-up calls) are not part of what follows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace save_resume_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");
constexpr double kFrame = 1.0 / 60.0;

struct Road {
    const char* name;    // the resumed part's trace is NAME.trace
    const char* before;  // the script up to the stop
    const char* after;   // the script of the new start
    const char* anchor;  // the first event both runs share after the stop
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

struct Event {
    double time;
    std::string what;
};

// The events from the anchor on, in seconds since the anchor.
std::vector<Event> From(const std::string& timeline, const std::string& anchor, std::vector<std::string>* before) {
    std::vector<Event> out;
    double start = -1.0;
    for (const std::string& line : Lines(timeline)) {
        auto [time, what] = SplitTime(line);
        if (start < 0 && what != anchor) {
            if (before) before->push_back(what);
            continue;
        }
        double t = std::stod(time);
        if (start < 0) start = t;
        out.push_back({t - start, what});
    }
    return out;
}

class SaveResume : public ::testing::TestWithParam<Road> {};

TEST_P(SaveResume, TheResumedRunGoesOnAsTheUninterruptedOne) {
    const Road& road = GetParam();
    TempDir scratch("tg-resume-");
    auto write = [&](const std::string& name, const std::string& text) {
        std::string path = scratch.File(name);
        std::ofstream(path) << text;
        return path;
    };
    const std::vector<std::string> common = {"--seed", "5", "--date", "2026-03-05 10:20"};
    auto run = [&](const std::string& data, const std::string& script) {
        std::vector<std::string> args = {"--data-dir", scratch.File(data), "--script", script};
        args.insert(args.end(), common.begin(), common.end());
        return RunGame(args, scratch);
    };

    GameResult whole = run("whole", write("whole.script", std::string(road.before) + road.after));
    ASSERT_EQ(whole.status, 0) << whole.err;
    GameResult stopped = run("cut", write("before.script", std::string(road.before) + "quit\n"));
    ASSERT_EQ(stopped.status, 0) << stopped.err;
    GameResult resumed = run("cut", write("after.script", road.after));
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    ExpectTrace(kHere, road.name, resumed.out);

    std::vector<std::string> wholeBefore;
    std::vector<Event> expected = From(whole.out, road.anchor, &wholeBefore);
    std::vector<Event> actual;
    for (const Event& e : From(resumed.out, road.anchor, nullptr)) {
        bool startUp = e.time == 0.0 && std::find(wholeBefore.begin(), wholeBefore.end(), e.what) != wholeBefore.end();
        if (!startUp) actual.push_back(e);
    }
    ASSERT_FALSE(expected.empty()) << "no " << road.anchor << " in\n" << whole.out;
    ASSERT_EQ(actual.size(), expected.size()) << "resumed:\n" << resumed.out << "\nwhole:\n" << whole.out;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].what, expected[i].what) << "event " << i;
        EXPECT_LE(std::fabs(actual[i].time - expected[i].time), kFrame + 1e-6) << actual[i].what;
    }

    // And the same store at the end.
    GameResult wholeStore = RunGame({"--data-dir", scratch.File("whole"), "--dump-store"}, scratch);
    GameResult cutStore = RunGame({"--data-dir", scratch.File("cut"), "--dump-store"}, scratch);
    EXPECT_EQ(cutStore.out, wholeStore.out);
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveResume,
                         ::testing::Values(Road{"resume_after_consent", "tap 同意\n",
                                                "wait-scene BSMenuScene 30\nwait 1\ntap 论坛\nwait 1\nkey escape\nwait 1\n",
                                                "scene LoadingScene"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace save_resume_test
