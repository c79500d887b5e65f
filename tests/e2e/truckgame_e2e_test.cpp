// The headless game as a player starts it: the built truckgame binary with a
// script, its timeline compared with a committed trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace truckgame_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

TEST(TruckGameE2E, FirstStartAcceptsConsentAndReachesTheMenuThenALaterStartSkipsBoth) {
    TestSupport::TempDir scratch("tg-e2e-");
    std::string data = scratch.File("savedata");

    GameResult first = RunGame({"--data-dir", data, "--script", (kHere / "first_start.script").string()}, scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "first_start", first.out);
    // Escape opened the channel's exit dialog in each of the three scenes.
    EXPECT_EQ(CountContaining(first.out, "channel MainActivity#1.ExitGame("), 3);

    GameResult later = RunGame(
        {"--data-dir", data, "--script", (kHere / "later_start.script").string(), "--log"}, scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(CountContaining(later.out, "] popup "), 0) << "consent is stored: no popup";
    EXPECT_EQ(CountContaining(later.out, "] log PerformanceScore"), 0) << "the score is stored: no benchmark";
    EXPECT_EQ(CountContaining(later.out, "] scene BSMenuScene"), 1);

    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "HavePrivacty = 1"), 1);
    EXPECT_EQ(CountContaining(store.out, "PerformanceScore = "), 1);
}

// A fixed day and hour: the orders of that hour, and their countdowns.
constexpr const char* kDate = "2026-03-05 10:20";

// The road to a delivery from the menu: the task map, Beijing's orders, a
// start that stores the job and asks for the game scene; a second start
// finds the job and shows it with its give-up cost.

TEST(TruckGameE2E, AnOrderStartedFromTheTaskMapIsStoredAndShownOnTheNextStart) {
    TestSupport::TempDir scratch("tg-e2e-");
    std::string data = scratch.File("savedata");

    GameResult start = RunGame(
        {"--data-dir", data, "--seed", "7", "--date", kDate, "--script", (kHere / "menu_job_start.script").string()},
        scratch);
    ASSERT_EQ(start.status, 0) << start.err;
    ExpectTrace(kHere, "menu_job_start", start.out);

    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "MissionJobData = 北京铁驼货运站(北京)天津海鹭港口物流园(天津)False;"), 1)
        << store.out;
    EXPECT_EQ(CountContaining(store.out, "PlayerTaskDataString = 7:1_3:2_1:1"), 1) << store.out;

    GameResult resume = RunGame(
        {"--data-dir", data, "--seed", "7", "--date", kDate, "--script", (kHere / "menu_job_resume.script").string()},
        scratch);
    ASSERT_EQ(resume.status, 0) << resume.err;
    ExpectTrace(kHere, "menu_job_resume", resume.out);
    EXPECT_EQ(CountContaining(resume.out, "] analytics TaskStart"), 0) << "nothing new is started";
}

TEST(TruckGameE2E, DecliningConsentQuitsTheGame) {
    TestSupport::TempDir scratch("tg-e2e-");
    std::string script = scratch.File("decline.script");
    std::ofstream(script) << "wait 0.5\ntap 不同意\nwait 1\n";
    GameResult r = RunGame({"--data-dir", scratch.File("savedata"), "--script", script}, scratch);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(CountContaining(r.out, "] quit"), 1);
    EXPECT_EQ(CountContaining(r.out, "] scene LoadingScene"), 0);
}

TEST(TruckGameE2E, ExitStatusTellsFailuresFromUnreadableInput) {
    TestSupport::TempDir scratch("tg-e2e-");
    std::string data = scratch.File("savedata");
    auto script = [&](const std::string& name, const std::string& text) {
        std::string path = scratch.File(name);
        std::ofstream(path) << text;
        return path;
    };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string reason;
    };
    std::vector<Case> cases = {
        {{"--script", script("a", "expect-text 没有这段文字\n")}, 1, "no visible text contains"},
        {{"--script", script("b", "tap 没有这个按钮\n")}, 1, "line 1 (tap"},
        {{"--script", script("c", "wait-scene BSMenuScene 2\n")}, 1, "did not become active"},
        {{"--until-scene", "BSMenuScene", "--max-time", "1"}, 1, "time ran out"},
        {{"--script", script("d", "wait 1\njump high\n")}, 2, "line 2: unknown command"},
        {{"--script", script("e", "wait soon\n")}, 2, "line 1: wait needs"},
        {{"--script", scratch.File("missing")}, 2, "cannot read the script"},
        {{"--frobnicate"}, 2, "unknown option"},
        {{"--date", "2026-02-30 10:00"}, 2, "--date needs"},
        {{"--script", script("f", "tap 没有这个按钮 0.5\n")}, 1, "(waited 0.5 s)"},
    };
    for (Case& c : cases) {
        std::vector<std::string> args = {"--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameResult r = RunGame(args, scratch);
        EXPECT_EQ(r.status, c.status) << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

}  // namespace truckgame_e2e_test

namespace truckgame_e2e_test {

// A new player's first start plays the intro between the loading screen and
// the menu, then the career begins with the tutorial's lines and the first
// delivery; the intro and the tutorial's step are stored, so the next start
// goes straight to the menu.
TEST(TruckGameE2E, AFirstStartPlaysTheIntroThenTheCareerBeginsAndTheNextStartSkipsIt) {
    TestSupport::TempDir scratch("tg-e2e-");
    std::string data = scratch.File("savedata");

    GameResult first = RunFirstStart({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                                      (kHere / "first_start_intro.script").string()},
                                     scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "first_start_intro", first.out);

    GameResult store = RunFirstStart({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "EnterGuide = 1"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "MenuGuideStep = 6"), 1) << store.out;

    GameResult later = RunFirstStart(
        {"--data-dir", data, "--script", (kHere / "later_start.script").string()}, scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(CountContaining(later.out, "] scene GuideScene"), 0);
    EXPECT_EQ(CountContaining(later.out, "] scene BSMenuScene"), 1);
}

}  // namespace truckgame_e2e_test
