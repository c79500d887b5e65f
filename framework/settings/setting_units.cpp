/*
 * Holds the saved graphics options and the settings widgets that edit them. The graphics setters
 * store a value and then have the listed components of their class read it back and apply it. The
 * widgets load a value when they start or are enabled, and on a change write it through those
 * setters, the sound and quality managers or the bound DrivingSettings. Toggles and drop-downs are
 * filled without notification, so showing a value does not save it again.
 */
#include "framework/settings/setting_units.h"

#include <algorithm>
#include <cmath>

#include "framework/quality/device_info_manager.h"
#include "framework/quality/quality_setting_controller.h"
#include "framework/settings/driving_settings.h"
#include "framework/sound/game_sound_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/save_store.h"
#include "platform/text/text_format.h"

using namespace Platform;

namespace {
// The rows that show and change the vehicle profile's driving settings.
const Needs<SettingUnitYRD, DrivingSettings> kSelectorNeeds;
const Needs<ControllerTypeSetting, DrivingSettings> kDropDownNeeds;

// The profile's settings, asked for only by a row that shows one of them.
DrivingSettings* Driving(SettingUnitYRD::SettingType type) {
    using T = SettingUnitYRD::SettingType;
    // Other types return before the lookup, so their rows work without a bound profile.
    if (type != T::ControllType && type != T::CarDensity && type != T::TrafficCar) return nullptr;
    return Bindings::Get<DrivingSettings>();
}
}  // namespace

// ---- graphics settings ----

bool CameraEffectController::EffectOpen() { return SaveStore::Load<bool>("CameraEffectOpen", false); }
void CameraEffectController::SetEffectOpen(bool open) {
    // The save must come first, because Reflash takes its value from the store and not from a
    // parameter.
    SaveStore::Save("CameraEffectOpen", open);
    ReflashAll();
}
void CameraEffectController::ReflashAll() {
    // Loops over a copy, so the loop stays valid if a Reflash changes the list.
    for (auto* c : std::vector<CameraEffectController*>(All())) c->Reflash();
}
void CameraEffectController::OnWake() {
    ListedComponent<CameraEffectController>::OnWake();
    postProcessLayer = GetComponent<PostProcessLayer>();
    // Without a post-process layer there is nothing to switch, so the component turns itself off.
    if (!postProcessLayer) SetEnabled(false);
}
void CameraEffectController::Reflash() {
    if (postProcessLayer) postProcessLayer->SetEnabled(EffectOpen());
}

bool LightShadowController::ShadowOpen() {
    // Until a choice is saved, shadows are on except on low devices.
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
    // Switching back on gives the light the type held in lightShadows, so lights can differ in
    // their shadow type.
    if (theLight) theLight->shadows = ShadowOpen() ? lightShadows : LightShadows::None;
}

int CameraDistenceController::DistenceStage() {
    // The default is stage 1 (far clip 500) on a low device and stage 2 (800) elsewhere.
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
        // Takes any stage outside 0 to 2, negative ones included.
        default: return 1200.0f;
    }
}
void CameraDistenceController::ReflashAll() {
    for (auto* c : std::vector<CameraDistenceController*>(All())) c->Reflash();
}
void CameraDistenceController::OnWake() {
    ListedComponent<CameraDistenceController>::OnWake();
    gameCamera = GetComponent<Camera>();
    // Applies the stored distance at once, so the camera does not wait for the next change of the
    // setting.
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
    // The outer view stays up until the pane has finished hiding, or it would cut the pane's
    // animation short. paneView is tested again each frame because it may be destroyed during the
    // wait.
    if (paneView) paneView->Hide();
    while (paneView && paneView->IsHiding()) co_await WaitForEndOfFrame();
    if (uiView) uiView->Hide();
}

// ---- sound toggles ----

Toggle* SettingToggleUnit::toggle() {
    // Searched on first use and then kept; a search that finds nothing is repeated on the next
    // call.
    if (!_toggle) _toggle = GetComponentInChildren<Toggle>(true);
    return _toggle.get();
}
void SettingToggleUnit::OnEnable() {
    Toggle* t = toggle();
    if (!t) return;
    // Read on each enable, so a change made elsewhere shows when the row reappears. A type that is
    // neither of the first two falls through to the vehicle sound.
    bool on = settingType == SettingType::EnviromentSound   ? GameSoundManager::EnvironmentSoundOpen()
              : settingType == SettingType::NavigationSound ? GameSoundManager::NavigationSoundOpen()
                                                            : GameSoundManager::VehicleSoundOpen();
    t->SetIsOnWithoutNotify(on);
}
void SettingToggleUnit::OnValueChange() {
    Toggle* t = toggle();
    // The toggle has already switched when this runs, so isOn() is the new value to store.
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
    // Sprite 0 stands for off and sprite 1 for on; if the list is too short the image keeps its
    // sprite.
    size_t i = on ? 1 : 0;
    if (buttonImage && i < buttonSprites.size()) buttonImage->SetSprite(buttonSprites[i]);
}
void SettingUnit::TouchButton() {
    // Flips the stored value, not the displayed one, and Show then reads the result back, so the
    // button cannot drift from the setting.
    if (settingType == SettingType::LightShadow) LightShadowController::SetShadowOpen(!LightShadowController::ShadowOpen());
    else CameraEffectController::SetEffectOpen(!CameraEffectController::EffectOpen());
    Show();
}

// ---- cycling selector ----

