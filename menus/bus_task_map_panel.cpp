/*
 * Takes a coach trip from two taps on the map to the game scene. SelectCity collects the cities
 * and BusCityInfoPane builds a task from them if a route exists. StarTaskButton hands that task to
 * BusSellTicketPane, whose coroutine runs a timed ticket sale and offers the start button at its
 * end. StartButton then turns the task and the passenger count into a job, picks a coach and
 * enters the scene. The map view is off while tickets are sold and comes back with the pane's
 * Close.
 */
#include "menus/bus_task_map_panel.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "bus/bus_config_list.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_logistics_center_data.h"
#include "career/data/tc_task_data.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/utilities/game_tool.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/tc_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/truck_config.h"
#include "vehicle/truck_data.h"

using Platform::Format;

namespace {

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// False for a null pointer, and also when a parent object is inactive.
bool Active(const Platform::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }

}  // namespace

// ---- the city info pane ----

void BusCityInfoPane::Show(const std::vector<std::string>& cityIDs) {
    gameObject()->SetActive(true);
    cityPointList = cityIDs;
    ReflashUI();
}

void BusCityInfoPane::ReflashUI() {
    SetActive(taskPane, false);
    SetText(hintText, "");
    // The old task is dropped before any early return, so StarTaskButton finds nothing to sell
    // while the choice is incomplete or has no route.
    taskData.reset();
    if (cityPointList.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    if (cityPointList.size() < 2) {
        SetText(hintText, "再选择一座目的城市");
        return;
    }
    auto task = std::make_shared<CNTaskDataUnit>();
    // Tap order sets the direction: the first city goes before the colon, the second after it.
    task->StringToData(cityPointList[0] + ":" + cityPointList[1]);
    // A distance of 0 counts as no direct route, just like a null task.
    if (task->IsNull() || task->TotalDistance() <= 0.0f) {
        SetText(hintText, "两座城市之间没有直达线路");
        return;
    }
    taskData = task;
    SetActive(taskPane, true);
    SetText(fromCityText, Format("{0}", task->fromShowName()));
    SetText(toCityText, Format("{0}", task->toShowName()));
    SetText(timeText, GameTool::TimeToString(static_cast<float>(task->TaskTime())));
    SetText(distanceText, Format("{0}KM", static_cast<int>(task->TotalDistance())));
}

void BusCityInfoPane::HideAll() {
    cityPointList.clear();
    taskData.reset();
    SetActive(taskPane, false);
    gameObject()->SetActive(false);
}

void BusCityInfoPane::CancleButton() {
    // Goes through the map and not HideAll, because the map's own selection has to be emptied as
    // well; otherwise the next tap would join the old city.
    if (BusTaskMapPanel* map = BusTaskMapPanel::Instance()) map->ClearAll();
}

void BusCityInfoPane::StarTaskButton() {
    BusTaskMapPanel* map = BusTaskMapPanel::Instance();
    if (!taskData || !map || !map->sellTicketPane) return;
    map->sellTicketPane->Show(taskData);
    SetActive(map->mapView, false);
}

// ---- the ticket sale ----

void BusSellTicketPane::Show(const std::shared_ptr<CNTaskDataUnit>& task) {
    // Activated first, since the sale coroutine below starts only on an object active in the
    // hierarchy.
    gameObject()->SetActive(true);
    taskData = task;
    if (!task) return;
    SetText(fromCityText, task->fromShowName());
    SetText(toCityText, task->toShowName());
    SetText(timeText, CNTimeDataManager::SecondToStringHM(task->TaskTime()));
    SetText(distanceText, Format("{0} KM", static_cast<int>(task->TotalDistance())));
    SetText(pricePerText, Format("{0}/人", task->RewardPerPassenger()));
    // Departure stays closed until TicketAction ends; until then the pay and video buttons offer
    // to cut the wait short.
    SetActive(startButton, false);
    SetActive(keyButton, true);
    if (videoButton) videoButton->gameObject()->SetActive(true);
    if (TruckConfig* config = TruckConfig::Instance()) truckData = config->CurrentTruckData();
    if (tickDetailPane) tickDetailPane->Close();
    // Ends a sale still running from an earlier call. Two coroutines would both advance
    // currentTime and currentCount.
    StopCoroutine(ticket_);
    if (gameObject()->activeInHierarchy()) ticket_ = StartCoroutine(TicketAction());
}

void BusSellTicketPane::OnEnable() {
    if (videoButton) videoButton->videoSuccess.Add(this, &BusSellTicketPane::VideoSuccess);
}

void BusSellTicketPane::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(this, &BusSellTicketPane::VideoSuccess);
    // Hiding the pane ends the sale. Enabling it again does not resume it; Show starts a new one.
    StopCoroutine(ticket_);
}

