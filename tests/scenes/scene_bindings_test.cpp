// Every real scene, entered as the game enters it, has every interface bound
// that a component of it calls.
#include <gtest/gtest.h>

#include "platform/core/bindings.h"
#include "platform/core/scene_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "scenes/consent_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/building_demo_scene.h"
#include "scenes/engine_demo_scenes.h"
#include "scenes/level_mode_scenes.h"
#include "scenes/guide_scene.h"
#include "scenes/loading_scene_yrd.h"
#include "scenes/paint_bindings.h"
#include "scenes/probe_scenes.h"
#include "scenes/test_level_scenes.h"
#include "scenes/vehicle_test_scene.h"
#include "support/menu_scene_fixture.h"
#include "trip/mission_map_host.h"

namespace {

// Loads each listed scene by name, lets it run for three frames and fails if Bindings::Missing
// still reports anything, so one test instance stands for one scene. Listed turns the report into
// indented lines for the failure text. A second fixture removes one binding on purpose and looks
// for it in the same report, which shows that the report can name a gap. Both fixtures take their
// scene handling from MenuSceneTest.
std::string Listed(const std::vector<std::string>& missing) {
    std::string out;
    for (const auto& m : missing) out += "  " + m + "\n";
    return out;
}

class SceneBindings : public TestSupport::MenuSceneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SceneBindings, EveryInterfaceItsComponentsCallIsBound) {
    Platform::SceneManager::LoadScene(GetParam(), Platform::LoadSceneMode::Single);
    Frame(3);
    // Stops if another scene is active, because the report would then be about that scene and be
    // blamed on this one.
    ASSERT_EQ(ActiveScene(), GetParam());
    // Kept in a local so that the check and the failure text use the same list.
    const auto missing = Platform::Bindings::Missing();
    EXPECT_TRUE(missing.empty()) << GetParam() << " leaves unbound:\n" << Listed(missing);
}

// The scene name is both the parameter and the suffix of the test's name, so TransitionScene can
// be run alone by filter. GoogleTest needs these suffixes to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(RealScenes, SceneBindings,
                         ::testing::Values(Scenes::ConsentSceneName, Scenes::LoadingSceneName,
                                           std::string("TransitionScene"), SceneConfig::MenuScene,
                                           Scenes::VehicleTestSceneName, Scenes::LoadingSceneYRDName,
                                           Scenes::MenuSceneYRDName, Scenes::TestMenuSceneName,
                                           Scenes::TestLevelTrackName, Scenes::TestLevelSlalomName,
                                           Scenes::TruckTestSceneName, Scenes::BuildingDemoSceneName,
                                           Scenes::ProbeSceneName, Scenes::CharacterDemoName,
                                           Scenes::ChunkWorldDemoSceneName, Scenes::ChunkSampleDemoSceneName,
                                           Scenes::QuadTreeDemoSceneName, Scenes::PaintingDemoSceneName,
                                           Scenes::LevelTitleSceneName, Scenes::LevelTownSceneName,
                                           Scenes::LevelHarbourSceneName, Scenes::GuideSceneName,
                                           Scenes::CustomisationEditorSceneName),
                         [](const auto& info) { return info.param; });

// The check sees the menu scene's hidden panels too: with the mission map's
// menu side unbound it names it.
class MenuSceneHooks : public TestSupport::MenuSceneTest {};

TEST_F(MenuSceneHooks, AnUnboundMissionMapHookIsNamed) {
    Platform::SceneManager::LoadScene(SceneConfig::MenuScene, Platform::LoadSceneMode::Single);
    Frame(3);
    // The binding must exist first; otherwise the report below could name it without the Unbind
    // having caused anything.
    ASSERT_TRUE(Platform::Bindings::IsBound<MissionMapMenu>());
    Platform::Bindings::Unbind<MissionMapMenu>();
    const std::string missing = Listed(Platform::Bindings::Missing());
    // Looks for the component and interface pair anywhere in the text, so other entries in the
    // report would not disturb the check.
    EXPECT_NE(missing.find("MissionMapPanel -> MissionMapMenu"), std::string::npos) << missing;
}

// The game scene is entered only through a delivery: its check stands with
// the game scene's set-up tests.

}  // namespace
