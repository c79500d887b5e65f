/*
 * Shows the orders of one city, or of the whole country when no city point is set, in a fixed pool
 * of entries, and starts the chosen one. SetCityPoint leads to ReflashUI, which refills the
 * entries and clears the selection. A tap on an entry comes back through SelectTaskUnit, which
 * updates the highlight, the details and the map. currentSelectUnit is the state the rest hangs
 * on: Update derives the visible buttons from it, and StartTask, ToStartTask and ToTask read the
 * order through it. The small reward and star rows at the end stand apart from this flow.
 */
#include "menus/in_use_city_task_list_pane.h"

#include "career/data/cn_reward_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data.h"
#include "career/data/tc_task_data_manager.h"
#include "career/screens/ui_resources_config.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/quality/device_info_manager.h"
#include "framework/scene_flow/scene_config.h"
#include "menus/current_job_panes.h"
#include "menus/menu_canvas.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_panel.h"
#include "menus/title_value_group_unit.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/jobs_data_manager.h"

using Platform::Vector3;

namespace {

// A text that asks for the best fit takes the largest size of its range at
// which the line fits its width (a long company name shrinks rather than
// wrap out of its box).
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    if (!text->resizeTextForBestFit() || !text->rectTransform()) return;
    const float width = text->rectTransform()->rect().width;
    // Starts from the largest size on every call, so a short text grows back after a long one. The
    // size drops by one until the line fits or the smallest size is reached, and at that size the
    // text may still be wider than its box.
    int size = text->resizeTextMaxSize;
    while (size > text->resizeTextMinSize && Platform::Text::MeasureWidth(value, size) > width) --size;
    text->SetFontSize(size);
}

std::string TaskTimeText(int seconds) { return CNTimeDataManager::SecondToStringHMS(seconds); }

}  // namespace

// ---- an order entry ----

InUseCityTaskListPane* TaskShowPaneUnit::TaskListPane() {
    // The list is looked up on first use and kept; a failed lookup is tried again at the next
    // call.
    if (!taskListPane_ && transform()->parent())
        taskListPane_ = transform()->parent()->gameObject()->GetComponentInParent<InUseCityTaskListPane>(true);
    return taskListPane_.get();
}

// An entry with no order, or with one that reports IsNull, is hidden and its texts stay as they
// were.
void TaskShowPaneUnit::SetData(const std::shared_ptr<TCTaskData>& taskData) {
    currentTaskData = taskData;
    const bool shown = taskData && !taskData->IsNull();
    gameObject()->SetActive(shown);
    if (!shown) return;
    SetText(typeText, taskData->CarTypeString());
    SetText(fromCityText, taskData->fromShowName());
    SetText(toCityText, taskData->toShowName());
    // The distance loses its fraction: 12.9 shows as 12.
    SetText(distanceText, Platform::Format("{0}公里", static_cast<int>(taskData->TotalDistance())));
    SetText(rewardText, Platform::Format("{0:N0}", taskData->MoneyReward()));
}

void TaskShowPaneUnit::SetSelect(bool isSelect) {
    if (selectCoverImage) selectCoverImage->gameObject()->SetActive(isSelect);
}

void TaskShowPaneUnit::SelectButton() {
    if (InUseCityTaskListPane* list = TaskListPane()) list->SelectTaskUnit(this);
}

// The lock is read from the view itself: an entry counts as locked only while its lock image is
// really visible, parents included.
bool TaskShowPaneUnit::IsLocked() const { return lockImage && lockImage->gameObject()->activeInHierarchy(); }

void TaskShowPaneUnit::Update() {
    SetText(remainTimeText, Platform::Format("任务时效：{0}", CNTimeDataManager::RealHourCountDown()));
    if (!showReflashTime || !lockText) return;
    const int64_t left = nextReflashTime - CNTimeDataManager::RealCurrentTimeSpan();
    // Once the refresh time has passed, the lock text is no longer rewritten.
    if (left >= 0) lockText->SetText(CNTimeDataManager::SecondToStringHMS(left));
}

// ---- the list ----

