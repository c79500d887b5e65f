/*
 * Runs the passenger-task map, from choosing a city to entering the game scene. An unfinished job
 * is dealt with first; then the phone pane passes the chosen city to the order list, the
 * description or the activation pane, depending on the game mode and the city's stage. Selecting
 * an order draws its route and opens the car choice, which has the last word on whether the order
 * can start. The panes share the game mode and the chosen vehicle through TCGameConfig, and a
 * start stores the job in JobsDataManager before the scene is entered.
 */
#include "menus/neighbours/tc_map_panel.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_task_data.h"
#include "career/data/tc_task_data_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "framework/scroll_views/navigation_map_scroll_view.h"
#include "menus/menu_canvases.h"
#include "menus/task_city_widgets.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/data_manager.h"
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

}  // namespace

// ---- the unfinished job ----

void JobUnfinishPane::Show(std::function<void()> finishAction) {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    // A job can lack its order data; the text then leaves out the route instead of reading a null
    // order.
    if (job && job->taskData && !job->taskData->IsNull())
        SetText(jobText, Format("还有未完成的任务：{0} → {1}", job->taskData->fromShowName(), job->taskData->toShowName()));
    else
        SetText(jobText, "还有未完成的任务");
    MenuBaseView::Show(std::move(finishAction));
}

void JobUnfinishPane::StartButton() {
    JobDataObject* job = JobsDataManager::CurrentJobData();
    if (!job) return;
    // The job's own vehicle is made the selected one before the scene is entered, replacing
    // whatever was selected in the menu.
    DataManager::SetSelectTruckID(job->truckID);
    SceneConfig::EnterGameScene();
    Hide();
}

void JobUnfinishPane::GiveUpButton() {
    if (JobDataObject* job = JobsDataManager::CurrentJobData()) {
        job->GiveUpJob();
        BWAnalyst::Event("TaskEnd", "主页放弃任务");
    }
    Hide();
    // Runs even if there was no job to give up. ShowPanes sets this callback to itself, so once no
    // current job is found the map goes on to the phone pane.
    if (onGiveUp) onGiveUp();
}

// ---- the phone pane ----

void TCPhonePane::SetCityPoint(TaskCityPointUnit* cityPoint) {
    currentCityPoint = cityPoint;
    SetCity(cityPoint ? cityPoint->cityData : nullptr);
}

void TCPhonePane::SetCity(const std::shared_ptr<TCCityData>& city) {
    currentCity = city;
    hasCity = city != nullptr;
    // The drawn route belongs to the previous selection, so it is removed before the panes change.
    if (auto* panel = TCMapPanel::Instance())
        if (panel->cityLinkView) panel->cityLinkView->HideAllList();
    // Mode 1 works without the order list: a city opens the phone pane with its description, and
    // no city closes the pane.
    if (TCGameConfig::gameMode() == 1) {
        if (city) {
            Show();
            SetText(titleText, TCGameConfig::ModeName());
            if (describePane) describePane->ShowCity(city);
            if (taskListPane) taskListPane->Hide();
        } else {
            Hide();
        }
    } else {
        SetText(titleText, city ? city->cityName : TCGameConfig::ModeName());
        // No city is a valid choice here: the list then shows the orders of all cities. A city
        // that is not active yet gets its description instead.
        if (!city || city->CityStage() == TCCityStage::Active) {
            if (taskListPane) taskListPane->ShowCity(city);
            if (describePane) describePane->Hide();
        } else {
            if (describePane) describePane->ShowCity(city);
            if (taskListPane) taskListPane->Hide();
            // Showing the order list clears the car choice by resetting the selection. This branch
            // does not refresh the list, so the car choice is cleared directly.
            if (carSelectPane) carSelectPane->ReflashTaskData(nullptr);
        }
    }
    if (activeCityPane) activeCityPane->Reflash(city);
}

// ---- the map ----

