#pragma once
// The settings panel: the graphics settings carried to cameras and lights
// (camera effects, shadows, view distance), and the rows of the panel
// (sound toggles, on/off buttons, cycling selectors, drop-downs, the shadow
// toggle). The driving settings the selectors and drop-downs show are the
// vehicle profile's, reached through DrivingSettings; the sensitivity slider
// is the vehicle input's own row (vehicle/input/setting_slider_unit.h).
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/coroutine.h"
#include "platform/render/mesh.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_view.h"

// A camera's post-processing stage; enabled exactly while camera effects are on.
class PostProcessLayer : public Platform::Behaviour {
public:
    PostProcessLayer() = default;
    PostProcessLayer(const PostProcessLayer&) = default;
};

class CameraEffectController : public Tarn::Template::ListedComponent<CameraEffectController> {
public:
    CameraEffectController() = default;
    CameraEffectController(const CameraEffectController&) : ListedComponent<CameraEffectController>() {}
    Platform::Ref<PostProcessLayer> postProcessLayer;
    // Typed save store "CameraEffectOpen", default false.
    static bool EffectOpen();
    static void SetEffectOpen(bool open);
    static void ReflashAll();
    void Reflash();

protected:
    void OnWake() override;
};

class LightShadowController : public Tarn::Template::ListedComponent<LightShadowController> {
public:
    LightShadowController() = default;
    LightShadowController(const LightShadowController&) : ListedComponent<LightShadowController>() {}
    // The light on the same object (taken on wake) and the shadow type it
    // gets while shadows are on (scene data); off, it casts none.
    Platform::Ref<Platform::Light> theLight;
    Platform::LightShadows lightShadows = Platform::LightShadows::Soft;
    // Typed save store "ShadowLightOpen"; default on unless the device is low-end (always), so off.
    static bool ShadowOpen();
    static void SetShadowOpen(bool open);
    static void ReflashAll();
    void Reflash();
    void Start() override { Reflash(); }

protected:
    void OnWake() override;
};

class CameraDistenceController : public Tarn::Template::ListedComponent<CameraDistenceController> {
public:
    CameraDistenceController() = default;
    CameraDistenceController(const CameraDistenceController&) : ListedComponent<CameraDistenceController>() {}
    Platform::Ref<Platform::Camera> gameCamera;
    // Typed save store "CameraDistence"; 1 on a low-end device (always).
    static int DistenceStage();
    static void SetDistenceStage(int stage);
    // 0 -> 250, 1 -> 500, 2 -> 800, anything else -> 1200 metres.
    static float FarClip(int stage);
    static void ReflashAll();
    void Reflash();

protected:
    void OnWake() override;
};

class SettingPanel : public Platform::Behaviour {
public:
    SettingPanel() = default;
    SettingPanel(const SettingPanel&) = default;
    Platform::Ref<Platform::UIView> uiView, paneView;
    void Show();
    void Close() { StartCoroutine(CloseRoutine()); }

private:
    Platform::Coroutine CloseRoutine();
};

class SettingToggleUnit : public Platform::Behaviour {
public:
    enum class SettingType { EnviromentSound = 0, NavigationSound = 1, VehicleSound = 2 };
    SettingToggleUnit() = default;
    SettingToggleUnit(const SettingToggleUnit&) = default;
    SettingType settingType = SettingType::EnviromentSound;
    Platform::Ref<Platform::Toggle> _toggle;
    void OnEnable() override;
    void OnValueChange();

private:
    Platform::Toggle* toggle();
};

class SettingUnit : public Platform::Behaviour {
public:
    enum class SettingType { CameraEffect = 0, LightShadow = 1 };
    SettingUnit() = default;
    SettingUnit(const SettingUnit&) = default;
    SettingType settingType = SettingType::CameraEffect;
    Platform::Ref<Platform::Image> buttonImage;
    std::vector<std::shared_ptr<Platform::Sprite>> buttonSprites;
    void Start() override { Show(); }
    void TouchButton();

private:
    void Show();
};

class SettingUnitYRD : public Platform::Behaviour {
public:
    enum class SettingType {
        CameraEffect = 0, LightShadow = 1, ControllType = 2, CarDensity = 3, TrafficCar = 4, CameraDistence = 5,
        QuailityLevel = 6
    };
    SettingUnitYRD() = default;
    SettingUnitYRD(const SettingUnitYRD&) = default;
    SettingType settingType = SettingType::CameraEffect;
    Platform::Ref<Platform::Text> showText;
    std::vector<std::string> showString;
    std::vector<Platform::Ref<Platform::GameObject>> showObjects;
    int currentID = 0;
    void Start() override;
    void TouchButton(int addID);

private:
    void Show();
};

class ControllerTypeSetting : public Platform::Behaviour {
public:
    ControllerTypeSetting() = default;
    ControllerTypeSetting(const ControllerTypeSetting&) = default;
    Platform::Ref<Platform::Dropdown> dropdown;
    SettingUnitYRD::SettingType type = SettingUnitYRD::SettingType::ControllType;
    void Start() override;
    void OnValueChange();
};

class GameSettingToggle : public Platform::Behaviour {
public:
    GameSettingToggle() = default;
    GameSettingToggle(const GameSettingToggle&) = default;
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Toggle> toggle;
    void Awake() override;
    void Start() override;
    void OnValueChange();

private:
    void ShowLabel();
};
