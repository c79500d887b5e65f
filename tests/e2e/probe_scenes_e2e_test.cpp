// The developer's probe scenes through the built game, each started by name
// and drawn offscreen at a small size (the visibility flag and the
// screenshot key need drawn frames): the probe yard's buttons, and the
// walking figure with its cameras and the pick-up button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace probe_scenes_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

// The run's data folder reads as DATA in the trace.
std::string WithDataFolder(std::string text, const std::string& folder) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "DATA");
    return text;
}

void RunProbe(const std::string& scene, const std::string& name) {
    TempDir scratch("tg-probes-");
    const std::string data = scratch.File("savedata");
    GameResult run = RunGame({"--scene", scene, "--data-dir", data, "--seed", "3", "--size", "480x270", "--log",
                              "--script", (kHere / (name + ".script")).string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, name, WithDataFolder(run.out, data));
    // F1 wrote the first free name into the data folder.
    EXPECT_TRUE(fs::exists(data + "/screenshot1.png"));
}

TEST(ProbeScenesE2E, TheProbeYardsButtonsDriveEveryProbe) { RunProbe("ProbeScene", "probe_scene"); }

TEST(ProbeScenesE2E, TheWalkingFigureCarriesTheCrateAndTurns) { RunProbe("CharacterDemo", "character_demo"); }

}  // namespace probe_scenes_e2e_test
