// The runner refuses what it cannot run before the game starts, lets no
// wait outlast --max-time, and tells every store condition once on standard
// error and once on the timeline.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "support/child_process.h"
#include "support/truckgame_run.h"
#include "support/temp_dir.h"

namespace {

using TestSupport::CountContaining;
using TestSupport::RunGame;

// Each row runs the built game once and checks its exit status: 0 for a normal end, 1 when
// --max-time cut a wait short, 2 when the command line or script was refused.
TEST(RunnerInputs, CommandLinesGiveTheirStatusAndMessage) {
    TestSupport::TempDir scratch("tg-runner-");
    const std::string data = scratch.File("savedata");
    // The unnamed stream is destroyed at the end of its statement, so the text is on disk before
    // the path is returned. Names have to differ from row to row: the scripts are all written
    // while the table is built, and a repeated name would overwrite an earlier one.
    auto script = [&](const std::string& name, const std::string& text) {
        std::string path = scratch.File(name);
        std::ofstream(path) << text;
        return path;
    };
    // Both paths exist, so the rows that use them are refused for the wrong kind of entry and not
    // for a missing one.
    std::ofstream(scratch.File("a-file")) << "x";
    std::filesystem::create_directories(scratch.File("a-folder"));

    struct Case {
        std::vector<std::string> args;  // after --data-dir DATA unless they name their own
        int status;
        // Text that standard error holds exactly once; empty leaves standard error unchecked.
        std::string message;
    };
    // The seed rows sit on the edge of 32 bits: 4294967295 (2^32 - 1) is taken, 4294967296 is
    // refused. The nan rows matter because nan compares false with any bound, so a range check
    // written as "below -1 or above 1" would let it through.
    const std::vector<Case> cases = {
        {{"--max-time", "1", "--script", script("w", "wait 1e18\n")}, 1, "time ran out"},
        {{"--max-time", "1", "--script", script("s", "wait-scene NoSuchScene 1e300\n")}, 1, "time ran out"},
        {{"--script", scratch.File("a-folder")}, 2, "is a folder, not a file"},
        {{"--data-dir", ""}, 2, "--data-dir needs a folder"},
        {{"--data-dir", scratch.File("a-file")}, 2, "is a file, not a folder"},
        {{"--seed", " 5"}, 2, "--seed needs a whole number of plain digits"},
        {{"--seed", "+5"}, 2, "--seed needs a whole number of plain digits"},
        {{"--seed", "4294967296"}, 2, "--seed needs a whole number of plain digits"},
        {{"--seed", "4294967295", "--dump-store"}, 0, ""},
        {{"--script", script("nan", "hold steer nan 2\n")}, 2, "hold steer needs a value from -1 to 1 and seconds"},
        {{"--script", script("inf", "hold gas inf\n")}, 2, "hold gas needs seconds"},
        {{"--script", script("ad", "autodrive nan\n")}, 2, "autodrive takes an optional time-out in seconds"},
        {{"--script", script("wn", "wait nan\n")}, 2, "wait needs a number of seconds"},
        {{"--scene", "Nope"}, 2, "--scene Nope is not a scene of the game; the scenes are ConsentScene, LoadingScene"},
        {{"--script", script("shot", "screenshot " + scratch.File("missing/dir/x.png") + "\n")}, 2,
         "the folder " + scratch.File("missing/dir") + " does not exist"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args;
        // Rows that test --data-dir itself bring their own; the others share one folder, so a
        // store left by one row is there for the next.
        if (std::find(c.args.begin(), c.args.end(), "--data-dir") == c.args.end()) args = {"--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const auto& a : args) line += " '" + a + "'";
        // The quotes keep an empty argument and the blank in " 5" visible in a failure message.
        SCOPED_TRACE(line);
        const auto r = RunGame(args, scratch);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.message.empty()) {
            EXPECT_EQ(CountContaining(r.err, c.message), 1) << r.err;
        }
        // Rows with status 1 are left out, since there the game did run until its time was up.
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << "nothing of the game ran";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.File("missing"))) << "a refused screenshot creates no folder";
}

// A store condition is one line on standard error and one on the timeline,
// even when it arose before the timeline started.
TEST(RunnerInputs, ACorruptSaveIsToldOnceOnStandardErrorAndTheTimeline) {
    TestSupport::TempDir scratch("tg-runner-");
    const std::string data = scratch.File("savedata");
    std::filesystem::create_directories(data);
    // A SQLite file begins with a fixed header text, so 3000 letters z cannot be opened as a
    // database.
    std::ofstream(data + "/prefs.db", std::ios::binary) << std::string(3000, 'z');
    const std::string script = scratch.File("s");
    std::ofstream(script) << "wait 0.5\n";

    const auto r = RunGame({"--data-dir", data, "--script", script}, scratch);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(CountContaining(r.err, "PlayerPrefs: " + data + "/prefs.db is not a readable database"), 1) << r.err;
    // The condition arises as the store is opened, before the clock runs, and so carries time
    // 0.000. The next check counts store lines of any time and text, which catches a repeat that
    // is worded or timed differently.
    EXPECT_EQ(CountContaining(r.out, "[0.000] store PlayerPrefs: "), 1) << r.out;
    EXPECT_EQ(CountContaining(r.out, "] store "), 1) << r.out;
}

// On a read-only data folder the save is read: --dump-store shows it.
TEST(RunnerInputs, AReadOnlyDataFolderIsStillReadAndDumped) {
    TestSupport::TempDir scratch("tg-runner-");
    // The save is written by this process and closed while its folder can still be written to; the
    // dump below has to find this value.
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("HavePrivacty", 1);
    Platform::PlayerPrefs::Close();
    // Root passes permission checks whatever the mode bits say, so under root the files go to
    // another user and the game is run as that user.
    const bool root = geteuid() == 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        if (root) {
            ASSERT_EQ(chown(entry.path().c_str(), TestSupport::kNobody, TestSupport::kNobody), 0);
        }
        chmod(entry.path().c_str(), 0444);
    }
    if (root) {
        ASSERT_EQ(chown(scratch.path().c_str(), TestSupport::kNobody, TestSupport::kNobody), 0);
    }
    // Read and search stay allowed, so prefs.db can be opened, but no new file, such as a
    // database's side file, can be made beside it.
    chmod(scratch.path().c_str(), 0555);

