#pragma once
// The info pane that slides in from the right edge of the career task map:
// one city (a page by the city's stage: locked, unlocked with the automatic
// order search, active as a garage site or in use with its garage slots or
// its order list), the whole country's order list, or one hired driver.
#include <array>

#include "career/data/cn_staff_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}  // namespace Platform

class TaskCityPointUnit;
class TaskStaffShowPane;
class InUseCityManagerPane;
class InUseCityTaskListPane;
class TitleValueGroupUnit;
class GameVideoButton;
class TCCityData;

class TaskMapInfoTitlePane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> backImage;
    Platform::Ref<Platform::Image> markImage;
    Platform::Ref<Platform::Text> titleText;

    void SetCityData(const TCCityData& cityData);
    void SetCityName(const std::string& name);
    void SetAllCountry();
};

class TaskInfoPaneUnitBase : public Platform::Behaviour {};

class TaskInfoPaneUnitCityBase : public TaskInfoPaneUnitBase {
public:
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    // Stores the point, activates the page and refreshes it.
    void SetCityPoint(TaskCityPointUnit* cityPoint);
    virtual void ReflashUI() {}
};

class TaskInfoPaneUnitCityLock : public TaskInfoPaneUnitCityBase {
public:
    Platform::Ref<Platform::Text> toUnlockText;
    Platform::Ref<Platform::Text> warningText;
    void ReflashUI() override {}
    void UnlockButton() {}
};

class TaskInfoPaneUnitCityUnlock : public TaskInfoPaneUnitCityBase {
public:
    Platform::Ref<Platform::Text> autoFindText;
    Platform::Ref<Platform::Text> autoLockText;
    Platform::Ref<Platform::GameObject> autoButton;
    Platform::Ref<Platform::GameObject> autoLockButton;

    static int autoFindNeedDiamond();
    static int autoFindUnlockLevel();
    void ReflashUI() override;
    void AutoFindButton() {}
    void ToFindButton();
};

class TaskInfoPaneUnitCityFound : public TaskInfoPaneUnitCityBase {
public:
    Platform::Ref<Platform::Image> cityImage;
    Platform::Ref<TitleValueGroupUnit> levelUnit, maxCountUnit, priceUnit, timeUnit;
    Platform::Ref<Platform::GameObject> buyButton;
    Platform::Ref<Platform::GameObject> fastButtonLayout;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::Text> fastDiamondText;
    Platform::Ref<Platform::Text> fastVideoTimeText;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuyButton();
    void FinishButton() {}
    // The speed-up video: the city's garage building finishes 15 minutes sooner.
    void VideoSuccess();
    void ReflashUI() override {}
    void UIUpdate() {}
};

class TaskInfoPaneUnitCityInUse : public TaskInfoPaneUnitCityBase {
public:
    Platform::Ref<InUseCityManagerPane> managerPane;
    Platform::Ref<InUseCityTaskListPane> taskListPane;

    void ReflashUI() override;
    void ShowManagerPane();
    void ShowTaskPane();
    void ShowTaskAllCountry();
};

enum class InUseCityShowType { TaskList = 0, Manager = 1 };

class TaskMapInfoPane : public Platform::Behaviour {
public:
    enum class InfoType : int { None = 0, City = 1, Staff = 2 };

    Platform::Ref<Platform::RectTransform> rect;
    Platform::Ref<TaskMapInfoTitlePane> titlePane;
    // By city stage: locked, unlocked, active; slot 3 is never read.
    std::array<Platform::Ref<TaskInfoPaneUnitCityBase>, 4> infoCityPanes;
    Platform::Ref<TaskStaffShowPane> taskStaffShowPane;
    Platform::Ref<Platform::GameObject> leftButton;
    Platform::Ref<Platform::GameObject> rightButton;
    InfoType currentInfoType = InfoType::None;
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    Platform::Vector2 showPos;
    Platform::Vector2 hidePos;
    Platform::TweenHandle moveTweener;

    bool isShow() const;
    bool IsMoving() const { return moveTweener && moveTweener.IsPlaying(); }
    TaskInfoPaneUnitCityBase* cityFoundPane() const;
    TaskInfoPaneUnitCityInUse* cityInUsePane() const;

    void SetCityPoint(TaskCityPointUnit* cityPoint);
    void SetAllCountry();
    // The driver page with the driver's own order (none here until the
    // hired drivers are in the build).
    void ShowTaskStaffPane();
    // The driver page with the driver and an order for him (none: his own
    // task's).
    void ShowTaskStaffPane(const std::shared_ptr<CNStaffDataManager::StaffDataUnit>& driver,
                           const std::shared_ptr<CNTaskDataUnit>& task);
    void SelectNextButton(int addCount);
    void Show();
    void Hide();
    void HideSoon();
    void HideAllInfoPane();
    void ReflashLeftRightButton();
    void PositionUpadate(float deltaTime);

    void Awake() override;
    void Update() override { ReflashLeftRightButton(); }

private:
    Platform::Coroutine SlideIn();
    Platform::Coroutine SlideOut();
    void HideRoadLines();
};
