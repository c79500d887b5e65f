// The scripted first mission's walkthrough pane: which control each step
// lifts and where it goes back, the display hidden and shown, the pane's
// end; and the fly-over cameras shown in turn.
#include <gtest/gtest.h>

#include <string>

#include "menus/guide/guide_camera_controller.h"
#include "menus/guide/guide_camera_unit.h"
#include "menus/guide/guide_pane.h"
#include "menus/guide/guide_pane_yrd.h"
#include "trip/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_builders.h"
#include "support/engine_fixture.h"

namespace guide_pane_test {

using Platform::GameObject;
namespace UI = Scenes::UI;

// Plays the walkthrough panes, the fly-over cameras and the guide camera against a small canvas
// built by hand. The fixture hangs the driving controls under a Hud node and gives the pane a
// canvas of its own, so a control's parent tells whether a step has lifted it or put it back.
// Tests move the script with NextButton and the time with Seconds or Frame, then read parents,
// texts and active flags. The port script's tests switch the fixture's pane off and build their
// own.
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
        // Inactive until the references below are set, so that whatever the pane does on
        // activation meets no empty field.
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
        // The group sits on the display canvas, so its alpha covers the Hud and what hangs there;
        // a control lifted to the pane's canvas leaves its reach and can stay visible at alpha 0.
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
    // lifted is the control taken up at the step, back the one that must have gone home from the
    // step before; a null member skips that check. At step 8 the wheel is up and the brake of step
    // 7 is back.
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
    // The cases share one pane and must stay in ascending order, because the inner loop can only
    // press forward: between cases 6 and 8 it passes through step 7.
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
    // Gas goes directly under the pane and the brake under uiParent, so the two pedals of step 7
    // have different parents although they are lifted together.
    EXPECT_EQ(ParentOf(pane->gas), pane->transform());
    EXPECT_EQ(ParentOf(pane->brake), pane->uiParent.get());
    EXPECT_EQ(ParentOf(pane->gear), hud->transform());
    while (pane->currentStep < 13) pane->NextButton();
    // Step 13 brings the display back to full alpha and hides the text and the button at once; the
    // pane object itself goes inactive shortly after, hence the wait before the next check.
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
        // The unit is activated after its camera is assigned, and activation hides that camera, so
        // no fly-over view is on before the first ShowNext.
        unitGo->SetActive(false);
        cams[i] = GameObject::Create("Camera", unitGo->transform());
        cams[i]->AddComponent<Platform::Camera>();
        unitGo->AddComponent<GuideCameraUnit>()->guideCamera = cams[i];
        unitGo->SetActive(true);
        EXPECT_FALSE(cams[i]->activeSelf());
    }
    // The index is static and outlives the test, so it is zeroed before the count and again at the
    // end; otherwise the first camera shown would depend on what ran earlier.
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

// The guide camera's return takes its distance over 200, at most 3.5 s,
// and half a second more; the camera ends on its rig with the clip planes
// it had.
TEST_F(GuidePaneTest, TheGuideCameraFliesBackInTheTimeItsDistanceGivesAndRestoresItsPlanes) {
    // 1000 / 200 = 5 is cut to 3.5 and gives 4.0 s; 100 / 200 = 0.5 stays under the limit and
    // gives 1.0 s.
    EXPECT_FLOAT_EQ(GuideCameraController::BackDuration(1000.0f), 4.0f);
    EXPECT_FLOAT_EQ(GuideCameraController::BackDuration(100.0f), 1.0f);
    GameObject* rig = GameObject::Create("Rig");
    auto* controller = rig->AddComponent<GuideCameraController>();
    GameObject* cameraGo = GameObject::Create("Camera", rig->transform());
    controller->gameCamera = cameraGo->AddComponent<Platform::Camera>();
    GameObject* pointGo = GameObject::Create("Point");
    pointGo->AddComponent<GuideCameraPoint>();
    // The rig stays at the origin, so the point lies 100 away and the flight back must take the
    // 1.0 s computed above.
    pointGo->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    controller->FindCameraPoint();
    EXPECT_EQ(controller->gameCamera->farClipPlane, 5000.0f);
    EXPECT_FALSE(Platform::RenderSettings::fog);
    Frame();
    EXPECT_FLOAT_EQ(cameraGo->transform()->position().z, 100.0f);
    int finished = 0;
    controller->BackCamera([&finished] { ++finished; });
    // 0.9 s falls just short of the 1.0 s flight and 1.1 s just past it, which pins both the
    // duration and a single call of the callback.
    Seconds(0.9);
    EXPECT_EQ(finished, 0);
    Seconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(cameraGo->transform()->localPosition().magnitude(), 0.0f);
    EXPECT_EQ(controller->gameCamera->farClipPlane, 1000.0f);
    EXPECT_EQ(controller->gameCamera->nearClipPlane, 0.3f);
    EXPECT_FALSE(Platform::RenderSettings::fog);  // none before, none after
}