void InUseCityTaskListPane::Awake() {
    instance = this;
    if (unitClone) unitRect = Platform::RectTransform::Of(unitClone.get());
}

// Paired with OnDisable, so the video callback reaches this pane only while it is enabled.
void InUseCityTaskListPane::OnEnable() {
    if (reflashVideoButton)
        reflashVideoButton->videoSuccess.Add(Platform::Bind(this, &InUseCityTaskListPane::ReflashSuccess));
}

void InUseCityTaskListPane::OnDisable() {
    if (reflashVideoButton)
        reflashVideoButton->videoSuccess.Remove(Platform::Bind(this, &InUseCityTaskListPane::ReflashSuccess));
}

void InUseCityTaskListPane::SetCityPoint(TaskCityPointUnit* cityPoint) {
    currentCityPoint = cityPoint;
    ReflashUI();
}

// Builds the pool once; later calls return at the first line because unitList is filled.
// listMaxCount is therefore also the most orders the list can show.
void InUseCityTaskListPane::CreateTaskList() {
    if (!unitList.empty() || !unitClone || !layout) return;
    // The template is switched off so that it does not show as an entry itself, which is why each
    // copy is switched on below.
    unitClone->SetActive(false);
    for (int i = 0; i < listMaxCount; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(unitClone.get(), layout->transform());
        copy->transform()->SetLocalScale(Vector3::one);
        copy->transform()->SetLocalPosition(Vector3::zero);
        copy->SetName("TaskUnit" + std::to_string(i));
        copy->SetActive(true);
        if (auto* unit = copy->GetComponent<TaskShowPaneUnit>()) unitList.push_back(unit);
    }
}

// No city point means all orders; a city point without cityData gives an empty list, not the
// country's.
std::vector<std::shared_ptr<TCTaskData>> InUseCityTaskListPane::SourceOrders() const {
    if (currentCityPoint && currentCityPoint->cityData) return currentCityPoint->cityData->TaskDataList();
    if (!currentCityPoint) return TCTaskDataManager::allTaskDataList();
    return {};
}

void InUseCityTaskListPane::ReflashUI() {
    CreateTaskList();
    const std::vector<std::shared_ptr<TCTaskData>> source = SourceOrders();
    int filled = 0;
    for (size_t i = 0; i < unitList.size(); ++i) {
        if (!unitList[i]) continue;
        // Entries past the end of the source get a null order and hide: with 10 entries and 3
        // orders, filled ends at 3.
        auto order = i < source.size() ? source[i] : nullptr;
        unitList[i]->SetData(order);
        if (order && !order->IsNull()) ++filled;
    }
    // The entries now hold other orders, so an old selection would point at the wrong one. nullptr
    // picks the pointer overload; a literal 0 would select the first entry.
    SelectTaskUnit(nullptr);
    // Entries without an order are hidden, so the container holds the filled ones.
    if (layout) {
        Platform::RectTransform* container = Platform::RectTransform::Of(layout.get());
        // The height comes from the template. At 100 high with a spacing of 10, 3 orders make the
        // container 330 high; one spacing is counted per entry, the last included.
        const float unitHeight = unitRect ? unitRect->height() : 0.0f;
        if (container)
            container->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                                 (unitHeight + layout->spacing) * filled);
    }
}

// Passing null removes every highlight and hides the details.
void InUseCityTaskListPane::SelectTaskUnit(TaskShowPaneUnit* unit) {
    currentSelectUnit = unit;
    for (auto& entry : unitList)
        if (entry) entry->SetSelect(entry.get() == unit);
    ReflashTaskInfoUI();
}

// Takes a position in the list, not an order's id, and clamps it: with 10 entries, -1 selects the
// first and 12 the last.
void InUseCityTaskListPane::SelectTaskUnit(int taskID) {
    if (unitList.empty()) return;
    const int index = std::min(std::max(taskID, 0), static_cast<int>(unitList.size()) - 1);
    SelectTaskUnit(unitList[index].get());
}

