/*
 * Lists the hired drivers and runs the page of one driver with his stage, task and stage buttons.
 * StaffListShowPane filters the drivers for the purpose it was opened for, and a pressed row
 * either gives the waiting garage to its driver or opens his page through TaskMapInfoPane.
 * TaskStaffShowPane holds the shown driver and task and hands the driver to StaffButtonStageList.
 * Both read his stage again in Update, so a button that changes the driver does not have to redraw
 * the page. The panes find each other through TaskMapPanel, and those lookups can give null.
 */
#include "menus/staff_list_show_pane.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_task_data.h"
#include "menus/garage_list_show_pane.h"
#include "menus/menu_canvas.h"
#include "menus/task_map_info_pane.h"
#include "menus/staff_reward_detail_panel.h"
#include "menus/task_map_panel.h"
#include "menus/task_map_staff_view.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

using Platform::Vector3;

namespace {
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Skips calls that would change nothing, since the Update methods below ask for the same state
// again and again.
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
TaskMapSelectListPane* ListPane() {
    TaskMapPanel* map = TaskMapPanel::Instance();
    return map ? map->selectListPane.get() : nullptr;
}
TaskMapInfoPane* InfoPane() {
    TaskMapPanel* map = TaskMapPanel::Instance();
    return map ? map->infoPane.get() : nullptr;
}
// The rows stand one under another from the top of the list.
constexpr float kRowTop = 300.0f;
// Row 0 stands at y 300, row 1 at 224 and row 2 at 148.
constexpr float kRowStep = 76.0f;
}  // namespace

// Turns a map order into a career task by way of its text form: city ids "a" and "b" are passed as
// "a:b". The result is null when the order or either city is missing, or when the parsed task is
// null, so callers have to expect null.
std::shared_ptr<CNTaskDataUnit> CareerTaskOfOrder(const std::shared_ptr<TCTaskData>& order) {
    if (!order) return nullptr;
    auto from = order->FromCityData();
    auto to = order->ToCityData();
    if (!from || !to) return nullptr;
    auto task = std::make_shared<CNTaskDataUnit>();
    task->StringToData(from->cityID + ":" + to->cityID);
    return task->IsNull() ? nullptr : task;
}

// ---- rows ----

void StaffListShowInfoUnitPane::SetData(int number, const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    staffData = driver;
    SetText(IDText, std::to_string(number));
    ReflashUI();
}

void StaffListShowInfoUnitPane::SetSelect(bool on) { SetActive(selectCover, on); }

void StaffListShowInfoUnitPane::ReflashUI() {
    if (!staffData) return;
    SetText(nameText, staffData->infoData.showName);
    SetText(levelText, StaffLevelName(staffData->infoData.Level()));
    // A driver without kind data gets an empty text, so the field never keeps an older value.
    SetText(goodnessText, staffData->infoData.kindData ? staffData->infoData.kindData->goodness : "");
    SetText(stageText, staffData->StageString());
    SetText(garageText, staffData->garageData.cityName());
}

void StaffListShowInfoUnitPane::SelectButton() {
    if (pane) pane->SelectUnit(this);
}

// ---- the list ----

void StaffListShowPane::Show() {
    gameObject()->SetActive(true);
    // Each opening starts without the callback and garage of the previous one. The
    // ShowDistribution methods therefore call Show first and store their own values afterwards;
    // the other way round they would be wiped.
    selectAction = nullptr;
    garageData = {};
}

void StaffListShowPane::ShowStaffManager() {
    Show();
    mode = Mode::Manager;
    Init(StaffListShowType::StaffManager);
    // Only the manager list selects a row by itself. In the garage list a selection already
    // assigns the garage, so that one has to wait for a press.
    SelectFirst();
}

void StaffListShowPane::ShowDistributionGarage(const CNGarageDataManager::GarageDataUnit& garage,
                                               std::function<void()> callback) {
    Show();
    selectAction = std::move(callback);
    garageData = garage;
    Init(StaffListShowType::DistributionGarage);
}

void StaffListShowPane::ShowDistributionTask(const std::shared_ptr<TCTaskData>& order) {
    Show();
    mode = Mode::DistributionTask;
    distributionTask = order;
    Init(StaffListShowType::DistributionTask);
}

