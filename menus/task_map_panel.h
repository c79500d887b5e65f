#pragma once
// The career task map: a pannable, zoomable map of the country with one
// point per city, road lines between linked cities, driver markers, the
// info pane on the right and the list pane on the left. It opens in one of
// three stages: Map (cities and orders), Staff (the staff manager list open)
// and Garage (the garage list open).
#include <array>
#include <functional>
#include <memory>

#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_host.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_view.h"

class TaskMapInfoPane;
class TaskMapStaffView;
class StaffListShowPane;
class GarageListShowPane;
class NavigationMapScrollView;

enum class TaskMapStage : int { Map = 0, Staff = 1, Garage = 2 };

class TaskMapConfig : public Platform::Behaviour {
public:
    using SizeRange = TaskMapSizeRange;

    static constexpr int TaskVideoFastSecond = 900;
    static constexpr int UpgradeVideoAddSecond = 900;

    // The last instance to wake.
    static TaskMapConfig* Instance() { return instance.get(); }

    Platform::Ref<Platform::GameObject> cityShowClone;
    // By city stage: locked, unlocked, active.
    std::array<std::shared_ptr<Platform::Sprite>, 3> stageSprites;
    // The tint of a city point by stage, so that the stages read apart
    // whatever the sprites.
    std::array<Platform::Color, 3> stageColors{Platform::Color{0.55f, 0.55f, 0.55f, 1.0f},
                                               Platform::Color{0.95f, 0.75f, 0.2f, 1.0f},
                                               Platform::Color{0.2f, 0.8f, 0.35f, 1.0f}};
    // The colour of a city name by stage (a locked city's name is dimmed).
    std::array<Platform::Color, 3> stageNameColors{Platform::Color{0.66f, 0.69f, 0.72f, 1.0f}, Platform::Color::white,
                                                   Platform::Color::white};
    std::array<std::shared_ptr<Platform::Sprite>, 3> cityLevelSprites;
    float cityPointSizeScale = 5.0f;
    float hideScaleDistance = 0.5f;
    std::array<SizeRange, 3> sizeRanges;
    SizeRange staffSizeRange;

    // max((t - 3600) / 1800, 0) + 10 for t remaining whole seconds.
    static int TaskFinishDiamond(int remainingSeconds);
    static int UpgradeFinishDiamond(int remainingSeconds) { return TaskFinishDiamond(remainingSeconds); }

    void Awake() override { instance = this; }

private:
    static inline Platform::Ref<TaskMapConfig> instance;
};

class TaskMapSelectListPane : public Platform::Behaviour {
public:
    Platform::Ref<StaffListShowPane> staffListShowPane;
    Platform::Ref<GarageListShowPane> garageListShowPane;
    Platform::Ref<Platform::RectTransform> paneRect;
    Platform::Ref<Platform::GameObject> closeButton;
    Platform::Vector2 showPos;
    Platform::Vector2 hidePos;
    Platform::TweenHandle moveTweener;

    void Start() override;
    void Update() override;
    void Show();
    void Close();
    void Hide();
    void HideAll();
    bool IsMoving() const;

private:
    Platform::Coroutine SlideIn();
    Platform::Coroutine SlideOut();
    bool started_ = false;
};

class TaskMapPanel : public Platform::Behaviour, public TaskMapHost {
public:
    static inline TaskMapStage currentStage = TaskMapStage::Map;
    // The last instance to wake.
    static TaskMapPanel* Instance() { return instance.get(); }

    Platform::Ref<Platform::UIView> uiView;
    Platform::Ref<TaskMapConfig> config;
    Platform::Ref<TaskCityLinkView> cityLinkView;
    Platform::Ref<TaskCityPointView> cityPointView;
    Platform::Ref<TaskMapStaffView> mapStaffView;
    Platform::Ref<TaskMapInfoPane> infoPane;
    Platform::Ref<NavigationMapScrollView> mapScrollView;
    Platform::Ref<TaskMapSelectListPane> selectListPane;

    void Show();
    void ShowStaffManager();
    void ShowGarageManager();
    // Slides the panes out, then hides the view when hideUI, then runs action.
    void Hide(std::function<void()> action, bool hideUI);
    // The whole-country order list (the map's "全部" button).
    void ShowAllCountry();

    // ---- TaskMapHost ----
    void ResetMap() override;
    void SetMapCenter(const Platform::Vector2& centerPoint) override;
    void SetMapScale(float maxDistance) override;
    // A city chosen on the map opens its pane in the info pane; the whole
    // country leaves the info pane as it is.
    void ShowCity(TaskCityPointUnit* cityPoint) override;
    TaskCityLinkView* LinkView() override { return cityLinkView.get(); }
    TaskCityPointView* PointView() override { return cityPointView.get(); }
    NavigationMapScrollView* MapScrollView() override { return mapScrollView.get(); }

    void Awake() override { instance = this; }

private:
    void OpenView();
    Platform::Coroutine FitAtEndOfFrame();
    Platform::Coroutine HideRoutine(std::function<void()> action, bool hideUI);
    static inline Platform::Ref<TaskMapPanel> instance;
};

// The marker pane's button into region selection.
class TaskMapMarkShowPane : public Platform::Behaviour {
public:
    void UnlockAreaButton();
};
