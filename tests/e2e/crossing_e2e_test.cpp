// A delivery that meets a railway crossing in the built game: the order
// from Tianjin to Baoding (a career where Baoding is open) crosses the
// Beijing–Kowloon railway on the expressway; the auto-drive comes up while
// the gates are down, stands short of them until they are up again, and
// drives on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

// The speed of a "vehicle speed N km/h" line.
double Speed(const std::string& line) {
    const size_t at = line.find("speed ");
    return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 6));
}

TEST(CrossingE2E, TheDeliveryToBaodingWaitsAtTheClosedCrossingAndDrivesOnWhenItOpens) {
    TempDir scratch("tg-crossing-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    Platform::Engine::Init();
    Platform::Application::SetPersistentDataPath(data);
    Platform::PlayerPrefs::SetInt("CityData3HaveActive", 1);  // Baoding open
    Platform::PlayerPrefs::Save();
    Platform::Engine::Shutdown();

    const GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--max-time",
                                    "1500", "--script", (kHere / "crossing_delivery.script").string()},
                                   scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "crossing_delivery", run.out);

    // Each crossing line is followed by the vehicle's: it stands only while
    // the crossing is shut, and it moves again once the crossing is open.
    const std::vector<std::string> lines = Lines(run.out);
    int stoodShut = 0, movedOpenAfter = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find("] crossing ") == std::string::npos || lines[i + 1].find("] vehicle speed") == std::string::npos)
            continue;
        const bool open = lines[i].find(" open, lamps white") != std::string::npos;
        const double v = Speed(lines[i + 1]);
        if (v == 0.0) {
            EXPECT_FALSE(open) << lines[i];
            ++stoodShut;
        } else if (open && stoodShut > 0) {
            ++movedOpenAfter;
        }
    }
    EXPECT_GE(stoodShut, 3);
    EXPECT_GE(movedOpenAfter, 3);
}

}  // namespace
