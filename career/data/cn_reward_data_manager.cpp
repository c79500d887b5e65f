/*
 * Sends a grant or a balance query for a reward kind to the store that holds it: the profile for
 * both currencies, the experience manager for XP, and the profile's item counts for the tools. A
 * tool is found by its display name, which a second table turns into an item id, so the two name
 * tables have to agree. The founding gift uses the same path: a coroutine waits for the warning
 * popup, then each tool is granted and the list is shown.
 */
#include "career/data/cn_reward_data_manager.h"

#include "career/data/career_menus.h"
#include "platform/core/bindings.h"
#include "publisher/bw_analyst.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

// What this component calls above the career data.
static const Platform::Needs<CNRewardDataManager, CareerMenus> kNeeds;

using Platform::Debug;

namespace {
// Indexed by the CNRewardType value, so the order must follow the enum. The tool names are also
// the lookup keys for ItemId; a text changed here must change there too.
const char* const kRewardNames[kCNRewardTypeCount] = {"金钱",     "金条",   "经验",     "油霸",  "修理箱",
                                                      "功能饮料", "搬运机", "道歉电话", "星选券"};

bool IsKind(CNRewardType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < kCNRewardTypeCount;
}
}  // namespace

CNRewardDataUnit CNRewardDataUnit::CreateData(CNRewardType type, int count) { return CNRewardDataUnit{type, count}; }

namespace {
// The item id of a tool name in the profile's item counts.
int ItemId(const std::string& name) {
    // The position is the id under which the profile stores the count, so entries must not be
    // reordered. Example: HealthTool (4) is named "修理箱", which gives item id 1.
    static const char* const names[] = {"功能饮料", "修理箱",          "搬运机",          "道歉电话",       "油霸",
                                        "星选券",   "特种车1蓝图碎片", "特种车2蓝图碎片", "特种车3蓝图碎片"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return i;
    return 0;
}
}  // namespace

void CNRewardDataUnit::GetReward() const { CNRewardDataManager::AddReward(rewardType, count); }

std::string CNRewardDataUnit::describe() const {
    return Platform::Format("{0}x{1}", CNRewardDataManager::GetRewardName(rewardType), count);
}

CNRewardDataManager* CNRewardDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->rewardDataManager.get() : nullptr;
}

std::string CNRewardDataManager::GetRewardName(CNRewardType type) {
    return IsKind(type) ? kRewardNames[static_cast<int>(type)] : "";
}

CNRewardType CNRewardDataManager::GetRewardType(const std::string& name) {
    for (int k = 0; k < kCNRewardTypeCount; ++k)
        if (name == kRewardNames[k]) return static_cast<CNRewardType>(k);
    return CNRewardType::Money;
}

void CNRewardDataManager::AddReward(CNRewardType type, int value) {
    switch (type) {
        case CNRewardType::Money: CNPlayerDataManager::AddMoney(value); return;
        case CNRewardType::Diamond: CNPlayerDataManager::AddDiamond(value); return;
        case CNRewardType::XP: PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + value); return;
        default: break;
    }
    // Has to come before the name lookup: an unknown kind has the name "", which ItemId would turn
    // into id 0, granting the first tool.
    if (!IsKind(type)) {
        Debug::LogWarning(Platform::Format("CNRewardDataManager: reward kind {0} is unknown, nothing granted",
                                           static_cast<int>(type)));
        return;
    }
    CNPlayerDataManager::addItemNum(ItemId(GetRewardName(type)), value);
}

int CNRewardDataManager::GetRewardCount(CNRewardType type) {
    switch (type) {
        case CNRewardType::Money: return CNPlayerDataManager::Money();
        case CNRewardType::Diamond: return CNPlayerDataManager::Diamonds();
        case CNRewardType::XP: return static_cast<int>(PlayerXPManager::PlayerXP());
        default: break;
    }
    if (!IsKind(type)) return 0;
    return CNPlayerDataManager::GetItemNum(ItemId(GetRewardName(type)));
}

int CNRewardDataManager::StarToolCount() const { return BWAnalyst::GetIntValue("GameStarToolCount", 2); }

void CNRewardDataManager::GetStarToolReward() { StartCoroutine(StarToolRewardRoutine()); }

Platform::Coroutine CNRewardDataManager::StarToolRewardRoutine() {
    while (CareerMenu::WarningPopupShowing()) co_await Platform::WaitForEndOfFrame();
    GetToolReward();
}

void CNRewardDataManager::GetToolReward() {
    const int n = StarToolCount();
    if (n <= 0) return;
    std::vector<CNRewardDataUnit> list;
    for (CNRewardType type : {CNRewardType::FuleTool, CNRewardType::HealthTool, CNRewardType::RestTool,
                              CNRewardType::LoadTool, CNRewardType::TimeTool, CNRewardType::StarTicket}) {
        list.push_back(CNRewardDataUnit::CreateData(type, n));
        // Granted before the popup opens, so the gift does not depend on how the list is closed.
        // With the default count of 2, each tool's count rises by 2.
        list.back().GetReward();
    }
    CareerMenu::ShowRewardList(list, "这是给您的创业道具");
}
