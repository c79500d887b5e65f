/*
 * Fills the sliding pane of the task map with one subject at a time: a city, the whole country or
 * a driver. An entry method hides the old pages, fills the new one, records the subject in
 * currentInfoType and ends in Show, which runs the slide as a coroutine. City pages share
 * SetCityPoint of their base class, which hands over to the page's own ReflashUI. currentInfoType
 * and currentCityPoint then steer the arrow buttons, which are re-evaluated in every Update, and
 * the map panel reads the type when it centres the map.
 */
#include "menus/task_map_info_pane.h"

#include <algorithm>

#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/data/tc_city_data.h"
#include "menus/in_use_city_task_list_pane.h"
#include "career/data/career_staff_roster.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/math.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"

// What this component calls.
static const Platform::Needs<TaskMapInfoPane, CareerStaffRoster> kNeeds;

using Platform::RectTransform;
using Platform::Vector2;

// ---- title ----

void TaskMapInfoTitlePane::SetCityData(const TCCityData& cityData) { SetCityName(cityData.cityName); }

void TaskMapInfoTitlePane::SetCityName(const std::string& name) {
    if (titleText) titleText->SetText(name);
}

void TaskMapInfoTitlePane::SetAllCountry() { SetCityName("全部"); }

// ---- pages ----

void TaskInfoPaneUnitCityBase::SetCityPoint(TaskCityPointUnit* cityPoint) {
    // Stored before the refresh because ReflashUI takes no argument and overrides read the city
    // from this field.
    currentCityPoint = cityPoint;
    gameObject()->SetActive(true);
    ReflashUI();
}

int TaskInfoPaneUnitCityUnlock::autoFindNeedDiamond() { return BWAnalyst::GetIntValue("AutoFindCityNeedDiamond", 20); }

int TaskInfoPaneUnitCityUnlock::autoFindUnlockLevel() { return BWAnalyst::GetIntValue("AutoFindCityUnlockLevel", 5); }

void TaskInfoPaneUnitCityUnlock::ReflashUI() {
    if (autoFindText) autoFindText->SetText(std::to_string(autoFindNeedDiamond()));
    if (autoLockText) autoLockText->SetText(Platform::Format("{0}级后开启", autoFindUnlockLevel()));
    // Reaching the level is enough: with an unlock level of 5, level 4 shows the lock button and
    // level 5 the search button. The two buttons get opposite states, so they never show together.
    const bool locked = CNPlayerDataManager::PlayerXPLevel() < autoFindUnlockLevel();
    if (autoButton) autoButton->SetActive(!locked);
    if (autoLockButton) autoLockButton->SetActive(locked);
}

void TaskInfoPaneUnitCityUnlock::ToFindButton() {
    WarningPopUpPanel::Show(std::string("抱歉，当前暂无该城市订单\n可刷新其它城市订单直至有该城市订单"));
}

void TaskInfoPaneUnitCityFound::Start() {
    // The 15 is only the label's number; the time really taken off is
    // TaskMapConfig::UpgradeVideoAddSecond in VideoSuccess, so the two must be changed together.
    if (fastVideoTimeText) fastVideoTimeText->SetText(Platform::Format("加速{0}分钟", 15));
}

void TaskInfoPaneUnitCityFound::OnEnable() {
    // Paired with the removal in OnDisable, so that a hidden page does not react to a video and
    // showing the page again does not add a second handler. Both sides must bind the same object
    // and method.
    if (videoButton) videoButton->videoSuccess.Add(Platform::Bind(this, &TaskInfoPaneUnitCityFound::VideoSuccess));
}

void TaskInfoPaneUnitCityFound::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(Platform::Bind(this, &TaskInfoPaneUnitCityFound::VideoSuccess));
}

void TaskInfoPaneUnitCityFound::VideoSuccess() {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    if (!cities || !currentCityPoint || !currentCityPoint->cityData) return;
    // The city is looked up again by its ID when the video ends, and IsUpGrade is tested then, so
    // a building that finished in the meantime is not shortened.
    auto city = cities->GetCityByID(currentCityPoint->cityData->cityID);
    if (city && city->IsUpGrade()) city->UpGradeReduceSecond(TaskMapConfig::UpgradeVideoAddSecond);
}

void TaskInfoPaneUnitCityFound::BuyButton() {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    CNDeparmentBuildingDataManager* building = CNDeparmentBuildingDataManager::Instance();
    const int owned = cities ? cities->OwnGarageCount() : 0;
    const int cap = building ? building->MaxGarageCount() : 0;
    if (owned >= cap) WarningPopUpPanel::Show(WarningPopUpType::BuildGarageNotEnough);
}

