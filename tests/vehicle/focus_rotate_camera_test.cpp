// The showroom's focus camera: the orbit turned by a drag, its drift and
// pitch limits, the focus on camera points, and the part hotspots that hide
// behind the vehicle's own body.
#include <gtest/gtest.h>

#include "customisation/focus_part.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"
#include "support/engine_fixture.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"

namespace focus_rotate_camera_test {

using Platform::GameObject;

// Builds a shown object, a rig whose child is the orbit camera, and three focus points at x = 0, 4
// and 8. A drag reaches the camera through state held by the FocusRotateCameraBoard class: it is
// recorded there and takes effect when the camera next updates, so the tests add the drag first
// and then run a frame.
class FocusRotateCameraTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The drag is kept per class, not per object, so it is cleared before and after a test; a
        // remainder would turn the next test's camera.
        FocusRotateCameraBoard::ResetDrag();
        shown = GameObject::Create("ShownTruck");
        GameObject* rig = GameObject::Create("Rig");
        GameObject* cam = GameObject::Create("OrbitCamera", rig->transform());
        cam->AddComponent<Platform::Camera>();
        camera = cam->AddComponent<FocusRotateCamera>();
        camera->isDebug = true;  // no touch device: the drag reading alone turns it
        controller = rig->AddComponent<FocusRotateCameraController>();
        controller->rotateCamera = camera;
        controller->SetNewTarget(shown, FocusRotateValue{});
        for (int n = 0; n < 3; ++n) {
            GameObject* point = GameObject::Create("Point" + std::to_string(n));
            point->transform()->SetPosition({static_cast<float>(n) * 4.0f, 2.0f, -6.0f});
            controller->targetPoints.emplace_back(point->transform());
        }
        Frame();
    }
    void TearDown() override {
        FocusRotateCameraBoard::ResetDrag();
        EngineTest::TearDown();
    }
    GameObject* shown = nullptr;
    FocusRotateCamera* camera = nullptr;
    FocusRotateCameraController* controller = nullptr;
};

TEST_F(FocusRotateCameraTest, ADragTurnsAtMostTenDegreesAFrameAndTheCameraDriftsWhenLeftAlone) {
    GameObject* boardObject = GameObject::Create("Board");
    auto* board = boardObject->AddComponent<FocusRotateCameraBoard>();
    Platform::PointerEventData drag;
    drag.delta = {300.0f, 0.0f};
    board->OnDrag(drag);  // 300 x 0.05 x 2 = 30, held to 10
    const float yaw = camera->xRotate;
    Frame();
    // Held to 10, then slowed by the frame's inertia (no finger is down).
    const float speed = 10.0f - 4.0f / 60.0f;
    EXPECT_NEAR(camera->xSpeed, speed, 1e-4f);
    EXPECT_NEAR(camera->xRotate, yaw + speed, 1e-3f);

    // Left alone, the speed settles on the drift of -0.2 a frame.
    camera->isDebug = false;
    // At a slowdown of 4 a second, going from 10 to -0.2 takes about 2.6 seconds, so five leave
    // time to settle.
    Seconds(5.0);
    const float before = camera->xRotate;
    Frame();
    EXPECT_FLOAT_EQ(camera->xSpeed, -0.2f);
    EXPECT_NEAR(camera->xRotate, before - 0.2f, 1e-3f);
}

TEST_F(FocusRotateCameraTest, PitchStaysWithinItsLimits) {
    // Thirty drags of 20 each push well past either limit. Positive drags lower the pitch and that
    // run comes last, so the test finishes at the lower limit of 0.
    for (float push : {-400.0f, 400.0f}) {
        for (int n = 0; n < 30; ++n) {
            FocusRotateCameraBoard::AddDrag({0.0f, push * 0.05f});
            Frame();
            EXPECT_GE(camera->yRotate, 0.0f);
            EXPECT_LE(camera->yRotate, 90.0f);
        }
    }
    EXPECT_FLOAT_EQ(camera->yRotate, 0.0f);
    // Whole turns are removed before clamping: -400 + 360 = -40 and 370 - 360 = 10. Clamping first
    // would give -90 and 90.
    EXPECT_FLOAT_EQ(FocusRotateCamera::ClampAngle(-400.0f, -90.0f, 90.0f), -40.0f);
    EXPECT_FLOAT_EQ(FocusRotateCamera::ClampAngle(370.0f, 0.0f, 90.0f), 10.0f);
}

