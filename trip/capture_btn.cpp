#include "trip/capture_btn.h"

#include <algorithm>

#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "framework/popups/public_canvas.h"
#include "trip/game_canvas.h"
#include "trip/screen_shot_controller.h"
#include "trip/trip_camera.h"

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void GameCanvasShown(bool on) {
    if (GameCanvas* canvas = GameCanvas::Instance()) canvas->gameObject()->SetActive(on);
}
}  // namespace

// ---- touch camera ----

void TouchCamera::setTarget(float distance) {
    targetDistance = currentDistance = distance;
    if (!shiju) return;
    shiju->SetMinValue(static_cast<float>(minShiju));
    shiju->SetMaxValue(static_cast<float>(maxShiju));
    shiju->SetValueWithoutNotify(distance);
    if (!listening_) {
        shiju->onValueChanged.Add(this, &TouchCamera::onChangeShiJu);
        listening_ = true;
    }
}

void TouchCamera::onChangeShiJu(float value) {
    isTouch = true;
    if (value == currentDistance) return;
    currentDistance = std::clamp(value, static_cast<float>(minShiju), static_cast<float>(maxShiju));
}

// ---- photo mode ----

void CaptureBtn::onShowCaptureBtn() {
    if (TripCamera::Index() == 0) {
        onInit();
        return;
    }
    if (TripCamera::init) TripCamera::init(0);
    Invoke(&CaptureBtn::onInit, 1.0f);
}

void CaptureBtn::onInit() {
    Platform::Time::SetTimeScale(1e-6f);
    if (touchC) {
        touchC->SetEnabled(true);
        touchC->setTarget(static_cast<float>(touchC->minShiju));
    }
    SetActive(miniMapGroup, false);
    GameCanvasShown(false);
    SetActive(group, true);
}

void CaptureBtn::onConfirm() {
    SetActive(group, false);
    SetActive(logo, true);
    StartCoroutine(getScreenTexture());
}

Platform::Coroutine CaptureBtn::getScreenTexture() {
    co_await Platform::WaitForEndOfFrame();
    const int screenW = Platform::Screen::width();
    const int screenH = Platform::Screen::height();
    float w = static_cast<float>(screenW - 1), h = static_cast<float>(screenH - 1), lx = 0.0f, ly = 0.0f;
    if (img) {
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(img->transform())) {
            w = rect->width();
            h = rect->height();
        }
        lx = img->transform()->localPosition().x;
        ly = img->transform()->localPosition().y;
    }
    if (h > screenH) h = static_cast<float>(screenH - 1);
    if (w > screenW) w = static_cast<float>(screenW - 1);
    const int x = static_cast<int>(lx + (screenW - w) / 2.0f);
    const int y = static_cast<int>(ly + (screenH - h) / 2.0f);
    Platform::Debug::Log("x" + std::to_string(x) + " y" + std::to_string(y) + " wid" + std::to_string(static_cast<int>(w)) +
                         " height" + std::to_string(static_cast<int>(h)));
    const std::string path = ScreenShotController::screenShotUrl();
    lastShot = ScreenShotController::WriteShot(path, x, y, static_cast<int>(w), static_cast<int>(h)) ? path : "";
    if (img) img->gameObject()->SetActive(true);
    SetActive(imgGroup, true);
    SetActive(logo, false);
    SetActive(shareGroup, true);
}

void CaptureBtn::onShare() {
    if (!lastShot.empty())
        PopUpPanel::Show("保存成功", nullptr, "确定");
    else
        PublicCanvas::CreateTip("保存失败");
}

void CaptureBtn::onHideShare() {
    SetActive(shareGroup, false);
    if (img) img->gameObject()->SetActive(false);
    SetActive(imgGroup, false);
    SetActive(group, true);
}

void CaptureBtn::onCancel() {
    Platform::Time::SetTimeScale(1.0f);
    if (touchC) touchC->SetEnabled(false);
    SetActive(group, false);
    GameCanvasShown(true);
    SetActive(miniMapGroup, true);
    if (TripCamera::init) {
        TripCamera::init(1);
        TripCamera::init(0);
    }
}
