#pragma once
// One mission row of the daily-mission screen: title, description,
// progress, rewards, the time left today and exactly one of the go button,
// the claim button or the claimed cover.
#include <cstdint>
#include <memory>

#include "career/data/cn_daily_mission_data_manager.h"
#include "career/screens/reward_unit_pane.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class DailyMissionUnitPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> titlePane;
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> describeText;
    Platform::Ref<Platform::Image> bar;
    Platform::Ref<Platform::Text> processText;
    Platform::Ref<RewardUnitPane> moneyRewardPane;
    Platform::Ref<RewardUnitPane> xpRewardPane;
    Platform::Ref<Platform::Text> remainTimeText;
    Platform::Ref<Platform::GameObject> goButton;
    Platform::Ref<Platform::GameObject> getButton;
    Platform::Ref<Platform::GameObject> finishCover;
    std::shared_ptr<Platform::Sprite> starSprite;
    std::shared_ptr<Platform::Sprite> specialSprite;
    CNDailyMissionUnit* missionUnit = nullptr;
    // The next local midnight, when the missions start again.
    int64_t nextDayTimeSpan = 0;

    void Init(CNDailyMissionUnit* mission);
    void ReflashUI();
    void Update() override;
    // Leaves the daily missions; except for luck-draw missions, the task
    // map opens after the top bar's delay.
    void GoButton();
    // Claims the mission, refreshes the screen and reports it.
    void GetButton();
};
