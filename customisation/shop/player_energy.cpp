/*
 * Keeps the energy count and the time of the next refill in the key-value store. Spending from a
 * full counter sets that time; CheckEnergyAdd pays out the intervals missed before the start, and
 * Update then adds single units as they fall due.
 */
#include "customisation/shop/player_energy.h"

#include <algorithm>

#include "career/data/cn_time_data_manager.h"
#include "framework/utilities/game_tool.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "publisher/bw_analyst.h"

using Platform::PlayerPrefs;

int PlayerEnergyDataManager::PlayerEnergyMax() { return BWAnalyst::GetIntValue("PlayerEnergyMax", 15); }
// At least 1, because CheckEnergyAdd divides by it.
int PlayerEnergyDataManager::PlayerEnergyAddCD() { return std::max(1, BWAnalyst::GetIntValue("PlayerEnergyAddCD", 600)); }
// Without a saved value the counter reads as full.
int PlayerEnergyDataManager::PlayerEnergy() { return PlayerPrefs::GetInt("PlayerEnergy", PlayerEnergyMax()); }
void PlayerEnergyDataManager::SetPlayerEnergy(int value) { PlayerPrefs::SetInt("PlayerEnergy", value); }

int64_t PlayerEnergyDataManager::NextAddTime() {
    long long value = 0;
    // Unreadable text counts as 0, a time long past, so a unit is due at once.
    if (!Platform::TryParseLong(PlayerPrefs::GetString("EnergyNextAddTime", "0"), value)) return 0;
    return value;
}

void PlayerEnergyDataManager::SetNextAddTime(int64_t value) {
    PlayerPrefs::SetString("EnergyNextAddTime", std::to_string(value));
}

void PlayerEnergyDataManager::SetNextAddTime() {
    SetNextAddTime(CNTimeDataManager::RealCurrentTimeSpan() + PlayerEnergyAddCD());
}

bool PlayerEnergyDataManager::EnergyIsMax() { return PlayerEnergy() >= PlayerEnergyMax(); }

std::string PlayerEnergyDataManager::NextAddTimeShow() {
    if (EnergyIsMax()) return "能量已满";
    const int64_t left = std::max<int64_t>(0, NextAddTime() - CNTimeDataManager::RealCurrentTimeSpan());
    return GameTool::TimeToMS(static_cast<float>(left));
}

void PlayerEnergyDataManager::AddPlayerEnergy(int count) {
    PlayerPrefs::Together([&] {
        // Tested before the new count is written, while the counter is still full. Spending from a
        // partly filled counter leaves the running refill time alone.
        if (count < 0 && PlayerEnergy() == PlayerEnergyMax()) SetNextAddTime();
        SetPlayerEnergy(std::clamp(PlayerEnergy() + count, 0, PlayerEnergyMax()));
    });
}

void PlayerEnergyDataManager::CheckEnergyAdd() {
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    const int64_t due = NextAddTime();
    if (EnergyIsMax() || now - due < 1) return;
    PlayerPrefs::Together([&] {
        AddPlayerEnergy(1);
        // With an interval of 600, due 1000 and now 2300, one unit is added for 1000 and 1300 /
        // 600 = 2 more for 1600 and 2200; the next is due at 1000 + 600 * 3 = 2800. The room left
        // is measured after the first unit.
        const int d = static_cast<int>(std::min<int64_t>((now - due) / PlayerEnergyAddCD(),
                                                         PlayerEnergyMax() - PlayerEnergy()));
        AddPlayerEnergy(d);
        if (!EnergyIsMax()) SetNextAddTime(due + static_cast<int64_t>(PlayerEnergyAddCD()) * (d + 1));
    });
}

void PlayerEnergyDataManager::Update() {
    if (EnergyIsMax() || CNTimeDataManager::RealCurrentTimeSpan() < NextAddTime()) return;
    PlayerPrefs::Together([] {
        AddPlayerEnergy(1);
        // Counts from now, whereas CheckEnergyAdd counts on from the old due time.
        if (!EnergyIsMax()) SetNextAddTime();
    });
}