void StaffListShowPane::Init(StaffListShowType type) {
    // The type has to be set before the rows are built, because both the filter and the empty-list
    // text read it.
    currentShowType = type;
    ReflashDataList();
}

void StaffListShowPane::ReflashDataList() {
    staffDataList.clear();
    if (CNStaffDataManager* staff = CNStaffDataManager::Instance())
        for (const auto& driver : staff->staffList) {
            const CNStaffStage stage = driver->Stage();
            // The manager list takes every driver, the garage list only those at stage NoGarage,
            // and the task list only those at stage Free.
            if (currentShowType == StaffListShowType::StaffManager ||
                (currentShowType == StaffListShowType::DistributionGarage && stage == CNStaffStage::NoGarage) ||
                (currentShowType == StaffListShowType::DistributionTask && stage == CNStaffStage::Free))
                staffDataList.push_back(driver);
        }
    for (auto& row : unitList)
        if (row) Platform::Object::Destroy(row->gameObject());
    unitList.clear();
    // A selected row was among those just destroyed, so the pointer must not outlive them.
    currentSelectUnit = nullptr;
    if (unitClone) unitClone->gameObject()->SetActive(false);
    if (unitClone && layout)
        for (size_t i = 0; i < staffDataList.size(); ++i) {
            Platform::GameObject* copy = Platform::Object::Instantiate(unitClone->gameObject(), layout->transform());
            copy->SetName("StaffUnit" + std::to_string(i));
            copy->transform()->SetLocalScale(Vector3::one);
            copy->transform()->SetLocalPosition(Vector3(0.0f, kRowTop - kRowStep * static_cast<float>(i), 0.0f));
            copy->SetActive(true);
            auto* row = copy->GetComponent<StaffListShowInfoUnitPane>();
            row->pane = this;
            // Rows are counted from 0 but numbered from 1 on screen.
            row->SetData(static_cast<int>(i) + 1, staffDataList[i]);
            row->SetSelect(false);
            unitList.push_back(row);
        }
    if (noStaffText) {
        // Tests the rows built rather than the drivers found, so the text also appears when the
        // template or the layout is not set.
        noStaffText->gameObject()->SetActive(unitList.empty());
        noStaffText->SetText(currentShowType == StaffListShowType::DistributionTask ? "当前无可分配司机"
                                                                                    : "无可用司机，可前往人才市场雇佣。");
    }
}

void StaffListShowPane::SelectFirst() {
    if (!unitList.empty()) SelectUnit(unitList.front().get());
}

void StaffListShowPane::SelectUnit(StaffListShowInfoUnitPane* row) {
    if (!row) return;
    currentSelectUnit = row;
    if (currentShowType == StaffListShowType::DistributionGarage) {
        if (row->staffData) row->staffData->SetGarageData(&garageData);
        // The callback runs from a copy: if it opens this list again, Show clears selectAction,
        // which would destroy the function while it is still running.
        auto action = selectAction;
        if (action) action();
        if (TaskMapSelectListPane* list = ListPane()) list->Close();
        // Garage mode ends here, without a highlight or a driver page, because the press has
        // already done its work and closed the list.
        return;
    }
    for (auto& unit : unitList)
        if (unit) unit->SetSelect(unit.get() == row);
    TaskMapInfoPane* info = InfoPane();
    if (!info || !row->staffData) return;
    if (currentShowType == StaffListShowType::StaffManager) info->ShowTaskStaffPane(row->staffData, nullptr);
    // The order this list was opened for goes to the driver page, whose
    // send button gives it to the driver.
    if (currentShowType == StaffListShowType::DistributionTask)
        info->ShowTaskStaffPane(row->staffData, CareerTaskOfOrder(distributionTask));
}

// ---- the stage buttons ----

