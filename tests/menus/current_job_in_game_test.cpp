// The current-job pane shown in the game scene: giving up there closes the
// driving display's pause page first and then leaves for the menu.
#include <gtest/gtest.h>

#include "career/data/tc_city_data_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "menus/current_job_panes.h"
#include "platform/core/time.h"
#include "support/menu_scene_fixture.h"
#include "trip/game_canvas.h"
#include "trip/jobs_data_manager.h"
#include "trip/pause_panel_yrd.h"

using namespace Platform;

namespace {

class CurrentJobInGameTest : public TestSupport::MenuSceneTest {
protected:
    static JobDataObject& Job() { return *JobsDataManager::Instance()->jobDataObject; }
};

TEST_F(CurrentJobInGameTest, GivingUpClosesThePausePageThenEntersTheMenu) {
    LoadMenu();
    // The job is set while still in the menu, so the game scene starts with one to give up. Index
    // 0 needs the city to have at least one task.
    Job().SetJob(TCCityDataManager::Instance()->GetCityByName("北京")->TaskDataList()[0]);
    SceneConfig::EnterGameScene();
    Seconds(3.0);
    ASSERT_EQ(ActiveScene(), SceneConfig::GameScene);
    // Fetched after the scene assertion, because the pause page belongs to the game scene's
    // canvas.
    PausePanelYRD* pause = GameCanvas::Instance()->pausePanelYRD.get();
    ASSERT_TRUE(pause);
    pause->Show(nullptr);
    Seconds(0.5);

    // The pane is made bare in the game scene, with none of its fields wired, so giving up has to
    // work without them.
    auto* pane = GameObject::Create("CurrentJobPane")->AddComponent<MenuCurrentJobPane>();
    pane->GiveUpButton();
    EXPECT_FALSE(Job().HaveJob());
    EXPECT_EQ(Count("TaskEnd"), 1);
    EXPECT_TRUE(pause->gameObject()->activeSelf()) << "the page fades out before the scene changes";
    EXPECT_EQ(ActiveScene(), SceneConfig::GameScene);
    // Time runs at normal speed at once, while the page is still fading.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), SceneConfig::MenuScene);
}

}  // namespace
