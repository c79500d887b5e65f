#pragma once
// The least of the passenger-task map of the passenger modes: its map
// layers, its scroll view and its phone pane, which keeps the city chosen
// on the map.
#include "framework/panels/panel_view_base.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_host.h"
#include "platform/core/object.h"

class TCPhonePane : public MenuBaseView {
public:
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    bool hasCity = false;
    void SetCityPoint(TaskCityPointUnit* cityPoint);
};

class TCMapPanel : public MenuBaseView, public TaskMapHost {
public:
    // The passenger-task map of the scene, or none.
    static TCMapPanel* Instance() { return instance.get(); }

    Platform::Ref<TaskCityLinkView> cityLinkView;
    Platform::Ref<TaskCityPointView> cityPointView;
    Platform::Ref<NavigationMapScrollView> mapScrollView;
    Platform::Ref<TCPhonePane> phonePane;
    int mode = 0;

    using MenuBaseView::Show;
    void Show(int gameMode) {
        mode = gameMode;
        MenuBaseView::Show();
    }

    void ResetMap() override;
    // Centred in the area beside the phone pane.
    void SetMapCenter(const Platform::Vector2& point) override;
    void SetMapScale(float distance) override;
    void ShowCity(TaskCityPointUnit* cityPoint) override;
    TaskCityLinkView* LinkView() override { return cityLinkView.get(); }
    TaskCityPointView* PointView() override { return cityPointView.get(); }
    NavigationMapScrollView* MapScrollView() override { return mapScrollView.get(); }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

private:
    static inline Platform::Ref<TCMapPanel> instance;
};
