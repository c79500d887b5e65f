// The soak (`make soak`, not part of the suite): two hours of simulated
// time of deliveries one after another in one run of the built game, by a
// script that takes the first order of Beijing's list after every
// settlement and loads and unloads it in turn by rewarded video, by waiting
// out the pages and, while the company has it, by premium currency. Every
// delivery settles, the store holds the sums of the settlements, and the
// resident memory, sampled at every settlement, stays within 10 % of its
// value at ten minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

using namespace TestSupport;

constexpr double kSimulatedSeconds = 2 * 3600.0;
constexpr double kSettleSeconds = 600.0;  // memory may grow until then
constexpr double kFlatShare = 0.10;
constexpr long kStartMoney = 5000;
// More deliveries than two hours hold (a short one takes about 90 s).
constexpr int kDeliveries = 120;

std::string Page(const std::string& how) {
    if (how == "premium") return "tap 1金条\ntap 5金条\nwait 1\n";
    if (how == "video") return "tap 看视频\nwait 17\ntap 看视频加速\nwait 16\n";
    return "wait 27\n";
}

std::string SoakScript() {
    std::string s = "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\n";
    for (int i = 0; i < kDeliveries; ++i) {
        // 20 premium units pay for three loadings at 1 + 5 each.
        const std::string load = i % 3 == 0 ? "video" : (i % 3 == 1 || i > 8) ? "wait" : "premium";
        const std::string unload = i % 2 == 0 ? "wait" : "video";
        s += "# delivery " + std::to_string(i + 1) + "\n";
        s += "tap 任务地图\nwait 1\ntap 北京\nwait 1\n"
             "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit0\n"
             "wait 0.5\ntap 开始任务\nwait-scene BSGameScene 10\n"
             "tap 装货 10\nexpect-text 是否进行装货？\n" +
             Page(load) +
             "expect-no-text 搬运货物\nautodrive 10\ntap 到达 1800\ntap 跳过入库\ntap 确定\n"
             "expect-text 是否进行卸货？\n" +
             Page(unload) + "wait 3\nexpect-text 任务完成\n";
        if (i % 4 == 3) s += "tap-path GameCanvas/OverPanel/VideoButton\nwait 17\ntap 确定 5\nwait 3\n";
        s += "print-ui\ntap 继续\nwait-scene BSMenuScene 10\nwait 1\n";
    }
    return s;
}

long Number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
        else if (c == '"' && !digits.empty()) break;
    return digits.empty() ? -1 : std::stol(digits);
}

TEST(SoakE2E, DISABLED_TwoHoursOfDeliveriesSettleEveryOneWithFlatMemory) {
    TempDir scratch("tg-soak-");
    const std::string script = scratch.File("soak.script");
    std::ofstream(script) << SoakScript();

    struct Sample {
        double seconds;
        long kib;
        long km;  // the order's distance
    };
    std::vector<Sample> samples;
    int taken = 0, unloaded = 0, settled = 0;
    long money = 0, xp = 0, distance = 0, tolls = 0;
    bool inPage = false;
    double last = 0.0;
    const GameProcess run = RunWatched(
        {"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20", "--max-time",
         std::to_string(kSimulatedSeconds + 1800.0), "--script", script},
        scratch.File("soak.err"), [&](const std::string& line, pid_t pid) {
            if (line.empty()) return false;
            if (line[0] == '[') {
                inPage = false;
                last = std::max(last, LineSeconds(line));
                // Two hours are up at the first return to the menu after them:
                // every delivery begun has settled.
                if (last >= kSimulatedSeconds && line.find("] scene BSMenuScene") != std::string::npos) return true;
                if (line.find("] analytics TaskStart") != std::string::npos) ++taken;
                if (line.find("] tip 高速费") != std::string::npos) tolls += Number(line.substr(line.find("高速费")));
                if (line.find("] tip 卸货完成") != std::string::npos) {
                    ++unloaded;
                    samples.push_back({LineSeconds(line), ResidentKiB(pid), 0});
                }
                return false;
            }
            const size_t at = line.find_first_not_of(' ');
            if (at == 4 && line.compare(4, 9, "OverPanel") == 0) {
                inPage = true;
                ++settled;
            } else if (inPage && line.compare(at, 10, "Distance \"") == 0) {
                distance += Number(line.substr(at));
                if (!samples.empty()) samples.back().km = Number(line.substr(at));
            } else if (inPage && line.compare(at, 10, "MoneyAdd \"") == 0) {
                money += Number(line.substr(at));
            } else if (inPage && line.compare(at, 7, "XPAdd \"") == 0) {
                xp += Number(line.substr(at));
            }
            return false;
        });

    ASSERT_TRUE(run.killed) << "the run stopped before two hours were up:\n" << run.err;
    ASSERT_GE(samples.size(), 20u);

    long reference = 0, peak = 0, low = 0;
    double referenceAt = 0.0;
    for (const Sample& s : samples) {
        if (s.seconds < kSettleSeconds) continue;
        if (!reference) {
            reference = low = peak = s.kib;
            referenceAt = s.seconds;
        }
        peak = std::max(peak, s.kib);
        low = std::min(low, s.kib);
    }
    std::printf("simulated %.0f s: %d orders taken, %d unloaded, %d settled (%ld money, %ld experience, %ld km)\n",
                last, taken, unloaded, settled, money, xp, distance);
    std::printf("resident memory: first settlement %ld KiB at %.0f s; at %.0f s %ld KiB; after it %ld..%ld KiB "
                "(%+.1f %% .. %+.1f %%); last %ld KiB at %.0f s\n",
                samples.front().kib, samples.front().seconds, referenceAt, reference, low, peak,
                100.0 * (low - reference) / reference, 100.0 * (peak - reference) / reference, samples.back().kib,
                samples.back().seconds);
    for (const Sample& s : samples) std::printf("  %6.0f s  %4ld km  %ld KiB\n", s.seconds, s.km, s.kib);
    EXPECT_EQ(settled, taken);
    EXPECT_EQ(settled, unloaded);
    EXPECT_LE(peak, reference * (1.0 + kFlatShare));
    EXPECT_GE(low, reference * (1.0 - kFlatShare));

    const GameProcess store = RunWatched({"--data-dir", scratch.File("savedata"), "--dump-store"}, scratch.File("d"));
    auto value = [&](const std::string& key) {
        const size_t at = store.out.find("\n" + key + " = ");
        return at == std::string::npos ? -1 : std::atol(store.out.c_str() + at + key.size() + 4);
    };
    EXPECT_EQ(value("PlayerMoney"), kStartMoney + money - tolls);
    EXPECT_EQ(value("PlayerXP"), xp);
    EXPECT_EQ(value("TotalDriveDistance"), distance);
}

}  // namespace
