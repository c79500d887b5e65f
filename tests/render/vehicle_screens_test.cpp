// The driving ground's vehicle as the player sees it: from the chase camera
// and from the driver's seat, drawn offscreen at 480 x 270 and compared with
// the committed goldens (render/golden_compare.h). Tolerance: a channel may
// differ by 24 and 1 % of the pixels may differ beyond that (room for another
// Mesa's rounding along the edges of boxes seen at an angle; a missing part,
// a moved wheel or a recoloured body is far more).
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "render/golden_compare.h"
#include "render/render_fixture.h"
#include "scenes/build_list.h"
#include "scenes/vehicle_test_scene.h"
#include "support/temp_dir.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/package/chase_camera.h"

using namespace Platform;

namespace {

constexpr double kScenePixelShare = 0.01;

class VehicleScreens : public TestSupport::RenderTest {
protected:
    std::unique_ptr<TestSupport::TempDir> dir;
    void SetUp() override {
        dir = std::make_unique<TestSupport::TempDir>("tg-vlook-");
        width = 480;
        height = 270;
        RenderTest::SetUp();
        if (IsSkipped()) return;
        PlayerPrefs::Reload();
        SaveStore::Reload();
        Random::InitState(3);
        Scenes::RegisterBuildList();
        SceneManager::LoadScene(Scenes::VehicleTestSceneName, LoadSceneMode::Single);
    }
    void TearDown() override {
        RenderTest::TearDown();
        dir.reset();
    }
    void ExpectGolden(const std::string& name) {
        const std::string shot = dir->File(name + ".png");
        ASSERT_TRUE(RenderSystem::Screenshot(shot));
        std::string why;
        EXPECT_TRUE(TestSupport::MatchesGolden(name, shot, why, kScenePixelShare)) << name << ": " << why;
    }
};

TEST_F(VehicleScreens, TheTractorAndItsTrailerFromTheChaseCameraAndFromTheCab) {
    // The camera orbited round to the driver's side, as a drag of the view
    // leaves it, while the vehicle settles on its springs.
    auto* chase = FindObjectOfType<VehiclePhysics::ChaseCamera>();
    ASSERT_NE(chase, nullptr);
    chase->SetOrbit(-35.0f, 0.0f);
    Seconds(2.0);
    ExpectGolden("vehicle_chase");
    // The cab view as the camera button gives it, with the cab models switched.
    PlayerCamera* cam = PlayerCamera::Instance();
    ASSERT_NE(cam, nullptr);
    cam->ChangeCamera();
    cam->OnCameraChanged();
    chase->SetOrbit(0.0f, 0.0f);  // looking ahead through the windscreen
    Seconds(0.5);
    ExpectGolden("vehicle_cab");
}

}  // namespace
