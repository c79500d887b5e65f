// The menu's pages as a player meets them in the built game: back through
// the pages with "返回" and the back key, and the settings kept from one
// start to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace menu_pages_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(MenuPagesE2E, BackClosesOnePageAtATimeAndOnlyTheHubOpensTheExitDialog) {
    TempDir scratch("tg-e2e-");
    GameResult r = RunGame(
        {"--data-dir", scratch.File("savedata"), "--script", (kHere / "menu_back.script").string()}, scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_back", r.out);
    // Four presses closed the task map, the departments and the settings;
    // only the last one, on the hub, asked for the exit dialog.
    EXPECT_EQ(CountContaining(r.out, "channel MainActivity#1.ExitGame("), 1);
}

TEST(MenuPagesE2E, TheControlTypeAndASoundSwitchAreStillSetAfterARestart) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult first =
        RunGame({"--data-dir", data, "--script", (kHere / "menu_settings.script").string()}, scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "menu_settings", first.out);

    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "MobileControllerType = 2"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "EnvironmentSoundOpen = 0"), 1) << store.out;

    GameResult later =
        RunGame({"--data-dir", data, "--script", (kHere / "menu_settings_later.script").string()}, scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "menu_settings_later", later.out);
    EXPECT_EQ(CountContaining(later.out, "EnviromentSound [toggle off]"), 1);
    EXPECT_EQ(CountContaining(later.out, "Label \"方向盘\""), 1);
}

// The top bar before and after a delivery: 5,000 and no experience for the
// new company, then the settlement's money and experience (level 0, 38 of
// the 300 that level 1 needs).
TEST(MenuPagesE2E, TheTopBarShowsTheMoneyAndLevelADeliveryBrings) {
    TempDir scratch("tg-e2e-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                            (kHere / "menu_top_bar.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_top_bar", r.out);
    EXPECT_EQ(CountContaining(r.out, "MoneyText \"7,100\""), 1);
    EXPECT_EQ(CountContaining(r.out, "XPText \"38/300\""), 1);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 7100"), 1) << store.out;
}

TEST(MenuPagesE2E, TheDailyMissionsOpenFromTheHubAndLeaveForTheTaskMap) {
    TempDir scratch("tg-e2e-");
    // The date pins the time left in the day that the rows show.
    GameResult r = RunGame({"--data-dir", scratch.File("savedata"), "--date", "2026-03-05 10:20", "--script",
                            (kHere / "menu_daily.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_daily", r.out);
    EXPECT_EQ(CountContaining(r.out, "popup 领取成功"), 1);
    EXPECT_EQ(CountContaining(r.out, "channel MainActivity#1.ExitGame("), 0) << "the back key closed the map";
}

TEST(MenuPagesE2E, RegionSelectionNamesTheRegionsRealCities) {
    TempDir scratch("tg-e2e-");
    GameResult r = RunGame(
        {"--data-dir", scratch.File("savedata"), "--script", (kHere / "menu_regions.script").string()}, scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_regions", r.out);
    EXPECT_EQ(CountContaining(r.out, "popup 您是否将总部设立在【华北地区】的北京市?"), 1);
}

}  // namespace menu_pages_e2e_test
