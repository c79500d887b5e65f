#pragma once
// The small icon-and-value widget that shows one reward.
#include <string>

#include "career/data/cn_reward_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class RewardUnitPane : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Image> rewardMark;
    Platform::Ref<Platform::Text> rewardValueText;

    // The reward kind's icon from the shared picture table, and the text.
    void Init(CNRewardType rewardType, const std::string& valueText);
};