void TCMapPanel::Show(int gameMode) {
    mode = gameMode;
    // Set before the panes open, because SetCity reads the mode back from TCGameConfig to choose
    // its layout.
    TCGameConfig::SetGameMode(gameMode);
    Platform::Ref<TCMapPanel> self(this);
    MenuBaseView::Show([self] {
        if (self) self->ShowPanes();
    });
    ResetMap();
}

void TCMapPanel::ShowPanes() {
    // An unfinished job blocks the phone pane. Giving it up runs ShowPanes again, which checks for
    // a current job afresh.
    if (JobsDataManager::CurrentJobData()) {
        if (unFinishPane) {
            Platform::Ref<TCMapPanel> self(this);
            unFinishPane->onGiveUp = [self] {
                if (self) self->ShowPanes();
            };
            unFinishPane->Show();
        }
        return;
    }
    // In the other modes the phone pane is not opened here; in mode 1 it appears when ShowCity
    // passes on a city.
    if (mode != 0 || !phonePane) return;
    Platform::Ref<TCPhonePane> phone = phonePane;
    phonePane->Show([phone] {
        if (phone) phone->SetCity(nullptr);
    });
}

void TCMapPanel::BackButton() {
    if (phonePane) phonePane->Hide();
    if (unFinishPane) unFinishPane->Hide();
    StartCoroutine(BackRoutine());
}

// Waits frame by frame until the phone pane's object is inactive, so the map does not vanish while
// that pane is still hiding. Without a phone pane it goes on at once.
Platform::Coroutine TCMapPanel::BackRoutine() {
    while (phonePane && phonePane->gameObject()->activeSelf()) co_await Platform::WaitForEndOfFrame();
    Hide();
    if (TCMenuCanvas* canvas = TCMenuCanvas::Instance())
        if (canvas->mainPanel) canvas->mainPanel->Show();
}

void TCMapPanel::Reflash(const std::shared_ptr<TCCityData>& city) {
    if (cityPointView) cityPointView->Reflash();
    if (phonePane) phonePane->SetCity(city);
}

// The delay lets a button handler inside the panes finish before Reflash changes them. An inactive
// object cannot be relied on to run a coroutine, so the refresh is then done directly.
void TCMapPanel::ReflashLater(const std::shared_ptr<TCCityData>& city) {
    if (gameObject()->activeInHierarchy())
        StartCoroutine(ReflashAtEndOfFrame(city));
    else
        Reflash(city);
}

// The city is taken by value so that the coroutine keeps it alive across the wait; a reference
// could outlive the caller's pointer.
Platform::Coroutine TCMapPanel::ReflashAtEndOfFrame(std::shared_ptr<TCCityData> city) {
    co_await Platform::WaitForEndOfFrame();
    Reflash(city);
}

void TCMapPanel::ResetMap() {
    if (cityLinkView) cityLinkView->HideAllList();
    if (cityPointView) cityPointView->HideAllSelect();
}

void TCMapPanel::SetMapCenter(const Platform::Vector2& point) {
    if (!mapScrollView || !mapScrollView->content) return;
    Platform::RectTransform* content = mapScrollView->content.get();
    Platform::Canvas* canvas = GetComponentInParent<Platform::Canvas>();
    Platform::RectTransform* root = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    const Platform::Vector2 rootSize = root ? root->size() : Platform::Vector2{};
    Platform::RectTransform* phone = phonePane ? Platform::RectTransform::Of(phonePane.get()) : nullptr;
    const float phoneWidth = phone ? phone->width() : 0.0f;
    const float s = content->localScale().x;
    // Moves the scaled point to the middle of the width the phone pane leaves free, and to half
    // the height. With a 1920 x 1080 root, a 600 wide phone, scale 2 and point (1000, -500), x is
    // -2000 + 660 = -1340 and y is 1000 - 540 = 460.
    content->SetAnchoredPosition(point * -s +
                                 Platform::Vector2((rootSize.x - phoneWidth) * 0.5f, rootSize.y * -0.5f));
}

void TCMapPanel::SetMapScale(float distance) {
    if (mapScrollView) mapScrollView->SetContentScale(WantedScale(distance));
}

