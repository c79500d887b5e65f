// Pedestrians in the built game: the short delivery within Beijing with
// traffic on, with the passers-by of the city crossings printed at fixed
// moments; they spawn around the player, stop at their red crossings and go
// as the truck leaves, and the delivery settles with the pay it has
// without traffic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

std::vector<std::string> Pay(const std::string& out) {
    std::vector<std::string> pay;
    for (const std::string& line : Lines(out))
        for (const char* key : {"TotalMoney ", "MoneyAdd ", "TotalXP ", "Distance \""})
            if (line.find(key) != std::string::npos) pay.push_back(line);
    return pay;
}

TEST(PeopleE2E, PedestriansOfTheCityCrossingsComeAndGoAroundTheShortDelivery) {
    TempDir scratch("tg-people-");
    GameResult run = RunGame({"--data-dir", scratch.File("savedata"), "--seed", "7", "--date", "2026-03-05 10:20",
                              "--traffic", "--script", (kHere / "people_delivery.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "people_delivery", run.out);
    std::ifstream in(kHere / "trip_delivery.trace");
    std::stringstream plain;
    plain << in.rdbuf();
    const std::vector<std::string> pay = Pay(run.out);
    ASSERT_FALSE(pay.empty());
    EXPECT_EQ(pay, Pay(plain.str()));
}

}  // namespace
