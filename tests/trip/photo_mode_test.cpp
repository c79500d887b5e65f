/*
 * Exercises photo mode from the capture button to the shared picture, and the touch camera that
 * frames it. Opening slows time and hides the game canvas, confirming reads a region of the screen
 * through a bound reader, and cancelling puts time and canvas back. The fixture's own reader
 * replaces the real screen, so a test can check the requested width or make the read fail. Slider
 * and pinch both change the camera's distance, which the last two tests follow.
 */
#include "trip/capture_btn.h"

#include <gtest/gtest.h>

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/core/application.h"
#include "platform/core/bindings.h"
#include "platform/core/camera.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/public_canvas_prefab.h"
#include "trip/screen_shot_controller.h"
#include "trip/trip_host.h"
#include "trip_fixture.h"

namespace {

class PhotoMode : public TestSupport::TripTest {
protected:
    CaptureBtn* capture = nullptr;
    TouchCamera* camera = nullptr;
    Platform::Slider* slider = nullptr;
    int sliderCalls = 0;
    int shotWidth = 0;
    void SetUp() override {
        TripTest::SetUp();
        Platform::Application::SetPersistentDataPath(dir.path());
        ::Scenes::BuildPublicCanvas();
        Display();
        // With the camera moved to the origin later on, this gives a starting distance of 20.
        Player()->transform()->SetPosition(Platform::Vector3(0, 0, 20));
        auto* root = Platform::GameObject::Create("Capture");
        capture = root->AddComponent<CaptureBtn>();
        capture->group = Platform::GameObject::Create("Controls", root->transform());
        capture->shareGroup = Platform::GameObject::Create("Share", root->transform());
        auto* camGo = Platform::GameObject::Create("PhotoCamera");
        camGo->AddComponent<Platform::Camera>();
        camera = camGo->AddComponent<TouchCamera>();
        slider = Platform::GameObject::CreateWith<Platform::RectTransform>("Slider")->AddComponent<Platform::Slider>();
        camera->shiju = slider;
        capture->touchC = camera;
        auto* img = Platform::GameObject::CreateWith<Platform::RectTransform>("Preview", root->transform());
        // Deliberately wider than the screen, so the requested region has to be cut down to fit.
        static_cast<Platform::RectTransform*>(img->transform())->SetSizeDelta({4000, 500});
        capture->img = img->AddComponent<Platform::Image>();
        // ReadRegion writes through this pointer, so it must be set before the reader is bound and
        // used.
        screen.shotWidth = &shotWidth;
        Platform::Bindings::Bind<TripScreenReader>(&screen);
        Frame();
    }
    void TearDown() override {
        // The reader is a fixture member and must not stay bound after the fixture is gone.
        Platform::Bindings::Unbind<TripScreenReader>();
        TripTest::TearDown();
    }
    // A screen of one grey value; or one that cannot be read.
    struct Screen : TripScreenReader {
        int* shotWidth = nullptr;
        bool readable = true;
        bool ReadRegion(int, int, int w, int h, std::vector<uint8_t>& rgb) override {
            // Leaves before touching the buffer or the width, so the caller has only the return
            // value to go by.
            if (!readable) return false;
            *shotWidth = w;
            // Three bytes for each pixel. The cast on the first factor makes the whole product
            // size_t, so a large region does not overflow int.
            rgb.assign(static_cast<size_t>(w) * h * 3, 7);
            return true;
        }
    } screen;
};

TEST_F(PhotoMode, ASavedShotIsConfirmedAndAFailedOneIsNot) {
    capture->onShowCaptureBtn();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-6f);
    EXPECT_FALSE(Display()->gameObject()->activeSelf());
    capture->onConfirm();
    // The checks come a frame after the press, which gives the capture time to run.
    Frame();
    EXPECT_FALSE(capture->lastShot.empty());
    EXPECT_EQ(shotWidth, Platform::Screen::width() - 1);  // the preview is wider than the screen
    EXPECT_TRUE(capture->shareGroup->activeSelf());
    capture->onShare();
    EXPECT_EQ(PublicCanvas::Instance()->popUpPanel->showText->text(), "保存成功");
    // Closed here so that the IsShow check further down speaks only about the second shot.
    PublicCanvas::Instance()->popUpPanel->CloseButton();
    capture->onHideShare();

    screen.readable = false;
    capture->onConfirm();
    Frame();
    // The first shot's result must be cleared by the failed one; otherwise sharing would confirm
    // the old picture again.
    EXPECT_TRUE(capture->lastShot.empty());
    capture->onShare();
    EXPECT_FALSE(PopUpPanel::IsShow());
    capture->onCancel();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Display()->gameObject()->activeSelf());
}

TEST_F(PhotoMode, TheSliderListensOnceAndHoldsTheFingerFromOrbiting) {
    capture->onShowCaptureBtn();
    capture->onCancel();
    // The second opening comes before the slider moves, so anything the first one left attached
    // would still be there.
    capture->onShowCaptureBtn();
    slider->onValueChanged.Add(Platform::Handler<float>([this](float) { ++sliderCalls; }));
    slider->SetValue(30);
    EXPECT_EQ(sliderCalls, 1);
    // Moving the slider marks the finger as taken, so the same drag does not also turn the camera.
    EXPECT_TRUE(camera->isTouch);
    EXPECT_FLOAT_EQ(camera->currentDistance, 30);
}

TEST_F(PhotoMode, PinchingApartShortensTheDistanceWithinTheSliderRange) {
    capture->onShowCaptureBtn();
    camera->transform()->SetPosition(Platform::Vector3(0, 0, 0));  // 20 m behind the vehicle, facing it
    Frame();
    using Platform::Input;
    using Platform::TouchPhase;
    Input::InjectTouch(0, TouchPhase::Began, {900, 500});
    Input::InjectTouch(1, TouchPhase::Began, {1000, 500});
    Frame();
    // Each finger moves 20 outwards per step and both are moved before the frame runs, so the gap
    // grows by 40 a frame, from 100 to 1300 after 30 steps.
    for (int i = 1; i <= 30; ++i) {
        Input::InjectTouch(0, TouchPhase::Moved, {900.0f - 20 * i, 500});
        Input::InjectTouch(1, TouchPhase::Moved, {1000.0f + 20 * i, 500});
        Frame();
    }
    EXPECT_LT(camera->currentDistance, 20);
    EXPECT_GE(camera->currentDistance, 9);
    // Carries on from step 31 so the fingers do not jump. At step 400 the gap is 16100, far more
    // than is needed to reach the limit.
    for (int i = 31; i <= 400; ++i) {
        Input::InjectTouch(0, TouchPhase::Moved, {900.0f - 20 * i, 500});
        Input::InjectTouch(1, TouchPhase::Moved, {1000.0f + 20 * i, 500});
        Frame();
    }
    // The distance must rest exactly on the lower limit of 9 and not run past it.
    EXPECT_FLOAT_EQ(camera->currentDistance, 9);
}

}  // namespace