void TCMapPanel::ShowCity(TaskCityPointUnit* cityPoint) {
    if (phonePane) phonePane->SetCityPoint(cityPoint);
}

// ---- the order rows ----

void TCTaskPaneUnit::ReflashUI() {
    // A row without an order hides itself, which is how a list with fewer orders than rows stays
    // short.
    if (!currentTaskData || currentTaskData->IsNull()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    TCTaskData& t = *currentTaskData;
    SetText(fromText, t.fromShowName());
    SetText(toText, t.toShowName());
    // The fraction is cut off, not rounded, and the same number serves as distance and XP: 1234.9
    // shows as 1234公里 and +1,234.
    const int km = static_cast<int>(t.TotalDistance());
    SetText(distanceText, Format("{0}公里", km));
    SetText(xpText, Format("+{0:N0}", km));
    SetText(passengerCountText, Format("{0}人", t.passengerCount));
    SetText(carTypeText, t.CarTypeString());
    SetText(moneyText, Format("+{0:N0}", t.MoneyReward()));
    SetActive(lockCover, t.taskStage() != TCTaskStage::Enable);
}

// The reward is read again on each update, so a value that changes while the list is open does not
// go stale on the row.
void TCTaskPaneUnit::Update() {
    if (currentTaskData && !currentTaskData->IsNull()) SetText(moneyText, Format("+{0:N0}", currentTaskData->MoneyReward()));
}

void TCTaskPaneUnit::SelectButton() {
    if (TCTaskListPane* list = TCTaskListPane::Instance()) list->SelectTaskUnit(this);
}

// ---- the order list ----

void TCTaskListPane::ShowCity(const std::shared_ptr<TCCityData>& city) {
    currentCity = city;
    Show();
    ReflashUI();
}

void TCTaskListPane::ReflashUI() {
    // Rows are made once and reused on later refreshes. A null from makeRow is skipped, so there
    // may be fewer rows than listMaxCount.
    if (unitList.empty() && makeRow)
        for (int i = 0; i < listMaxCount; ++i)
            if (TCTaskPaneUnit* row = makeRow(i)) unitList.emplace_back(row);
    std::vector<std::shared_ptr<TCTaskData>> orders;
    if (currentCity) {
        orders = currentCity->TaskDataList();
        // The refresh video renews one city's orders, so its button is hidden when the list covers
        // all cities.
        SetActive(reflashVideoButton, true);
    } else {
        orders = TCTaskDataManager::allTaskDataList();
        SetActive(reflashVideoButton, false);
    }
    for (size_t i = 0; i < unitList.size(); ++i) {
        if (!unitList[i]) continue;
        // Rows past the last order get null and hide; orders past the last row are not shown.
        unitList[i]->currentTaskData = i < orders.size() ? orders[i] : nullptr;
        unitList[i]->ReflashUI();
    }
    // The rows may now hold different orders, so the old selection is dropped, which also hides
    // the start button and closes the car choice.
    SelectTaskUnit(nullptr);
}

void TCTaskListPane::SelectTaskUnit(TCTaskPaneUnit* unit) {
    currentSelectUnit = unit;
    // With a null unit no live row matches, so this same loop clears the highlight.
    for (auto& row : unitList)
        if (row) SetActive(row->selectCover, row.get() == unit);
    ReflashTaskInfoUI();
}

void TCTaskListPane::SelectTaskUnit(int index) {
    if (unitList.empty()) return;
    // Out-of-range indexes are clamped to the nearest row: with 15 rows, -1 selects row 0 and 20
    // selects row 14. The empty list is ruled out above, since size() - 1 would wrap around.
    SelectTaskUnit(unitList[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), unitList.size() - 1)].get());
}

void TCTaskListPane::CleanSelect() {
    for (auto& row : unitList)
        if (row) SetActive(row->selectCover, false);
    if (auto* panel = TCMapPanel::Instance())
        if (panel->cityLinkView) panel->cityLinkView->HideAllList();
}

