// A run is fixed by its seed, date and script: two runs give the same
// timeline and the same store, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace determinism_test {

using namespace TestSupport;

TEST(Determinism, SameSeedDateAndScriptGiveByteIdenticalTimelinesAndStores) {
    TempDir scratch("tg-determinism-");
    std::string script = scratch.File("play.script");
    // The first line taps a popup that is not shown yet: the tap waits.
    std::ofstream(script) << "tap 同意\nwait-scene BSMenuScene 30\ntap 论坛\nwait 2\nkey escape\nwait 1\n";
    std::string timelines[2], stores[2];
    for (int run = 0; run < 2; ++run) {
        std::string data = scratch.File("run" + std::to_string(run));
        GameResult play =
            RunGame({"--data-dir", data, "--seed", "42", "--date", "2026-03-05 10:20", "--script", script}, scratch);
        ASSERT_EQ(play.status, 0) << play.err;
        GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
        ASSERT_EQ(store.status, 0) << store.err;
        timelines[run] = play.out;
        stores[run] = store.out;
    }
    EXPECT_EQ(CountContaining(timelines[0], "] scene BSMenuScene"), 1) << timelines[0];
    EXPECT_EQ(timelines[0], timelines[1]);
    EXPECT_FALSE(stores[0].empty());
    EXPECT_EQ(stores[0], stores[1]);
}

}  // namespace determinism_test