void TaskInfoPaneUnitCityInUse::ReflashUI() {
    TaskMapPanel* map = TaskMapPanel::Instance();
    GarageListShowPane* garages =
        map && map->selectListPane ? map->selectListPane->garageListShowPane.get() : nullptr;
    // The garage list being open on the map decides the page: with it visible the city shows its
    // garage slots, otherwise its orders. A missing map or list counts as not visible.
    if (garages && garages->gameObject()->activeInHierarchy())
        ShowManagerPane();
    else
        ShowTaskPane();
}

void TaskInfoPaneUnitCityInUse::ShowManagerPane() {
    if (managerPane) managerPane->gameObject()->SetActive(true);
    if (taskListPane) taskListPane->gameObject()->SetActive(false);
    if (managerPane) managerPane->SetCityPoint(currentCityPoint.get());
    if (TaskMapPanel* map = TaskMapPanel::Instance())
        if (map->cityLinkView) map->cityLinkView->HideAllList();
}

void TaskInfoPaneUnitCityInUse::ShowTaskPane() {
    if (managerPane) managerPane->gameObject()->SetActive(false);
    if (taskListPane) {
        taskListPane->gameObject()->SetActive(true);
        taskListPane->SetCityPoint(currentCityPoint.get());
    }
}

// Bypasses SetCityPoint, so the page has to activate itself here. A null city asks the list for
// the whole country, and currentCityPoint keeps its earlier value.
void TaskInfoPaneUnitCityInUse::ShowTaskAllCountry() {
    gameObject()->SetActive(true);
    if (managerPane) managerPane->gameObject()->SetActive(false);
    if (taskListPane) {
        taskListPane->gameObject()->SetActive(true);
        taskListPane->SetCityPoint(nullptr);
    }
}

// ---- the pane ----

bool TaskMapInfoPane::isShow() const {
    // True within 10 units of the resting place, so it already holds shortly before a slide in
    // ends and still holds just after a slide out begins.
    return rect && Vector2::Distance(rect->anchoredPosition(), showPos) < 10.0f;
}

TaskInfoPaneUnitCityBase* TaskMapInfoPane::cityFoundPane() const {
    // Slot 2 holds a single page, either the garage site or the city in use. The cast yields null
    // when it is the other kind or the slot is empty, so callers must test the result.
    return dynamic_cast<TaskInfoPaneUnitCityFound*>(infoCityPanes[2].get());
}

TaskInfoPaneUnitCityInUse* TaskMapInfoPane::cityInUsePane() const {
    return dynamic_cast<TaskInfoPaneUnitCityInUse*>(infoCityPanes[2].get());
}

void TaskMapInfoPane::Awake() {
    if (!rect) rect = RectTransform::Of(this);
    const float y = rect ? rect->anchoredPosition().y : 0.0f;
    const float w = rect ? rect->width() : 0.0f;
    showPos = {0.0f, y};
    // One and a half pane widths to the right of the shown place: a pane 600 wide rests at x =
    // 900. Both places keep the height the pane has at this moment, so later changes of its y are
    // undone by the next slide.
    hidePos = {1.5f * w, y};
    HideAllInfoPane();
}

// Clears the contents only; the pane's position and currentInfoType stay, so callers set the new
// type themselves.
void TaskMapInfoPane::HideAllInfoPane() {
    for (auto& page : infoCityPanes)
        if (page) page->gameObject()->SetActive(false);
    if (taskStaffShowPane) taskStaffShowPane->gameObject()->SetActive(false);
}

void TaskMapInfoPane::HideRoadLines() {
    if (TaskMapPanel* map = TaskMapPanel::Instance())
        if (map->cityLinkView) map->cityLinkView->HideAllList();
}

void TaskMapInfoPane::SetCityPoint(TaskCityPointUnit* cityPoint) {
    if (!cityPoint) return;
    currentCityPoint = cityPoint;
    if (titlePane) titlePane->SetCityName(cityPoint->cityName);
    HideAllInfoPane();
    HideRoadLines();
    const int stage = cityPoint->cityData ? static_cast<int>(cityPoint->cityData->CityStage()) : 0;
    // The stage is the page index, clamped so that an unexpected value still hits a page: -1 gives
    // 0 and 3 gives 2. A point without city data falls back to stage 0, the locked page.
    if (auto& page = infoCityPanes[std::clamp(stage, 0, 2)]) page->SetCityPoint(cityPoint);
    currentInfoType = InfoType::City;
    Show();
}

