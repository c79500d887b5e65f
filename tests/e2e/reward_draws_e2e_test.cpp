// The lottery reel and the luck draw as a player meets them in the built
// game, from the hub's daily rewards: a saved spin spent and its prize kept
// across a restart, the spin killed (SIGKILL) after each of its store
// writes, and two luck draws paid by rewarded videos.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/intro_seen.h"
#include "support/store_helpers.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace reward_draws_e2e_test {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";
const std::vector<std::string> kClock = {"--seed", "3", "--date", "2026-03-05 10:20"};

std::vector<std::string> Args(const std::string& data, const std::string& script) {
    std::vector<std::string> args = {"--data-dir", data, "--script", (kHere / script).string()};
    args.insert(args.end(), kClock.begin(), kClock.end());
    return args;
}

std::map<std::string, std::string> Store(const std::string& data, const std::string& errFile) {
    std::map<std::string, std::string> out;
    for (const std::string& line : Lines(RunWith("", {"--data-dir", data, "--dump-store"}, errFile).out)) {
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
}

TEST(RewardDrawsE2E, ASpinSpentAndItsPrizeAreBothKeptAfterARestart) {
    TempDir scratch("tg-lottery-");
    const std::string data = scratch.File("savedata");
    GameResult first = RunGame(Args(data, "shop_lottery.script"), scratch);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectTrace(kHere, "shop_lottery", first.out);
    EXPECT_EQ(CountContaining(first.out, "PrizeText \"恭喜获得 钞票 x500\""), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["PlayerLotteryTime"], "2");
    EXPECT_EQ(store["PlayerMoney"], "5500");

    GameResult later = RunGame(Args(data, "shop_lottery_later.script"), scratch);
    ASSERT_EQ(later.status, 0) << later.err;
    ExpectTrace(kHere, "shop_lottery_later", later.out);
    EXPECT_EQ(CountContaining(later.out, "LeaveTimeText \"2\""), 1);
    EXPECT_EQ(CountContaining(later.out, "MoneyText \"5,500\""), 1);
}

// Killed right after each store write around the spin, then started again:
// the spin and its prize are both stored or neither is.
TEST(RewardDrawsE2E, ASpinKilledAfterAnyStoreWriteKeepsTheSpinAndThePrizeTogether) {
    TempDir scratch("tg-lottery-kill-");
    const std::string whole = scratch.File("whole");
    const GameResult traced =
        RunWith("TG_STORE_TRACE_WRITES=1", Args(whole, "shop_lottery.script"), scratch.File("whole.err"));
    ASSERT_EQ(traced.status, 0) << traced.err;
    const std::regex write(R"(store write (\d+): (.*))");
    int spin = -1;
    for (const std::string& line : Lines(traced.err)) {
        std::smatch m;
        if (std::regex_search(line, m, write) && m[2].str().find("PlayerLotteryTime") != std::string::npos)
            spin = std::stoi(m[1]);
    }
    ASSERT_GT(spin, 0) << traced.err;
    auto play = [&](int kill) -> std::string {
        const std::string data = scratch.File("kill" + std::to_string(kill));
        const GameResult killed = RunWith("TG_STORE_KILL_AFTER_WRITE=" + std::to_string(kill),
                                          Args(data, "shop_lottery.script"), data + ".err");
        if (killed.status != 128 + SIGKILL && killed.status != 0) return "status " + std::to_string(killed.status);
        auto store = Store(data, data + ".dump.err");
        const std::string spins = store.count("PlayerLotteryTime") ? store["PlayerLotteryTime"] : "3";
        const std::string money = store.count("PlayerMoney") ? store["PlayerMoney"] : "5000";
        if ((spins == "3" && money == "5000") || (spins == "2" && money == "5500")) return "";
        return "spins " + spins + " with money " + money;
    };
    std::vector<int> kills;
    for (int n = std::max(1, spin - 2); n <= spin + 2; ++n) kills.push_back(n);
    std::vector<std::future<std::string>> runs;
    for (int kill : kills) runs.push_back(std::async(std::launch::async, play, kill));
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].get(), "") << "killed after store write " << kills[i];
}

// No saved spin left: the reel offers a rewarded video, and the spin it pays
// for is spent at once with its prize stored.
TEST(RewardDrawsE2E, ASpinWithoutSavedSpinsIsPaidByARewardedVideo) {
    TempDir scratch("tg-lottery-video-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    RawExec(data + "/prefs.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('PlayerLotteryTime', 'int', '0');");
    GameResult r = RunGame(Args(data, "shop_lottery_video.script"), scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "shop_lottery_video", r.out);
    EXPECT_EQ(CountContaining(r.out, "advert reward"), 1);
    EXPECT_EQ(CountContaining(r.out, "PrizeText \"恭喜获得"), 1);
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["PlayerLotteryTime"], "0");
    EXPECT_EQ(store["PlayerMoney"], "5500");
}

TEST(RewardDrawsE2E, TwoLuckDrawsArePaidByRewardedVideos) {
    TempDir scratch("tg-luckdraw-");
    const std::string data = scratch.File("savedata");
    GameResult r = RunGame(Args(data, "shop_luck_draw.script"), scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "shop_luck_draw", r.out);
    EXPECT_EQ(CountContaining(r.out, "analytics VideoLuckBoard"), 4);  // each draw and its gift
    auto store = Store(data, scratch.File("dump.err"));
    EXPECT_EQ(store["LuckFirst"], "1");
    EXPECT_EQ(store["LuckAwardCount20260305"], "2");
    // The first draw's prize: the first row's two fragments.
    EXPECT_EQ(store["GoodIdNum6"], "2");
}

}  // namespace reward_draws_e2e_test
