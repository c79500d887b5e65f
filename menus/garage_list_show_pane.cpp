/*
 * Lists cities by their garages, shows the garage slots of one city and buys its next garage. The
 * list pane filters the cities by its show type, builds one row per match from a hidden template,
 * and lets the same type decide what a press on a row does. The manager page hands the selected
 * point's city to its slot panes, and each slot works out its stage from its own index and the
 * city's garage count. The city data is shared, not copied, so every redraw reads the current
 * counts.
 */
#include "menus/garage_list_show_pane.h"

#include "career/data/cn_deparment_building_data_manager.h"
#include "career/data/cn_deparment_logistics_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/tc_city_data.h"
#include "menus/staff_list_show_pane.h"
#include "menus/task_city_widgets.h"
#include "menus/task_map_info_pane.h"
#include "menus/task_map_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"

using Platform::Vector3;

namespace {
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Update methods call this every frame, so SetActive is reached only when the state really
// changes.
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
constexpr float kRowTop = 300.0f;
constexpr float kRowStep = 76.0f;
}  // namespace

// ---- the list ----

void GarageListShowInfoUnitPane::SetData(int id, const std::shared_ptr<CNCityDataManager::CityData>& city) {
    cityData = city;
    // This is the row's number in the list, counted from 1, not the city's own id.
    SetText(IDText, std::to_string(id));
    ReflashUI();
}

void GarageListShowInfoUnitPane::ReflashUI() {
    if (!cityData) return;
    SetText(cityNameText, cityData->cityName);
    SetText(scaleTypeText, cityData->ScaleTypeString());
    const int built = cityData->GarageCount();
    const int most = cityData->GarageMaxCount();
    // A city with 2 of 5 garages built reads "2/5"; with none built, placeholders stand in for
    // both counts.
    SetText(levelText, built <= 0 ? "未购买" : Platform::Format("{0}/{1}", built, most));
    SetText(staffCountText, built <= 0 ? "- -" : Platform::Format("{0}/{1}", cityData->StaffCount(), most));
    SetText(staffNameText, cityData->StaffInfoShow());
}

void GarageListShowInfoUnitPane::SetSelect(bool on) { SetActive(selectCover, on); }

void GarageListShowInfoUnitPane::SelectButton() {
    if (pane) pane->SelectUnit(this);
}

void GarageListShowPane::ShowFind() {
    gameObject()->SetActive(true);
    Init(GarageListShowType::Find);
    // Only the Find list preselects its first row. In the Free list a selection assigns the garage
    // and closes the list, so it has to come from the player.
    if (!unitList.empty()) SelectUnit(unitList.front().get());
}

void GarageListShowPane::ShowFree() {
    gameObject()->SetActive(true);
    Init(GarageListShowType::Free);
}

void GarageListShowPane::Init(GarageListShowType type) {
    // The order matters: the filter reads the type, and the rows are built from the filtered list.
    currentShowType = type;
    ReflashDataList();
    ReflashUI();
}

void GarageListShowPane::ReflashDataList() {
    cityDataList.clear();
    CNCityDataManager* cities = CNCityDataManager::Instance();
    if (!cities) return;
    for (const auto& city : cities->cityList) {
        // Free keeps cities with more garages than drivers: 3 garages and 2 drivers is listed, 3
        // and 3 is not, and neither is a city with none.
        if (currentShowType == GarageListShowType::Find ? city->HaveActive() : city->StaffCount() < city->GarageCount())
            cityDataList.push_back(city);
    }
}

void GarageListShowPane::ReflashUI() {
    // The template stays hidden and only its copies are switched on, otherwise it would show as an
    // extra row.
    if (unitClone) unitClone->gameObject()->SetActive(false);
    for (auto& unit : unitList)
        if (unit) Platform::Object::Destroy(unit->gameObject());
    unitList.clear();
    // The old rows are being destroyed, so the selection must not go on pointing at one of them.
    currentSelectUnit = nullptr;
    if (unitClone && layout)
        for (size_t i = 0; i < cityDataList.size(); ++i) {
            Platform::GameObject* copy = Platform::Object::Instantiate(unitClone->gameObject(), layout->transform());
            copy->SetName("GarageUnit" + std::to_string(i));
            copy->transform()->SetLocalScale(Vector3::one);
            // Rows run downwards from the top: 300, 224, 148 and so on.
            copy->transform()->SetLocalPosition(Vector3(0.0f, kRowTop - kRowStep * static_cast<float>(i), 0.0f));
            copy->SetActive(true);
            auto* unit = copy->GetComponent<GarageListShowInfoUnitPane>();
            unit->pane = this;
            unit->SetData(static_cast<int>(i) + 1, cityDataList[i]);
            unit->SetSelect(false);
            unitList.push_back(unit);
        }
    if (noGarageText) noGarageText->gameObject()->SetActive(unitList.empty());
}

void GarageListShowPane::SelectUnit(GarageListShowInfoUnitPane* unit) {
    if (!unit) return;
    currentSelectUnit = unit;
    if (currentShowType == GarageListShowType::Free) {
        // The row's city goes to the driver shown on the info pane. The list closes even when
        // there is no such driver to give it to.
        TaskMapInfoPane* info = InfoPane();
        TaskStaffShowPane* page = info ? info->taskStaffShowPane.get() : nullptr;
        if (page && page->staffData && unit->cityData) page->staffData->SetGarageDataByCity(*unit->cityData);
        if (TaskMapSelectListPane* list = ListPane()) list->Close();
        return;
    }
    for (auto& u : unitList)
        if (u) u->SetSelect(u.get() == unit);
}

// ---- garage slots ----

