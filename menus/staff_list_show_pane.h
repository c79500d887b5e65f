#pragma once
// The hired drivers on the task map: the driver list of the list pane in its
// three modes, the driver page of the info pane and its stage buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_staff_data_manager.h"
#include "career/screens/staff_center_panel.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
}
class TCTaskData;

enum class StaffListShowType { StaffManager = 0, DistributionGarage = 1, DistributionTask = 2 };

class StaffListShowPane;

// One row of the driver list.
class StaffListShowInfoUnitPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> IDText, nameText, levelText, goodnessText, stageText, garageText;
    Platform::Ref<Platform::GameObject> selectCover;
    std::shared_ptr<CNStaffDataManager::StaffDataUnit> staffData;
    Platform::Ref<StaffListShowPane> pane;

    void SetData(int number, const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void SetSelect(bool on);
    void ReflashUI();
    void SelectButton();
    void Update() override { ReflashUI(); }
};

class StaffListShowPane : public Platform::Behaviour {
public:
    // Kept for the order list's call: the order a driver is to be given.
    enum class Mode { None, Manager, DistributionTask };
    Mode mode = Mode::None;

    Platform::Ref<StaffListShowInfoUnitPane> unitClone;
    Platform::Ref<Platform::GameObject> layout;
    Platform::Ref<Platform::Text> noStaffText;
    StaffListShowType currentShowType = StaffListShowType::StaffManager;
    std::vector<Platform::Ref<StaffListShowInfoUnitPane>> unitList;
    std::vector<std::shared_ptr<CNStaffDataManager::StaffDataUnit>> staffDataList;
    Platform::Ref<StaffListShowInfoUnitPane> currentSelectUnit;
    std::function<void()> selectAction;
    CNGarageDataManager::GarageDataUnit garageData;
    std::shared_ptr<TCTaskData> distributionTask;

    void Show();
    void ShowStaffManager();
    void ShowDistributionGarage(const CNGarageDataManager::GarageDataUnit& garage, std::function<void()> callback);
    void ShowDistributionTask(const std::shared_ptr<TCTaskData>& order);
    void Init(StaffListShowType type);
    void ReflashDataList();
    void SelectFirst();
    void SelectUnit(StaffListShowInfoUnitPane* row);
};

// The career task of an order: its departure and destination cities.
std::shared_ptr<CNTaskDataUnit> CareerTaskOfOrder(const std::shared_ptr<TCTaskData>& order);

class TaskStaffShowPane;

// The buttons and texts of one driver's stage.
class StaffButtonStageList : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> buttonList;  // by stage
    std::vector<Platform::Ref<Platform::Text>> infoTextList;      // by stage
    Platform::Ref<Platform::GameObject> freeTaskEnableButton, freeNoTaskButton;
    Platform::Ref<Platform::GameObject> fastLayout;
    Platform::Ref<Platform::Text> fastDiamondText;
    std::shared_ptr<CNStaffDataManager::StaffDataUnit> currentStaffData;
    Platform::Ref<TaskStaffShowPane> taskStaffShowPane;

    void Update() override;
    void RemoveGarageButton();
    void DistributionGarageButton();
    void GiveUpTastButton();
    void FixBrokenButton();
    void GetRewordButton();
    // The pay details of the driver's finished task.
    void RewardDetailButton();
    void FastFinishButton();
};

class TaskStaffShowPane : public Platform::Behaviour {
public:
    Platform::Ref<StaffInfoPaneUnit> infoPane;
    Platform::Ref<Platform::GameObject> taskPane;
    Platform::Ref<Platform::Text> taskText;
    // The driver's stage, with the time left while he works.
    Platform::Ref<Platform::Text> stageText;
    Platform::Ref<StaffButtonStageList> stageButtonList;
    std::shared_ptr<CNStaffDataManager::StaffDataUnit> staffData;
    std::shared_ptr<CNTaskDataUnit> taskData;

    bool TaskDataIsNull() const { return !taskData || taskData->IsNull(); }
    // The first hired driver (nothing without one).
    void Show();
    void Show(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver);
    void Show(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver, const std::shared_ptr<CNTaskDataUnit>& task);
    void ReflashUI();
    void SelectNextStaff(int addCount);
    void SetTaskButton();
    void DismissStaffButton();
    void Update() override;
};