void StaffButtonStageList::Update() {
    // A reference of its own keeps the driver alive to the end of the method, even if
    // currentStaffData is replaced meanwhile.
    auto driver = currentStaffData;
    const int stage = driver ? static_cast<int>(driver->Stage()) : -1;
    // Entry i belongs to the stage whose enum value is i, so both lists must follow the order of
    // CNStaffStage. Without a driver the stage is -1, which matches no entry and hides them all.
    for (size_t i = 0; i < buttonList.size(); ++i) SetActive(buttonList[i], static_cast<int>(i) == stage);
    for (size_t i = 0; i < infoTextList.size(); ++i)
        if (infoTextList[i]) SetActive(infoTextList[i]->gameObject(), static_cast<int>(i) == stage);
    if (!driver) {
        SetActive(fastLayout, false);
        return;
    }
    const CNStaffStage s = driver->Stage();
    const bool fast = s == CNStaffStage::Working || s == CNStaffStage::Resting;
    SetActive(fastLayout, fast);
    if (fast) {
        // FastFinishButton works out the price again in the same way when pressed, so the amount
        // paid follows the time left at that moment and not the text shown here.
        const int left = s == CNStaffStage::Working ? driver->staffTaskData.RemainingTime()
                                                    : static_cast<int>(driver->ResetRemainingTime());
        SetText(fastDiamondText, std::to_string(TaskFinishDiamond(left)));
    }
    const size_t at = static_cast<size_t>(stage);
    // The list may be shorter than the enum or have unset entries, so a stage without a text is
    // passed over.
    if (at < infoTextList.size() && infoTextList[at]) {
        if (s == CNStaffStage::Resting)
            infoTextList[at]->SetText(Platform::Format("剩余时间 {0}", CNTimeDataManager::SecondToStringMS(driver->ResetRemainingTime())));
        if (s == CNStaffStage::WorkFinish) infoTextList[at]->SetText(Platform::Format("运费：+{0:N0}元", driver->TaskReward()));
        if (s == CNStaffStage::Working)
            infoTextList[at]->SetText(Platform::Format("违约金：-{0:N0}元", driver->staffTaskData.taskData.GiveUpPayMoney()));
    }
    if (s == CNStaffStage::Free) {
        // A free driver's page shows one of two buttons, depending on whether it was opened with a
        // task to give him. Without an owning page it counts as having no task.
        const bool noTask = !taskStaffShowPane || taskStaffShowPane->TaskDataIsNull();
        SetActive(freeNoTaskButton, noTask);
        SetActive(freeTaskEnableButton, !noTask);
    }
}

void StaffButtonStageList::RemoveGarageButton() {
    if (currentStaffData) currentStaffData->RemoveGarageData();
}

void StaffButtonStageList::DistributionGarageButton() {
    TaskMapSelectListPane* list = ListPane();
    if (!list) return;
    list->Show();
    if (list->garageListShowPane) list->garageListShowPane->ShowFree();
}

namespace {
// Takes the driver's marker off the map and hides the drawn city links. Each part is skipped when
// its view is not there.
void RemoveMarker(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    if (TaskMapStaffView* view = TaskMapStaffView::Instance()) view->RemoveStaffUnit(driver);
    TaskMapPanel* map = TaskMapPanel::Instance();
    if (map && map->cityLinkView) map->cityLinkView->HideAllList();
}
}  // namespace

void StaffButtonStageList::GiveUpTastButton() {
    if (!currentStaffData) return;
    RemoveMarker(currentStaffData);
    currentStaffData->GiveUpTaskData();
}

void StaffButtonStageList::FixBrokenButton() {
    if (currentStaffData) currentStaffData->FixBroken();
}

void StaffButtonStageList::GetRewordButton() {
    if (!currentStaffData) return;
    RemoveMarker(currentStaffData);
    currentStaffData->FinishTaskData();
}

void StaffButtonStageList::RewardDetailButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->staffRewardDetailPanel && currentStaffData) menu->staffRewardDetailPanel->ToShow(currentStaffData);
}

void StaffButtonStageList::FastFinishButton() {
    auto driver = currentStaffData;
    if (!driver) return;
    const CNStaffStage s = driver->Stage();
    const int left = s == CNStaffStage::Working   ? driver->staffTaskData.RemainingTime()
                     : s == CNStaffStage::Resting ? static_cast<int>(driver->ResetRemainingTime())
                                                  : 0;
    // Payment comes before any change, so a refused payment leaves the rest or the job running as
    // it was.
    if (!CNPlayerDataManager::CheckAndPayDiamond(TaskFinishDiamond(left))) return;
    if (s == CNStaffStage::Resting) {
        // The price is for the whole rest: it ends at once.
        driver->FastRestingTime(driver->ResetRemainingTime() + 1);
        BWAnalyst::EventAddTime("PayFastResting");
    } else if (s == CNStaffStage::Working) {
        driver->FastFinish();
        BWAnalyst::EventAddTime("PayFastWorking");
    }
}