void TaskGaragePaneUnit::ReflashData(const std::shared_ptr<CNCityDataManager::CityData>& city, int garageID) {
    currentCityData = city;
    currentGarageID = garageID;
    // Garage id and city id together are the key by which ReflashUI finds the slot's driver.
    garageData.garageID = garageID;
    garageData.cityID = city ? city->cityID : "";
    ReflashUI();
}

void TaskGaragePaneUnit::ReflashUI() {
    if (!currentCityData) {
        gameObject()->SetActive(false);
        return;
    }
    // With 2 garages built of at most 5, slots 0 and 1 look up their driver, slots 2 to 4 are
    // locked and slot 5 onwards is hidden.
    gameObject()->SetActive(currentGarageID < currentCityData->GarageMaxCount());
    if (currentGarageID >= currentCityData->GarageCount()) {
        SetStage(GarageStage::Lock);
        return;
    }
    CNStaffDataManager* drivers = CNStaffDataManager::Instance();
    staff = drivers ? drivers->GetStaffUnitData(garageData) : nullptr;
    SetStage(staff ? GarageStage::InUse : GarageStage::Empty);
}

void TaskGaragePaneUnit::SetStage(GarageStage stage) {
    SetActive(staffStagePane, stage == GarageStage::InUse);
    SetActive(garageEmptyPane, stage == GarageStage::Empty);
    SetActive(garageLockPane, stage == GarageStage::Lock);
}

void TaskGaragePaneUnit::Update() {
    // The pane's state is checked as well as staff, because a slot that turns locked or loses its
    // city returns from ReflashUI with its earlier driver still set.
    if (!staff || !staffStagePane || !staffStagePane->activeSelf()) return;
    SetText(staffNameText, staff->infoData.showName);
    SetText(stageText, staff->StageString());
}

void TaskGaragePaneUnit::DistributionButton() {
    CNStaffDataManager* drivers = CNStaffDataManager::Instance();
    CNDeparmentLogisticsDataManager* logistics = CNDeparmentLogisticsDataManager::Instance();
    // Each working driver needs a truck: with 4 trucks and 4 drivers in use, a fifth is refused
    // before the list opens.
    if (drivers && logistics && drivers->InUseStaffCount() >= logistics->TruckCount()) {
        WarningPopUpPanel::Show(WarningPopUpType::TruckNotEnough);
        return;
    }
    TaskMapSelectListPane* list = ListPane();
    if (!list) return;
    list->Show();
    // The choice is made later, when this slot may be gone, so the callback tests a reference
    // before redrawing.
    Platform::Ref<TaskGaragePaneUnit> self = this;
    if (list->staffListShowPane)
        list->staffListShowPane->ShowDistributionGarage(garageData, [self] {
            if (self) self->ReflashUI();
        });
}

void TaskGaragePaneUnit::ToStaffButton() {
    if (TaskMapInfoPane* info = InfoPane(); info && staff) info->ShowTaskStaffPane(staff, nullptr);
}

// ---- the manager page ----

std::shared_ptr<CNCityDataManager::CityData> InUseCityManagerPane::City() const {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    if (!cities || !currentCityPoint || !currentCityPoint->cityData) return nullptr;
    // Looked up by id on each call, so the page works on the manager's entry for the city and not
    // on the map point's data.
    return cities->GetCityByID(currentCityPoint->cityData->cityID);
}

void InUseCityManagerPane::SetCityPoint(TaskCityPointUnit* cityPoint) {
    currentCityPoint = cityPoint;
    ReflashUI();
}

void InUseCityManagerPane::ReflashUI() {
    auto city = City();
    // The position in the list is the garage id. A null city is passed on too, which makes the
    // slots hide themselves.
    for (size_t i = 0; i < garagePaneList.size(); ++i)
        if (garagePaneList[i]) garagePaneList[i]->ReflashData(city, static_cast<int>(i));
}

void InUseCityManagerPane::Update() {
    auto city = City();
    if (!city) return;
    const bool full = city->GarageCount() >= city->GarageMaxCount();
    SetActive(upGradeButton, !full);
    SetText(countText, Platform::Format("车库：{0}/{1}", city->GarageCount(), city->GarageMaxCount()));
    // A negative price marks a garage that can't be bought. It shows as 0 here and UpgradeButton
    // turns it down.
    if (!full) SetText(upGradePriceText, Platform::Format("{0:N0}", std::max(city->UpGradePrice(), 0)));
}

void InUseCityManagerPane::UpgradeButton() {
    auto city = City();
    // All refusals come before any change: the city's own limit, the limit over all owned garages,
    // a missing price, then the player's money.
    if (!city || city->GarageCount() >= city->GarageMaxCount()) return;
    CNCityDataManager* cities = CNCityDataManager::Instance();
    CNDeparmentBuildingDataManager* building = CNDeparmentBuildingDataManager::Instance();
    if (cities && building && cities->OwnGarageCount() >= building->MaxGarageCount()) {
        WarningPopUpPanel::Show(WarningPopUpType::BuildGarageNotEnough);
        return;
    }
    const int price = city->UpGradePrice();
    if (price < 0) {
        WarningPopUpPanel::Show(std::string("暂时无法购买车库"));
        return;
    }
    if (!CNPlayerDataManager::CheckCanBuyMoney(price)) return;
    // The money and the garage it buys are stored together.
    Platform::PlayerPrefs::Together([&] {
        CNPlayerDataManager::AddMoney(-price);
        city->SetGarageCount(city->GarageCount() + 1);
    });
    BWAnalyst::EventAddTime("BuyGarage");
    // Redrawn at once so that the slot just bought leaves its locked stage.
    ReflashUI();
}