void BusSellTicketPane::KeyButton() {
    // Moves the clock to its end only if the diamond was paid. The waiting loop in TicketAction
    // then stops at its next check and fills in the remaining passengers.
    if (CNPlayerDataManager::CheckAndPayDiamond(1)) currentTime = remainTime;
}

void BusSellTicketPane::VideoSuccess() {
    currentTime = remainTime;
    BWAnalyst::EventAddTime("VideoSellTicket");
}

void BusSellTicketPane::DetailButton() {
    if (tickDetailPane) tickDetailPane->Show(taskData);
}

void BusSellTicketPane::Close() {
    gameObject()->SetActive(false);
    if (BusTaskMapPanel* map = BusTaskMapPanel::Instance()) SetActive(map->mapView, true);
}

void BusSellTicketPane::ReflashPersionUI() {
    const int fare = taskData ? taskData->RewardPerPassenger() : 0;
    // The total covers the passengers counted so far: 12 at a fare of 30 make 360. Without a task
    // the fare is 0.
    SetText(totalPriceText, Format("总票价 {0:N0}", currentCount * fare));
    SetText(passengerCountText, Format("{0}人", currentCount));
    if (currentCount > 0 && passengerCountText) {
        Platform::Transform* t = passengerCountText->transform();
        // A passenger may arrive during the previous pulse. Stopping it and resetting the scale
        // keeps the text from growing from an already enlarged size.
        Platform::DOKill(t);
        t->SetLocalScale(Platform::Vector3::one);
        // Grows to 1.2 and returns, 0.2 seconds each way.
        Platform::DOScale(t, 1.2f, 0.2f)
            .SetEase(Platform::Ease::InOutSine)
            .SetLoops(2, Platform::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

Platform::Coroutine BusSellTicketPane::TicketAction() {
    const int n = taskData ? taskData->PassengerCount() : 0;
    std::deque<float> arrivals;
    auto& chance = Platform::Random::Stream("CoachSale");
    // Each arrival time is shifted by up to half a second either way. Only the front of the queue
    // is tested later, so a passenger with an earlier time than the one ahead still waits behind.
    for (int i = 0; i < n; ++i) arrivals.push_back(BusTicketSale::ArrivalTime(i, chance.Range(-0.5f, 0.5f)));
    currentTime = 0.0f;
    remainTime = BusTicketSale::RemainTime(n);
    currentCount = 0;
    ReflashPersionUI();
    while (currentTime < remainTime) {
        currentTime += Platform::Time::deltaTime();
        // Counts at most one passenger per frame; if two are due together, the second is added in
        // the next frame.
        if (!arrivals.empty() && currentTime >= arrivals.front()) {
            ++currentCount;
            ReflashPersionUI();
            arrivals.pop_front();
        }
        SetText(remainTextText, GameTool::TimeToStringHMS(std::max(remainTime - currentTime, 0.0f)));
        co_await Platform::WaitForEndOfFrame();
    }
    currentTime = remainTime;
    // Brings in those the loop did not reach. If the wait is cut short at 7 of 20 passengers, the
    // count jumps to 20.
    currentCount = n;
    SetText(remainTextText, GameTool::TimeToStringHMS(0.0f));
    ReflashPersionUI();
    SetActive(startButton, true);
    SetActive(keyButton, false);
    if (videoButton) videoButton->gameObject()->SetActive(false);
}

std::shared_ptr<TCTaskData> BusSellTicketPane::CoachOrder(CNTaskDataUnit& task, int passengers) {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities) return nullptr;
    auto from = cities->GetCityByID(task.fromCityID);
    auto to = cities->GetCityByID(task.toCityID);
    // An order runs between logistics centres, not cities, and uses the first one listed for each
    // city. The empty checks keep front() from being called on an empty list.
    if (!from || !to || from->logisticsCenterGroup.centerList.empty() || to->logisticsCenterGroup.centerList.empty())
        return nullptr;
    auto order = std::make_shared<TCTaskData>();
    order->carType = TCCarType::Bus;
    order->fromLogisticsCenterID = from->logisticsCenterGroup.centerList.front()->ID;
    order->toLogisticsCenterID = to->logisticsCenterGroup.centerList.front()->ID;
    order->passengerCount = passengers;
    return order;
}

void BusSellTicketPane::StartButton() {
    if (!taskData) return;
    std::shared_ptr<TCTaskData> order = CoachOrder(*taskData, currentCount);
    TruckConfig* config = TruckConfig::Instance();
    JobsDataManager* jobs = JobsDataManager::Instance();
    // All that the job needs is checked before any global state changes, so a failure up to the
    // coach check leaves the mode and the current job alone.
    if (!order || !config || !jobs || !jobs->jobDataObject) return;
    // The company's coach: the first owned bus, else the catalogue's first.
    std::shared_ptr<TruckData> coach;
    for (const auto& record : config->truckList) {
        if (!record || record->type != TCCarType::Bus) continue;
        // With A not owned and B and C owned, A is taken first, B replaces it, and C does not
        // replace B.
        if (!coach || (record->HaveBuy() && !coach->HaveBuy())) coach = record;
    }
    if (!coach) return;
    TCGameConfig::SetGameMode(0);
    TCGameConfig::taskCarData = coach;
    // The mode, the vehicle and the job are all set before EnterGameScene is called, so they are
    // in place when the scene change begins.
    jobs->jobDataObject->SetJob(order);
    BWAnalyst::EventAddTime("TaskStart");
    SceneConfig::EnterGameScene();
}

// ---- the fare details ----

void TickDetailPane::Show(const std::shared_ptr<CNTaskDataUnit>& task) {
    gameObject()->SetActive(true);
    if (!task) return;
    SetText(baseText, Format("里程费用：{0:0.0}元", task->TotalDistance() * CNTaskDataUnit::BaseRewardPerKM));
    // One line per equipment kind whose bought level adds to the fare, in
    // kind order (the base levels a bus comes with add nothing).
    std::string lines;
    // The bonus is paid per kilometre: a moneyAdd of 0.5 over 120 km is listed as 60.0. A kind
    // with no equipment or no bonus gets no line.
    if (BusConfigList* equipment = BusConfigList::Instance())
        for (int k = 0; k < BusConfigList::kKindCount; ++k)
            if (TruckEquipData* e = equipment->getEquip(static_cast<BusConfigList::EquipType>(k)); e && e->moneyAdd > 0.0f) {
                if (!lines.empty()) lines += "\n";
                lines += Format("{0}加成：{1:0.0}元", e->title, e->moneyAdd * task->TotalDistance());
            }
    SetText(lineText, lines.empty() ? std::string("无配件加成") : lines);
}

void TickDetailPane::Close() { gameObject()->SetActive(false); }

// ---- the map ----

void BusTaskMapPanel::Show() {
    PanelViewBase::Show();
    if (gameObject()->activeInHierarchy()) StartCoroutine(ShowAction());
}

Platform::Coroutine BusTaskMapPanel::ShowAction() {
    co_await Platform::WaitForEndOfFrame();
    // An unfinished job comes first. The map stays hidden and this coroutine looks once a frame
    // until that pane is closed or gone, then shows the map with an empty selection.
    if (JobsDataManager::CurrentJobData() && unFinishPane) {
        SetActive(mapView, false);
        unFinishPane->Show();
        while (unFinishPane && unFinishPane->gameObject()->activeSelf()) co_await Platform::WaitForEndOfFrame();
    }
    SetActive(mapView, true);
    ClearAll();
}

void BusTaskMapPanel::ClearAll() {
    selected_.clear();
    if (busCityInfoPane) busCityInfoPane->HideAll();
    // Listeners receive the empty list too, so they can drop their marks.
    if (onSelection) onSelection(selected_);
}

void BusTaskMapPanel::SelectCity(const std::string& cityID) {
    // A third tap starts a new pair: after A and B, tapping C leaves only C. Clearing comes before
    // the duplicate test, so tapping A again at that point selects A alone, while a second tap on
    // a single chosen A is ignored.
    if (selected_.size() >= 2) selected_.clear();
    if (std::find(selected_.begin(), selected_.end(), cityID) != selected_.end()) return;
    selected_.push_back(cityID);
    if (busCityInfoPane) busCityInfoPane->Show(selected_);
    if (onSelection) onSelection(selected_);
}

void BusTaskMapPanel::BackButton() {
    // While tickets are on sale, the first press only returns to the map; the next one leaves the
    // panel for the truck factory.
    if (Active(sellTicketPane.get())) {
        sellTicketPane->Close();
        return;
    }
    Hide();
    if (MenuCanvas* canvas = MenuCanvas::Instance())
        if (canvas->truckFactoryPanel) canvas->truckFactoryPanel->Show();
}
