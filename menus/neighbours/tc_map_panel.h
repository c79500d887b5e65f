#pragma once
// The passenger-task map of the passenger modes: the cities to pick from,
// the phone pane beside them with the city's orders (task mode) or the
// city's free drive (free mode), the car choice of an order, the city
// activation, and the pane of an unfinished job.
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/panel_view_base.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_host.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}
class TCCityData;
class TCTaskData;
class TruckData;
class TCTaskListPane;
class TCTaskCarSelectPane;
class TCActiveCityPane;
class TCCityDescribePane;

// The pane of an unfinished job, shown where a new job would start: it
// goes on with that job or gives it up (never the bus-line task).
class JobUnfinishPane : public MenuBaseView {
public:
    Platform::Ref<Platform::Text> jobText;
    void Show(std::function<void()> finishAction = nullptr) override;
    void StartButton();
    void GiveUpButton();
    // Runs after a give-up (the map shows its own panes again).
    std::function<void()> onGiveUp;
};

class TCPhonePane : public MenuBaseView {
public:
    Platform::Ref<TCCityDescribePane> describePane;
    Platform::Ref<TCTaskListPane> taskListPane;
    Platform::Ref<TCActiveCityPane> activeCityPane;
    Platform::Ref<TCTaskCarSelectPane> carSelectPane;
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    // The city chosen (none: the whole country).
    std::shared_ptr<TCCityData> currentCity;
    bool hasCity = false;
    void SetCityPoint(TaskCityPointUnit* cityPoint);
    void SetCity(const std::shared_ptr<TCCityData>& city);
};

class TCMapPanel : public MenuBaseView, public TaskMapHost {
public:
    // The passenger-task map of the scene, or none.
    static TCMapPanel* Instance() { return instance.get(); }

    Platform::Ref<TaskCityLinkView> cityLinkView;
    Platform::Ref<TaskCityPointView> cityPointView;
    Platform::Ref<NavigationMapScrollView> mapScrollView;
    Platform::Ref<TCPhonePane> phonePane;
    Platform::Ref<JobUnfinishPane> unFinishPane;
    int mode = 0;

    using MenuBaseView::Show;
    // Stores the mode; an unfinished job shows its pane, else task mode
    // opens the phone pane on the whole country.
    void Show(int gameMode);
    void BackButton();
    void Reflash(const std::shared_ptr<TCCityData>& city);
    // Reflash at the end of this frame.
    void ReflashLater(const std::shared_ptr<TCCityData>& city);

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
    void ShowPanes();
    Platform::Coroutine BackRoutine();
    Platform::Coroutine ReflashAtEndOfFrame(std::shared_ptr<TCCityData> city);
    static inline Platform::Ref<TCMapPanel> instance;
};

class TCTaskPaneUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> fromText, toText, distanceText, passengerCountText, carTypeText, moneyText, xpText;
    Platform::Ref<Platform::GameObject> selectCover, lockCover;
    std::shared_ptr<TCTaskData> currentTaskData;
    void ReflashUI();
    void Update() override;
    void SelectButton();
};

class TCTaskListPane : public MenuBaseView {
public:
    static TCTaskListPane* Instance() { return instance.get(); }
    static constexpr int listMaxCount = 15;
    std::function<TCTaskPaneUnit*(int index)> makeRow;
    Platform::Ref<Platform::GameObject> reflashVideoButton, startTaskButton, unableButton;
    Platform::Ref<Platform::Text> unableText;
    std::vector<Platform::Ref<TCTaskPaneUnit>> unitList;
    std::shared_ptr<TCCityData> currentCity;
    Platform::Ref<TCTaskPaneUnit> currentSelectUnit;
    Platform::Ref<TCTaskCarSelectPane> carSelectPane;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void ShowCity(const std::shared_ptr<TCCityData>& city);
    void ReflashUI();
    void SelectTaskUnit(TCTaskPaneUnit* unit);
    void SelectTaskUnit(int index);
    void CleanSelect();
    void ReflashTaskInfoUI();
    void StartButton();
    // The video button's reward: new orders for the city.
    void ReflashSuccess();

private:
    static inline Platform::Ref<TCTaskListPane> instance;
};

class TCTaskCarSelectPaneUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<Platform::GameObject> selectCover;
    std::shared_ptr<TruckData> truckData;
    Platform::Ref<TCTaskCarSelectPane> pane;
    void TouchButton();
};

class TCTaskCarSelectPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> layout;
    Platform::Ref<Platform::Text> titleText;
    std::function<TCTaskCarSelectPaneUnit*(Platform::Transform* parent, int index)> makeCard;
    std::vector<Platform::Ref<TCTaskCarSelectPaneUnit>> unitList;
    Platform::Ref<TCTaskListPane> listPane;
    bool isShow = false;
    std::shared_ptr<TCTaskData> taskData;

    void ReflashTaskData(const std::shared_ptr<TCTaskData>& order);
    void CreateTruckList();
    void SetSelect(const std::shared_ptr<TruckData>& vehicle);
    void SetShow(bool show, bool isSoon);
};

class TCActiveCityPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> activePane, lockPane;
    Platform::Ref<Platform::Text> activeCityText, payText, unlockText;
    std::shared_ptr<TCCityData> city;
    void Reflash(const std::shared_ptr<TCCityData>& point);
    void ActiveButton();
};

class TCCityDescribePane : public MenuBaseView {
public:
    Platform::Ref<Platform::Text> describeText, payMoneyText;
    Platform::Ref<Platform::GameObject> startButton;
    std::shared_ptr<TCCityData> cityData;
    void ShowCity(const std::shared_ptr<TCCityData>& city);
    void StartButton();
    // The online parameter "FreeModeMoney", default 10000.
    static int freeMoney();
};
