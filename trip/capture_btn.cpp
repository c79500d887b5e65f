/*
 * Runs the photo mode: it nearly stops the game clock, hides the game display, lets a finger or
 * the mouse move a camera around the player, and saves a cropped picture of the screen. CaptureBtn
 * goes from onShowCaptureBtn through onInit to onConfirm, whose coroutine takes the shot;
 * onHideShare returns to framing and onCancel leaves the mode. TouchCamera keeps no pose of its
 * own between frames: Update reads it back from the transform, then applies slider, wheel, drag or
 * pinch input. Because the clock is slowed, its movement runs on unscaled time.
 */
#include "trip/capture_btn.h"

#include <algorithm>

#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/camera.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "framework/popups/public_canvas.h"
#include "trip/game_canvas.h"
#include "trip/player_controller.h"
#include "trip/screen_shot_controller.h"
#include "trip/trip_camera.h"
#include "vehicle/package/chase_camera.h"

namespace {
// An unset reference is skipped, so callers need not check which scene objects are assigned.
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void GameCanvasShown(bool on) {
    if (GameCanvas* canvas = GameCanvas::Instance()) canvas->gameObject()->SetActive(on);
}
}  // namespace

// ---- touch camera ----

Platform::Camera* TouchCamera::Cam() const {
    if (auto* own = GetComponent<Platform::Camera>()) return own;
    return Platform::Camera::main();
}

// Takes the starting pose from the parent's origin, so target must be set beforehand; without one
// the distance starts at 0.
void TouchCamera::setTarget() {
    transform()->SetLocalPosition(Platform::Vector3::zero);
    const Platform::Vector3 e = transform()->eulerAngles();
    targetAngles = currentAngles = Platform::Vector2(e.x, e.y);
    targetPan = currentPan = transform()->position();
    const float d = target ? Platform::Vector3::Distance(transform()->position(), target->position()) : 0.0f;
    targetDistance = currentDistance = d;
    if (!shiju) return;
    shiju->SetMinValue(static_cast<float>(minShiju));
    shiju->SetMaxValue(static_cast<float>(maxShiju));
    // Set silently, because the slider's handler would mark a touch and move the camera.
    shiju->SetValueWithoutNotify(d);
    // This runs each time photo mode opens; the flag keeps the handler from being added again.
    if (!listening_) {
        shiju->onValueChanged.Add(this, &TouchCamera::onChangeShiJu);
        listening_ = true;
    }
}

// An orthographic camera zooms by its size. Otherwise the camera slides along its own view line,
// so at distance 10 it sits 10 units behind the target, which stays centred.
void TouchCamera::ApplyDistance() {
    Platform::Camera* cam = Cam();
    if (cam && cam->orthographic) {
        cam->orthographicSize = currentDistance;
    } else if (target) {
        transform()->SetPosition(target->position() - transform()->forward() * currentDistance);
    }
}

void TouchCamera::onChangeShiJu(float value) {
    // Set even when the value is unchanged, so that a finger dragging the slider does not orbit
    // the camera as well.
    isTouch = true;
    if (value == currentDistance) return;
    currentDistance = std::clamp(value, static_cast<float>(minShiju), static_cast<float>(maxShiju));
    ApplyDistance();
    m_isSinleFinger = false;
}

