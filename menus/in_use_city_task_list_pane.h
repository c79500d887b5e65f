#pragma once
// The order list of an in-use city (or of all cities) in the task map's
// info pane: up to 15 orders, the selected order's distance, time limit and
// route on the map, and the actions: start the order oneself (the job start
// with its checks), hand it to a hired driver, continue the current job.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Platform

class GameVideoButton;
class InUseCityTaskListPane;
class TaskCityPointUnit;
class TCTaskData;
class TitleValueGroupUnit;
enum class CNRewardType;

class TaskShowPaneUnit : public Platform::Behaviour {
public:
    // Parts of the entry's layout.
    Platform::Ref<Platform::Image> paneImage, trailMarkImage, typeMark;
    Platform::Ref<Platform::Text> typeText, nameWeightText, fromCityText, toCityText, goodsLevelText, taskCityTypeText;
    Platform::Ref<Platform::Text> distanceText, rewardText;
    Platform::Ref<Platform::GameObject> truckLockMark, lockTimeMark, starLayout, rewardLayout, specialPop;
    Platform::Ref<Platform::Text> popText, starTaskNextReflashTimeText;
    Platform::Ref<Platform::Text> remainTimeText;
    Platform::Ref<Platform::Image> lockImage;
    Platform::Ref<Platform::Text> lockText;
    Platform::Ref<Platform::Image> selectCoverImage;
    std::shared_ptr<TCTaskData> currentTaskData;
    bool showReflashTime = false;
    int64_t nextReflashTime = -100;

    InUseCityTaskListPane* TaskListPane();
    // Stores the order and shows its route, distance and pay; an entry
    // without an order is hidden.
    void SetData(const std::shared_ptr<TCTaskData>& taskData);
    void ReflashUI() {}
    void SetSelect(bool isSelect);
    void SelectButton();
    bool IsLocked() const;
    void Update() override;

private:
    Platform::Ref<InUseCityTaskListPane> taskListPane_;
};

class InUseCityTaskListPane : public Platform::Behaviour {
public:
    static constexpr int listMaxCount = 15;
    static constexpr const char* kLowMemoryWarning =
        "您的设备低于游戏最低配置要求(内存大于2G）可能无法正常体验  我们正在全力优化 敬请耐心期待 万分感谢您的理解与支持";

    // The last instance to wake.
    static InUseCityTaskListPane* Instance() { return instance.get(); }

    Platform::Ref<Platform::GameObject> unitClone;
    Platform::Ref<Platform::VerticalLayoutGroup> layout;
    Platform::Ref<TitleValueGroupUnit> distanceUnit, timeUnit;
    Platform::Ref<Platform::GameObject> buttonPane, continuePane, buttonLayout;
    Platform::Ref<GameVideoButton> reflashVideoButton;
    Platform::Ref<Platform::GameObject> startTaskButton, selectDriverButton;
    Platform::Ref<Platform::GameObject> startStarTaskButton, testStarDropDown, testMoreMoneyDown, currentStarTickText;
    std::vector<Platform::Ref<TaskShowPaneUnit>> unitList;
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    Platform::Ref<TaskShowPaneUnit> currentSelectUnit;
    Platform::Ref<Platform::RectTransform> unitRect;

    void SetCityPoint(TaskCityPointUnit* cityPoint);
    void ReflashUI();
    void CreateTaskList();
    void SelectTaskUnit(TaskShowPaneUnit* unit);
    void SelectTaskUnit(int taskID);
    void CleanSelect();
    void ReflashTaskInfoUI();
    void StartTask();
    void SelectStaffButton();
    void ContinueButton();
    bool CheckTaskDataCanPlay() const;
    void ToStartTask();
    void ToTask();
    // A completed refresh video renews the listed orders.
    void ReflashSuccess();
    void SelectStaffFinish() {}
    void ReflashTask() {}
    void TestFinishButton() {}
    // The orders the list shows (the city's, or all cities').
    std::vector<std::shared_ptr<TCTaskData>> SourceOrders() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline Platform::Ref<InUseCityTaskListPane> instance;
};

class TaskRewardShowUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> rewardText;
    Platform::Ref<Platform::Image> rewardMark;
    Platform::Ref<Platform::GameObject> timePop;
    Platform::Ref<Platform::Text> timePopText;
    void Init(CNRewardType rewardType, int count, int popTime);
};

class TaskRewardLayout : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::GameObject> unitClone;
    std::vector<Platform::Ref<TaskRewardShowUnit>> rewardList;
    void Awake() override;
    void AddReward(CNRewardType rewardType, int count, int popTime);
    void Init(const std::shared_ptr<TCTaskData>&) {}
};

class TaskStarLayout : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Image>> starList;
    // 0: an unlit star, 1: a lit star.
    std::vector<std::shared_ptr<Platform::Sprite>> starSprite;
    void SetStar(int count);
};

class TaskStarDescribeShow : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Text>> starTexts;
};
