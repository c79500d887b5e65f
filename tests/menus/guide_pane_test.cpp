// The scripted first mission's walkthrough pane: which control each step
// lifts and where it goes back, the display hidden and shown, the pane's
// end; and the fly-over cameras shown in turn.
#include <gtest/gtest.h>

#include <string>

#include "menus/guide/guide_camera_unit.h"
#include "menus/guide/guide_pane.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_builders.h"
#include "support/engine_fixture.h"

namespace guide_pane_test {

using Platform::GameObject;
namespace UI = Scenes::UI;

class GuidePaneTest : public TestSupport::EngineTest {
protected:
    GameObject* display = nullptr;
    GameObject* hud = nullptr;
    GuidePane* pane = nullptr;

    Platform::RectTransform* Control(const std::string& name, Platform::Transform* parent) {
        return Platform::RectTransform::Of(UI::Node(name, parent, {100.0f, 80.0f}));
    }
    void SetUp() override {
        EngineTest::SetUp();
        display = UI::ScaledCanvas("Display");
        hud = UI::StretchedNode("Hud", display->transform());
        GameObject* go = UI::ScaledCanvas("GuidePane");
        go->SetActive(false);
        pane = go->AddComponent<GuidePane>();
        pane->uiParent = UI::StretchedNode("UIParent", go->transform())->transform();
        pane->guideText = UI::Label("GuideText", go->transform(), {800.0f, 100.0f}, {}, "", {.fontSize = 30});
        pane->pointRect = Platform::RectTransform::Of(UI::Node("Point", go->transform(), {40.0f, 40.0f}));
        pane->textPane = UI::Node("TextPane", go->transform(), {100.0f, 100.0f});
        pane->nextButton = UI::Node("Next", go->transform(), {100.0f, 100.0f});
        pane->gear = Control("Gear", hud->transform());
        pane->gas = Control("Gas", hud->transform());
        pane->brake = Control("Brake", hud->transform());
        pane->wheelPane = Control("Wheel", hud->transform());
        pane->pauseButton = Control("Pause", hud->transform());
        pane->autoCruise = Control("Cruise", hud->transform());
        pane->changeCamera = Control("Camera", hud->transform());
        pane->displayGroup = display->AddComponent<Platform::CanvasGroup>();
        go->SetActive(true);
    }
    Platform::Transform* ParentOf(const Platform::Ref<Platform::RectTransform>& control) {
        return control->transform()->parent();
    }
};

TEST_F(GuidePaneTest, EachStepLiftsItsControlAndPutsTheLastOneBack) {
    Seconds(0.2);  // the first step comes 0.1 s after the start
    EXPECT_EQ(pane->guideText->text(), "欢迎来到岚途！");
    EXPECT_EQ(pane->displayGroup->alpha(), 0.0f);
    struct Case {
        int step;
        Platform::Ref<Platform::RectTransform> GuidePane::*lifted;
        Platform::Ref<Platform::RectTransform> GuidePane::*back;
    } cases[] = {
        {6, &GuidePane::gear, nullptr},
        {8, &GuidePane::wheelPane, &GuidePane::brake},
        {9, &GuidePane::pauseButton, &GuidePane::wheelPane},
        {10, &GuidePane::autoCruise, &GuidePane::pauseButton},
        {11, &GuidePane::changeCamera, &GuidePane::autoCruise},
        {12, nullptr, &GuidePane::changeCamera},
    };
    for (const Case& c : cases) {
        while (pane->currentStep < c.step) pane->NextButton();
        if (c.lifted) EXPECT_EQ(ParentOf(pane->*c.lifted), pane->uiParent.get()) << c.step;
        if (c.back) EXPECT_EQ(ParentOf(pane->*c.back), hud->transform()) << c.step;
        EXPECT_EQ(pane->guideText->text(), GuidePane::StepText(c.step));
    }
    EXPECT_EQ(GuidePane::StepClip(9), "教学音效/可在暂停界面选择适合");
    EXPECT_EQ(GuidePane::StepText(14), "");
}

TEST_F(GuidePaneTest, ThePedalsGoUpTogetherAndTheLastStepHandsOverAndCloses) {
    Seconds(0.2);
    while (pane->currentStep < 7) pane->NextButton();
    EXPECT_EQ(ParentOf(pane->gas), pane->transform());
    EXPECT_EQ(ParentOf(pane->brake), pane->uiParent.get());
    EXPECT_EQ(ParentOf(pane->gear), hud->transform());
    while (pane->currentStep < 13) pane->NextButton();
    EXPECT_EQ(pane->displayGroup->alpha(), 1.0f);
    EXPECT_FALSE(pane->textPane->activeSelf());
    EXPECT_FALSE(pane->nextButton->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(pane->gameObject()->activeSelf());
    for (auto* control : {&pane->gas, &pane->brake, &pane->changeCamera}) EXPECT_EQ(ParentOf(*control), hud->transform());
}

TEST_F(GuidePaneTest, TheFlyOverShowsItsCamerasInTurnAndEndsWithAllHidden) {
    GameObject* cams[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* unitGo = GameObject::Create("Unit" + std::to_string(i));
        unitGo->SetActive(false);
        cams[i] = GameObject::Create("Camera", unitGo->transform());
        cams[i]->AddComponent<Platform::Camera>();
        unitGo->AddComponent<GuideCameraUnit>()->guideCamera = cams[i];
        unitGo->SetActive(true);
        EXPECT_FALSE(cams[i]->activeSelf());
    }
    GuideCameraUnit::currentID = 0;
    const int order[] = {0, 1, 2, 0};
    for (int shown : order) {
        GuideCameraUnit::ShowNext();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cams[i]->activeSelf(), i == shown) << shown;
    }
    GuideCameraUnit::HideAll();
    for (GameObject* c : cams) EXPECT_FALSE(c->activeSelf());
    GuideCameraUnit::currentID = 0;
}

}  // namespace guide_pane_test