// The perspective branch reads target unchecked; Update returns early when there is none.
void TouchCamera::Orbit(const Platform::Vector2& movement, bool ortho, float follow) {
    if (!ortho) {
        targetAngles.y += movement.x * mouseSettings.pointerSensitivity;
        targetAngles.x = std::clamp(targetAngles.x - movement.y * mouseSettings.pointerSensitivity, angleRange.min,
                                    angleRange.max);
        // Update resets both angle pairs to the actual pose every frame, so a call turns the
        // camera by only the follow share of that frame's drag: with follow at 0.25, a 20 degree
        // request turns it 5.
        currentAngles.x = Platform::Mathf::Lerp(currentAngles.x, targetAngles.x, follow);
        currentAngles.y = Platform::Mathf::Lerp(currentAngles.y, targetAngles.y, follow);
        const Platform::Quaternion rot = Platform::Quaternion::Euler(currentAngles.x, currentAngles.y, 0.0f);
        transform()->SetRotation(rot);
        transform()->SetPosition(target->position() + rot * Platform::Vector3::back * currentDistance);
    } else if (canPan) {
        // The camera moves against the drag, so the view goes with the finger: a movement of 10
        // shifts it by 2 the other way. Height is left alone.
        targetPan.x -= movement.x / 5.0f;
        targetPan.z -= movement.y / 5.0f;
        currentPan = Platform::Vector3::Lerp(currentPan, targetPan, follow);
        transform()->SetPosition(targetPan);
    }
}

void TouchCamera::Update() {
    if (!target) return;
    Platform::Camera* cam = Cam();
    const bool ortho = cam && cam->orthographic;
    const Platform::Vector3 e = transform()->eulerAngles();
    targetAngles = currentAngles = Platform::Vector2(e.x, e.y);
    if (ortho) {
        targetPan = currentPan = transform()->position();
        targetDistance = currentDistance = cam->orthographicSize;
    } else {
        targetDistance = currentDistance = Platform::Vector3::Distance(transform()->position(), target->position());
    }
    const int touches = Platform::Input::touchCount();
    // Scaled time would be almost zero under onInit's time scale, and follow with it, so drags
    // would barely move the camera.
    const float dt = Platform::Time::unscaledDeltaTime();
    const float follow = damper * dt;
    if (touches == 0) {
        // The mouse of a desktop stands in for one finger.
        const Platform::Vector2 wheel = Platform::Input::mouseScrollDelta();
        if (wheel.y != 0.0f && canScale) {
            // A positive scroll brings the camera nearer, or shrinks the orthographic size, within
            // the slider's limits.
            currentDistance = std::clamp(currentDistance - wheel.y * mouseSettings.wheelSensitivity,
                                         static_cast<float>(minShiju), static_cast<float>(maxShiju));
            targetDistance = currentDistance;
            if (shiju) shiju->SetValueWithoutNotify(currentDistance);
            ApplyDistance();
        }
        if (Platform::Input::GetMouseButton(mouseSettings.mouseButtonID)) {
            const Platform::Vector2 move(Platform::Input::GetAxis("Mouse X"), Platform::Input::GetAxis("Mouse Y"));
            if (!isTouch && move.sqrMagnitude() > 0.0f) Orbit(move, ortho, follow);
            return;
        }
        // Reached only with no finger down and the mouse button up, so after a slider change
        // orbiting stays blocked until release.
        isTouch = false;
        return;
    }
    if (touches == 1) {
        const Platform::Touch t = Platform::Input::GetTouch(0);
        if (t.phase == Platform::TouchPhase::Moved && !isTouch) Orbit(t.deltaPosition, ortho, follow);
        m_isSinleFinger = true;
        return;
    }
    if (!canScale) return;
    const Platform::Touch a = Platform::Input::GetTouch(0);
    const Platform::Touch b = Platform::Input::GetTouch(1);
    // The second finger has just landed: recording both positions makes this frame's change in
    // spread zero instead of a jump from an older pinch.
    if (m_isSinleFinger) {
        oldPos1 = a.position;
        oldPos2 = b.position;
    }
    if (a.phase == Platform::TouchPhase::Moved && b.phase == Platform::TouchPhase::Moved) {
        const float now = Platform::Vector2::Distance(a.position, b.position);
        const float before = Platform::Vector2::Distance(oldPos1, oldPos2);
        // Spreading the fingers brings the camera nearer. From 200 to 300 apart, with dt 0.02 and
        // a sensitivity of 5, the target distance drops by 10 before clamping.
        targetDistance = std::clamp(targetDistance - (now - before) * dt * mouseSettings.wheelSensitivity,
                                    distanceRange.min, distanceRange.max);
        currentDistance = std::clamp(Platform::Mathf::Lerp(currentDistance, targetDistance, follow),
                                     static_cast<float>(minShiju), static_cast<float>(maxShiju));
        if (shiju) shiju->SetValueWithoutNotify(currentDistance);
        ApplyDistance();
        // Updated only when both fingers moved, so movement made while one rests counts in the
        // next frame where both do.
        oldPos1 = a.position;
        oldPos2 = b.position;
    }
    m_isSinleFinger = false;
}

