/*
 * Connects the driving HUD to the player's vehicle, the level and the camera. Each frame Update
 * first passes the steering input of the chosen control mode to the vehicle, then refreshes the
 * distance and time labels from the level's feeds. Gear display, indicators, visibility and the
 * camera tip change on events or calls instead. The two indicator flags are the source for lamps,
 * scene state and button sprites alike, and ApplyIndicators brings those three into line.
 */
#include "vehicle/hud_controller.h"

#include "framework/templates/event_handler.h"
#include "framework/ui_stack/ui_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/event.h"
#include "platform/input/input.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "vehicle/cameras/player_camera.h"
#include "vehicle/data_manager.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/player.h"
#include "vehicle/vehicle_host.h"

using namespace Platform;
using Tarn::Utility::EventHandler;

void HudController::OnWake() {
    BaseController::OnWake();
    instance = this;
    controlSetting = GetComponent<ControlSettingBase>();
    EventHandler::RegisterEvent("OnGearChanged", Bind(this, &HudController::OnGearChanged));
    EventHandler::RegisterEvent("OnLevelFinish", Bind(this, &HudController::OnLevelFinish));
}

void HudController::OnDestroy() {
    // Each registration from OnWake is undone with the same name and method, so no event reaches a
    // destroyed HUD.
    EventHandler::UnregisterEvent("OnGearChanged", Bind(this, &HudController::OnGearChanged));
    EventHandler::UnregisterEvent("OnLevelFinish", Bind(this, &HudController::OnLevelFinish));
    if (instance.get() == this) instance = nullptr;
}

void HudController::Start() {
    navMap = GameObject::Find("HUD Navigation Canvas");
    // The stored type is written back and also given to the scene, whose copy is the one that
    // Inputs reads every frame.
    int type = DataManager::MobileControllerType();
    DataManager::SetMobileControllerType(type);
    VehiclePhysics::VehicleScene::SetMobileController(static_cast<VehiclePhysics::MobileController>(type));
    float mission = 0, elapsed = 0;
    VehicleLevelFeeds* level = Bindings::Find<VehicleLevelFeeds>();
    // The timer panel shows only if the level reports a timer; without level feeds it keeps its
    // current state.
    if (timeRoot && level) timeRoot->SetActive(level->LevelTimer(mission, elapsed));
    if (controlSetting) controlSetting->ApplyControlChange();
    StartCoroutine(CenterGearBar());
}

// Moves the selector's bar to the middle and, one frame later, to 0. The waits let each value last
// until the end of a frame.
Coroutine HudController::CenterGearBar() {
    co_await WaitForEndOfFrame();
    VehiclePhysics::GearButton* g = gear.get();
    if (!g || !g->isActiveAndEnabled()) co_return;
    g->SetScrollbarValue(0.5f);
    co_await WaitForEndOfFrame();
    // Read again through the reference, not through g, because the selector may have been
    // destroyed during the wait.
    if (gear) gear->SetScrollbarValue(0.0f);
}

void HudController::OnGearChanged() {
    if (!gear) return;
    int d = gear->gearDirection();
    // The index in the list is the gear direction it stands for: direction 1 lights entry 1 and
    // turns the others off, and a direction beyond the list turns all off.
    for (size_t i = 0; i < gearStates.size(); ++i)
        if (gearStates[i]) gearStates[i]->SetActive(static_cast<int>(i) == d);
}

void HudController::ApplyGearDirection(int direction) {
    // A tap on the selector drives the player's gearbox: neutral holds the
    // engine off the wheels, reverse and drive pick the gear (the automatic
    // box goes on shifting within it, and may pick reverse by the brake).
    VehiclePhysics::CarController* car = VehiclePhysics::VehicleScene::activePlayerVehicle();
    if (!car) return;
    // Assigned for every direction, so choosing 0 or 2 also takes the car out of neutral.
    car->NGear = direction == 1;
    if (direction == 2 && car->direction != -1) car->GearShiftToReverse();
    // Shifts only when coming out of reverse. A car already going forward in a higher gear keeps
    // it when direction 0 is tapped again.
    if (direction == 0 && car->direction == -1) car->GearShiftTo(0);
}

