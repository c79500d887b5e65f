#pragma once
// The two menu canvases that hold the menu scene's top-level panels of the
// bus-line menu and the passenger-task menu, the menu's main panel and
// settings panel, and two small layout helpers: SafeAreaLayout (insets one
// rectangle on one display shape) and UI_Manager (screen and canvas points).
#include "framework/panels/panel_view_base.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Camera;
class CanvasScaler;
class RectTransform;
class Text;
}  // namespace Platform

class TruckData;
class TruckFactoryPanel;
class TCMapPanel;
class TCMainPanel;
class TCSettingPanel;

class BSMenuCanvas : public Tarn::Template::SingletonComponent<BSMenuCanvas> {
public:
    Platform::Ref<TCMainPanel> mainPanel;
    // The bus-line map and the paint shop, from their own subsystems.
    Platform::Ref<MenuBaseView> mapPanel;
    Platform::Ref<MenuBaseView> paintingPanel;
    Platform::Ref<TCSettingPanel> settingPanel;
    Platform::RectTransform* rectSelf() const;
    // The channel certification, then the splash advert (each once a run).
    void Start() override;
};

class TCMenuCanvas : public Tarn::Template::SingletonComponent<TCMenuCanvas> {
public:
    Platform::Ref<TCMainPanel> mainPanel;
    Platform::Ref<TCMapPanel> mapPanel;
    Platform::Ref<TCSettingPanel> settingPanel;
    Platform::Ref<TruckFactoryPanel> truckFacPanel;
    Platform::RectTransform* rectSelf() const;
    void Start() override;
};

class TCMainPanel : public MenuBaseView {
public:
    Platform::Ref<Platform::Text> typeText, speedText, powerText, torqueText, disText;

    void SettingButton();
    void ToMapButton();
    // 0: the passenger-task map at once; else the free mode, which needs
    // "FreeModeNeedCarCount" owned vehicles (100 or more: not yet open).
    void MapButton(int mode);
    void CarShopButton();
    void SetData(const TruckData& data);
};

class TCSettingPanel : public MenuBaseView {
public:
    void BackButton();
};

class SafeAreaLayout : public Platform::Behaviour {
public:
    Platform::Vector2 offsetMin{0.0f, 200.0f};
    Platform::Vector2 offsetMax{0.0f, -200.0f};
    // The screen's width over its height is exactly 1125 / 2436.
    static bool isIPhoneX();
    void Start() override;
};

class UI_Manager : public Tarn::Template::SingletonComponent<UI_Manager> {
public:
    Platform::Ref<Platform::RectTransform> rootRt;
    Platform::Ref<Platform::CanvasScaler> canvasScaler;
    Platform::Ref<Platform::Camera> uiCamera;
    static inline float S2U = 1.0f;

    static Platform::Rect UIRect(const Platform::RectTransform* rt);
    static Platform::Vector2 UIToScreenPoint(const Platform::Vector2& point);
    static Platform::Vector2 ScreenToUIPoint(const Platform::Vector2& point);
    Platform::Vector2 ClampDragUIPos(const Platform::Vector2& screenPoint) const;
    Platform::Vector2 ClampDragPos(const Platform::Vector2& screenPoint) const;

    void Start() override;

protected:
    void OnWake() override;
};