// Two fingers moving apart zoom in, together zoom out (their drags cancel
// out, so the step follows their distance), within 30 to 60 degrees; no
// zoom unless the settings allow it.
TEST_F(FocusRotateCameraTest, APinchZoomsWithinThirtyToSixtyDegrees) {
    using Platform::Input;
    using Platform::TouchPhase;
    // The fixture's debug mode takes the drag reading alone, so it is switched off here to let the
    // touches count.
    camera->isDebug = false;
    Platform::Camera* lens = camera->mainCamera.get();
    ASSERT_TRUE(lens);
    // Both arguments are half distances around x = 500: from 60 by 50 takes the gap from 120 to
    // 220 px. Each finger goes through twelve phases, and the 14 frames leave room for one a
    // frame.
    auto pinch = [&](float from, float by) {
        Input::InjectTouch(0, TouchPhase::Began, {500.0f - from, 300.0f});
        Input::InjectTouch(1, TouchPhase::Began, {500.0f + from, 300.0f});
        for (int n = 1; n <= 10; ++n) {
            const float half = from + by * static_cast<float>(n) / 10.0f;
            Input::InjectTouch(0, TouchPhase::Moved, {500.0f - half, 300.0f});
            Input::InjectTouch(1, TouchPhase::Moved, {500.0f + half, 300.0f});
        }
        Input::InjectTouch(0, TouchPhase::Ended, {500.0f - from - by, 300.0f});
        Input::InjectTouch(1, TouchPhase::Ended, {500.0f + from + by, 300.0f});
        Frame(14);
    };
    lens->fieldOfView = 60.0f;
    pinch(60.0f, 50.0f);  // the fingers' distance grows by 100 px
    EXPECT_FLOAT_EQ(lens->fieldOfView, 60.0f);  // settings without zoom
    FocusRotateValue zooming;
    zooming.canScale = true;
    controller->SetNewTarget(shown, zooming);
    pinch(60.0f, 50.0f);
    EXPECT_NEAR(lens->fieldOfView, 60.0f - 100.0f * FocusRotateCamera::kPinchStep, 1e-3f);
    pinch(60.0f, 400.0f);
    EXPECT_FLOAT_EQ(lens->fieldOfView, FocusRotateCamera::kMinFov);
    // A closing pinch has to start wide: 460 - 400 leaves the fingers 60 px either side of the
    // centre. The gap shrinks by 800 px, enough to go from the lower limit to the upper one and
    // stop there.
    pinch(460.0f, -400.0f);
    EXPECT_FLOAT_EQ(lens->fieldOfView, FocusRotateCamera::kMaxFov);
}

