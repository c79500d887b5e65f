#pragma once
// Rewards of any kind: money, premium currency, experience and the tools,
// with their display names; and the founding tool gift.
#include <string>
#include <vector>

#include "career/data/cn_reward_data_unit.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

class CNRewardDataManager : public Platform::Behaviour {
public:
    // The hub's reward manager, or null.
    static CNRewardDataManager* Instance();

    // "金钱", "金条", "经验", "油霸", "修理箱", "功能饮料", "搬运机", "道歉电话",
    // "星选券"; "" for a value outside the kinds.
    static std::string GetRewardName(CNRewardType type);
    // The kind of a name; Money when no kind has it.
    static CNRewardType GetRewardType(const std::string& name);
    // Money and premium currency to the profile, experience to PlayerXP, a
    // tool to the item count of its name; a value outside the kinds is
    // ignored with a log line.
    static void AddReward(CNRewardType type, int value);
    // The player's current amount of the kind.
    static int GetRewardCount(CNRewardType type);

    // The online parameter "GameStarToolCount", default 2.
    int StarToolCount() const;
    // The founding tool gift: waits while the warning popup shows, then
    // GetToolReward.
    void GetStarToolReward();
    // StarToolCount of each of the six tools, granted and listed in the
    // reward popup; nothing when the count is 0 or less.
    void GetToolReward();

private:
    Platform::Coroutine StarToolRewardRoutine();
};