void TCTaskListPane::ReflashTaskInfoUI() {
    if (currentSelectUnit && currentSelectUnit->currentTaskData) {
        const std::shared_ptr<TCTaskData>& order = currentSelectUnit->currentTaskData;
        if (auto* panel = TCMapPanel::Instance()) {
            if (panel->cityLinkView) panel->cityLinkView->ShowLinePath(order->CityPath());
            if (panel->cityPointView) panel->cityPointView->SetTaskData(order);
        }
        const bool enable = order->taskStage() == TCTaskStage::Enable;
        SetActive(startTaskButton, enable);
        SetActive(unableButton, !enable);
        if (!enable) SetText(unableText, Format("未拥有{0}车辆", TCGameConfig::CarTypeName(order->carType)));
        // Must come after the buttons are set: the car choice preselects a vehicle, and SetSelect
        // may switch the start button off again for too few seats or too short a range.
        if (carSelectPane) carSelectPane->ReflashTaskData(order);
    } else {
        SetActive(startTaskButton, false);
        SetActive(unableButton, false);
        if (carSelectPane) carSelectPane->ReflashTaskData(nullptr);
    }
}

void TCTaskListPane::StartButton() {
    if (!currentSelectUnit || !currentSelectUnit->currentTaskData) return;
    // A copy of the pointer, not a reference, keeps this order valid to the end of the method even
    // if the row is given another one.
    std::shared_ptr<TCTaskData> order = currentSelectUnit->currentTaskData;
    // Checked again at the press, since the button's state dates from the last selection.
    if (order->taskStage() != TCTaskStage::Enable) return;
    JobsDataManager* jobs = JobsDataManager::Instance();
    if (jobs && jobs->jobDataObject) jobs->jobDataObject->SetJob(order);
    BWAnalyst::EventAddTime("TaskStart");
    SceneConfig::EnterGameScene();
    if (auto city = order->FromCityData()) city->ChangeTaskData(order);
}

void TCTaskListPane::ReflashSuccess() {
    if (!currentCity) return;
    currentCity->CreateTaskDataByReflashData();
    // Redraws the rows from the renewed orders and drops the selection, which pointed at an old
    // one.
    ReflashUI();
    BWAnalyst::EventAddTime("VideoReflashTask");
}

// ---- the car choice ----

void TCTaskCarSelectPaneUnit::TouchButton() {
    if (pane) pane->SetSelect(truckData);
}

void TCTaskCarSelectPane::SetShow(bool show, bool) {
    isShow = show;
    gameObject()->SetActive(show);
}

void TCTaskCarSelectPane::ReflashTaskData(const std::shared_ptr<TCTaskData>& order) {
    // Stored before the checks, because CreateTruckList and SetSelect read it, and a null order
    // must replace the previous one.
    taskData = order;
    if (!order || order->taskStage() == TCTaskStage::NoneCar) {
        SetShow(false, false);
        return;
    }
    SetShow(true, false);
    SetText(titleText, TCGameConfig::CarTypeName(order->carType));
    CreateTruckList();
}

void TCTaskCarSelectPane::CreateTruckList() {
    // The old cards and their references go before the checks below, so a missing config or order
    // leaves the pane empty rather than showing cars for another order.
    for (auto& card : unitList)
        if (card) Platform::Object::DestroyImmediate(card->gameObject());
    unitList.clear();
    TruckConfig* config = TruckConfig::Instance();
    if (!config || !taskData || !layout || !makeCard) return;
    const auto cars = config->GetTypeEnableCarList(taskData->carType);
    for (size_t i = 0; i < cars.size(); ++i) {
        TCTaskCarSelectPaneUnit* card = makeCard(layout->transform(), static_cast<int>(i));
        if (!card) continue;
        card->truckData = cars[i];
        // The card needs this link back, as its TouchButton reports the choice through it.
        card->pane = this;
        SetText(card->nameText, cars[i]->title);
        unitList.emplace_back(card);
    }
    // The last car in the list is preselected, which also settles the start button without a touch
    // from the player.
    if (!cars.empty()) SetSelect(cars.back());
}

