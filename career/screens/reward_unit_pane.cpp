/*
 * Sets a reward widget's icon and text, skipping whatever part is not wired up.
 */
#include "career/screens/reward_unit_pane.h"

#include "career/screens/ui_resources_config.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void RewardUnitPane::Init(CNRewardType rewardType, const std::string& valueText) {
    const UIResourcesConfig* pictures = UIResourcesConfig::Instance();
    const int index = static_cast<int>(rewardType);
    // A reward kind without a picture keeps the icon already shown; its text is still set.
    if (rewardMark && pictures && index >= 0 && index < static_cast<int>(pictures->rewardMarkSpriteList.size()))
        rewardMark->SetSprite(pictures->rewardMarkSpriteList[index]);
    if (rewardValueText) rewardValueText->SetText(valueText);
}
