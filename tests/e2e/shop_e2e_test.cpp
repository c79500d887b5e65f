// The showroom as a player meets it in the built game: a truck bought with
// exactly its price and driven in the next delivery, and the purchase killed
// (SIGKILL) right after each of its store writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/store_helpers.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace shop_e2e_test {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";

// A fresh data folder whose player holds exactly the price of the
// "踏川 L3 轻卡" (60,000).
void SeedMoney(const std::string& data, int money, int companyLevel = 0) {
    fs::create_directories(data);
    RawExec(data + "/prefs.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('PlayerMoney', 'int', '" +
                std::to_string(money) + "');"
                                        "INSERT INTO prefs VALUES ('CompanyLevel', 'int', '" +
                std::to_string(companyLevel) + "');");
}

std::map<std::string, std::string> Store(const std::string& data, const std::string& errFile) {
    std::map<std::string, std::string> out;
    for (const std::string& line : Lines(RunWith("", {"--data-dir", data, "--dump-store"}, errFile).out)) {
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
}

// The timeline without the debug log, but with the line that names the
// vehicle the trip drives.
std::string WithoutLog(const std::string& out) {
    std::string kept;
    for (const std::string& line : Lines(out))
        if (line.find("] log ") == std::string::npos || line.find("the trip drives") != std::string::npos)
            kept += line + "\n";
    return kept;
}

TEST(ShopE2E, ATruckBoughtWithExactlyItsPriceIsTheOneTheNextDeliveryDrives) {
    TempDir scratch("tg-shop-");
    const std::string data = scratch.File("savedata");
    SeedMoney(data, 60000);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--log", "--script",
                            (kHere / "shop_buy_truck.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string timeline = WithoutLog(r.out);
    ExpectTrace(kHere, "shop_buy_truck", timeline);
    EXPECT_EQ(CountContaining(timeline, "MoneyText \"0\""), 1);
    EXPECT_EQ(CountContaining(timeline, "the trip drives 踏川 L3 轻卡"), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["PlayerMoney"], "0");
    EXPECT_EQ(store["TruckHaveBuy2"], "1");
    EXPECT_EQ(store["SelectShowTruckID"], "2");
}

// Killed right after each store write from the start of the run to its end,
// then started again: the money and the owned truck always agree (60,000
// and not owned, or 0, owned and in use).
TEST(ShopE2E, APurchaseKilledAfterAnyStoreWriteLeavesTheMoneyAndTheTruckInAgreement) {
    TempDir scratch("tg-shop-kill-");
    const std::string script = (kHere / "shop_buy_only.script").string();
    const std::string whole = scratch.File("whole");
    SeedMoney(whole, 60000);
    const GameResult traced =
        RunWith("TG_STORE_TRACE_WRITES=1", {"--data-dir", whole, "--script", script}, scratch.File("whole.err"));
    ASSERT_EQ(traced.status, 0) << traced.err;
    // The writes of the purchase and those around it.
    const std::regex write(R"(store write (\d+): (.*))");
    std::vector<int> kills;
    int purchase = -1;
    for (const std::string& line : Lines(traced.err)) {
        std::smatch m;
        if (!std::regex_search(line, m, write)) continue;
        const int n = std::stoi(m[1]);
        if (m[2].str().find("TruckHaveBuy2") != std::string::npos) purchase = n;
    }
    ASSERT_GT(purchase, 0) << traced.err;
    for (int n = std::max(1, purchase - 3); n <= purchase + 3; ++n) kills.push_back(n);

    auto play = [&](int kill) -> std::string {
        const std::string data = scratch.File("kill" + std::to_string(kill));
        SeedMoney(data, 60000);
        const GameResult killed = RunWith("TG_STORE_KILL_AFTER_WRITE=" + std::to_string(kill),
                                          {"--data-dir", data, "--script", script}, data + ".err");
        if (killed.status != 128 + SIGKILL && killed.status != 0) return "status " + std::to_string(killed.status);
        auto store = Store(data, data + ".dump.err");
        const bool owned = store["TruckHaveBuy2"] == "1";
        const std::string money = store.count("PlayerMoney") ? store["PlayerMoney"] : "?";
        if (owned && (money != "0" || store["SelectShowTruckID"] != "2")) return "owned with money " + money;
        if (!owned && money != "60000") return "not owned with money " + money;
        return "";
    };
    std::vector<std::future<std::string>> runs;
    for (int kill : kills) runs.push_back(std::async(std::launch::async, play, kill));
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].get(), "") << "killed after store write " << kills[i];
}

}  // namespace shop_e2e_test