// ---- photo mode ----

void CaptureBtn::onShowCaptureBtn() {
    if (TripCamera::Index() == 0) {
        onInit();
        return;
    }
    // Photo mode opens from view 0. The one-second wait comes before onInit because onInit is what
    // slows the clock.
    TripCamera::Init(0);
    Invoke(&CaptureBtn::onInit, 1.0f);
}

void CaptureBtn::onInit() {
    // At this scale a real hour passes as 3.6 milliseconds of game time.
    Platform::Time::SetTimeScale(1e-6f);
    if (rccCame) rccCame->SetEnabled(false);
    SetActive(camer, true);
    if (touchC) {
        touchC->SetEnabled(true);
        if (PlayerController* player = PlayerController::Instance()) touchC->target = player->transform();
        // Must follow the target assignment, since it measures the distance to it.
        touchC->setTarget();
    }
    SetActive(miniMapGroup, false);
    GameCanvasShown(false);
    SetActive(group, true);
}

void CaptureBtn::onConfirm() {
    // The buttons go and the logo comes on before the coroutine starts, so the frame it waits for
    // shows the logo without them.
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
    // The frame's local position counts as an offset from the screen's centre. On a 1920 wide
    // screen, a frame 800 wide at local x 100 starts at 100 + 560 = 660. Without img, the area is
    // the screen less one pixel each way.
    const int x = static_cast<int>(lx + (screenW - w) / 2.0f);
    const int y = static_cast<int>(ly + (screenH - h) / 2.0f);
    Platform::Debug::Log("x" + std::to_string(x) + " y" + std::to_string(y) + " wid" + std::to_string(static_cast<int>(w)) +
                         " height" + std::to_string(static_cast<int>(h)));
    const std::string path = ScreenShotController::screenShotUrl();
    // An empty path records a failed write; onShare reads it to choose its message.
    lastShot = ScreenShotController::WriteShot(path, x, y, static_cast<int>(w), static_cast<int>(h)) ? path : "";
    if (img) img->gameObject()->SetActive(true);
    SetActive(imgGroup, true);
    SetActive(logo, false);
    SetActive(shareGroup, true);
}

// Only reports the outcome; the picture was already written by getScreenTexture.
void CaptureBtn::onShare() {
    if (!lastShot.empty())
        PopUpPanel::Show("保存成功", nullptr, "确定");
    else
        PublicCanvas::CreateTip("保存失败");
}

// Returns to framing with the clock still slowed and the touch camera still on, so another shot
// can follow.
void CaptureBtn::onHideShare() {
    SetActive(shareGroup, false);
    if (img) img->gameObject()->SetActive(false);
    SetActive(imgGroup, false);
    SetActive(group, true);
}

void CaptureBtn::onCancel() {
    // Sets normal speed outright, whatever the scale was before photo mode opened.
    Platform::Time::SetTimeScale(1.0f);
    if (touchC) {
        // The local pose is cleared so that the orbit and zoom of this session do not remain on
        // the transform.
        touchC->transform()->SetLocalPosition(Platform::Vector3::zero);
        touchC->transform()->SetLocalRotation(Platform::Quaternion::identity);
        touchC->SetEnabled(false);
    }
    SetActive(camer, false);
    SetActive(group, false);
    GameCanvasShown(true);
    SetActive(miniMapGroup, true);
    if (rccCame) rccCame->SetEnabled(true);
    // View 0 has to come last, as it is the one from which onShowCaptureBtn opens at once.
    TripCamera::Init(1);
    TripCamera::Init(0);
}
