/*
 * Builds one widget per activity tier by cloning a hidden template, then pushes the day's points
 * and each tier's state to the screen. Later refreshes reuse the same widgets and do not rebuild
 * them.
 */
#include "career/screens/daily_mission_active_pane.h"

#include "platform/ui/text.h"

void DailyMissionActivePane::Start() {
    CNDailyMissionDataManager* missions = CNDailyMissionDataManager::Instance();
    // A filled list means the widgets exist already, so a second run only refreshes.
    if (activeRewardUnitList.empty() && activeRewardClone && missions) {
        Platform::GameObject* templ = activeRewardClone->gameObject();
        templ->SetActive(false);
        // Taken by reference because the widget stores the tier's address; the manager's list must
        // not move its elements while the widgets live.
        for (auto& tier : missions->missionActiveRewardList) {
            Platform::GameObject* copy = Platform::Object::Instantiate(templ, templ->transform()->parent());
            copy->transform()->SetLocalScale(Platform::Vector3::one);
            copy->transform()->SetLocalPosition(Platform::Vector3::zero);
            copy->SetActive(true);
            auto* unit = copy->GetComponent<DailyMissionActiveRewardUnit>();
            unit->Init(&tier);
            activeRewardUnitList.push_back(unit);
        }
    }
    ReflashUI();
}

void DailyMissionActivePane::ReflashUI() {
    const CNDailyMissionDataManager* missions = CNDailyMissionDataManager::Instance();
    if (totalActiveText) totalActiveText->SetText(std::to_string(missions ? missions->TodayTotalActiveValue() : 0));
    for (auto& unit : activeRewardUnitList)
        if (unit) unit->ReflashUI();
}
