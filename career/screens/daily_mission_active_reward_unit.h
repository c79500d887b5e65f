#pragma once
// One activity tier on the daily-mission screen: its reward, the points it
// needs, and its state (open, reached and pulsing, claimed and covered).
#include <memory>
#include <vector>

#include "career/data/cn_daily_mission_data_manager.h"
#include "career/screens/reward_unit_pane.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

class DailyMissionActiveRewardUnit : public Platform::Behaviour {
public:
    Platform::Ref<RewardUnitPane> rewardUnitPane;
    Platform::Ref<Platform::Image> paneImage;
    Platform::Ref<Platform::GameObject> finishCover;
    Platform::Ref<Platform::Text> valueText;
    // The value text's outline and the widget's pulsing scale effect, each
    // switched on and off as a whole.
    Platform::Ref<Platform::Behaviour> textOutline;
    Platform::Ref<Platform::Behaviour> scaleUnit;
    // Index 0: still open; index 1: reached or claimed.
    std::vector<std::shared_ptr<Platform::Sprite>> paneSprites = std::vector<std::shared_ptr<Platform::Sprite>>(2);
    std::vector<Platform::Color> textColors = std::vector<Platform::Color>(2, Platform::Color::white);
    CNDailyMissionAcitveRewardUnit* activeRewardUnit = nullptr;
    bool canGet = false;

    void Init(CNDailyMissionAcitveRewardUnit* tier);
    void ReflashUI();
    // Claims the tier when it is reached.
    void GetButton();
};
