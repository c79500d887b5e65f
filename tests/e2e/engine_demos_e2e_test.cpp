// The engine demo scenes through the built game, each started by name and
// driven by its buttons (and the minimap camera's keys).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace engine_demos_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

// One parameterised test body serves the listed demo scenes. Each DemoRun at the end becomes a
// case of its own, which runs the game in a new data folder with a fixed seed and hands the
// printed output to ExpectTrace under the demo's file name.
const fs::path kHere = (fs::path(TG_TESTS_DIR) / "e2e");

// The scene goes to --scene and also names the gtest case, so it must be unique and made of
// letters and digits. The name picks the files: "quad_tree_demo" plays quad_tree_demo.script.
struct DemoRun {
    const char* scene;
    const char* name;
};

class EngineDemoE2E : public ::testing::TestWithParam<DemoRun> {};

TEST_P(EngineDemoE2E, ItsButtonsRunTheDemoAsTraced) {
    const DemoRun demo = GetParam();
    TempDir scratch("tg-enginedemo-");
    GameResult run = RunGame({"--scene", demo.scene, "--data-dir", scratch.File("savedata"), "--seed", "3", "--log",
                              "--script", (kHere / (std::string(demo.name) + ".script")).string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, demo.name, run.out);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EngineDemoE2E,
                         ::testing::Values(DemoRun{"ChunkWorldDemo", "chunk_world_demo"},
                                           DemoRun{"ChunkSampleDemo", "chunk_sample_demo"},
                                           DemoRun{"QuadTreeDemo", "quad_tree_demo"},
                                           DemoRun{"PaintingDemo", "painting_demo"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace engine_demos_e2e_test
