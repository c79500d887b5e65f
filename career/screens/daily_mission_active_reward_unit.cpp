/*
 * Draws one activity tier in its claimed, reached or open state and passes the claim on to the
 * tier's data. The state is read afresh from the tier at each refresh, and canGet carries the
 * result over to the button.
 */
#include "career/screens/daily_mission_active_reward_unit.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

void DailyMissionActiveRewardUnit::Init(CNDailyMissionAcitveRewardUnit* tier) {
    activeRewardUnit = tier;
    ReflashUI();
}

void DailyMissionActiveRewardUnit::ReflashUI() {
    if (!activeRewardUnit) return;
    const CNDailyMissionAcitveRewardUnit& tier = *activeRewardUnit;
    if (rewardUnitPane) rewardUnitPane->Init(tier.rewardType, std::to_string(tier.RewardValue()));
    if (valueText) valueText->SetText(std::to_string(tier.activeValue));
    if (finishCover) finishCover->SetActive(false);
    auto look = [this](size_t index, bool outline) {
        if (paneImage && index < paneSprites.size()) paneImage->SetSprite(paneSprites[index]);
        if (valueText && index < textColors.size()) valueText->SetColor(textColors[index]);
        if (textOutline) textOutline->SetEnabled(outline);
    };
    // Starts from the look shared by reached and claimed tiers; the open branch below replaces it.
    look(1, true);
    canGet = false;
    if (scaleUnit) {
        // The pulse may stop in mid-swing, so the scale is put back to one.
        scaleUnit->SetEnabled(false);
        scaleUnit->transform()->SetLocalScale(Platform::Vector3::one);
    }
    if (tier.HaveGet()) {
        if (finishCover) finishCover->SetActive(true);
    } else if (tier.HaveComplete()) {
        canGet = true;
        if (scaleUnit) scaleUnit->SetEnabled(true);
    } else {
        look(0, false);
    }
}

void DailyMissionActiveRewardUnit::GetButton() {
    if (!canGet || !activeRewardUnit) return;
    activeRewardUnit->GetReward();
    // Reads the tier again so that the cover and canGet follow the claim.
    ReflashUI();
}
