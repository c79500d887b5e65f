// The company raised and a skill learnt as a player does it in the built
// game: from the departments screen into the company upgrade panel and the
// skills screen, and what that leaves in the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace company_upgrade_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(CompanyUpgradeE2E, TheCompanyIsFoundedAndRaisedThenASkillIsLearnt) {
    ScopedEnv on("TG_DEVELOPER", "1");
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                            (kHere / "company_upgrade.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "company_upgrade", r.out);
    EXPECT_EQ(CountContaining(r.out, "analytics CompanyLevel"), 2);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "GameCompanyIsOpen = 1"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "CompanyLevel = 1"), 1) << store.out;
    // Valuable goods at level 1, for one of the five points.
    EXPECT_EQ(CountContaining(store.out, "PlayerSkillData = 1:0:0:0:0:0"), 1) << store.out;
    // 5,000 and the debug key's 100,000, less the garage's 20,000, plus the
    // founding row's 30,000 and level 1's 50,000.
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 165000"), 1) << store.out;
}

}  // namespace company_upgrade_e2e_test
