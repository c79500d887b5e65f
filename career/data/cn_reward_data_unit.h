#pragma once
// A reward of one kind and count (money, premium currency, experience or a
// tool), as the reward lists and the popups hand it around; the reward
// manager grants and names it.
#include <string>

enum class CNRewardType {
    Money = 0,
    Diamond = 1,
    XP = 2,
    FuleTool = 3,
    HealthTool = 4,
    RestTool = 5,
    LoadTool = 6,
    TimeTool = 7,
    StarTicket = 8,
};
inline constexpr int kCNRewardTypeCount = 9;

struct CNRewardDataUnit {
    CNRewardType rewardType = CNRewardType::Money;
    int count = 0;

    static CNRewardDataUnit CreateData(CNRewardType type, int count);
    // Grants count of the kind.
    void GetReward() const;
    // "{name}x{count}".
    std::string describe() const;
};
