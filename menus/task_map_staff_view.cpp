/*
 * Puts a marker on the career map for drivers with a task and moves it between the task's two
 * cities. The view clones its template at start; each marker then redraws itself from the driver
 * record it shares with the staff manager. A press on a marker goes to the view, which holds the
 * single selection, opens the info pane and centres the map. The view is reached through the task
 * map panel, so it is found only after that panel has woken.
 */
#include "menus/task_map_staff_view.h"

#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "menus/task_map_info_pane.h"
#include "menus/task_map_panel.h"
#include "platform/core/game_object.h"
#include "platform/text/text_format.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// A missing manager or unknown city gives zero, so a marker without a known city falls back to the
// map's origin.
Platform::Vector2 MapPointOf(const std::string& cityID) {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    auto city = cities ? cities->GetCityByID(cityID) : nullptr;
    return city ? city->uiPointPos : Platform::Vector2::zero;
}
}  // namespace

void TaskMapStaffUnit::SetStaffData(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    staffData = driver;
    UIUpdata();
}

void TaskMapStaffUnit::UIUpdata() {
    if (!staffData) return;
    auto& task = staffData->staffTaskData;
    // Clamped so that an overdue task keeps its marker on the destination; a null task counts as
    // 0.
    const float progress = task.IsNull() ? 0.0f : std::clamp(task.TaskProgress(), 0.0f, 1.0f);
    const Platform::Vector2 from = MapPointOf(task.taskData.fromCityID);
    const Platform::Vector2 to = MapPointOf(task.taskData.toCityID);
    // Linear between the two cities: from (100, 40) to (300, 140) at progress 0.25 the marker
    // stands at (150, 65).
    if (auto* rect = Platform::RectTransform::Of(gameObject())) rect->SetAnchoredPosition(from + (to - from) * progress);
    if (nameText) nameText->SetText(staffData->infoData.showName + " " + staffData->StageString());
    if (infoText) {
        const bool working = staffData->Stage() == CNStaffStage::Working;
        infoText->gameObject()->SetActive(isSelect && working);
        if (isSelect && working)
            infoText->SetText("预计剩余时间\n" + CNTimeDataManager::SecondToStringHMS(task.RemainingTime()));
    }
}

void TaskMapStaffUnit::SelectButton() {
    if (TaskMapStaffView* view = TaskMapStaffView::Instance()) view->SelectUnit(this);
}

TaskMapStaffView* TaskMapStaffView::Instance() {
    TaskMapPanel* map = TaskMapPanel::Instance();
    return map ? map->mapStaffView.get() : nullptr;
}

// Adds to the list without clearing it, so a second call would give the drivers second markers.
void TaskMapStaffView::StartCreate() {
    if (unitClone) unitClone->gameObject()->SetActive(false);
    if (CNStaffDataManager* staff = CNStaffDataManager::Instance())
        for (const auto& driver : staff->staffList)
            if (!driver->staffTaskData.IsNull()) AddStaffUnit(driver);
}

TaskMapStaffUnit* TaskMapStaffView::AddStaffUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    if (!unitClone) return nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(unitClone->gameObject(), transform());
    copy->SetName("StaffUnit" + std::to_string(unitList.size()));
    copy->transform()->SetLocalScale(Platform::Vector3::one);
    copy->SetActive(true);
    // The template is itself a TaskMapStaffUnit, so the copy carries one and needs no check.
    auto* unit = copy->GetComponent<TaskMapStaffUnit>();
    unit->SetStaffData(driver);
    unitList.push_back(unit);
    return unit;
}

void TaskMapStaffView::RemoveStaffUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    // Runs backwards so that an erase does not shift entries still to be visited.
    for (int i = static_cast<int>(unitList.size()) - 1; i >= 0; --i) {
        // Drivers are matched by shared pointer, not by name or ID.
        if (!unitList[i] || unitList[i]->staffData != driver) continue;
        Platform::Object::Destroy(unitList[i]->gameObject());
        unitList.erase(unitList.begin() + i);
    }
}

void TaskMapStaffView::SelectUnit(TaskMapStaffUnit* unit) {
    // A repeated press neither reopens the pane nor recentres the map.
    if (unit && currentUnit.get() == unit) return;
    currentUnit = unit;
    for (auto& u : unitList)
        if (u) u->isSelect = u.get() == unit;
    if (!unit || !unit->staffData) return;
    TaskMapPanel* map = TaskMapPanel::Instance();
    if (map && map->infoPane) map->infoPane->ShowTaskStaffPane(unit->staffData, nullptr);
    if (map) {
        if (auto* rect = Platform::RectTransform::Of(unit->gameObject())) map->SetMapCenter(rect->anchoredPosition());
    }
}

void TaskMapStaffView::TryToSelectUnit(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver) {
    for (auto& u : unitList)
        if (u && u->staffData == driver) {
            SelectUnit(u.get());
            return;
        }
    // A driver without a marker clears the selection.
    SelectNull();
}

void TaskMapStaffView::SelectNull() {
    for (auto& u : unitList)
        if (u) u->isSelect = false;
    currentUnit = nullptr;
}
