// The regional edition as a player starts it: its own loading scene with
// the real-name form, then its own menu scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace regional_edition_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

// Scripts and traces are looked up beside this source file, through the path the compiler put in
// __FILE__, so they must stay in the same folder.
const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-06 10:00";

TEST(RegionalEditionE2E, AMinuteAtTheFormThenARefusedUploadStillReachesTheRegionalMenu) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--scene", "LoadingSceneYRD", "--date", kDate, "--data-dir", data, "--script",
                            (kHere / "yrd_start.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "yrd_start", r.out);
    EXPECT_EQ(CountContaining(r.out, "实名认证超时"), 0);

    // A second process on the same folder dumps the store, so the checks below see what the first
    // run left on disk, not what it held in memory.
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "Player_Birth = 1980-01-01"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "yinsi = 1"), 1) << store.out;
    // Only six digits are searched for, so a partly stored number containing them fails too, as
    // would any other value with that run of digits.
    EXPECT_EQ(CountContaining(store.out, "440306"), 0) << "the ID number is never stored";
    EXPECT_EQ(CountContaining(store.out, "13512345678"), 0) << "nor the mobile number";
}

TEST(RegionalEditionE2E, AWrongIdNumberIsRefusedAtTheForm) {
    TempDir scratch("tg-e2e-");
    GameResult r = RunGame({"--scene", "LoadingSceneYRD", "--date", kDate, "--data-dir", scratch.File("savedata"),
                            "--script", (kHere / "yrd_refused.script").string()},
                           scratch);
    // A refusal at the form is still a normal end of the run, so status 0 is expected here as
    // well.
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "yrd_refused", r.out);
    EXPECT_EQ(CountContaining(r.out, "scene MenuSceneYRD"), 0);
}

}  // namespace regional_edition_e2e_test