// Also hides what the map's link view shows, which SelectTaskUnit(nullptr) leaves alone.
void InUseCityTaskListPane::CleanSelect() {
    currentSelectUnit = nullptr;
    for (auto& entry : unitList)
        if (entry) entry->SetSelect(false);
    if (TaskMapPanel* map = TaskMapPanel::Instance())
        if (map->cityLinkView) map->cityLinkView->HideAllList();
}

void InUseCityTaskListPane::ReflashTaskInfoUI() {
    // The parent of distanceUnit is the object switched on and off for the details, so moving
    // distanceUnit in the hierarchy changes what gets hidden.
    Platform::GameObject* group =
        distanceUnit && distanceUnit->transform()->parent() ? distanceUnit->transform()->parent()->gameObject() : nullptr;
    TCTaskData* order = currentSelectUnit ? currentSelectUnit->currentTaskData.get() : nullptr;
    if (!order) {
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    if (distanceUnit) distanceUnit->SetValue(Platform::Format("{0}公里", static_cast<int>(order->TotalDistance())));
    if (timeUnit) timeUnit->SetValue(TaskTimeText(order->TaskTime()));
    if (TaskMapPanel* map = TaskMapPanel::Instance()) {
        if (map->cityLinkView) map->cityLinkView->ShowLinePath(order->CityPath());
        if (map->cityPointView) map->cityPointView->SetMapCenter(currentSelectUnit->currentTaskData);
    }
}

// Button visibility is worked out anew each frame, so code that changes the selection or the
// running job need not refresh it. continuePane needs no selection and buttonLayout needs one, so
// the two are never switched on together.
void InUseCityTaskListPane::Update() {
    TaskMapPanel* map = TaskMapPanel::Instance();
    const bool listOpen = map && map->selectListPane && map->selectListPane->gameObject()->activeInHierarchy();
    if (buttonPane) buttonPane->SetActive(!listOpen);
    const bool selected = static_cast<bool>(currentSelectUnit);
    if (continuePane) continuePane->SetActive(JobsDataManager::CurrentJobData() != nullptr && !selected);
    if (buttonLayout) buttonLayout->SetActive(selected);
}

// With nothing selected this answers true; StartTask checks the selection first.
bool InUseCityTaskListPane::CheckTaskDataCanPlay() const {
    if (currentSelectUnit && currentSelectUnit->IsLocked()) {
        PopUpPanel::Show("抱歉,任务尚未开启", nullptr, "确定");
        return false;
    }
    return true;
}

// The checks run in order: a selected order, its lock, a job already running, then low memory. A
// locked order or a running job ends the attempt, and the player has to press start again.
void InUseCityTaskListPane::StartTask() {
    if (!currentSelectUnit || !currentSelectUnit->currentTaskData) return;
    if (!CheckTaskDataCanPlay()) return;
    if (JobsDataManager::CurrentJobData()) {
        PopUpTwoButtonPanel::Show(
            "有一个尚未完成的任务",
            [] {
                MenuCanvas* menu = MenuCanvas::Instance();
                if (menu && menu->currentJobPanel) menu->currentJobPanel->Show();
            },
            "去查看", "取消");
        return;
    }
    // Only a device that reports low memory hears the warning; its one
    // button continues the start.
    if (DeviceInfoManager::IsLowMemoryDevice()) {
        // The button is pressed some time later, so the callback holds a Ref and tests it instead
        // of relying on this.
        Platform::Ref<InUseCityTaskListPane> self(this);
        PopUpPanel::Show(
            kLowMemoryWarning,
            [self] {
                if (self) self->ToStartTask();
            },
            "确定");
        return;
    }
    ToStartTask();
}

// With a map panel the start is handed to Hide as its callback; without one it runs at once.
void InUseCityTaskListPane::ToStartTask() {
    Platform::Ref<InUseCityTaskListPane> self(this);
    auto toTask = [self] {
        if (self) self->ToTask();
    };
    if (TaskMapPanel* map = TaskMapPanel::Instance())
        map->Hide(toTask, false);
    else
        toTask();
}

void InUseCityTaskListPane::ToTask() {
    // Checked again because a popup or the closing map may lie between StartTask and this call,
    // and the selection can change meanwhile.
    if (!currentSelectUnit || !currentSelectUnit->currentTaskData) return;
    JobsDataManager* jobs = JobsDataManager::Instance();
    // The order is handed over before the scene switch.
    if (jobs && jobs->jobDataObject) jobs->jobDataObject->SetJob(currentSelectUnit->currentTaskData);
    SceneConfig::EnterGameScene();
    BWAnalyst::EventAddTime("TaskStart");
}

void InUseCityTaskListPane::SelectStaffButton() {
    if (!currentSelectUnit || !currentSelectUnit->currentTaskData) return;
    // Orders within one city are refused here, before the driver list opens.
    if (currentSelectUnit->currentTaskData->IsSameCityTask()) {
        WarningPopUpPanel::Show(std::string("同城任务无法使用司机运输"));
        return;
    }
    TaskMapPanel* map = TaskMapPanel::Instance();
    if (!map || !map->selectListPane) return;
    map->selectListPane->Show();
    // The driver list gets the order it is to hand out.
    if (map->selectListPane->staffListShowPane)
        map->selectListPane->staffListShowPane->ShowDistributionTask(currentSelectUnit->currentTaskData);
}

void InUseCityTaskListPane::ContinueButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->currentJobPanel) menu->currentJobPanel->Show();
}

