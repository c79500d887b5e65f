#include "framework/settings/setting_units.h"

#include <algorithm>
#include <cmath>

#include "framework/popups/public_canvas.h"
#include "framework/quality/device_info_manager.h"
#include "framework/quality/quality_setting_controller.h"
#include "framework/sound/game_sound_manager.h"
#include "platform/core/debug.h"
#include "platform/storage/save_store.h"
#include "platform/text/text_format.h"
#include "vehicle/data_manager.h"

using namespace Platform;

// ---- graphics settings ----

bool CameraEffectController::EffectOpen() { return SaveStore::Load<bool>("CameraEffectOpen", false); }
void CameraEffectController::SetEffectOpen(bool open) {
    SaveStore::Save("CameraEffectOpen", open);
    ReflashAll();
}
void CameraEffectController::ReflashAll() {
    for (auto* c : std::vector<CameraEffectController*>(All())) c->Reflash();
}
void CameraEffectController::OnWake() {
    ListedComponent<CameraEffectController>::OnWake();
    postProcessLayer = GetComponent<PostProcessLayer>();
    if (!postProcessLayer) SetEnabled(false);
}
void CameraEffectController::Reflash() {
    if (postProcessLayer) postProcessLayer->SetEnabled(EffectOpen());
}

bool LightShadowController::ShadowOpen() {
    return SaveStore::Load<bool>("ShadowLightOpen", !DeviceInfoManager::IsLowDevice());
}
void LightShadowController::SetShadowOpen(bool open) {
    SaveStore::Save("ShadowLightOpen", open);
    ReflashAll();
}
void LightShadowController::ReflashAll() {
    for (auto* c : std::vector<LightShadowController*>(All())) c->Reflash();
}
void LightShadowController::OnWake() {
    ListedComponent<LightShadowController>::OnWake();
    theLight = GetComponent<Light>();
}
void LightShadowController::Reflash() {
    if (theLight) theLight->shadows = ShadowOpen() ? lightShadows : LightShadows::None;
}

int CameraDistenceController::DistenceStage() {
    return SaveStore::Load<int>("CameraDistence", DeviceInfoManager::IsLowDevice() ? 1 : 2);
}
void CameraDistenceController::SetDistenceStage(int stage) {
    SaveStore::Save("CameraDistence", stage);
    ReflashAll();
}
float CameraDistenceController::FarClip(int stage) {
    switch (stage) {
        case 0: return 250.0f;
        case 1: return 500.0f;
        case 2: return 800.0f;
        default: return 1200.0f;
    }
}
void CameraDistenceController::ReflashAll() {
    for (auto* c : std::vector<CameraDistenceController*>(All())) c->Reflash();
}
void CameraDistenceController::OnWake() {
    ListedComponent<CameraDistenceController>::OnWake();
    gameCamera = GetComponent<Camera>();
    Reflash();
}
void CameraDistenceController::Reflash() {
    if (gameCamera) gameCamera->farClipPlane = FarClip(DistenceStage());
}

// ---- the panel ----

void SettingPanel::Show() {
    if (uiView) uiView->Show();
    if (paneView) paneView->Show();
}
Coroutine SettingPanel::CloseRoutine() {
    if (paneView) paneView->Hide();
    while (paneView && paneView->IsHiding()) co_await WaitForEndOfFrame();
    if (uiView) uiView->Hide();
}

// ---- sensitivity slider ----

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
    controllerType = DataManager::MobileControllerType();
    Slider* s = slider();
    ControlSettingBase* c = controlSetting.get();
    if (!s || !c) return;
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
            s->SetMinValue(static_cast<float>(static_cast<int>(c->SteeringWheelMinValue() / 10)));
            s->SetMaxValue(static_cast<float>(static_cast<int>(c->SteeringWheelMaxValue() / 10)));
            s->SetValueWithoutNotify(static_cast<float>(static_cast<int>(c->SteeringWheelMaxAngle() / 10)));
            break;
        default:
            break;
    }
    enableValueChange = true;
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
    ReflashUI();
}

// ---- sound toggles ----

Toggle* SettingToggleUnit::toggle() {
    if (!_toggle) _toggle = GetComponentInChildren<Toggle>(true);
    return _toggle.get();
}
void SettingToggleUnit::OnEnable() {
    Toggle* t = toggle();
    if (!t) return;
    bool on = settingType == SettingType::EnviromentSound   ? GameSoundManager::EnvironmentSoundOpen()
              : settingType == SettingType::NavigationSound ? GameSoundManager::NavigationSoundOpen()
                                                            : GameSoundManager::VehicleSoundOpen();
    t->SetIsOnWithoutNotify(on);
}
void SettingToggleUnit::OnValueChange() {
    Toggle* t = toggle();
    if (!t) return;
    switch (settingType) {
        case SettingType::EnviromentSound: GameSoundManager::SetEnvironmentSoundOpen(t->isOn()); break;
        case SettingType::NavigationSound: GameSoundManager::SetNavigationSoundOpen(t->isOn()); break;
        case SettingType::VehicleSound: GameSoundManager::SetVehicleSoundOpen(t->isOn()); break;
    }
}

// ---- on/off button ----

