// The test levels' sky as the game builds it: a dome turned to one of the
// themes' hours (the level's name holds "Test", so the career clock leaves
// it alone), the sky-box area across the road with its boxes registered, and
// the lit sign's colour cycle and LED scroll running.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "platform/core/scene_manager.h"
#include "platform/sky/sky_box.h"
#include "platform/sky/sky_manager.h"
#include "scenes/test_level_scenes.h"
#include "support/menu_scene_fixture.h"
#include "world/sky_themes.h"

namespace {

class TestLevelSky : public TestSupport::MenuSceneTest {};

TEST_F(TestLevelSky, TheLevelsDomeTakesAThemeAndItsSkyBoxesAndSignAreThere) {
    Platform::SceneManager::LoadScene(Scenes::TestLevelTrackName, Platform::LoadSceneMode::Single);
    Frame(3);
    ASSERT_EQ(ActiveScene(), Scenes::TestLevelTrackName);
    ASSERT_NE(SkyBoxCreater::Instance(), nullptr);
    auto* sky = Platform::Sky::SkyManager::Instance();
    ASSERT_NE(sky, nullptr);
    const double h = sky->timeOfDay();
    EXPECT_TRUE(h == 11.0 || h == 17.2 || h == 7.5) << h;
    EXPECT_EQ(Platform::Sky::SkyBox::reflection().rfind("Probes/BakedProbe_", 0), 0u);
    EXPECT_TRUE(Platform::Prefabs::Has("Prefabs/SkyBox/SkyBox0"));
    Platform::GameObject* area = Platform::GameObject::Find("SkyBoxTrigger");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->activeSelf()) << "it has sky boxes to choose from";
    // The boxes swap the sky material.
    SkyBoxCreater::Instance()->CreateSkyBox(1);
    Frame(2);
    ASSERT_TRUE(Platform::Sky::SkyBox::material());
    EXPECT_EQ(Platform::Sky::SkyBox::material()->name, "SkyBoxSky1");
    auto* sign = Platform::GameObject::Find("LitSign")->GetComponent<MaterialEmissionColorChange>();
    ASSERT_TRUE(sign->animatedMaterial());
    auto* led = Platform::GameObject::Find("LedBoard")->GetComponent<LEDUVMove>();
    ASSERT_TRUE(led->material());
    // Leaving the level takes its sky material with it.
    Platform::SceneManager::LoadScene(Scenes::TestMenuSceneName, Platform::LoadSceneMode::Single);
    Frame(3);
    EXPECT_FALSE(Platform::Sky::SkyBox::material());
}

}  // namespace
