#include "career/data/user_upgrade_data_manager.h"

#include <cctype>

#include "career/data/career_menus.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

// What this component calls above the career data.
static const Platform::Needs<UserUpgradeDataManager, CareerMenus> kNeeds;

using Platform::Debug;
using Platform::PlayerPrefs;

std::string UserUpgradeDataManager::UserLastVersion() { return PlayerPrefs::GetString("UserLastVersion", "0"); }

void UserUpgradeDataManager::SetUserLastVersion(const std::string& version) {
    PlayerPrefs::SetString("UserLastVersion", version);
    PlayerPrefs::Save();
}

bool UserUpgradeDataManager::ReadVersionNumber(const std::string& text, double& value) {
    size_t end = 0;
    bool dot = false;
    while (end < text.size()) {
        const char c = text[end];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++end;
        } else if (c == '.' && !dot && end > 0 && end + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
            dot = true;
            ++end;
        } else {
            break;
        }
    }
    if (end == 0) return false;
    return Platform::TryParseDouble(text.substr(0, end), value);
}

bool UserUpgradeDataManager::IsOldPlayer() {
    const std::string last = UserLastVersion();
    if (last == "0") {
        if (CareerMenu::MenuGuideStep() <= 0) return false;
        CareerMenu::SetCompensationLastVersion(0.0f);
        return true;
    }
    if (last.empty()) return false;
    double version = 0.0;
    if (!ReadVersionNumber(last, version)) {
        Debug::LogError("UserUpgradeDataManager: stored version \"" + last + "\" is unreadable, not migrated");
        return false;
    }
    if (version < 2.0) return true;
    CareerMenu::SetCompensationLastVersion(static_cast<float>(version));
    return false;
}

void UserUpgradeDataManager::OldPlayerDataChange() {
    const float xp = PlayerXPManager::PlayerXP();
    const int money = CNPlayerDataManager::Money();
    const int diamonds = CNPlayerDataManager::Diamonds();
    // The privacy consent is the player's answer, not game progress: it
    // survives the wipe.
    const bool hadConsent = PlayerPrefs::HasKey("HavePrivacty");
    const int consent = hadConsent ? PlayerPrefs::GetInt("HavePrivacty", 0) : 0;

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();

    if (hadConsent) {
        PlayerPrefs::SetInt("HavePrivacty", consent);
        PlayerPrefs::Save();
    }
    PlayerXPManager::SetPlayerXP(xp);
    CNPlayerDataManager::SetMoney(money);
    CNPlayerDataManager::SetDiamonds(diamonds);
    Debug::LogError(Platform::Format("老玩家数据转换 经验：{0} 金钱：{1} 勋章：{2}", xp, money, diamonds));
}

void UserUpgradeDataManager::CheckUpgrade() {
    const std::string version = applicationVersion;
    if (UserLastVersion() != version) {
        if (IsOldPlayer()) OldPlayerDataChange();
        SetUserLastVersion(version);
    }
    Debug::Log("当前版本：" + version);
}

void UserUpgradeDataManager::CheckData() {
    if (IsOldPlayer()) OldPlayerDataChange();
}
