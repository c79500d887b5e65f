#pragma once
// The least of the neighbouring screens that the career menus open, hide
// or ask (staff lists and driver pages, garage lists, the showroom's pages,
// the free gifts, the coach task map), until their own
// subsystems bring them. Each one shows and hides like the real screen and
// logs what the real one would do beyond that.
#include <memory>
#include <string>

#include "framework/panels/panel_view_base.h"
#include "menus/shop/reward_panels.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/shop/truck_shop_panes.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class TaskCityPointUnit;
class TCTaskData;

// The hiring panel.
class StaffCenterPanel : public PanelViewBase {};
// The staff reward details panel.
class StaffRewardDetailPanel : public PanelViewBase {};
// The story panel.
class StoryPanel : public PanelViewBase {};
// The company registration panel and the company upgrade panel.
class CompanyInfoPanel : public PanelViewBase {
public:
    // Opens the panel in registration mode.
    void StartShow();
};
class CompanyUpGradePanel : public PanelViewBase {};
class SkillViewPanel : public PanelViewBase {};

// The staff list of the task map's list pane.
class StaffListShowPane : public Platform::Behaviour {
public:
    enum class Mode { None, Manager, DistributionTask };
    Mode mode = Mode::None;
    // The order a driver is to be given.
    std::shared_ptr<TCTaskData> distributionTask;
    void ShowStaffManager();
    void ShowDistributionTask(const std::shared_ptr<TCTaskData>& order);
};
// The garage list of the task map's list pane.
class GarageListShowPane : public Platform::Behaviour {
public:
    void ShowFind();
};
// The driver markers layer of the task map.
class TaskMapStaffView : public Platform::Behaviour {
public:
    void SelectNull() {}
};
// The driver page of the info pane.
class TaskStaffShowPane : public Platform::Behaviour {
public:
    void Show();
    void SelectNextStaff(int addCount) {}
};
// The garage slots page of an in-use city.
class InUseCityManagerPane : public Platform::Behaviour {
public:
    Platform::Ref<TaskCityPointUnit> currentCityPoint;
    void SetCityPoint(TaskCityPointUnit* cityPoint) { currentCityPoint = cityPoint; }
};


// The coach task map.
class BusTaskMapPanel : public PanelViewBase {
public:
    // Hides the map and returns to the career hub.
    void BackButton();
};

// The career tutorial's stored step ("MenuGuideStep", default 0) and the
// guide girl's line.
class MenuGuidePanel {
public:
    enum class GuideStep : int {
        CreateCompany = 0,
        BuyTruck = 1,
        BuyTrail = 2,
        FirstJob = 3,
        TaskStaff = 4,
        Finish = 5,
        CityLevelGuide = 6,
        Skill = 7,
    };
    static GuideStep CurrentStep();
    static void SetCurrentStep(GuideStep step);
    static void ShowGirlTalk(const std::string& text);
};


// The legacy advert manager of the menu scene (its splash interstitial does
// nothing in this edition; the requests are counted).
#include "publisher/ad_manager.h"
