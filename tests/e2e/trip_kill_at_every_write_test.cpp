// The delivery killed (SIGKILL) right after each store write of its loading
// and unloading pages, as a crash at that moment would, then started again
// on its data folder: every premium payment is stored with what it bought,
// and the run goes on to the same money, premium currency, experience and
// job as the run that was never stopped.
#include <gtest/gtest.h>
#include <signal.h>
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

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";
const std::string kDelivery = (kHere / "trip_delivery.script").string();
const std::string kResume = (kHere / "trip_kill_resume.script").string();
const std::string kPaidWaits = (kHere / "trip_paid_waits.script").string();
const std::string kPaidWaitsResume = (kHere / "trip_paid_waits_resume.script").string();

std::vector<std::string> DeliveryArgs(const std::string& data, const std::string& script) {
    return {"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script", script};
}

std::map<std::string, std::string> Store(const std::string& data, const std::string& errFile) {
    std::map<std::string, std::string> out;
    for (const std::string& line : Lines(RunWith("", {"--data-dir", data, "--dump-store"}, errFile).out)) {
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
}

// Balance, premium currency, experience, driven distance and the job.
std::map<std::string, std::string> Outcome(std::map<std::string, std::string> store) {
    std::map<std::string, std::string> out;
    for (const char* key : {"PlayerMoney", "PlayerCoin", "PlayerXP", "TotalDriveDistance", "MissionJobData",
                            "IsFinish北京云岭仓储中心北京鸿川物流园False"})
        out[key] = store[key];
    return out;
}

// What the store says was bought: 1 for a confirmation paid and not yet
// used, 5 more for each page finished (goods loaded, goods unloaded).
int PremiumBought(std::map<std::string, std::string>& store) {
    int bought = store.count("TripEventPaid") ? 1 : 0;
    const std::string& job = store["MissionJobData"];
    const bool finished = store["IsFinish北京云岭仓储中心北京鸿川物流园False"] == "1";
    const bool loaded = job.find(";True;") != std::string::npos;
    if (finished) return bought + 12;
    if (loaded) bought += 6;
    return bought;
}

TEST(TripKillAtEveryWrite, EveryPaymentOfTheLoadingAndUnloadingPagesIsStoredWithWhatItBuys) {
    TempDir scratch("tg-kill-write-");
    const std::string whole = scratch.File("whole");
    const GameResult traced = RunWith("TG_STORE_TRACE_WRITES=1", DeliveryArgs(whole, kDelivery), scratch.File("whole.err"));
    ASSERT_EQ(traced.status, 0) << traced.err;
    const auto expected = Outcome(Store(whole, scratch.File("dump.err")));
    ASSERT_EQ(expected.at("PlayerCoin"), "8") << "loading and unloading each took 1 + 5 of 20";

    // The pages' writes are the ones that pay or end a paid confirmation;
    // the kills come right after each of them and right before the first.
    const std::regex write(R"(^store write (\d+): PlayerPrefs (.*)$)");
    std::vector<int> pageWrites;
    std::vector<std::string> afterwards;  // what is written once the page settled the trip
    for (const std::string& line : Lines(traced.err)) {
        std::smatch m;
        if (!std::regex_match(line, m, write)) continue;
        if (m[2].str().find("TripEventPaid") != std::string::npos) {
            pageWrites.push_back(std::stoi(m[1]));
            afterwards.clear();
        } else {
            afterwards.push_back(m[2].str());
        }
    }
    ASSERT_EQ(pageWrites.size(), 4u) << traced.err;
    // The unloading page's end settles the trip: after it only the play-time
    // counters may still be written.
    const int last = pageWrites.back();
    for (const std::string& keys : afterwards)
        for (const char* key : {"PlayerMoney", "PlayerCoin", "PlayerXP", "MissionJobData", "TotalDriveDistance"})
            EXPECT_EQ(keys.find(key), std::string::npos) << keys;
    std::vector<int> kills;
    for (int w : pageWrites) {
        if (kills.empty() || kills.back() != w - 1) kills.push_back(w - 1);
        kills.push_back(w);
    }

    struct Result {
        int kill;
        std::string failure;
    };
    auto play = [&](int kill) {
        const std::string data = scratch.File("k" + std::to_string(kill));
        const std::string err = data + ".err";
        const GameResult killed =
            RunWith("TG_STORE_KILL_AFTER_WRITE=" + std::to_string(kill), DeliveryArgs(data, kDelivery), err);
        if (killed.status != 128 + SIGKILL) return Result{kill, "not killed: status " + std::to_string(killed.status)};
        auto store = Store(data, err);
        const int spent = 20 - std::stoi(store.count("PlayerCoin") ? store["PlayerCoin"] : "20");
        if (spent != PremiumBought(store))
            return Result{kill, std::to_string(spent) + " premium units paid for " +
                                    std::to_string(PremiumBought(store)) + " stored as bought"};
        // After the unloading page's end the delivery is settled and done.
        if (kill != last) {
            const GameResult resumed = RunWith("", DeliveryArgs(data, kResume), err);
            if (resumed.status != 0) return Result{kill, "the resumed run failed: " + resumed.err};
        }
        const auto outcome = Outcome(Store(data, err));
        if (outcome != expected) {
            std::string text;
            for (const auto& [k, v] : outcome) text += k + " = " + v + "\n";
            return Result{kill, "ends as\n" + text};
        }
        return Result{kill, ""};
    };
    std::vector<std::future<Result>> runs;
    for (int kill : kills) runs.push_back(std::async(std::launch::async, play, kill));
    for (auto& run : runs) {
        const Result r = run.get();
        EXPECT_EQ(r.failure, "") << "killed after store write " << r.kill;
    }
}

// A fresh data folder whose player owns one "道歉电话" (the speed-up item).
void SeedOneSpeedUpItem(const std::string& data) {
    fs::create_directories(data);
    RawExec(data + "/prefs.db",
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('GoodIdNum3', 'int', '1');");
}

// The bought waits: the pause page's rest shortcut (2 premium units), then
// loading confirmed with 1 and sped up with the item. Killed right before
// and after each write of the shortcut and the item, the store holds what
// each payment bought; restarted, a paid shortcut opens again instead of
// charging again, and the run ends as the uninterrupted one (less the 2
// units of a shortcut the killed run never paid for).
TEST(TripKillAtEveryWrite, APaidShortcutAndAnItemSpeedUpAreStoredWithWhatTheyBuy) {
    TempDir scratch("tg-kill-waits-");
    const std::string whole = scratch.File("whole");
    SeedOneSpeedUpItem(whole);
    const GameResult traced =
        RunWith("TG_STORE_TRACE_WRITES=1", DeliveryArgs(whole, kPaidWaits), scratch.File("whole.err"));
    ASSERT_EQ(traced.status, 0) << traced.err;
    ASSERT_NE(traced.out.find("tip 休息完成"), std::string::npos) << traced.out;
    auto wholeStore = Store(whole, scratch.File("dump.err"));
    const auto expected = Outcome(wholeStore);
    ASSERT_EQ(expected.at("PlayerCoin"), "11") << "2 for the rest, 1 + 5 for unloading, 1 for loading";
    ASSERT_EQ(wholeStore["GoodIdNum3"], "0");

    const std::regex write(R"(^store write (\d+): PlayerPrefs (.*)$)");
    std::vector<int> pageWrites;
    int shortcutPaid = 0;
    for (const std::string& line : Lines(traced.err)) {
        std::smatch m;
        if (!std::regex_match(line, m, write)) continue;
        const std::string keys = m[2];
        if (keys.find("TripShortcutPaid") == std::string::npos && keys.find("TripEventSpedUp") == std::string::npos)
            continue;
        pageWrites.push_back(std::stoi(m[1]));
        if (!shortcutPaid && keys.find("PlayerCoin") != std::string::npos) shortcutPaid = pageWrites.back();
    }
    // The payment, the rest's end, the item spent and loading's end.
    ASSERT_EQ(pageWrites.size(), 4u) << traced.err;
    ASSERT_EQ(shortcutPaid, pageWrites.front());
    std::vector<int> kills;
    for (int w : pageWrites) {
        if (kills.empty() || kills.back() != w - 1) kills.push_back(w - 1);
        kills.push_back(w);
    }

    struct Result {
        int kill;
        std::string failure;
    };
    auto play = [&](int kill) {
        const std::string data = scratch.File("k" + std::to_string(kill));
        SeedOneSpeedUpItem(data);
        const std::string err = data + ".err";
        const GameResult killed =
            RunWith("TG_STORE_KILL_AFTER_WRITE=" + std::to_string(kill), DeliveryArgs(data, kPaidWaits), err);
        if (killed.status != 128 + SIGKILL) return Result{kill, "not killed: status " + std::to_string(killed.status)};
        auto store = Store(data, err);
        const bool paid = kill >= shortcutPaid;
        const bool loaded = store["MissionJobData"].find(";True;") != std::string::npos;
        const int spent = 20 - std::stoi(store.count("PlayerCoin") ? store["PlayerCoin"] : "20");
        const int bought = (paid ? 2 : 0) + (store.count("TripEventPaid") || loaded ? 1 : 0);
        if (spent != bought)
            return Result{kill, std::to_string(spent) + " premium units paid for " + std::to_string(bought) +
                                    " stored as bought"};
        const int itemsSpent = 1 - std::stoi(store["GoodIdNum3"]);
        if (itemsSpent != (store.count("TripEventSpedUp") || loaded ? 1 : 0))
            return Result{kill, std::to_string(itemsSpent) + " items spent, the speed-up stored: " +
                                    std::to_string(store.count("TripEventSpedUp"))};
        const bool restPending = store.count("TripShortcutPaid") > 0;
        const GameResult resumed = RunWith("", DeliveryArgs(data, kPaidWaitsResume), err);
        if (resumed.status != 0) return Result{kill, "the resumed run failed: " + resumed.err};
        const bool rested = resumed.out.find("tip 休息完成") != std::string::npos;
        if (rested != restPending)
            return Result{kill, std::string("a rest stored as paid ") + (restPending ? "and" : "not") +
                                    " the resumed run " + (rested ? "rested" : "did not rest")};
        auto after = Store(data, err);
        auto outcome = Outcome(after);
        auto want = expected;
        if (!paid) want["PlayerCoin"] = std::to_string(std::stoi(want["PlayerCoin"]) + 2);
        if (outcome != want || after["GoodIdNum3"] != "0") {
            std::string text;
            for (const auto& [k, v] : outcome) text += k + " = " + v + "\n";
            return Result{kill, "ends as\n" + text + "GoodIdNum3 = " + after["GoodIdNum3"]};
        }
        return Result{kill, ""};
    };
    std::vector<std::future<Result>> runs;
    for (int kill : kills) runs.push_back(std::async(std::launch::async, play, kill));
    for (auto& run : runs) {
        const Result r = run.get();
        EXPECT_EQ(r.failure, "") << "killed after store write " << r.kill;
    }
}

}  // namespace