void SettingUnit::Show() {
    bool on = settingType == SettingType::LightShadow ? LightShadowController::ShadowOpen()
                                                       : CameraEffectController::EffectOpen();
    size_t i = on ? 1 : 0;
    if (buttonImage && i < buttonSprites.size()) buttonImage->SetSprite(buttonSprites[i]);
}
void SettingUnit::TouchButton() {
    if (settingType == SettingType::LightShadow) LightShadowController::SetShadowOpen(!LightShadowController::ShadowOpen());
    else CameraEffectController::SetEffectOpen(!CameraEffectController::EffectOpen());
    Show();
}

// ---- cycling selector ----

void SettingUnitYRD::Start() {
    switch (settingType) {
        case SettingType::CameraEffect: currentID = CameraEffectController::EffectOpen() ? 1 : 0; break;
        case SettingType::LightShadow: currentID = LightShadowController::ShadowOpen() ? 1 : 0; break;
        case SettingType::ControllType: currentID = DataManager::MobileControllerType(); break;
        case SettingType::CarDensity: currentID = DataManager::TrafficCarDensity(); break;
        case SettingType::TrafficCar: currentID = DataManager::OpenTrafficCar() ? 1 : 0; break;
        case SettingType::CameraDistence: currentID = CameraDistenceController::DistenceStage(); break;
        case SettingType::QuailityLevel: break;
    }
    Show();
}
void SettingUnitYRD::Show() {
    if (showText && currentID >= 0 && currentID < static_cast<int>(showString.size()))
        showText->SetText(showString[currentID]);
    else if (showText)
        Debug::LogWarning("SettingUnitYRD " + name() + ": no caption for " + std::to_string(currentID));
    for (size_t i = 0; i < showObjects.size(); ++i)
        if (showObjects[i]) showObjects[i]->SetActive(static_cast<int>(i) == currentID);
}
void SettingUnitYRD::TouchButton(int addID) {
    int n = static_cast<int>(showString.size());
    currentID += addID;
    if (n > 0) {
        if (currentID < 0) currentID = n - 1;
        if (currentID >= n) currentID = 0;
    }
    switch (settingType) {
        case SettingType::CameraEffect: CameraEffectController::SetEffectOpen(currentID != 0); break;
        case SettingType::LightShadow: LightShadowController::SetShadowOpen(currentID != 0); break;
        case SettingType::ControllType: DataManager::SetMobileControllerType(currentID); break;
        case SettingType::CarDensity: DataManager::SetTrafficCarDensity(currentID); break;
        case SettingType::TrafficCar: DataManager::SetOpenTrafficCar(currentID != 0); break;
        case SettingType::CameraDistence: CameraDistenceController::SetDistenceStage(currentID); break;
        case SettingType::QuailityLevel: break;
    }
    Show();
}

// ---- drop-downs ----

void ControllerTypeSetting::Start() {
    if (!dropdown) return;
    using T = SettingUnitYRD::SettingType;
    int v = -1;
    switch (type) {
        case T::CameraEffect: v = CameraEffectController::EffectOpen() ? 1 : 0; break;
        case T::LightShadow: v = LightShadowController::ShadowOpen() ? 1 : 0; break;
        case T::ControllType: v = DataManager::MobileControllerType(); break;
        case T::CarDensity: v = DataManager::TrafficCarDensity(); break;
        case T::CameraDistence: v = CameraDistenceController::DistenceStage(); break;
        case T::QuailityLevel: v = QualitySettingController::QualityLevel(); break;
        case T::TrafficCar: break;
    }
    if (v >= 0) dropdown->SetValueWithoutNotify(v);
}
void ControllerTypeSetting::OnValueChange() {
    if (!dropdown) return;
    using T = SettingUnitYRD::SettingType;
    int v = dropdown->value();
    switch (type) {
        case T::CameraEffect: CameraEffectController::SetEffectOpen(v == 1); break;
        case T::LightShadow: LightShadowController::SetShadowOpen(v == 1); break;
        case T::ControllType: DataManager::SetMobileControllerType(v); break;
        case T::CarDensity: DataManager::SetTrafficCarDensity(v); break;
        case T::CameraDistence: CameraDistenceController::SetDistenceStage(v); break;
        case T::QuailityLevel: QualitySettingController::SetQualityLevel(v); break;
        case T::TrafficCar: break;
    }
}

// ---- the driving display's shadow toggle ----

void GameSettingToggle::Awake() {
    if (!toggle) toggle = GetComponentInChildren<Toggle>(true);
}
void GameSettingToggle::Start() {
    if (toggle) toggle->SetIsOnWithoutNotify(LightShadowController::ShadowOpen());
    ShowLabel();
}
void GameSettingToggle::OnValueChange() {
    if (toggle) LightShadowController::SetShadowOpen(toggle->isOn());
    ShowLabel();
}
void GameSettingToggle::ShowLabel() {
    if (text) text->SetText(LightShadowController::ShadowOpen() ? "影子开" : "影子关");
}

void ChaseCameraFit::Awake() {
    if (!chaseCamera) chaseCamera = GetComponent<VehiclePhysics::ChaseCamera>();
    if (chaseCamera) hoodCameraFOV = chaseCamera->hoodCameraFOV;
}
void ChaseCameraFit::Start() {
    if (chaseCamera) chaseCamera->hoodCameraFOV = PublicCanvas::IsPad() ? iPadHoodCameraFOV : hoodCameraFOV;
}
