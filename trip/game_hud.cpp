/*
 * Keeps the driving display's widgets in step with the trip. Touch handlers change a flag on a
 * singleton such as PlayerController or CarDriverSystem, and the Update methods of the cruise,
 * camera and mirror widgets read shared state back each frame to choose a sprite, position or
 * active flag. Singleton instances are looked up at each use and tested for null, so a widget does
 * nothing when its partner is absent.
 */
#include "trip/game_hud.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/bindings.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "publisher/bw_analyst.h"
#include "trip/game_canvas.h"
#include "trip/player_controller.h"
#include "trip/trip_camera.h"
#include "trip/trip_host.h"
#include "vehicle/driver_manager.h"
#include "vehicle/figures/car_driver_system.h"
#include "world/player_point.h"

void AutoCruiseButton::TouchButton() {
    if (PlayerController* p = PlayerController::Instance()) p->IsAutoCruise = !p->IsAutoCruise;
}

void AutoCruiseButton::Update() {
    PlayerController* p = PlayerController::Instance();
    if (!p || !buttonImage || buttonSprites.size() < 2) return;
    buttonImage->SetSprite(buttonSprites[p->IsAutoCruise ? 1 : 0]);
}

void ChangeCameraButton::Update() {
    if (!markImage || markSprites.empty()) return;
    // An index past the end shows the last sprite: with three sprites, 5 becomes 2. The empty test
    // must come first, since clamp needs an upper bound not below 0.
    const int i = std::clamp(TripCamera::Index(), 0, static_cast<int>(markSprites.size()) - 1);
    markImage->SetSprite(markSprites[static_cast<size_t>(i)]);
}

void ChangeDriverButton::Awake() {
    if (!changeButton) changeButton = GetComponent<Platform::Button>();
}

void ChangeDriverButton::Start() {
    DriverManager* drivers = DriverManager::Instance();
    const bool both = drivers && drivers->MainDriverData() && drivers->CopilotData();
    if (changeButton) changeButton->SetInteractable(both);
}

void ChangeDriverButton::ChangeDriver() {
    if (CarDriverSystem* cab = CarDriverSystem::Instance()) {
        cab->driverIsFirst = !cab->driverIsFirst;
        cab->CreateDriver();
    }
}

void RescueButton::RescueTruck() {
    // Also ends the blinking: a switchSpr call still pending sees the cleared flag, restores
    // marks[0] and schedules no other.
    flg = false;
    if (PlayerPoint* point = PlayerPoint::Instance()) point->ResetPosition();
}

void WeahterButton::WeaerButton() {
    if (auto* sky = Platform::Bindings::Find<TripSky>()) sky->ToggleWeatherUI();
}

void RescueButton::switchSpr() {
    if (!flg) {
        if (img && !marks.empty()) img->SetSprite(marks[0]);
        idx = 0;
        return;
    }
    // Odd counts show marks[0] and even ones marks[1], one second apart.
    ++idx;
    if (img && marks.size() >= 2) img->SetSprite(marks[idx % 2 == 1 ? 0 : 1]);
    Invoke(&RescueButton::switchSpr, 1.0f);
}

void RefitCar::Show() {
    // A page already open is left alone, so a second call does not restart the fade.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (GameCanvas* canvas = GameCanvas::Instance())
        if (canvas->gamePanel) canvas->gamePanel->gameObject()->SetActive(false);
    MiniMapManager::SetShown(false);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        // SetUpdate(true) runs the fade on unscaled time, so it completes even while the game is
        // paused.
        Platform::DOFade(canvasGroup.get(), 1.0f, 0.5f).SetDelay(1.0f).SetUpdate(true);
    }
}

void CarBackUpPane::Update() {
    timer -= Platform::Time::deltaTime();
    if (timer > 0.0f) return;
    // The countdown restarts even if the last sound is still playing; that beep is skipped, not
    // queued.
    timer = 1.3f;
    if (hornSound && !hornSound->isPlaying()) hornSound->Play();
}

void GearMirrorPane::Start() {
    if (BWAnalyst::GetIntValue("GearMirrorMoveClose", 0) == 1) SetEnabled(false);
    if (!rect) rect = dynamic_cast<Platform::RectTransform*>(transform());
}

void GearMirrorPane::Update() {
    PlayerController* p = PlayerController::Instance();
    isHide = p && p->Speed() > 10.0f;
    if (!rect) return;
    Platform::Vector2 pos = rect->anchoredPosition();
    // Moves by a share of the remaining way: at 60 frames a second the share is 0.05, so the first
    // step from 0 towards 220 is 11.
    pos.x = Platform::Mathf::Lerp(pos.x, isHide ? hideX : 0.0f, Platform::Time::unscaledDeltaTime() * 3.0f);
    rect->SetAnchoredPosition(pos);
}

void PlayerMirrorUnit::Awake() {
    mirrorCameras.clear();
    // The argument true includes inactive cameras, which Update may have to switch on later.
    for (auto* camera : GetComponentsInChildren<Platform::Camera>(true)) mirrorCameras.emplace_back(camera->gameObject());
}

void PlayerMirrorUnit::Update() {
    startDelay += Platform::Time::deltaTime();
    if (startDelay < 1.0f) return;
    const bool cab = TripCamera::Index() == 1;
    for (const auto& cam : mirrorCameras)
        if (cam) cam->SetActive(cab);
}

void MiniMapManager::SetShown(bool shown) {
    if (MiniMapManager* minimap = Instance()) minimap->gameObject()->SetActive(shown);
}
