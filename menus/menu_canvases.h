#pragma once
// The two menu canvases that hold the menu scene's top-level panels of the
// bus-line menu and the passenger-task menu, and the menu's main panel and
// settings panel.
#include "framework/panels/panel_view_base.h"
#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

namespace Platform {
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
