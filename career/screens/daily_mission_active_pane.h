#pragma once
// The activity part of the daily-mission screen: the day's points and one
// widget per activity tier.
#include <vector>

#include "career/screens/daily_mission_active_reward_unit.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class DailyMissionActivePane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> totalActiveText;
    Platform::Ref<Platform::Transform> rewardLayout;
    // The tier widget's template, kept hidden.
    Platform::Ref<DailyMissionActiveRewardUnit> activeRewardClone;
    Platform::Ref<Platform::Image> processBar;
    std::vector<Platform::Ref<DailyMissionActiveRewardUnit>> activeRewardUnitList;

    void Start() override;
    void ReflashUI();
};