// SetTargetPoint switches the orbit camera off while the controller moves its transform; ending
// the focus sets currentPointID to -1 and switches it back on. Three things end it here:
// SetNextPoint after point 2, the number 3 when valid ones are 0 to 2, and a drag.
TEST_F(FocusRotateCameraTest, APointFocusFliesTheCameraThereAndADragOrABadNumberEndsIt) {
    controller->SetTargetPoint(1);
    EXPECT_EQ(controller->currentPointID, 1);
    EXPECT_FALSE(camera->enabled());
    Seconds(3.0);
    EXPECT_LT(Platform::Vector3::Distance(camera->transform()->position(), {4.0f, 2.0f, -6.0f}), 0.05f);
    controller->SetNextPoint();
    EXPECT_EQ(controller->currentPointID, 2);
    controller->SetNextPoint();  // past the last point
    EXPECT_EQ(controller->currentPointID, -1);
    EXPECT_TRUE(camera->enabled());

    controller->SetTargetPoint(0);
    controller->SetTargetPoint(3);  // three points: cancels
    EXPECT_EQ(controller->currentPointID, -1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FLOAT_EQ(camera->lerpSpeed, 0.0f);

    controller->SetTargetPoint(2);
    Frame();
    FocusRotateCameraBoard::AddDrag({1.0f, 0.0f});
    Frame();
    EXPECT_EQ(controller->currentPointID, -1);
    EXPECT_TRUE(camera->enabled());
}

// A hotspot whose anchor lies behind the vehicle's own collider fades out
// and takes no taps; in the open it shows and its tap focuses the part.
TEST_F(FocusRotateCameraTest, AHotspotBehindTheBodyFadesOutAndAVisibleOneFocusesItsPart) {
    GameObject* canvas = Scenes::UI::ScaledCanvas("Canvas");
    GameObject* boardObject = Scenes::UI::StretchedNode("FocusPartBoard", canvas->transform());
    GameObject* hotspot = Scenes::UI::Node("Hotspot", boardObject->transform(), {120.0f, 40.0f});
    auto* unitUi = hotspot->AddComponent<FocusPartUIUnit>();
    unitUi->canvasGroup = hotspot->AddComponent<Platform::CanvasGroup>();
    auto* board = boardObject->AddComponent<FocusPartBoard>();
    board->hotspotTemplate = hotspot;
    board->canvasGroup = boardObject->AddComponent<Platform::CanvasGroup>();
    // Awake is called by hand once the template and the canvas groups are assigned, so this run
    // has them in place.
    board->Awake();
    board->SetShow(true);

    // Makes a part with two points: partPoint is where the hotspot belongs, and focusCameraPoint
    // lies 1 up and 3 back along z, so the hood at (0, 1, -2) is viewed from (0, 2, -5).
    auto anchor = [&](const char* name, FocusPartType type, Platform::Vector3 at) {
        GameObject* go = GameObject::Create(name, shown->transform());
        auto* unit = go->AddComponent<FocusPartUnit>();
        unit->partType = type;
        GameObject* point = GameObject::Create("PartPoint", go->transform());
        point->transform()->SetPosition(at);
        unit->partPoint = point->transform();
        GameObject* focus = GameObject::Create("FocusPoint", go->transform());
        focus->transform()->SetPosition(at + Platform::Vector3{0.0f, 1.0f, -3.0f});
        unit->focusCameraPoint = focus->transform();
        return unit;
    };
    // The camera stands at about (0, 1.5, -7) looking at the truck.
    FocusPartUnit* front = anchor("Front", FocusPartType::Hood, {0.0f, 1.0f, -2.0f});
    FocusPartUnit* back = anchor("Back", FocusPartType::Trunk, {0.0f, 1.0f, 3.0f});
    FocusPartUnit* lamp = anchor("Lamp", FocusPartType::LightFront, {0.5f, 1.0f, -2.0f});
    GameObject* body = GameObject::Create("Body", shown->transform());
    // The 3-unit cube reaches from -1.5 to 1.5 on z. Seen from z = -7, the hood anchor at -2 lies
    // in front of it, while the sight line to the trunk at 3 passes through it.
    body->AddComponent<Platform::BoxCollider>()->SetSize({3.0f, 3.0f, 3.0f});
    // The orbit camera is disabled so that it does not move the view away from the position set
    // next.
    camera->SetEnabled(false);
    camera->transform()->SetPosition({0.0f, 1.5f, -7.0f});
    Seconds(2.0);

    ASSERT_TRUE(front->uiPoint);
    ASSERT_TRUE(back->uiPoint);
    EXPECT_FALSE(lamp->uiPoint);  // lamps and glass get no hotspot
    EXPECT_TRUE(front->canShow);
    EXPECT_FALSE(back->canShow);
    EXPECT_GT(front->uiPoint->canvasGroup->alpha(), 0.9f);
    EXPECT_LT(back->uiPoint->canvasGroup->alpha(), 0.1f);
    EXPECT_FALSE(back->uiPoint->canvasGroup->interactable());

    FocusPartType chosen = FocusPartType::Count;
    // FocusPartSelect outlives the test and the handler writes to a local by reference, so it has
    // to be removed before the test returns. Starting from Count shows whether the event fired.
    Platform::Handler<FocusPartType> listen{[&](FocusPartType t) { chosen = t; }};
    FocusPartUIUnit::FocusPartSelect.Add(listen);
    front->uiPoint->TouchButton();
    FocusPartUIUnit::FocusPartSelect.Remove(listen);
    EXPECT_EQ(chosen, FocusPartType::Hood);
    EXPECT_EQ(controller->targetPoint.get(), front->focusCameraPoint.get());
}

// Row names can differ from part names, as with Roof and Rack or BumperBack and BumperRear.
// License has a display name but an empty row, and Count gives empty strings for both.
TEST(FocusPartConfigTest, NamesRowsAndTheWheelRowOfEachPart) {
    const struct {
        FocusPartType type;
        const char* name;
        const char* row;
    } cases[] = {{FocusPartType::Body, "车身涂装", "Body"},     {FocusPartType::Roof, "顶部", "Rack"},
                 {FocusPartType::BumperBack, "后包围", "BumperRear"}, {FocusPartType::WheelBack, "后轮", "Tire"},
                 {FocusPartType::License, "车牌", ""},           {FocusPartType::Count, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(FocusPartConfig::FocusPartName(c.type), c.name);
        EXPECT_EQ(FocusPartConfig::GetBlueprintModifiedRowID(c.type), c.row);
    }
    // With the flag set, a wheel part adds its axle to the row: _0 for front, _1 for back. Without
    // it the row comes back unchanged, even for a wheel.
    EXPECT_EQ(FocusPartConfig::GetSelectChangeID("Tire", true, FocusPartType::WheelBack), "Tire_1");
    EXPECT_EQ(FocusPartConfig::GetSelectChangeID("Tire", true, FocusPartType::WheelFront), "Tire_0");
    EXPECT_EQ(FocusPartConfig::GetSelectChangeID("Hood", false, FocusPartType::WheelBack), "Hood");
}

}  // namespace focus_rotate_camera_test
