// The minimap's controller: its zoom steps, the small view's placements
// and their buttons, the city labels' size, and the two layouts a size
// toggle switches between.
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "world/minimap_controller.h"

namespace {

using namespace Platform;

class MinimapTest : public TestSupport::EngineTest {
protected:
    MiniMapPackage* package = nullptr;
    MinimapController* controller = nullptr;
    Button *add = nullptr, *reduce = nullptr;
    GameObject *buttons = nullptr, *closeBtn = nullptr, *bg = nullptr;
    Camera* cam = nullptr;

    void Build(int points) {
        Engine::BuildScope scope;
        GameObject* root = GameObject::Create("MiniMap");
        package = root->AddComponent<MiniMapPackage>();
        cam = GameObject::Create("MiniMapCamera", root->transform())->AddComponent<Camera>();
        package->miniMapCamera = Ref<Camera>(cam);
        controller = root->AddComponent<MinimapController>();
        controller->miniMap = Ref<MiniMapPackage>(package);
        for (int i = 0; i < points; ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), root->transform());
            p->transform()->SetLocalPosition({0, 100.0f * (i + 1), 0});
            controller->cameraNormalPoints.emplace_back(p->transform());
        }
        controller->cameraFullscreen = Ref<Transform>(GameObject::Create("Full", root->transform())->transform());
        add = GameObject::Create("Add")->AddComponent<Button>();
        reduce = GameObject::Create("Reduce")->AddComponent<Button>();
        controller->addButton = Ref<Button>(add);
        controller->reduceButton = Ref<Button>(reduce);
        buttons = GameObject::Create("Buttons");
        closeBtn = GameObject::Create("Close");
        bg = GameObject::Create("Bg");
        controller->buttonRoot = Ref<GameObject>(buttons);
        controller->closeBtn = Ref<GameObject>(closeBtn);
        controller->bg = Ref<GameObject>(bg);
    }
};

TEST_F(MinimapTest, PlacementButtonsStartAtTheLastAndStopAtTheEnds) {
    Build(3);
    EXPECT_EQ(controller->normalPointID, 2);
    EXPECT_FALSE(add->interactable());
    EXPECT_TRUE(reduce->interactable());
    controller->NormalPointButton(-1);
    controller->NormalPointButton(-1);
    EXPECT_EQ(controller->normalPointID, 0);
    EXPECT_FALSE(reduce->interactable());
    controller->NormalPointButton(-1);
    EXPECT_EQ(controller->normalPointID, 0);
    controller->NormalPointButton(1);
    EXPECT_TRUE(reduce->interactable());
    EXPECT_TRUE(add->interactable());
    // The small view's camera moves towards the chosen placement.
    Seconds(3);
    EXPECT_NEAR(cam->transform()->localPosition().y, 200.0f, 1.0f);
}

TEST_F(MinimapTest, ZoomStepsStayWithinTheThreeHeights) {
    Build(1);
    controller->heights = {100, 200, 400};
    controller->sizeLevel = 0;
    controller->ReduceHeight();
    EXPECT_EQ(controller->sizeLevel, 0);
    EXPECT_EQ(package->defaultHeight, 100.0f);
    controller->AddHeight();
    controller->AddHeight();
    controller->AddHeight();
    EXPECT_EQ(controller->sizeLevel, 2);
    EXPECT_EQ(package->defaultHeight, 400.0f);
    controller->ChangeSize(7);
    EXPECT_EQ(package->defaultHeight, 400.0f);
}

TEST_F(MinimapTest, CityLabelsScaleWithTheCameraHeight) {
    Build(1);
    GameObject* label = GameObject::Create("City");
    auto* city = label->AddComponent<MinimapCity>();
    city->canvas = Ref<Transform>(GameObject::Create("Canvas", label->transform())->transform());
    package->defaultHeight = 9000.0f;
    Frame();
    EXPECT_NEAR(label->transform()->localScale().x, 1.8f, 1e-4f);
    EXPECT_NEAR(city->canvas->localPosition().y, -200.0f, 1e-3f);
}

TEST_F(MinimapTest, TheSizeToggleSwitchesLayoutsThroughTheEventBus) {
    Build(2);
    GameObject* label = GameObject::Create("City");
    label->AddComponent<MinimapCity>();
    Frame();
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(closeBtn->activeSelf());
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(cam->orthographic);
    controller->Close();
    EXPECT_TRUE(package->isFullScreen);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(closeBtn->activeSelf());
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FALSE(LookAtMinimapCamera::rotationWithPlayer);
    controller->Close();
    EXPECT_FALSE(cam->orthographic);
    EXPECT_TRUE(LookAtMinimapCamera::rotationWithPlayer);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
