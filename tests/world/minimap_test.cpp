// The minimap's controller: its zoom steps, the small view's placements
// and their buttons, the city labels' size, and the two layouts a size
// toggle switches between.
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/engine_fixture.h"
#include "world/minimap_controller.h"
#include "world/touch_mini_map.h"

namespace {

using namespace Platform;

// Engine fixture whose pointers stay null until a test calls Build, which each of its tests does
// first. The objects belong to the engine; the fixture only keeps raw pointers to them for the
// checks.
class MinimapTest : public TestSupport::EngineTest {
protected:
    MiniMapPackage* package = nullptr;
    MinimapController* controller = nullptr;
    Button *add = nullptr, *reduce = nullptr;
    GameObject *buttons = nullptr, *closeBtn = nullptr, *bg = nullptr;
    Camera* cam = nullptr;

    // Wires a map, its camera and a controller with `points` small-view placements. The scope
    // stays open until the references are filled, because the controller takes its starting
    // placement from the finished list: with 3 points normalPointID is already 2 when Build
    // returns, before a frame has run.
    void Build(int points) {
        Engine::BuildScope scope;
        GameObject* root = GameObject::Create("MiniMap");
        package = root->AddComponent<MiniMapPackage>();
        cam = GameObject::Create("MiniMapCamera", root->transform())->AddComponent<Camera>();
        package->miniMapCamera = Ref<Camera>(cam);
        controller = root->AddComponent<MinimapController>();
        controller->miniMap = Ref<MiniMapPackage>(package);
        // Placements stand at local heights 100, 200, 300 and so on, so the camera's height alone
        // tells which one it went to.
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
    // From 2 to 1, then to 0, the lowest index.
    controller->NormalPointButton(-1);
    controller->NormalPointButton(-1);
    EXPECT_EQ(controller->normalPointID, 0);
    EXPECT_FALSE(reduce->interactable());
    // Called directly, so the disabled button does not stop it; the method itself has to keep the
    // index at 0.
    controller->NormalPointButton(-1);
    EXPECT_EQ(controller->normalPointID, 0);
    controller->NormalPointButton(1);
    EXPECT_TRUE(reduce->interactable());
    EXPECT_TRUE(add->interactable());
    // The small view's camera moves towards the chosen placement.
    Seconds(3);
    // Placement 1 stands at 100 * (1 + 1) = 200. The tolerance of 1 allows for a motion that
    // closes in on its goal instead of jumping there.
    EXPECT_NEAR(cam->transform()->localPosition().y, 200.0f, 1.0f);
}

TEST_F(MinimapTest, ZoomStepsStayWithinTheThreeHeights) {
    Build(1);
    controller->heights = {100, 200, 400};
    controller->sizeLevel = 0;
    // Already at the lowest level: the index must not become -1, and the height in force is entry
    // 0.
    controller->ReduceHeight();
    EXPECT_EQ(controller->sizeLevel, 0);
    EXPECT_EQ(package->defaultHeight, 100.0f);
    // Three steps up from 0 give 1, 2 and 2 again, since a level of 3 would index past the list.
    controller->AddHeight();
    controller->AddHeight();
    controller->AddHeight();
    EXPECT_EQ(controller->sizeLevel, 2);
    EXPECT_EQ(package->defaultHeight, 400.0f);
    // 7 is no valid level. The check holds whether the level is limited to 2 or the call is
    // ignored: 400 stays.
    controller->ChangeSize(7);
    EXPECT_EQ(package->defaultHeight, 400.0f);
}

TEST_F(MinimapTest, CityLabelsScaleWithTheCameraHeight) {
    Build(1);
    GameObject* label = GameObject::Create("City");
    auto* city = label->AddComponent<MinimapCity>();
    city->canvas = Ref<Transform>(GameObject::Create("Canvas", label->transform())->transform());
    package->defaultHeight = 9000.0f;
    // The label reads the height during a frame, so the checks need one after defaultHeight is
    // written.
    Frame();
    EXPECT_NEAR(label->transform()->localScale().x, 1.8f, 1e-4f);
    EXPECT_NEAR(city->canvas->localPosition().y, -200.0f, 1e-3f);
}

TEST_F(MinimapTest, TheSizeToggleSwitchesLayoutsThroughTheEventBus) {
    Build(2);
    GameObject* label = GameObject::Create("City");
    label->AddComponent<MinimapCity>();
    Frame();
    // The map starts in its small layout: map buttons and city labels hidden, perspective camera,
    // closeBtn shown.
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(closeBtn->activeSelf());
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(cam->orthographic);
    // Close is the toggle in both directions: this call opens the full screen, the next one
    // returns to the small view. No frame runs before the checks, so the listeners must have
    // reacted by the time Close returns.
    controller->Close();
    EXPECT_TRUE(package->isFullScreen);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(closeBtn->activeSelf());
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    EXPECT_TRUE(cam->orthographic);
    // A static flag, one value shared by all labels; the way back to the small layout has to set
    // it to true again.
    EXPECT_FALSE(LookAtMinimapCamera::rotationWithPlayer);
    controller->Close();
    EXPECT_FALSE(cam->orthographic);
    EXPECT_TRUE(LookAtMinimapCamera::rotationWithPlayer);
    EXPECT_FALSE(label->activeSelf());
}

// Labels made under a chunk's minimap node that is not shown yet still
// answer the size toggle; a label made while the map is full screen shows
// at once; full screen they lie flat, north up, and small they turn to the
// map camera only once it moved more than 3 m.
TEST_F(MinimapTest, CityLabelsShowFullScreenLieFlatThereAndFollowTheCameraWhenSmall) {
    Build(1);
    // The labels turn to this tagged object, not to the camera from Build, which shares the name
    // but gets no tag there.
    GameObject* eye = GameObject::Create("LabelCamera");
    eye->SetTag("MiniMapCamera");
    eye->transform()->SetPosition({0, 100, -100});
    GameObject* hiddenNode = GameObject::Create("minimap");
    hiddenNode->SetActive(false);
    // Created while its parent is inactive, and a frame passes before the parent is shown. The
    // label must still start hidden afterwards, because the map is small, and must keep its text
    // and font size.
    MinimapCity* early = MinimapCity::Create(hiddenNode->transform(), "北京", 300, 11);
    Frame();
    hiddenNode->SetActive(true);
    Frame();
    EXPECT_FALSE(early->title->gameObject()->activeInHierarchy());
    EXPECT_EQ(early->title->text, "北京");
    EXPECT_EQ(early->title->fontSize, 300.0f);
    controller->Close();
    EXPECT_TRUE(early->title->gameObject()->activeInHierarchy());
    MinimapCity* late = MinimapCity::Create(hiddenNode->transform(), "天津", 240, 11);
    // Checked without a frame in between: the label has to take the current layout when it is
    // created, as the toggle that opened the full screen is already past.
    EXPECT_TRUE(late->title->gameObject()->activeInHierarchy());
    // The vehicle the labels turn for.
    late->GetComponent<LookAtMinimapCamera>()->player = Ref<GameObject>(GameObject::Create("Vehicle"));
    Seconds(0.1);
    // Flat: the text's face up, its top to the north.
    EXPECT_NEAR(late->transform()->forward().y, -1.0f, 1e-4f);
    EXPECT_NEAR(late->transform()->up().z, 1.0f, 1e-4f);
    controller->Close();
    EXPECT_FALSE(late->title->gameObject()->activeInHierarchy());
    // Small: turned towards the camera (its forward away from it).
    Seconds(0.1);
    // Cosine between the label's forward and the direction from the camera to the label: 1 means
    // facing exactly away. It uses the camera's position at the time of the call, so it drops as
    // soon as the camera moves and the label does not follow.
    auto facing = [&] {
        const Vector3 away = (late->transform()->position() - eye->transform()->position()).normalized();
        return Vector3::Dot(late->transform()->forward(), away);
    };
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);
    // A camera move of 2 m does not turn it; one of 5 m does.
    eye->transform()->SetPosition({2, 100, -100});
    Seconds(0.1);
    // With the label at the origin, 2 m sideways at about 141 m gives a cosine near 0.9999. That
    // is too close to 1 for the 1e-4 tolerance used above to tell apart, hence the tighter bound.
    EXPECT_LT(facing(), 0.99999f);
    // The step from 2 to 5 is only 3 m; what passes the limit is the 5 m from where the camera
    // stood at the last turn. A label left unturned would give about 0.9994 and fail the next
    // check.
    eye->transform()->SetPosition({5, 100, -100});
    Seconds(0.1);
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);
}

