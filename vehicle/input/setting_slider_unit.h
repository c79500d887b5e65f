#pragma once
// The settings panel's sensitivity slider: the touch buttons' sensitivity,
// the tilt sensitivity or the wheel's largest angle, after the profile's
// controller type, on the scene's control settings.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "vehicle/input/control_setting_base.h"

class SettingSliderUnit : public Platform::Behaviour {
public:
    enum class SettingType { Sensitivity = 0 };
    SettingSliderUnit() = default;
    SettingSliderUnit(const SettingSliderUnit&) = default;
    SettingType settingType = SettingType::Sensitivity;
    Platform::Ref<Platform::Text> titleText, valueText;
    Platform::Ref<ControlSettingBase> controlSetting;
    int controllerType = -1;
    bool enableValueChange = true;
    Platform::Ref<Platform::Slider> _slider;

    void ReflashUI();
    void OnValueChange();
    void AddButton(float addValue);
    void ResetButton();
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Platform::Slider* slider();
};
