#pragma once
// The career side of the menu scene: MenuCanvas holds every career menu
// panel (the career screens reach each other through it) and shows the hub
// at the end of its first frame; TopPanel is the menu's top bar with its
// fixed back order.
#include <functional>

#include "framework/templates/singleton_component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Platform

class SelectAreaPanel;
class TaskMapPanel;
class BusTaskMapPanel;
class StaffCenterPanel;
class DepartmentPanel;
class TruckFactoryPanel;
class CompanyInfoPanel;
class CurrentJobPanel;
class StaffRewardDetailPanel;
class SettingPanel;
class StoryPanel;
class TrailerListViewPanel;
class TruckHeadListViewPanel;
class CompanyUpGradePanel;
class SkillViewPanel;
class WarningPopUpPanel;
class DailyMissionPanel;
class TopPanel;
class ReceiveAward;
class MenuBaseView;

class MenuCanvas : public Tarn::Template::SingletonComponent<MenuCanvas> {
public:
    enum class Page : int { MenuStart = 0, MissionMap = 1, TruckShop = 2 };

    // Set once at the first menu entry of the run, never cleared.
    static inline bool isFirst = false;
    // The splash advert needs more recorded driving than this, seconds.
    static constexpr float kSplashDrivingTime = 300.0f;

    Platform::Ref<Platform::RectTransform> rectSelf;
    Platform::Ref<SelectAreaPanel> selectAreaPanel;
    Platform::Ref<TaskMapPanel> taskMapPanel;
    Platform::Ref<BusTaskMapPanel> busTaskMapPanel;
    Platform::Ref<StaffCenterPanel> staffCenterPanel;
    Platform::Ref<DepartmentPanel> departmentPanel;
    Platform::Ref<TruckFactoryPanel> truckFactoryPanel;
    Platform::Ref<CompanyInfoPanel> companyInfoPanel;
    Platform::Ref<CurrentJobPanel> currentJobPanel;
    Platform::Ref<StaffRewardDetailPanel> staffRewardDetailPanel;
    Platform::Ref<SettingPanel> settingPanel;
    Platform::Ref<StoryPanel> storyPanel;
    Platform::Ref<Platform::CanvasGroup> coverBlack;
    Platform::Ref<TrailerListViewPanel> trailerListViewPanel;
    Platform::Ref<TruckHeadListViewPanel> truckHeadListViewPanel;
    Platform::Ref<CompanyUpGradePanel> companyUpGradePanel;
    Platform::Ref<SkillViewPanel> skillViewPanel;
    Platform::Ref<WarningPopUpPanel> warningPopUpPanel;
    Platform::Ref<DailyMissionPanel> dailyMissionPanel;
    Platform::Ref<TopPanel> topPanel;
    Page currentPage = Page::MenuStart;
    Platform::Ref<Platform::GameObject> receiveAwardPanel;
    // The main menu panel shown when the player leaves the hub.
    Platform::Ref<MenuBaseView> mainPanel;
    float startTime = 0.0f;

    void Init();
    void Start() override;
    void Update() override;

protected:
    void OnWake() override;

private:
    Platform::Coroutine InitAtEndOfFrame();
};

class TopPanel : public Platform::Behaviour {
public:
    Platform::Ref<Platform::GameObject> backButton;
    Platform::Ref<Platform::GameObject> setButton;
    Platform::Ref<Platform::GameObject> addWechatButton;
    Platform::Ref<Platform::RectTransform> backButtonRect;

    void Update() override;
    void BackButtonShow();
    void BackButtonHide();
    // The back order: task map, coach map, daily missions, hiring, departments, hub.
    void BackButton();
    void SettingButton();
    void AddWechatButton();
    // Runs the action after the delay in unscaled seconds.
    void DoActionDelay(std::function<void()> action, float seconds);
    void TruckFactoryButton() {}
    void TruckShopButtn() {}

private:
    Platform::Coroutine DelayRoutine(std::function<void()> action, float seconds);
};