// The touch camera of the full-screen map, one case a row: the fingers'
// frames and what the map's size and pan are afterwards.
struct Finger {
    // Ties the touches of one finger together across frames; it must stay the same from Began to
    // Ended.
    int id;
    TouchPhase phase;
    Vector2 at;
};
struct TouchCase {
    const char* name;
    float sliderFirst;  // a slider value set before the fingers, 0 for none
    // Outer list: one entry per engine frame. Inner list: the touches injected before it; an empty
    // one is a frame without touch events.
    std::vector<std::vector<Finger>> frames;
    // Inclusive bounds; equal values ask for an exact size.
    float sizeAtLeast, sizeAtMost;
    Vector2 pan;  // x and z off the start
};

class TouchMiniMapTest : public TestSupport::EngineTest {};

// Two fingers down 1000 px apart, then `frames` frames of both moving by
// `step` px apart each.
std::vector<std::vector<Finger>> Spread(int frames, float step) {
    // Positions are worked out from the start, half the step for each finger. Spread(30, 60) ends
    // 1000 + 1800 = 2800 px apart; Spread(30, -30) ends 100 px apart, so the fingers do not cross.
    // No Ended phase follows: they are still down at the end.
    std::vector<std::vector<Finger>> out = {{{1, TouchPhase::Began, {500, 500}}, {2, TouchPhase::Began, {1500, 500}}}};
    for (int i = 1; i <= frames; ++i)
        out.push_back({{1, TouchPhase::Moved, {500 - step * i * 0.5f, 500}},
                       {2, TouchPhase::Moved, {1500 + step * i * 0.5f, 500}}});
    return out;
}

