/*
 * Ties one slider to the control setting that matches the current controller type: 0 touch
 * buttons, 1 tilt, 2 wheel. ReflashUI loads the range and the stored value into the slider.
 * OnValueChange goes the other way: it saves the slider's value, writes the label and pushes the
 * settings into the controls. Update polls the controller type and reloads when it changes.
 */
#include "vehicle/input/setting_slider_unit.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "vehicle/data_manager.h"

using namespace Platform;

void SettingSliderUnit::Awake() {
    GameObject* root = transform()->root()->gameObject();
    controlSetting = root->GetComponentInChildren<ControlSettingBase>(true);
    if (!controlSetting) Debug::LogError("没有找到灵敏度控制器ControlSettingBase");
}
Slider* SettingSliderUnit::slider() {
    if (!_slider) _slider = GetComponentInChildren<Slider>(true);
    return _slider.get();
}
void SettingSliderUnit::OnEnable() { ReflashUI(); }
void SettingSliderUnit::Update() {
    if (DataManager::MobileControllerType() != controllerType) ReflashUI();
}
void SettingSliderUnit::ReflashUI() {
    if (settingType != SettingType::Sensitivity) return;
    // Recorded before the null checks, so with a slider or settings object missing, Update does
    // not retry every frame.
    controllerType = DataManager::MobileControllerType();
    Slider* s = slider();
    ControlSettingBase* c = controlSetting.get();
    if (!s || !c) return;
    // Setting the range can move the slider's value and raise a change; the flag keeps
    // OnValueChange from saving that half-loaded value.
    enableValueChange = false;
    s->SetWholeNumbers(true);
    switch (controllerType) {
        case 0:
            if (titleText) titleText->SetText("左右按键灵敏度");
            s->SetMinValue(c->TouchSensitivityMinValue());
            s->SetMaxValue(c->TouchSensitivityMaxValue());
            s->SetValueWithoutNotify(c->TouchSensitivity());
            break;
        case 1:
            if (titleText) titleText->SetText("重力感应灵敏度");
            s->SetMinValue(c->GravityMinValue());
            s->SetMaxValue(c->GravityMaxValue());
            s->SetValueWithoutNotify(c->GravitySensitivity());
            break;
        case 2:
            if (titleText) titleText->SetText("方向盘最大角度");
            // The wheel's slider counts in tens of degrees: 90 to 360 becomes 9 to 36, and a
            // stored 180 shows as 18, which OnValueChange turns back into 180.
            s->SetMinValue(static_cast<float>(static_cast<int>(c->SteeringWheelMinValue() / 10)));
            s->SetMaxValue(static_cast<float>(static_cast<int>(c->SteeringWheelMaxValue() / 10)));
            s->SetValueWithoutNotify(static_cast<float>(static_cast<int>(c->SteeringWheelMaxAngle() / 10)));
            break;
        default:
            break;
    }
    enableValueChange = true;
    // Called directly because the value was set without notice; it fills the label, and also saves
    // and applies the value just loaded.
    OnValueChange();
}
void SettingSliderUnit::OnValueChange() {
    if (!enableValueChange) return;
    Slider* s = slider();
    ControlSettingBase* c = controlSetting.get();
    if (!s || !c) return;
    float v = s->value();
    switch (controllerType) {
        case 0:
            c->SetTouchSensitivity(v);
            if (valueText) valueText->SetText(Format("{0:0}", v));
            break;
        case 1:
            c->SetGravitySensitivity(v);
            if (valueText) valueText->SetText(Format("{0:0}", v));
            break;
        case 2:
            c->SetSteeringWheelMaxAngle(v * 10);
            if (valueText) valueText->SetText(Format("{0:0}度", static_cast<int>(v * 10)));
            break;
        default:
            break;
    }
    c->ApplyControlChange();
}
void SettingSliderUnit::AddButton(float addValue) {
    if (Slider* s = slider()) s->SetValue(s->value() + addValue);
}
void SettingSliderUnit::ResetButton() {
    ControlSettingBase* c = controlSetting.get();
    if (!c) return;
    switch (controllerType) {
        case 0: c->SetTouchSensitivity(c->DefaultTouchSensitivity()); break;
        case 1: c->SetGravitySensitivity(c->DefaultGravitySensitivity()); break;
        case 2: c->SetSteeringWheelMaxAngle(c->DefaultSteerWheelMaxAngle()); break;
        default: break;
    }
    // Only the stored value has changed so far; the reload moves the slider and applies the
    // default to the controls.
    ReflashUI();
}