void HudController::Inputs() {
    // The references are kept once found, and the lookup repeats while either is missing. One of
    // the two is enough to go on.
    if (!truck || !vehicle) {
        if (Player* p = Player::Instance()) {
            if (!truck) truck = p->GetComponent<Truck>();
            if (!vehicle) vehicle = p->GetComponent<Tarn::VehicleSimulationEngine::Vehicle::VehicleBase>();
        }
    }
    if (!truck && !vehicle) return;
    auto show = [](const Ref<GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    // A null wheel pointer leaves the vehicle's wheel input untouched, whereas the gyro value is
    // always written, so switching modes cannot leave an old tilt behind.
    auto write = [&](const float* wheel, float gyro) {
        if (truck) {
            if (wheel) truck->steeringWheelInput = *wheel;
            truck->gyroInput = gyro;
        }
        if (vehicle) {
            if (wheel) vehicle->steeringWheelInput = *wheel;
            vehicle->gyroInput = gyro;
        }
    };
    switch (VehiclePhysics::VehicleScene::mobileController()) {
        case VehiclePhysics::MobileController::SteeringWheel: {
            show(leftButton, false);
            show(rightButton, false);
            if (steeringWheel) steeringWheel->gameObject()->SetActive(true);
            float w = steeringWheel ? steeringWheel->input() : 0.0f;
            write(&w, 0.0f);
            break;
        }
        case VehiclePhysics::MobileController::Gyro: {
            show(leftButton, false);
            show(rightButton, false);
            if (steeringWheel) steeringWheel->gameObject()->SetActive(false);
            // The gain falls back to 2 without a control setting: a sideways acceleration of 0.3
            // then steers by 0.6.
            float g = controlSetting ? controlSetting->GravitySensitivity() : 2.0f;
            write(nullptr, Input::acceleration().x * g);
            break;
        }
        case VehiclePhysics::MobileController::TouchScreen:
            show(leftButton, true);
            show(rightButton, true);
            if (steeringWheel) steeringWheel->gameObject()->SetActive(false);
            write(nullptr, 0.0f);
            break;
        default:
            break;
    }
}

void HudController::Update() {
    Inputs();
    // The level mode's feeds, looked up only for a HUD that shows them.
    VehicleLevelFeeds* level = remainDistance || timeLabel ? Bindings::Find<VehicleLevelFeeds>() : nullptr;
    float remain = 0.0f;
    if (remainDistance && level && level->RemainingDistance(remain))
        remainDistance->SetText(Format("{0:F1} KM", remain * 5.0f / 1000.0f));
    float mission = 0, elapsed = 0;
    if (timeLabel && level && level->LevelTimer(mission, elapsed)) {
        float left = mission - elapsed;
        // Fractions are cut off, so 125.7 s left reads 02:05. The colour uses the uncut value: 9.9
        // s shows 00:09 in red, 10.0 s is still white.
        int whole = static_cast<int>(left);
        timeLabel->SetText(Format("{0:D2}:{1:D2}", whole / 60, whole % 60));
        timeLabel->SetColor(left < 10.0f ? Color::red : Color::white);
    }
}

void HudController::OnLeftIndicatorClick() {
    // From hazard a click on the left button keeps the left side on alone; otherwise it toggles
    // the left. The right side goes off in both cases.
    bool both = isLeftOn && isRightOn;
    isLeftOn = both ? true : !isLeftOn;
    isRightOn = false;
    ApplyIndicators();
}
void HudController::OnRightIndicatorClick() {
    // A lit left side means either a left signal or hazard, and both turn into right alone. Only
    // with the left side off does the click toggle the right.
    isRightOn = isLeftOn ? true : !isRightOn;
    isLeftOn = false;
    ApplyIndicators();
}
void HudController::OnHazardClick() {
    bool both = isLeftOn && isRightOn;
    // One lit side is not yet hazard, so a click during a left signal turns both on; a second
    // click turns both off.
    isLeftOn = isRightOn = !both;
    ApplyIndicators();
}

void HudController::ApplyIndicators() {
    using VehiclePhysics::IndicatorsOn;
    if (Player* p = Player::Instance()) {
        // All three are cleared before one is set, so going from a signal to hazard leaves no
        // earlier lamp mode running.
        p->SetSignalLeft(false);
        p->SetSignalRight(false);
        p->SetHazardLights(false);
        if (isLeftOn && isRightOn) p->SetHazardLights(true);
        else if (isLeftOn) p->SetSignalLeft(true);
        else if (isRightOn) p->SetSignalRight(true);
    }
    IndicatorsOn state = isLeftOn && isRightOn ? IndicatorsOn::All
                         : isLeftOn            ? IndicatorsOn::Left
                         : isRightOn           ? IndicatorsOn::Right
                                               : IndicatorsOn::Off;
    VehiclePhysics::VehicleScene::SetIndicators(state);
    // Sprite 0 is the unlit picture and 1 the lit one. A list that is too short gives a null
    // sprite rather than a read past its end.
    auto sprite = [](const std::vector<std::shared_ptr<Sprite>>& s, int i) {
        return i < static_cast<int>(s.size()) ? s[i] : nullptr;
    };
    auto apply = [&](const Ref<Button>& b, const std::vector<std::shared_ptr<Sprite>>& s, bool on) {
        if (!b) return;
        if (Image* img = b->GetComponent<Image>()) img->SetSprite(sprite(s, on ? 1 : 0));
    };
    bool both = isLeftOn && isRightOn;
    // Under hazard both buttons show the unlit sprite, as neither direction is being signalled.
    apply(leftIndicator, lefts, !both && isLeftOn);
    apply(rightIndicator, rights, !both && isRightOn);
}

void HudController::ChangeCamera() {
    if (PlayerCamera* c = PlayerCamera::Instance()) c->ChangeCamera();
}

void HudController::Pause() {}

void HudController::SetVisible(bool value) {
    if (UIManager* m = UIManager::defaultManager.get()) m->gameObject()->SetActive(value);
    if (navMap) navMap->SetActive(value);
}

void HudController::ShowTpsFreeTip() {
    Image* tip = tpsFreeTip.get();
    if (!tip) return;
    tip->gameObject()->SetActive(true);
    tip->SetColor(Color(1, 1, 1, 0));
    // Removes the fades of an earlier call, which would otherwise work against the new ones on the
    // same image.
    Tweens::Kill(tip);
    DOFade(tip, 1.0f, 0.6f);
    // The callback runs about two seconds later, after a 1.4 s delay and a 0.6 s fade, so it holds
    // a reference it can test instead of a bare pointer.
    Ref<Image> ref = tip;
    DOFade(tip, 0.0f, 0.6f).SetDelay(1.4f).OnComplete([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}