TEST_F(TouchMiniMapTest, FingersPanAndPinchTheOrthographicMap) {
    const TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended;
    // Panning moves the map camera 0.2 units a pixel against the finger: (100, 50) px gives (-20,
    // -10), and 50 px gives -10 at size 400 as well. A slider change blocks the one-finger pan
    // until that finger is lifted.
    const std::vector<TouchCase> cases = {
        {"one finger pans against its movement", 0,
         {{{1, B, {500, 500}}}, {{1, M, {550, 500}}}, {{1, M, {600, 550}}}, {{1, E, {600, 550}}}}, 300, 300, {-20, -10}},
        {"after the slider one finger does not pan", 400,
         {{{1, B, {500, 500}}}, {{1, M, {600, 550}}}, {{1, E, {600, 550}}}}, 400, 400, {0, 0}},
        {"after the slider and a lift one finger pans again", 400,
         {{{1, B, {500, 500}}}, {{1, E, {500, 500}}}, {}, {{2, B, {500, 500}}}, {{2, M, {550, 500}}}, {{2, E, {550, 500}}}},
         400, 400, {-10, 0}},
        {"a pinch after the slider still zooms in", 400,
         {{{1, B, {500, 500}}, {2, B, {600, 500}}},
          {{1, M, {480, 500}}, {2, M, {620, 500}}},
          {{1, M, {460, 500}}, {2, M, {640, 500}}},
          {{1, E, {460, 500}}, {2, E, {640, 500}}}},
         100, 399, {0, 0}},
        {"fingers coming down apart do not jump the zoom", 0,
         {{{1, B, {100, 500}}, {2, B, {1800, 500}}}, {{1, M, {101, 500}}, {2, M, {1800, 500}}}}, 299, 301, {0, 0}},
        {"a long pinch stops at the smallest size", 0, Spread(30, 60.0f), 100, 100, {0, 0}},
        {"a long pinch together stops at the largest size", 0, Spread(30, -30.0f), 800, 800, {0, 0}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = nullptr;
        GameObject* camGo = nullptr;
        Camera* cam = nullptr;
        Slider* slider = nullptr;
        {
        Engine::BuildScope scope;
        root = GameObject::Create("Map");
        camGo = GameObject::Create("MapCamera", root->transform());
        camGo->transform()->SetLocalPosition({0, 1000, 0});
        cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 300;
        // The size limits equal the slider's range, because the two values have to agree at the
        // end of each case.
        auto* touch = camGo->AddComponent<TouchMiniMap>();
        touch->target = Ref<Transform>(root->transform());
        touch->minShiju = 100;
        touch->maxShiju = 800;
        touch->mouseSettings.wheelSensitivity = 100;
        touch->damper = 8;
        slider = GameObject::Create("Slider")->AddComponent<Slider>();
        slider->SetMinValue(100);
        slider->SetMaxValue(800);
        // The listener holds a raw pointer to the touch component, which lives under root. The
        // slider must not change once root is destroyed below.
        slider->onValueChanged.Add([touch](float v) { touch->onChangeShiJu(v); });
        touch->shiju = Ref<Slider>(slider);
        }
        Frame();
        if (c.sliderFirst > 0) {
            slider->SetValue(c.sliderFirst);
            // No frame in between: the slider's listener sets the size within SetValue.
            EXPECT_EQ(cam->orthographicSize, c.sliderFirst);
        }
        for (const auto& frame : c.frames) {
            // A frame's touches all go in before it runs, so both fingers of a pinch arrive
            // together.
            for (const Finger& f : frame) Input::InjectTouch(f.id, f.phase, f.at);
            Frame();
        }
        EXPECT_GE(cam->orthographicSize, c.sizeAtLeast);
        EXPECT_LE(cam->orthographicSize, c.sizeAtMost);
        EXPECT_NEAR(camGo->transform()->position().x, c.pan.x, 1e-3f);
        EXPECT_NEAR(camGo->transform()->position().z, c.pan.y, 1e-3f);
        // The link works both ways: a pinch has to move the slider too.
        EXPECT_NEAR(slider->value(), cam->orthographicSize, 1e-3f);
        // The cases share one test, so each removes its own objects and touches. Without the reset
        // the fingers that Spread leaves down would reach the next map.
        Object::DestroyImmediate(root);
        Object::DestroyImmediate(slider->gameObject());
        Input::Reset();
        Frame();
    }
}

// Without a target the touch camera does nothing.
TEST_F(TouchMiniMapTest, WithoutATargetFingersDoNothing) {
    auto* cam = GameObject::Create("MapCamera")->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 300;
    cam->gameObject()->AddComponent<TouchMiniMap>();
    // In the table above 50 px already pan the map by 10 units, so the 200 px drag here would show
    // clearly if it had any effect.
    Input::InjectTouch(1, TouchPhase::Began, {500, 500});
    Frame();
    Input::InjectTouch(1, TouchPhase::Moved, {700, 500});
    Frame();
    EXPECT_EQ(cam->transform()->position(), Vector3::zero);
    EXPECT_EQ(cam->orthographicSize, 300.0f);
}

}  // namespace