void InUseCityTaskListPane::ReflashSuccess() {
    BWAnalyst::EventAddTime("VideoReflashTask");
    // The video promises new orders: the listed city's, or every active
    // city's for the whole-country list.
    if (currentCityPoint && currentCityPoint->cityData) {
        currentCityPoint->cityData->CreateTaskDataByReflashData();
    } else if (!currentCityPoint) {
        if (TCCityDataManager* cities = TCCityDataManager::Instance())
            for (const auto& city : cities->ActiveCityList()) city->CreateTaskDataByReflashData();
    }
    // The entries still hold the orders from before the video, so they are refilled, which also
    // clears the selection.
    ReflashUI();
}

// ---- reward and star rows ----

void TaskRewardShowUnit::Init(CNRewardType rewardType, int count, int popTime) {
    SetText(rewardText, std::to_string(count));
    if (rewardMark)
        if (UIResourcesConfig* res = UIResourcesConfig::Instance()) {
            // The enum value serves as the index into the sprite list; a value past its end or an
            // empty slot leaves the current picture in place.
            const size_t index = static_cast<size_t>(rewardType);
            if (index < res->rewardMarkSpriteList.size() && res->rewardMarkSpriteList[index])
                rewardMark->SetSprite(res->rewardMarkSpriteList[index]);
        }
    // The multiplier badge shows only for a popTime above 0; 3 reads "3倍".
    if (timePop) timePop->SetActive(popTime > 0);
    SetText(timePopText, std::to_string(popTime) + "倍");
}

void TaskRewardLayout::Awake() {
    if (unitClone) unitClone->SetActive(false);
}

// Each call appends one more row, and a second call with the same type does not merge with the
// first.
void TaskRewardLayout::AddReward(CNRewardType rewardType, int count, int popTime) {
    if (!unitClone) return;
    Platform::GameObject* copy = Platform::Object::Instantiate(unitClone.get(), transform());
    copy->transform()->SetLocalScale(Vector3::one);
    copy->transform()->SetLocalPosition(Vector3::zero);
    copy->SetActive(true);
    auto* unit = copy->GetComponent<TaskRewardShowUnit>();
    if (!unit) return;
    unit->Init(rewardType, count, popTime);
    rewardList.push_back(unit);
}

void TaskStarLayout::SetStar(int count) {
    for (size_t i = 0; i < starList.size(); ++i) {
        if (!starList[i]) continue;
        // Sprite 0 is the unlit star and sprite 1 the lit one: a count of 2 over 3 stars gives 1,
        // 1, 0. The index is cast to int so that a negative count lights none; compared as
        // unsigned, it would light them all.
        const size_t lit = static_cast<int>(i) < count ? 1 : 0;
        if (lit < starSprite.size()) starList[i]->SetSprite(starSprite[lit]);
    }
}
