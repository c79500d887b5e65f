#include "scenes/build_list.h"

#include "framework/scene_flow/scene_config.h"
#include "platform/core/scene_manager.h"
#include "scenes/bs_game_scene.h"
#include "scenes/bs_menu_scene.h"
#include "scenes/building_demo_scene.h"
#include "scenes/consent_scene.h"
#include "scenes/engine_demo_scenes.h"
#include "scenes/level_mode_scenes.h"
#include "scenes/guide_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/loading_scene_yrd.h"
#include "scenes/paint_bindings.h"
#include "scenes/probe_scenes.h"
#include "scenes/test_level_scenes.h"
#include "scenes/transition_scene.h"
#include "scenes/vehicle_test_scene.h"

namespace Scenes {

void RegisterBuildList() {
    // Build order: the consent scene is the first scene and the loading
    // scene comes right after it (the consent gate loads index 1). Other
    // scenes are found by name.
    Platform::SceneManager::SetBuildList({
        {ConsentSceneName, BuildConsentScene},
        {LoadingSceneName, BuildLoadingScene},
        {"TransitionScene", BuildTransitionScene},
        {SceneConfig::MenuScene, BuildBSMenuScene},
        {SceneConfig::GameScene, BuildBSGameScene},
        {GuideSceneName, BuildGuideScene},
        {VehicleTestSceneName, BuildVehicleTestScene},
        // The regional edition: its own loading screen and menu.
        {LoadingSceneYRDName, BuildLoadingSceneYRD},
        {MenuSceneYRDName, BuildBSMenuScene},
        {CustomisationEditorSceneName, BuildCustomisationEditorScene},
        // The level mode: its title page and its level scenes.
        {LevelTitleSceneName, BuildLevelTitleScene},
        {LevelTownSceneName, BuildLevelScene},
        {LevelHarbourSceneName, BuildLevelScene},
        // The developer's test scenes, started by name.
        {TestMenuSceneName, BuildTestMenuScene},
        {TestLevelTrackName, BuildTestLevelTrack},
        {TestLevelSlalomName, BuildTestLevelSlalom},
        {TruckTestSceneName, BuildTruckTestScene},
        {BuildingDemoSceneName, BuildBuildingDemoScene},
        {ProbeSceneName, BuildProbeScene},
        {CharacterDemoName, BuildCharacterDemo},
        {ChunkWorldDemoSceneName, BuildChunkWorldDemoScene},
        {ChunkSampleDemoSceneName, BuildChunkSampleDemoScene},
        {QuadTreeDemoSceneName, BuildQuadTreeDemoScene},
        {PaintingDemoSceneName, BuildPaintingDemoScene},
    });
}

}  // namespace Scenes