// ---- the driver page ----

void TaskStaffShowPane::Show() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    // Opens on the first hired driver; with nobody hired the page is hidden instead.
    if (staff && !staff->staffList.empty()) Show(staff->staffList.front());
    else gameObject()->SetActive(false);
}

void TaskStaffShowPane::Show(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    std::shared_ptr<CNTaskDataUnit> task;
    // The page gets a copy of the driver's current task. A driver without one leaves the pointer
    // null, and the page then opens without a task.
    if (driver && !driver->staffTaskData.IsNull()) task = std::make_shared<CNTaskDataUnit>(driver->staffTaskData.taskData);
    Show(driver, task);
}

void TaskStaffShowPane::Show(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver,
                             const std::shared_ptr<CNTaskDataUnit>& task) {
    gameObject()->SetActive(true);
    staffData = driver;
    taskData = task;
    ReflashUI();
}

void TaskStaffShowPane::ReflashUI() {
    if (infoPane && staffData) infoPane->SetInfoData(staffData->infoData);
    if (stageButtonList) {
        // The driver is handed on even when he is null, because that is what makes the button list
        // hide its entries.
        stageButtonList->currentStaffData = staffData;
        stageButtonList->taskStaffShowPane = this;
    }
}

void TaskStaffShowPane::Update() {
    if (stageText && staffData) {
        std::string stage = staffData->StageString();
        if (staffData->Stage() == CNStaffStage::Working)
            stage += "  预计剩余时间 " + CNTimeDataManager::SecondToStringHMS(staffData->staffTaskData.RemainingTime());
        stageText->SetText(stage);
    }
    // This flag also guards the taskData reads below, which must not run without a task.
    const bool has = !TaskDataIsNull();
    SetActive(taskPane, has);
    if (has && taskText)
        taskText->SetText(Platform::Format("{0} → {1}\n{2}公里  运费{3:N0}元", taskData->fromShowName(), taskData->toShowName(),
                                           static_cast<int>(taskData->TotalDistance()), taskData->MoneyReward()));
}

void TaskStaffShowPane::SelectNextStaff(int addCount) {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    if (!staff || staff->staffList.empty()) return;
    // A shown driver who is not in the list counts as index 0.
    int index = 0;
    for (size_t i = 0; i < staff->staffList.size(); ++i)
        if (staff->staffList[i] == staffData) index = static_cast<int>(i);
    index += addCount;
    const int count = static_cast<int>(staff->staffList.size());
    // Stepping past either end wraps round: with 4 drivers, +1 from index 3 opens index 0, and -1
    // from index 0 opens index 3.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    Show(staff->staffList[index]);
}

void TaskStaffShowPane::SetTaskButton() {
    if (!staffData || TaskDataIsNull()) return;
    // The driver gets the task before his marker is added, so AddStaffUnit already sees him with
    // it.
    staffData->SetTaskData(*taskData);
    if (TaskMapSelectListPane* list = ListPane()) list->Close();
    // The new marker is selected at once when the view returns one; a null result is accepted.
    if (TaskMapStaffView* view = TaskMapStaffView::Instance())
        if (TaskMapStaffUnit* marker = view->AddStaffUnit(staffData)) marker->SelectButton();
}

void TaskStaffShowPane::DismissStaffButton() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    if (!staff || !staffData) return;
    // A dismissed driver's marker leaves the map with him.
    if (TaskMapStaffView* view = TaskMapStaffView::Instance()) view->RemoveStaffUnit(staffData);
    staff->RemoveStaffData(staffData);
    // The page lets go of the driver before it picks the next one to show.
    staffData = nullptr;
    TaskMapSelectListPane* list = ListPane();
    StaffListShowPane* rows = list ? list->staffListShowPane.get() : nullptr;
    // With the list on screen, the rows are rebuilt and the first one opens its driver's page. If
    // no row is left, the page is hidden, even when drivers outside the list's filter remain. With
    // the list closed, the first remaining driver is shown.
    if (rows && rows->gameObject()->activeInHierarchy()) {
        rows->ReflashDataList();
        if (!rows->unitList.empty()) {
            rows->SelectFirst();
            return;
        }
    } else if (!staff->staffList.empty()) {
        Show(staff->staffList.front());
        return;
    }
    // Reached when there is no driver to show next.
    gameObject()->SetActive(false);
}