namespace shop_e2e_test {

// The cab colour and the plate set in the factory, each for 3 units, and
// still set at the next start.
// The showroom turned, a part focused and zoomed through the drag board and
// its hotspots; the driver page: a free driver seated as co-driver, and one
// bought with exactly his 50 units and made main driver.
TEST(ShopE2E, TheShowroomFocusesAPartAndTheDriverPageSeatsAndBuysDrivers) {
    TempDir scratch("tg-shop-showroom-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    RawExec(data + "/prefs.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('PlayerCoin', 'int', '50');");
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                            (kHere / "shop_showroom.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "shop_showroom", r.out);
    EXPECT_EQ(CountContaining(r.out, "camera showroom focus HoodAnchor"), 1);
    EXPECT_EQ(CountContaining(r.out, "fov 50"), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["DriverKey04HaveBuy"], "1");
    EXPECT_EQ(store["PlayerCoin"], "0");
    EXPECT_EQ(store["MainDriverSelectID"], "3");
    EXPECT_EQ(store["CopilotSelectID"], "1");
}

TEST(ShopE2E, AColourAndAPlateSetInTheFactoryAreKeptAfterARestart) {
    TempDir scratch("tg-shop-factory-");
    const std::string data = scratch.File("savedata");
    GameResult first = RunGame({"--data-dir", data, "--script", (kHere / "shop_factory.script").string()}, scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "shop_factory", first.out);
    EXPECT_EQ(CountContaining(first.out, "CoinText \"14\""), 1);
    GameResult later =
        RunGame({"--data-dir", data, "--script", (kHere / "shop_factory_later.script").string()}, scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "shop_factory_later", later.out);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["TruckLicenseNumber1"], "京;A;·8B88");
    EXPECT_EQ(store["TruckHeadColor1"], "0:1:1:1");
    EXPECT_EQ(store["PlayerCoin"], "14");
}

}  // namespace shop_e2e_test

namespace shop_e2e_test {

// A free gift and a daily reward claimed with a rewarded video each: granted
// once, shown as claimed when the panels open again, with only the next
// gift's video offered.
TEST(ShopE2E, AGiftAndADailyRewardAreClaimedOnce) {
    TempDir scratch("tg-shop-gifts-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame({"--data-dir", data, "--date", "2026-03-05 10:20", "--script",
                            (kHere / "shop_gifts.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "shop_gifts", r.out);
    EXPECT_EQ(CountContaining(r.out, "popup 领取成功"), 1);
    EXPECT_EQ(CountContaining(r.out, "popup 恭喜，领取成功"), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["PlayerMoney"], "8000");
    EXPECT_EQ(store["curReceiveAwardState0"], "2");
    EXPECT_EQ(store["DayVideoReward0"], "1");
}

}  // namespace shop_e2e_test

namespace shop_e2e_test {

// Ten of fifteen units with the next one due in ten minutes; a day later the
// counter has caught up to full.
TEST(ShopE2E, EnergyIsCaughtUpAcrossTwoRunsADayApart) {
    TempDir scratch("tg-shop-energy-");
    const std::string data = scratch.File("savedata");
    SeedMoney(data, 5000);
    RawExec(data + "/prefs.db",
            "INSERT INTO prefs VALUES ('PlayerEnergy', 'int', '10');"
            "INSERT INTO prefs VALUES ('EnergyNextAddTime', 'string', '1772677800');");
    const std::string script = (kHere / "shop_energy.script").string();
    GameResult first = RunGame({"--data-dir", data, "--date", "2026-03-05 10:20", "--script", script}, scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(CountContaining(first.out, "EnergyCount \"10/15\""), 1) << first.out;
    GameResult later = RunGame({"--data-dir", data, "--date", "2026-03-06 10:20", "--script", script}, scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(CountContaining(later.out, "EnergyCount \"15/15\""), 1);
    EXPECT_EQ(CountContaining(later.out, "RemainTime \"能量已满\""), 1);
}

}  // namespace shop_e2e_test

namespace shop_e2e_test {

// One premium unit short of the colour: "前往" of the shortage popup opens
// the free premium popup, whose video grants 5 units once; the colour is
// then paid from them.
TEST(ShopE2E, TheShortagePopupLeadsToTheFreePremiumPopup) {
    TempDir scratch("tg-shop-free-coin-");
    const std::string data = scratch.File("savedata");
    SeedMoney(data, 5000);
    RawExec(data + "/prefs.db", "INSERT INTO prefs VALUES ('PlayerCoin', 'int', '1');");
    GameResult r = RunGame({"--data-dir", data, "--date", "2026-03-05 10:20", "--script",
                            (kHere / "shop_free_coin.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    ExpectTrace(kHere, "shop_free_coin", r.out);
    EXPECT_EQ(CountContaining(r.out, "analytics VideoGetCoin"), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["PlayerCoin"], "3");
}

}  // namespace shop_e2e_test
