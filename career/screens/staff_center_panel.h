/*
 * Widgets for a hiring screen, nested so that data passes downward one setter at a time. The panel
 * holds the cards, a card hands its candidate's details to an identity pane, and the pane has a
 * skill layout that spreads a staff kind over one unit per skill. Each unit then shows its level
 * as lights. The methods are only declared here.
 */
#pragma once
// The hiring panel with its four candidate cards, the driver identity card
// and the skill bars.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_staff_center_data_manager.h"
#include "career/screens/select_tip_unit.h"
#include "framework/panels/panel_view_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
// Forward declarations are enough for the Ref fields below; a source file that calls into an image
// or text has to include its full definition.
class Image;
class Text;
}  // namespace Platform

// One light per level step.
class StaffSkillUnitPane : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> lightImages;
    void SetLevel(int level);
};

// One unit per skill, in skill order.
class StaffSkillLayout : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<StaffSkillUnitPane>> unitList;
    // The layout has no field for the kind, so it does not keep the pointer for a later redraw.
    void SetStaffData(const CNStaffKindDataManager::StaffKindData* kind);
};

class StaffInfoPaneUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> backImage;
    Platform::Ref<Platform::Image> headImage;
    Platform::Ref<Platform::Text> nameText, driverAgeText, nativeText, goodnessText, levelMark;
    Platform::Ref<StaffSkillLayout> skillLevelout;
    // Held by value: a later change to the source record does not reach the pane until SetInfoData
    // is called again.
    CNStaffInfoDataManager::StaffInfoData currentInfoData;
    void SetInfoData(const CNStaffInfoDataManager::StaffInfoData& info);
};

class StaffCenterCardUnit : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> priceText;
    Platform::Ref<Platform::Text> priceMark;
    Platform::Ref<Platform::GameObject> employeeButton;
    Platform::Ref<Platform::GameObject> successText;
    Platform::Ref<Platform::GameObject> failText;
    Platform::Ref<StaffInfoPaneUnit> infoPane;
    // Shared with whoever else holds the candidate, unlike the pane's own copy, so a change made
    // to the record elsewhere is visible through this pointer, and the record lives at least as
    // long as the card keeps it.
    std::shared_ptr<CNStaffCenterDataManager::StaffDataUnit> currentData;

    void SetCardData(const std::shared_ptr<CNStaffCenterDataManager::StaffDataUnit>& candidate);
    void ReflashStage();
    void EmployButton();
};

class StaffCenterPanel : public PanelViewBase {
public:
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> reflashTime;
    Platform::Ref<StaffCenterCardUnit> cardClone;
    Platform::Ref<Platform::GameObject> layout;
    Platform::Ref<Platform::Text> freeReflashText, adReflashText, diamondReflashText;
    std::vector<Platform::Ref<SelectTipUnit>> selectTipUnits;
    std::vector<Platform::Ref<StaffCenterCardUnit>> cardList;
    // Low until other code changes it, so a panel that has just been built already has a valid
    // tier.
    CNStaffCenterLevel currentCenterLevel = CNStaffCenterLevel::Low;

    void Update() override;
    void Show() override;
    void ReflashUI();
    void ReflashReflashButton();
    void SelectCenterTip(int tier);
    // The free and premium refresh buttons.
    void ReflashButton();
    void ReflashSuccess();
    // The video refresh button: the rewarded video is taken as watched.
    void VideoSuccess();

private:
    void CreateCardList();
};