void TCTaskCarSelectPane::SetSelect(const std::shared_ptr<TruckData>& vehicle) {
    for (auto& card : unitList)
        if (card) SetActive(card->selectCover, card->truckData == vehicle);
    if (!vehicle || !taskData || !listPane) return;
    // Seats are checked before range, so a vehicle failing both shows the seat message. For 40
    // passengers over 300 km, 30 seats fail here, 45 seats with a range of 250 fail on distance,
    // and exactly 40 seats with 300 pass.
    if (vehicle->maxPassengerCount < taskData->passengerCount) {
        SetActive(listPane->startTaskButton, false);
        SetActive(listPane->unableButton, true);
        SetText(listPane->unableText, "该车的座位数不足");
    } else if (taskData->TotalDistance() > vehicle->maxDistance) {
        SetActive(listPane->startTaskButton, false);
        SetActive(listPane->unableButton, true);
        SetText(listPane->unableText, "该车的最大行驶里程数不足");
    } else {
        SetActive(listPane->startTaskButton, true);
        SetActive(listPane->unableButton, false);
        // Written only for a vehicle that passed both checks; a refused one leaves the earlier
        // value in place.
        TCGameConfig::taskCarData = vehicle;
    }
}

// ---- activation ----

void TCActiveCityPane::Reflash(const std::shared_ptr<TCCityData>& point) {
    city = point;
    // Both halves are switched off first, so at most one is on afterwards, whichever stage was
    // shown before.
    SetActive(activePane, false);
    SetActive(lockPane, false);
    // No city is treated like an active one: there is nothing to activate, so the pane hides.
    const TCCityStage stage = point ? point->CityStage() : TCCityStage::Active;
    if (stage == TCCityStage::Active) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (stage == TCCityStage::Unlock) {
        SetActive(activePane, true);
        SetText(activeCityText, Format("是否激活{0}市？", point->cityName));
        SetText(payText, Format("消耗{0}", point->coinCount));
    } else {
        SetActive(lockPane, true);
        // The previous city may be missing; the text then has an empty name instead of a null
        // access.
        auto last = point->LastCity();
        SetText(unlockText, Format("激活{0}市后解锁", last ? last->cityName : std::string()));
    }
}

void TCActiveCityPane::ActiveButton() {
    // The null check comes first, so diamonds are not requested without a city, and a failed
    // payment ends here with the city unchanged.
    if (!city || !CNPlayerDataManager::CheckAndPayDiamond(city->coinCount)) return;
    city->SetHaveActive(true);
    BWAnalyst::Event("ActiveCities", city->cityName);
    BWAnalyst::EventAddTime("ActiveCityCount");
    BWAnalyst::Event("ActiveCityUseTime",
                     Format("{0} : {1}h", city->cityName, CNTimeDataManager::TotalGameHours()));
    // Deferred because the refresh reaches this very pane through SetCity and may deactivate it
    // while its button handler is still running.
    if (TCMapPanel* map = TCMapPanel::Instance()) map->ReflashLater(city);
}

// ---- the free drive ----

int TCCityDescribePane::freeMoney() { return BWAnalyst::GetIntValue("FreeModeMoney", 10000); }

void TCCityDescribePane::ShowCity(const std::shared_ptr<TCCityData>& city) {
    // The pane is shown even without a city; its texts and start button then keep their previous
    // state.
    Show();
    cityData = city;
    if (!city) return;
    SetText(describeText, city->describe);
    SetText(payMoneyText, Format("{0:N0}", freeMoney()));
    SetActive(startButton, city->CityStage() == TCCityStage::Active);
}

void TCCityDescribePane::StartButton() {
    // The price is read again here rather than taken from the label, and a failed payment leaves
    // the job and the scene untouched.
    if (!cityData || !CNPlayerDataManager::CheckAndPayMoney(freeMoney())) return;
    JobsDataManager* jobs = JobsDataManager::Instance();
    // The free drive uses the same job slot as an ordinary order, filled before the game scene is
    // entered.
    if (jobs && jobs->jobDataObject) jobs->jobDataObject->SetJob(cityData->FreeTaskData());
    SceneConfig::EnterGameScene();
}
