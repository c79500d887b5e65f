// Every order a fresh career offers, for ten seeds, played as a new player
// would: the order taken on the task map, goods loaded at the departure
// centre, the auto-drive to the destination, the arrival, unloading and the
// settlement. The orders are read from the menu of each seed's own run
// (Beijing's whole list and the first order of up to three other cities
// with an order list), each case runs in its own game process, several at
// a time, and the test prints a table of seed x order: settled, or where
// the run stopped. Every order between two cities stops at its
// expressway's service area to refuel and pays the two toll booths of the
// expressway.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"
#include "support/intro_seen.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

constexpr const char* kDate = "2026-03-05 10:20";
constexpr int kSeeds = 10;
constexpr int kOtherCities = 3;
constexpr const char* kHome = "北京";
constexpr const char* kOrderPath = "MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit";

// The menu as a fresh career opens it, up to the task map.
const char* const kToTaskMap =
    "wait 0.5\n"
    "tap 同意\n"
    "wait-scene BSMenuScene 30\n"
    "wait 1\n"
    "tap 任务地图\n"
    "wait 1\n";

// The trip from the order list on: loading and unloading each hurried with
// premium currency (1 and 5 of a new company's 20; a fuel stop takes one
// more), no parking. A goods
// order then settles; a car order ends with its unloading, as passenger
// tasks have no settlement page in the game yet.
const char* const kToUnloading =
    "wait 0.5\n"
    "tap 开始任务\n"
    "wait-scene BSGameScene 10\n"
    "tap 装货 10\n"
    "tap 1金条\n"
    "tap 5金条\n"
    "wait 1\n"
    "autodrive 10\n";
// On the expressway between two cities: a stop at the service area's fuel
// area, confirmed with premium currency, and the refuelling waited out.
const char* const kFuelStop =
    "tap 加油 600\n"
    "tap 1金条\n"
    "wait 11\n";
const char* const kToUnloadingEnd =
    "tap 到达 900\n"
    "tap 跳过入库\n"
    "tap 确定\n"
    "tap 1金条\n"
    "tap 5金条\n";
const char* const kSettlement =
    "wait 3\n"
    "expect-text 任务完成\n";

struct Played {
    int status = -1;
    std::string out, err;
};

// One game process (safe to run from several threads at once: nothing of
// this process's own state is touched but the seeded store, under a lock).
Played Play(int seed, const std::string& folder, const std::string& script) {
    fs::create_directories(folder);
    TestSupport::StoreIntroSeen(folder + "/data");
    const std::string scriptFile = folder + "/run.script";
    std::ofstream(scriptFile) << script;
    std::string command = "TZ=Asia/Shanghai " + Quote(TG_TRUCKGAME_PATH) + " --seed " + std::to_string(seed) +
                          " --date " + Quote(kDate) + " --data-dir " + Quote(folder + "/data") + " --script " +
                          Quote(scriptFile) + " --max-time 1500 2>" + Quote(folder + "/stderr.txt");
    Played p;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) p.out.append(buf, n);
        const int raw = pclose(pipe);
        p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream err(folder + "/stderr.txt");
    std::stringstream text;
    text << err.rdbuf();
    p.err = text.str();
    return p;
}

// Runs every job on a few worker threads, each starting its own process.
template <class Job>
void InParallel(size_t count, const Job& job) {
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 6);
    std::atomic<size_t> next{0};
    std::vector<std::future<void>> running;
    for (size_t w = 0; w < workers; ++w)
        running.push_back(std::async(std::launch::async, [&] {
            for (size_t i; (i = next++) < count;) job(i);
        }));
    for (auto& r : running) r.get();
}

struct Order {
    std::string city;           // the city whose list it is in
    int unit = 0;               // its place in the list
    std::string what;           // from -> to, distance
    std::string opening;        // the script lines that open that list
    bool truck = true;          // a goods order ("货车"), else a car order
};

// The quoted text of a line `Name "text"`.
std::string Quoted(const std::string& line) {
    const size_t a = line.find('"'), b = line.rfind('"');
    return a != std::string::npos && b > a ? line.substr(a + 1, b - a - 1) : "";
}

// The menu steps through the unlocked cities from Beijing with "下一城"; the
// script lines that open the list `steps` cities on.
std::string OpenList(size_t steps) {
    std::string taps = std::string("tap ") + kHome + "\nwait 1\n";
    for (size_t i = 0; i < steps; ++i) taps += "tap 下一城\nwait 1\n";
    return taps;
}
constexpr size_t kMostCities = 20;

