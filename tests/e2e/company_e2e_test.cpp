// The transport company as a player meets it in the built game: the talent
// market's candidates, a hire and what it leaves in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace company_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(CompanyE2E, TheTalentMarketHiresItsFirstCandidate) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                            (kHere / "company_hire.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "company_hire", r.out);
    EXPECT_EQ(CountContaining(r.out, "analytics BuyStaff"), 1);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    // 100,000 from the debug key, less the N driver's 20,000.
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 85000"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "CNStaffData = "), 1) << store.out;
}

}  // namespace company_e2e_test

namespace company_e2e_test {

// A driver hired, given a garage and sent out with an order; a start two
// hours later finds the task finished, and its pay goes to the company.
TEST(CompanyE2E, ADriverSentOutIsFoundFinishedTwoHoursLater) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult first = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                                (kHere / "company_send_out.script").string()},
                               scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "company_send_out", first.out);
    EXPECT_EQ(CountContaining(first.out, "analytics BuyGarage"), 1);

    GameResult later = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 12:20", "--script",
                                (kHere / "company_task_done.script").string()},
                               scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "company_task_done", later.out);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    // 105,000 less the driver and the garage (20,000 each), plus 820 less
    // the driver's 30 %.
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 65574"), 1) << store.out;
    // The task is emptied; the rest runs.
    EXPECT_EQ(CountContaining(store.out, ";1:0;:+0+0+0;"), 1) << store.out;
}

}  // namespace company_e2e_test

namespace company_e2e_test {

// Registration after the headquarters: a shielded word and nine characters
// refused, eight accepted with the founding reward.
TEST(CompanyE2E, TheCompanyIsRegisteredWithANameOfEightCharacters) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                            (kHere / "company_register.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "company_register", r.out);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "CompanyName = 华北长风物流运输"), 1) << store.out;
    // The logo and the head picked in the grids.
    EXPECT_EQ(CountContaining(store.out, "CompanyLogoID = 7"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "CompanyIconID = 30"), 1) << store.out;
    // 5,000 and the founding reward's 85,000.
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 90000"), 1) << store.out;
}

}  // namespace company_e2e_test
