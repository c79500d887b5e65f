#pragma once
// The garages on the task map: the garage list of the list pane (cities
// with garages, or cities with a free garage for the driver on the driver
// page) and the garage slots of a city in use, with the purchase of its next
// garage.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_staff_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}
class TaskCityPointUnit;

enum class GarageListShowType { Find = 0, Free = 1 };

class GarageListShowPane;

class GarageListShowInfoUnitPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> IDText, cityNameText, scaleTypeText, levelText, staffCountText, staffNameText;
    Platform::Ref<Platform::GameObject> selectCover;
    std::shared_ptr<CNCityDataManager::CityData> cityData;
    Platform::Ref<GarageListShowPane> pane;

    void SetData(int id, const std::shared_ptr<CNCityDataManager::CityData>& city);
    void ReflashUI();
    void SetSelect(bool on);
    void SelectButton();
    void Update() override { ReflashUI(); }
};

class GarageListShowPane : public Platform::Behaviour {
public:
    Platform::Ref<GarageListShowInfoUnitPane> unitClone;
    Platform::Ref<Platform::GameObject> layout;
    Platform::Ref<Platform::Text> noGarageText;
    GarageListShowType currentShowType = GarageListShowType::Find;
    std::vector<Platform::Ref<GarageListShowInfoUnitPane>> unitList;
    std::vector<std::shared_ptr<CNCityDataManager::CityData>> cityDataList;
    Platform::Ref<GarageListShowInfoUnitPane> currentSelectUnit;

    void ShowFind();
    void ShowFree();
    void Init(GarageListShowType type);
    void ReflashDataList();
    void ReflashUI();
    void SelectUnit(GarageListShowInfoUnitPane* unit);
};

class TaskGaragePaneUnit : public Platform::Behaviour {
public:
    enum class GarageStage { Lock = 0, Empty = 1, InUse = 2 };
    Platform::Ref<Platform::GameObject> staffStagePane, garageEmptyPane, garageLockPane;
    Platform::Ref<Platform::Text> staffNameText, stageText;
    int currentGarageID = 0;
    std::shared_ptr<CNCityDataManager::CityData> currentCityData;
    CNGarageDataManager::GarageDataUnit garageData;
    std::shared_ptr<CNStaffDataManager::StaffDataUnit> staff;

    void ReflashData(const std::shared_ptr<CNCityDataManager::CityData>& city, int garageID);
    void ReflashUI();
    void SetStage(GarageStage stage);
    void Update() override;
    // The empty garage's button: a driver without garage goes in.
    void DistributionButton();
    // The driver's button: his page on the info pane.
    void ToStaffButton();
};

class InUseCityManagerPane : public Platform::Behaviour {
public:
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    Platform::Ref<Platform::Text> countText, upGradePriceText;
    Platform::Ref<Platform::GameObject> upGradeButton;
    std::vector<Platform::Ref<TaskGaragePaneUnit>> garagePaneList;

    void SetCityPoint(TaskCityPointUnit* cityPoint);
    void ReflashUI();
    void Update() override;
    // Buys the city's next garage at the garage price table's price.
    void UpgradeButton();

private:
    std::shared_ptr<CNCityDataManager::CityData> City() const;
};