    // Standard error goes to a file of a writable folder.
    TestSupport::TempDir output("tg-runner-out-");
    // Open to everyone, because the game may run as a user who does not own this folder.
    chmod(output.path().c_str(), 0777);
    // Nobody may not be able to reach the build (a clone in a folder only its
    // owner can enter): it runs a copy of the game and its data from /tmp.
    std::string binary = TG_TRUCKGAME_PATH;
    if (root) {
        namespace fs = std::filesystem;
        const fs::path built(TG_TRUCKGAME_PATH);
        fs::copy_file(built, output.File("truckgame"));
        fs::copy(fs::canonical(Platform::Application::dataPath()), output.File("data"), fs::copy_options::recursive);
        // Folders need the execute bit to be entered; files need only be readable.
        for (const auto& entry : fs::recursive_directory_iterator(output.File("data")))
            chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
        binary = output.File("truckgame");
        chmod(binary.c_str(), 0755);
    }
    // The change of user and the environment variable stay in the child, so this process keeps the
    // rights it needs to restore the folder. The result comes back as one string: status, output,
    // a line of dashes, standard error.
    const std::string answer = TestSupport::InChild([&] {
        if (root && !TestSupport::BecomeNobody()) return std::string("cannot become nobody");
        // Set before RunGame, because a started program takes its environment from its parent at
        // that moment.
        if (root) setenv("TG_ASSET_DIR", output.File("data").c_str(), 1);
        const auto r = RunGame({"--data-dir", scratch.path(), "--dump-store"}, output, binary);
        return std::to_string(r.status) + "\n" + r.out + "---\n" + r.err;
    });
    // Write permission returns before the checks, as GTEST_SKIP leaves the test at once and the
    // folder's entries cannot be deleted by an ordinary owner without it.
    chmod(scratch.path().c_str(), 0755);
    if (answer == "cannot become nobody") GTEST_SKIP() << "no way to make a folder read-only here";
    // Comparing the line break too means that only status 0 matches.
    EXPECT_EQ(answer.substr(0, 2), "0\n") << answer;
    EXPECT_EQ(CountContaining(answer, "HavePrivacty = 1"), 1) << answer;
    EXPECT_EQ(CountContaining(answer, "prefs.db can only be read"), 1) << answer;
}

}  // namespace
