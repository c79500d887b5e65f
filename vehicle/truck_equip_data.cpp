/*
 * Keeps an equipment item's text and owned flag in PlayerPrefs, saving at once after each write.
 */
#include "vehicle/truck_equip_data.h"

#include "platform/storage/player_prefs.h"
#include "vehicle/data_manager.h"

using Platform::PlayerPrefs;

std::string TruckEquipData::SaveKey() const { return "TruckData" + id; }

void TruckEquipData::SaveData() {
    const std::string key = SaveKey();
    if (key.empty()) return;
    PlayerPrefs::SetString(key, data);
    PlayerPrefs::Save();
}

// With vehicle 3 selected, item 2 gives TruckHaveEquipBuy3equip2, so selecting another vehicle
// changes which flag is read.
std::string TruckEquipData::HaveBuyKey() const {
    return "TruckHaveEquipBuy" + DataManager::SelectTruckID() + "equip" + id;
}

bool TruckEquipData::HaveBuy() const { return PlayerPrefs::GetInt(HaveBuyKey(), 0) != 0; }

void TruckEquipData::SetHaveBuy(bool owned) {
    PlayerPrefs::SetInt(HaveBuyKey(), owned ? 1 : 0);
    PlayerPrefs::Save();
}
