#pragma once
// The coach task map, the bus page of the career menu: two linked career
// cities picked on the map make a coach task; its tickets are sold in a
// timed sale (passengers arrive one by one and the fare grows), the fare
// can be itemised, and the sold trip starts as a passenger order driven
// with the company's coach.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_task_data_unit.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}
class JobUnfinishPane;
class TCTaskData;
class TruckData;
class GameVideoButton;
class TickDetailPane;

// The sale's timings: n passengers arrive at 2 s steps with a jitter of half
// a step, and the sale lasts 2 x (n + 1) s.
struct BusTicketSale {
    static constexpr float perPersonTime = 2.0f;
    static float RemainTime(int passengers) { return perPersonTime * static_cast<float>(passengers + 1); }
    // Arrival i at perPersonTime x i + perPersonTime x r, r in [-0.5, 0.5].
    static float ArrivalTime(int i, float r) { return perPersonTime * static_cast<float>(i) + perPersonTime * r; }
};

class BusCityInfoPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> taskPane;
    Platform::Ref<Platform::Text> fromCityText, toCityText, timeText, distanceText, hintText;
    std::vector<std::string> cityPointList;
    std::shared_ptr<CNTaskDataUnit> taskData;

    void Show(const std::vector<std::string>& cityIDs);
    void ReflashUI();
    void HideAll();
    void CancleButton();
    void StarTaskButton();
};

class BusSellTicketPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> fromCityText, toCityText, timeText, distanceText, pricePerText, passengerCountText,
        remainTextText, totalPriceText;
    Platform::Ref<Platform::GameObject> keyButton, startButton;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<TickDetailPane> tickDetailPane;
    std::shared_ptr<CNTaskDataUnit> taskData;
    int currentCount = 0;
    float remainTime = 60.0f;
    float currentTime = 0.0f;
    std::shared_ptr<TruckData> truckData;

    void Show(const std::shared_ptr<CNTaskDataUnit>& task);
    void OnEnable() override;
    void OnDisable() override;
    void KeyButton();
    void VideoSuccess();
    void FastFinish() { currentTime = remainTime; }
    void DetailButton();
    void Close();
    // Starts the sold trip: a coach order between the two cities' first
    // logistics centres with the passengers sold.
    void StartButton();
    // The coach order of a sold task (none when a city has no centre).
    static std::shared_ptr<TCTaskData> CoachOrder(CNTaskDataUnit& task, int passengers);

private:
    void ReflashPersionUI();
    Platform::Coroutine TicketAction();
    Platform::CoroutineHandle ticket_;
};

class TickDetailPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> baseText, lineText;
    void Show(const std::shared_ptr<CNTaskDataUnit>& task);
    void Close();
};

class BusTaskMapPanel : public PanelViewBase {
public:
    static BusTaskMapPanel* Instance() { return instance.get(); }
    Platform::Ref<Platform::GameObject> mapView;
    Platform::Ref<BusCityInfoPane> busCityInfoPane;
    Platform::Ref<BusSellTicketPane> sellTicketPane;
    Platform::Ref<JobUnfinishPane> unFinishPane;
    // The map's city buttons mark the chosen cities.
    std::function<void(const std::vector<std::string>&)> onSelection;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void Show() override;
    void ClearAll();
    // A city tapped on the map: the first two picked make the task.
    void SelectCity(const std::string& cityID);
    void BackButton();

private:
    Platform::Coroutine ShowAction();
    std::vector<std::string> selected_;
    static inline Platform::Ref<BusTaskMapPanel> instance;
};
