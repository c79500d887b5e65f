// An order to another city in the built game: the replenish page opened
// from its button on the driving display, the route the loading asked for
// driven by the auto-drive, and at the destination centre the arrival voice
// followed by the city's own name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(CityArrivalE2E, TheReplenishButtonOpensItsPageAndTheArrivalVoiceNamesTianjin) {
    TempDir scratch("tg-city-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--max-time", "1500", "--script", (kHere / "city_arrival.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "city_arrival", run.out);
}

}  // namespace