// The orders of the lists the probe opened (one print-ui per city, from
// Beijing on, until the first city shows again): Beijing's all, the first
// of up to three other cities that have a list.
std::vector<Order> OrdersOf(const Played& probe) {
    struct Shown {
        std::string title;
        std::vector<std::string> orders;
        std::vector<bool> trucks;
    };
    std::vector<Shown> lists;
    const std::regex unitLine(R"(^\s*TaskUnit\d+ \[button\]\s*$)");
    for (const std::string& line : Lines(probe.out)) {
        if (line.find("] ui") != std::string::npos) lists.emplace_back();
        if (lists.empty()) continue;
        Shown& shown = lists.back();
        if (line.find("TitlePane \"") != std::string::npos) shown.title = Quoted(line);
        else if (std::regex_match(line, unitLine)) shown.orders.emplace_back(), shown.trucks.push_back(false);
        else if (!shown.orders.empty() && line.find(" Type \"") != std::string::npos) shown.trucks.back() = Quoted(line) == "货车";
        else if (!shown.orders.empty() && line.find(" From \"") != std::string::npos) shown.orders.back() = Quoted(line);
        else if (!shown.orders.empty() && line.find(" To \"") != std::string::npos) shown.orders.back() += " → " + Quoted(line);
        else if (!shown.orders.empty() && line.find(" Distance \"") != std::string::npos) shown.orders.back() += " " + Quoted(line);
    }
    std::vector<Order> orders;
    int others = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        const Shown& shown = lists[i];
        if (i > 0 && shown.title == kHome) break;  // round all the cities
        if (shown.orders.empty()) continue;
        const bool home = shown.title == kHome;
        if (!home && others++ >= kOtherCities) continue;
        for (size_t u = 0; u < (home ? shown.orders.size() : 1); ++u)
            orders.push_back({shown.title, static_cast<int>(u), shown.orders[u], OpenList(i), shown.trucks[u]});
    }
    return orders;
}

// An order between two cities ("(北京) → ...(天津)") leaves by one toll
// booth of their expressway and enters by the other: two tolls; an order
// within a city pays none.
int TollsDue(const std::string& what) {
    const std::regex cities(R"(\((.+)\) → .*\((.+)\))");
    std::smatch m;
    return std::regex_search(what, m, cities) && m[1] != m[2] ? 2 : 0;
}

// An order between two cities of 100 km or more ("... 137公里") passes the
// service area of its expressway.
bool ServiceAreaOnTheWay(const std::string& what) {
    const std::regex km(R"((\d+)公里)");
    std::smatch m;
    return TollsDue(what) > 0 && std::regex_search(what, m, km) && std::stoi(m[1]) >= 100;
}

// Where a run that did not settle stopped: the failed line, the vehicle's
// last reported place and the last tip.
std::string WhereItStopped(const Played& p) {
    std::string reason = p.err.substr(0, p.err.find('\n'));
    std::string vehicle, tip;
    for (const std::string& line : Lines(p.out)) {
        if (line.find("] vehicle speed") != std::string::npos) vehicle = SplitTime(line).second;
        if (line.find("] tip ") != std::string::npos) tip = SplitTime(line).second;
    }
    return reason + (vehicle.empty() ? "" : "; last " + vehicle) + (tip.empty() ? "" : "; last " + tip);
}

class DeliverySweepE2E : public ::testing::TestWithParam<int> {};

TEST_P(DeliverySweepE2E, EveryOrderOfAFreshCareerIsDrivenToItsSettlement) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "the sweep plays sixty whole deliveries: it runs in the optimised build";
#endif
    const int seed = GetParam();
    TempDir scratch("tg-sweep-");

    // The seed's lists, as its menu shows them.
    std::string probe = std::string(kToTaskMap) + OpenList(0) + "print-ui\n";
    for (size_t i = 1; i < kMostCities; ++i) probe += "tap 下一城\nwait 1\nprint-ui\n";
    const Played menu = Play(seed, scratch.File("probe"), probe);
    ASSERT_EQ(menu.status, 0) << menu.err;
    const std::vector<Order> orders = OrdersOf(menu);
    ASSERT_FALSE(orders.empty()) << menu.out;
    EXPECT_EQ(orders.front().city, kHome);

    std::vector<Played> runs(orders.size());
    InParallel(orders.size(), [&](size_t i) {
        const Order& o = orders[i];
        const std::string script = std::string(kToTaskMap) + o.opening + "tap-path " + kOrderPath +
                                   std::to_string(o.unit) + "\n" + kToUnloading +
                                   (ServiceAreaOnTheWay(o.what) ? kFuelStop : "") + kToUnloadingEnd +
                                   (o.truck ? kSettlement : "wait 1\n");
        runs[i] = Play(seed, scratch.File("order" + std::to_string(i)), script);
    });

    std::ostringstream table;
    table << "seed | order | outcome, tolls paid\n";
    for (size_t i = 0; i < orders.size(); ++i) {
        const Order& o = orders[i];
        const Played& run = runs[i];
        const bool unloaded = run.status == 0 && run.out.find("] tip 卸货完成") != std::string::npos;
        const int tolls = CountContaining(run.out, "] tip 高速费");
        std::string outcome = !unloaded ? "stopped: " + WhereItStopped(run)
                              : o.truck ? "settled"
                                        : "unloaded (a car order has no settlement page: passenger tasks are not in the game)";
        table << seed << " | " << o.city << " TaskUnit" << o.unit << " " << o.what << " | " << outcome << ", " << tolls << " tolls\n";
        EXPECT_TRUE(unloaded) << o.city << " TaskUnit" << o.unit << " (" << o.what << "): " << WhereItStopped(run);
        if (unloaded) EXPECT_EQ(tolls, TollsDue(o.what)) << o.city << " TaskUnit" << o.unit << " (" << o.what << ")";
    }
    std::cout << table.str();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeliverySweepE2E, ::testing::Range(0, kSeeds));

}  // namespace
