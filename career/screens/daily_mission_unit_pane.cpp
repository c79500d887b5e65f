/*
 * Shows one mission's texts, progress and rewards, counts down to the next day, and handles the
 * row's two buttons. Init binds the row to a mission owned elsewhere, ReflashUI redraws it from
 * that mission, and Update touches only the countdown. A claim refreshes the whole panel, because
 * the row's place in the list and the activity points may change with it.
 */
#include "career/screens/daily_mission_unit_pane.h"

#include "career/data/career_menus.h"
#include "career/data/career_analytics.h"
#include "career/data/cn_time_data_manager.h"
#include "career/screens/daily_mission_panel.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/bindings.h"
#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// What this component calls above the career data.
static const Platform::Needs<DailyMissionUnitPane, CareerMenus> kNeeds;

void DailyMissionUnitPane::Init(CNDailyMissionUnit* mission) {
    missionUnit = mission;
    ReflashUI();
}

void DailyMissionUnitPane::ReflashUI() {
    if (!missionUnit) return;
    const CNDailyMissionUnit& m = *missionUnit;
    if (titleText) titleText->SetText(m.missionName);
    if (describeText) describeText->SetText(m.Describe());
    if (bar) bar->SetFillAmount(m.ProgressRate());
    if (processText) processText->SetText(Platform::Format("{0}/{1}", m.CurrentCount(), m.needCount()));
    if (moneyRewardPane) moneyRewardPane->Init(CNRewardType::Money, std::to_string(m.MoneyReward()));
    if (xpRewardPane) xpRewardPane->Init(CNRewardType::XP, std::to_string(m.XPReward()));
    // Kept here so that Update only has to subtract the current time.
    nextDayTimeSpan = CNTimeDataManager::NextDayZeroTimeSpan();
    const bool claimed = m.HaveGet();
    // Claimed wins over complete, which keeps the claim button and the cover from showing
    // together.
    const bool reached = !claimed && m.HaveComplete();
    if (finishCover) finishCover->SetActive(claimed);
    if (getButton) getButton->SetActive(reached);
    if (goButton) goButton->SetActive(!claimed && !reached);
    // Other mission types keep the picture the row already has.
    if (titlePane) {
        if (m.missionType == CNDailyMissionType::SpecialTransport) titlePane->SetSprite(specialSprite);
        if (m.missionType == CNDailyMissionType::StarTask) titlePane->SetSprite(starSprite);
    }
}

void DailyMissionUnitPane::Update() {
    if (!remainTimeText) return;
    const int64_t left = nextDayTimeSpan - CNTimeDataManager::RealCurrentTimeSpan();
    remainTimeText->SetText(GameTool::TimeToString(static_cast<float>(left)));
}

void DailyMissionUnitPane::GoButton() {
    // Lottery missions only close the screen; a row without a mission takes the other route.
    if (missionUnit && missionUnit->missionType == CNDailyMissionType::LotteryDraw)
        CareerMenu::Navigate("CloseDailyMission");
    else
        CareerMenu::Navigate("CloseDailyMissionThenStart");
}

void DailyMissionUnitPane::GetButton() {
    if (!missionUnit) return;
    missionUnit->GetReward();
    // The search includes inactive parents. The panel's refresh also runs this row's own
    // ReflashUI.
    if (DailyMissionPanel* panel = gameObject()->GetComponentInParent<DailyMissionPanel>(true)) panel->ReflashUI();
    CareerAnalyticsEvent("DailyMissionFinishType", missionUnit->missionName);
    // Joins the mission name and the hour count with a colon, so a mission "A" at 13 hours is sent
    // as "A:13".
    CareerAnalyticsEvent(
        "DailyMissionFinishTypeHours",
        missionUnit->missionName + ":" + std::to_string(CNTimeDataManager::DayTotalGameHours()));
}