// The port's script: fifty characters type in 5 s; at the belt the next
// button follows the belt; an unloading at any step up to 16 goes straight
// to the salary.
TEST_F(GuidePaneTest, ThePortScriptWaitsForTheBeltAndJumpsToTheSalaryOnUnloading) {
    EXPECT_FLOAT_EQ(GuidePaneYRD::TypingTime(std::string(50, 'a')), 5.0f);
    // Six characters give 0.6 s, so the time counts characters and not UTF-8 bytes, of which there
    // are eighteen.
    EXPECT_FLOAT_EQ(GuidePaneYRD::TypingTime("先系上安全带"), 0.6f);
    pane->gameObject()->SetActive(false);
    GameObject* go = UI::ScaledCanvas("GuidePaneYRD");
    go->SetActive(false);
    auto* yrd = go->AddComponent<GuidePaneYRD>();
    yrd->uiParent = UI::StretchedNode("UIParent", go->transform())->transform();
    yrd->guideText = UI::Label("GuideText", go->transform(), {800.0f, 100.0f}, {}, "", {.fontSize = 30});
    yrd->textPane = UI::Node("TextPane", go->transform(), {100.0f, 100.0f});
    yrd->nextButton = UI::Node("Next", go->transform(), {100.0f, 100.0f});
    yrd->safetyBelt = Control("Belt", hud->transform());
    yrd->gas = Control("Gas2", hud->transform());
    yrd->brake = Control("Brake2", hud->transform());
    // The player is not handed to the pane, which has to find it by itself; it exists before the
    // pane is activated.
    GameObject* car = GameObject::Create("Car");
    auto* player = car->AddComponent<PlayerController>();
    go->SetActive(true);
    Seconds(0.2);
    while (yrd->currentStep < 4) yrd->NextButton();  // no guide camera: step 2 goes on at once
    Frame();
    EXPECT_EQ(ParentOf(yrd->safetyBelt), yrd->uiParent.get());
    EXPECT_FALSE(yrd->nextButton->activeSelf());
    // The button has to follow the belt both ways: fastening shows it, and unfastening before the
    // press hides it again.
    player->IsSafetyBelt = true;
    Frame();
    EXPECT_TRUE(yrd->nextButton->activeSelf());
    player->IsSafetyBelt = false;
    Frame();
    EXPECT_FALSE(yrd->nextButton->activeSelf());
    player->IsSafetyBelt = true;
    yrd->NextButton();
    EXPECT_EQ(ParentOf(yrd->safetyBelt), hud->transform());
    // The script is just past the belt step here, so the jump skips everything up to the salary
    // and shows the next button without a press.
    player->currentEvent = TripEventType::Unload;
    Frame();
    EXPECT_EQ(yrd->currentStep, GuidePaneYRD::kSalaryStep);
    EXPECT_TRUE(yrd->nextButton->activeSelf());
    // At a tenth of a second per character, eight seconds type up to eighty, enough for the line
    // to reach the sum it names.
    Seconds(8.0);
    EXPECT_NE(yrd->guideText->text().find("8000"), std::string::npos);
}

// Follows one covered step along its timeline, with samples at about 0.25, 0.6 and 1.2 s: cover
// half faded in, step performed, cover gone. The step has to change while the black is up, so that
// the switch itself is not seen.
TEST_F(GuidePaneTest, TheBlackCrossFadeCoversTheNextStepAndGoesAway) {
    pane->gameObject()->SetActive(false);
    GameObject* go = UI::ScaledCanvas("GuidePaneYRD");
    auto* yrd = go->AddComponent<GuidePaneYRD>();
    yrd->guideText = UI::Label("GuideText", go->transform(), {800.0f, 100.0f}, {}, "", {.fontSize = 30});
    yrd->textPane = UI::Node("TextPane", go->transform(), {100.0f, 100.0f});
    yrd->nextButton = UI::Node("Next", go->transform(), {100.0f, 100.0f});
    GameObject* black = UI::Node("Black", go->transform(), {100.0f, 100.0f});
    yrd->blackCover = black->AddComponent<Platform::CanvasGroup>();
    black->SetActive(false);
    Seconds(0.2);
    const int step = yrd->currentStep;
    yrd->StartCoroutine(yrd->NextCoverBlack());
    Frame();
    EXPECT_TRUE(black->activeSelf());
    Seconds(0.25);
    EXPECT_EQ(yrd->currentStep, step);  // still fading in
    EXPECT_GT(yrd->blackCover->alpha(), 0.0f);
    EXPECT_LT(yrd->blackCover->alpha(), 1.0f);
    Seconds(0.35);
    EXPECT_EQ(yrd->currentStep, step + 1);  // performed under the black
    Seconds(0.6);
    EXPECT_FALSE(black->activeSelf());
    // Checked once more after the fade-out, which must not move the script a second time.
    EXPECT_EQ(yrd->currentStep, step + 1);
}

}  // namespace guide_pane_test
