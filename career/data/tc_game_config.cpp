/*
 * Keeps the game mode in PlayerPrefs and gives display names for modes and vehicle classes.
 */
#include "career/data/tc_game_config.h"

#include "platform/storage/player_prefs.h"
#include "publisher/bw_analyst.h"

// The store is read at every call and overwrites gameModeInt, so a mode set only in that field is
// lost; change it through SetGameMode.
int32_t TCGameConfig::gameMode() {
    gameModeInt = Platform::PlayerPrefs::GetInt("TCGameMode", 0);  // the store may have been reloaded
    return gameModeInt;
}

void TCGameConfig::SetGameMode(int32_t mode) {
    gameModeInt = mode;
    Platform::PlayerPrefs::SetInt("TCGameMode", mode);
    Platform::PlayerPrefs::Save();
}

std::string TCGameConfig::GetModeName(int32_t mode) {
    switch (mode) {
        case 0: return "打工模式";
        case 1: return "自由模式";
        default: return "";
    }
}

std::string TCGameConfig::ModeName() { return GetModeName(gameMode()); }

// The cast selects the int overload; without it the function would call itself.
std::string TCGameConfig::CarTypeName(TCCarType carType) { return CarTypeName(static_cast<int>(carType)); }

std::string TCGameConfig::CarTypeName(int carType) {
    // The order must follow the values of TCCarType: 6 gives "巴士", and Count, 8, gives empty text.
    static const char* const names[] = {"经济型", "舒适型", "商务型", "越野型", "豪华型", "超跑", "巴士", "货车"};
    if (carType < 0 || carType > 7) return "";
    return names[carType];
}

int TCGameConfig::FreeModeNeedCarCount() { return BWAnalyst::GetIntValue("FreeModeNeedCarCount", 3); }