void SettingUnitYRD::Start() {
    // Null for types outside the driving settings or without a bound profile; currentID then keeps
    // the value it had in the driving cases.
    DrivingSettings* d = Driving(settingType);
    switch (settingType) {
        case SettingType::CameraEffect: currentID = CameraEffectController::EffectOpen() ? 1 : 0; break;
        case SettingType::LightShadow: currentID = LightShadowController::ShadowOpen() ? 1 : 0; break;
        case SettingType::ControllType: if (d) currentID = d->MobileControllerType(); break;
        case SettingType::CarDensity: if (d) currentID = d->TrafficCarDensity(); break;
        case SettingType::TrafficCar: if (d) currentID = d->OpenTrafficCar() ? 1 : 0; break;
        case SettingType::CameraDistence: currentID = CameraDistenceController::DistenceStage(); break;
        case SettingType::QuailityLevel: break;
    }
    Show();
}
void SettingUnitYRD::Show() {
    // currentID indexes both the captions and the objects. With three captions an index of 3
    // leaves the old text in place and logs a warning.
    if (showText && currentID >= 0 && currentID < static_cast<int>(showString.size()))
        showText->SetText(showString[currentID]);
    else if (showText)
        Debug::LogWarning("SettingUnitYRD " + name() + ": no caption for " + std::to_string(currentID));
    // At most one object ends up active; an index outside the list turns them all off.
    for (size_t i = 0; i < showObjects.size(); ++i)
        if (showObjects[i]) showObjects[i]->SetActive(static_cast<int>(i) == currentID);
}
void SettingUnitYRD::TouchButton(int addID) {
    int n = static_cast<int>(showString.size());
    currentID += addID;
    if (n > 0) {
        // Wraps to the opposite end without carrying a remainder. With three captions, 2 + 1
        // becomes 0 and 0 - 1 becomes 2, but 1 + 5 also becomes 0.
        if (currentID < 0) currentID = n - 1;
        if (currentID >= n) currentID = 0;
    }
    DrivingSettings* d = Driving(settingType);
    switch (settingType) {
        case SettingType::CameraEffect: CameraEffectController::SetEffectOpen(currentID != 0); break;
        case SettingType::LightShadow: LightShadowController::SetShadowOpen(currentID != 0); break;
        case SettingType::ControllType: if (d) d->SetMobileControllerType(currentID); break;
        case SettingType::CarDensity: if (d) d->SetTrafficCarDensity(currentID); break;
        case SettingType::TrafficCar: if (d) d->SetOpenTrafficCar(currentID != 0); break;
        case SettingType::CameraDistence: CameraDistenceController::SetDistenceStage(currentID); break;
        case SettingType::QuailityLevel: break;
    }
    // Shown after the store, from currentID itself and not from a value read back.
    Show();
}

// ---- drop-downs ----

void ControllerTypeSetting::Start() {
    if (!dropdown) return;
    using T = SettingUnitYRD::SettingType;
    // -1 means no value was found, as with a driving type and no bound profile; the drop-down then
    // keeps its selection.
    int v = -1;
    DrivingSettings* d = Driving(type);
    switch (type) {
        case T::CameraEffect: v = CameraEffectController::EffectOpen() ? 1 : 0; break;
        case T::LightShadow: v = LightShadowController::ShadowOpen() ? 1 : 0; break;
        case T::ControllType: if (d) v = d->MobileControllerType(); break;
        case T::CarDensity: if (d) v = d->TrafficCarDensity(); break;
        case T::CameraDistence: v = CameraDistenceController::DistenceStage(); break;
        case T::QuailityLevel: v = QualitySettingController::QualityLevel(); break;
        case T::TrafficCar: break;
    }
    if (v >= 0) dropdown->SetValueWithoutNotify(v);
}
void ControllerTypeSetting::OnValueChange() {
    if (!dropdown) return;
    using T = SettingUnitYRD::SettingType;
    // The option's index is stored as the setting, so the options must be listed in the order of
    // the values. For CameraDistence, option 0 is the 250 far clip and option 2 the 800 one.
    int v = dropdown->value();
    DrivingSettings* d = Driving(type);
    switch (type) {
        // Option 1 means on, matching the 1 or 0 that Start selects.
        case T::CameraEffect: CameraEffectController::SetEffectOpen(v == 1); break;
        case T::LightShadow: LightShadowController::SetShadowOpen(v == 1); break;
        case T::ControllType: if (d) d->SetMobileControllerType(v); break;
        case T::CarDensity: if (d) d->SetTrafficCarDensity(v); break;
        case T::CameraDistence: CameraDistenceController::SetDistenceStage(v); break;
        case T::QuailityLevel: QualitySettingController::SetQualityLevel(v); break;
        case T::TrafficCar: break;
    }
}

// ---- the driving display's shadow toggle ----

void GameSettingToggle::Awake() {
    // A toggle assigned beforehand is kept; the search is a fallback.
    if (!toggle) toggle = GetComponentInChildren<Toggle>(true);
}
void GameSettingToggle::Start() {
    if (toggle) toggle->SetIsOnWithoutNotify(LightShadowController::ShadowOpen());
    ShowLabel();
}
void GameSettingToggle::OnValueChange() {
    // Stored before ShowLabel runs, since the label is taken from the saved setting and not from
    // the toggle.
    if (toggle) LightShadowController::SetShadowOpen(toggle->isOn());
    ShowLabel();
}
void GameSettingToggle::ShowLabel() {
    // Because it reads the store, the caption is right even when no toggle was found.
    if (text) text->SetText(LightShadowController::ShadowOpen() ? "影子开" : "影子关");
}
