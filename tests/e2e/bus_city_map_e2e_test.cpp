// The bus-line page's drawn city map through real taps: a line made in the
// editor and then drawn on the city's streets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";

TEST(BusCityMapE2E, ALineMadeInTheEditorIsDrawnOnTheCityMap) {
    TempDir scratch("tg-buscitymap-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--script", (kHere / "bus_city_map.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "bus_city_map", run.out);
    // Two legs of one link each are drawn over the streets.
    EXPECT_NE(run.out.find("Leg1"), std::string::npos);
    EXPECT_EQ(run.out.find("Leg2"), std::string::npos);
}

}  // namespace
