#pragma once
// The driving HUD: shows the control set the player chose (touch buttons,
// tilt or the on-screen wheel), writes the wheel and tilt values into the
// vehicle's input bridge, runs the indicator buttons, the gear states, the
// remaining-distance text and the level timer.
#include <memory>
#include <vector>

#include "framework/ui_stack/base_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/input/control_setting_base.h"
#include "vehicle/package/mobile_controls.h"
#include "vehicle/truck.h"
#include "vehicle/vehicle_base.h"

class HudController : public BaseController {
public:
    HudController() = default;
    HudController(const HudController&) : BaseController() {}

    // The last HUD that woke; cleared when it is destroyed.
    static HudController* Instance() { return instance.get(); }

    Platform::Ref<VehiclePhysics::SteeringWheelControl> steeringWheel;
    Platform::Ref<Platform::GameObject> leftButton, rightButton;
    Platform::Ref<Truck> truck;
    Platform::Ref<Tarn::VehicleSimulationEngine::Vehicle::VehicleBase> vehicle;
    Platform::Ref<VehiclePhysics::GearButton> gear;
    std::vector<Platform::Ref<Platform::GameObject>> gearStates;
    bool isLeftOn = false, isRightOn = false;
    Platform::Ref<Platform::Button> leftIndicator, rightIndicator, hazardIndicator;
    std::vector<std::shared_ptr<Platform::Sprite>> lefts, rights, hazards;
    Platform::Ref<Platform::GameObject> timeRoot;
    Platform::Ref<Platform::Text> timeLabel;
    Platform::Ref<Platform::Image> parkIndicator;
    Platform::Ref<Platform::GameObject> navMap;
    Platform::Ref<Platform::Image> tpsFreeTip;
    Platform::Ref<Platform::Text> remainDistance;
    Platform::Ref<ControlSettingBase> controlSetting;

    // The route finder's remaining distance and the level mode's timer come
    // from VehicleLevelFeeds, when a scene binds it (vehicle/vehicle_host.h).

    void OnLeftIndicatorClick();
    void OnRightIndicatorClick();
    void OnHazardClick();
    void ChangeCamera();
    void Pause();
    void ShowTpsFreeTip();
    void OnClickAutoDrive(bool value) {}
    void SetVisible(bool value);
    void SetParkIndicatorProgress(bool enable, float progress) {}
    void OnGearChanged();
    // Puts the player's vehicle in the gear direction (0 drive, 1 neutral, 2 reverse).
    static void ApplyGearDirection(int direction);
    void OnLevelFinish() {}
    // The HUD step: steering values by the controller type.
    void Inputs();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnWake() override;

private:
    void ApplyIndicators();
    Platform::Coroutine CenterGearBar();
    static inline Platform::Ref<HudController> instance;
};