void TaskMapInfoPane::SetAllCountry() {
    // With no city point the arrows stay hidden and SelectNextButton does nothing, although the
    // type set below is still City.
    currentCityPoint = nullptr;
    if (titlePane) titlePane->SetAllCountry();
    HideAllInfoPane();
    HideRoadLines();
    if (auto* inUse = cityInUsePane()) inUse->ShowTaskAllCountry();
    currentInfoType = InfoType::City;
    Show();
}

void TaskMapInfoPane::ShowTaskStaffPane() {
    HideAllInfoPane();
    if (taskStaffShowPane) taskStaffShowPane->Show();
    currentInfoType = InfoType::Staff;
    Show();
}

void TaskMapInfoPane::ShowTaskStaffPane(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver,
                                        const std::shared_ptr<CNTaskDataUnit>& task) {
    HideAllInfoPane();
    if (taskStaffShowPane) {
        if (task)
            taskStaffShowPane->Show(driver, task);
        else
            taskStaffShowPane->Show(driver);
    }
    // From here the arrows step through drivers. currentCityPoint is left as it was, so the type
    // has to be tested before the point.
    currentInfoType = InfoType::Staff;
    Show();
}

void TaskMapInfoPane::SelectNextButton(int addCount) {
    if (currentInfoType == InfoType::Staff) {
        if (taskStaffShowPane) taskStaffShowPane->SelectNextStaff(addCount);
    } else if (currentInfoType == InfoType::City && currentCityPoint) {
        if (TaskMapPanel* map = TaskMapPanel::Instance())
            if (map->cityPointView) map->cityPointView->SelectNextUnlockCity(addCount);
    }
}

void TaskMapInfoPane::Show() {
    // Activated before the coroutine starts, since SlideIn runs on this object.
    gameObject()->SetActive(true);
    StartCoroutine(SlideIn());
}

Platform::Coroutine TaskMapInfoPane::SlideIn() {
    // Jumps to the hidden place first, so choosing another city while the pane is open replays the
    // whole slide.
    if (rect) rect->SetAnchoredPosition(hidePos);
    TaskMapPanel* map = TaskMapPanel::Instance();
    if (map && map->uiView && map->uiView->IsShowing()) co_await Platform::WaitForEndOfFrame();
    co_await Platform::WaitForSecondsRealtime(0.0);
    // The old tween must go before a new one starts, or two of them would pull the same rect to
    // different places.
    if (moveTweener) moveTweener.Kill();
    if (rect) moveTweener = Platform::DOAnchorPos(rect.get(), showPos, 0.3f);
}

void TaskMapInfoPane::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SlideOut());
}

// Moves the pane out but leaves its object active and currentInfoType unchanged, unlike HideSoon,
// which resets the type at once and skips the animation.
Platform::Coroutine TaskMapInfoPane::SlideOut() {
    if (moveTweener) moveTweener.Kill();
    if (rect) moveTweener = Platform::DOAnchorPos(rect.get(), hidePos, 0.3f);
    while (IsMoving()) co_await Platform::WaitForEndOfFrame();
}

void TaskMapInfoPane::HideSoon() {
    currentInfoType = InfoType::None;
    if (moveTweener) moveTweener.Kill();
    if (rect) rect->SetAnchoredPosition(hidePos);
}

void TaskMapInfoPane::ReflashLeftRightButton() {
    bool wanted = false;
    // Drivers need at least two to step between, while a city only has to be past the locked
    // stage. An open list on the other side hides both arrows whatever the subject.
    if (currentInfoType == InfoType::Staff)
        wanted = CareerStaff::StaffCount() > 1;
    else if (currentInfoType == InfoType::City && currentCityPoint && currentCityPoint->cityData)
        wanted = currentCityPoint->cityData->CityStage() != TCCityStage::Lock;
    TaskMapPanel* map = TaskMapPanel::Instance();
    const bool listOpen = map && map->selectListPane && map->selectListPane->gameObject()->activeInHierarchy();
    if (leftButton) leftButton->SetActive(wanted && !listOpen);
    if (rightButton) rightButton->SetActive(wanted && !listOpen);
}

void TaskMapInfoPane::PositionUpadate(float deltaTime) {
    if (!rect) return;
    const Vector2 target = currentInfoType == InfoType::None ? hidePos : showPos;
    // Covers a share of the remaining distance per call: at 0.02 s that is a tenth, so 900 units
    // become 810, then 729. The movement slows down as it nears the target.
    rect->SetAnchoredPosition(Vector2::Lerp(rect->anchoredPosition(), target, deltaTime * 5.0f));
}
