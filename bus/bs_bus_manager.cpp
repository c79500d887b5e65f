/*
 * Keeps the bus catalogue in memory and each bus's changeable state in storage under keys that end
 * in the bus id. Catalogue figures come from a text table, while purchase, cleanliness and
 * selection go through SaveStore and the plate through PlayerPrefs. The table has to be read
 * before the manager wakes, because waking numbers the buses and resets their cached cleanliness.
 * Changing a bus id therefore cuts the bus off from its saved state.
 */
#include "bus/bs_bus_manager.h"

#include <algorithm>
#include <cstdlib>

#include "bus/bs_line_data.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

// A negative value means not loaded yet. The first call reads the store, with 100 for a bus that
// has no entry, and later calls use the cached value.
float BSBusData::Cleanliness() {
    if (cleanliness < 0.0f) cleanliness = Platform::SaveStore::Load<float>("BusCleanliness" + busID, 100.0f);
    return cleanliness;
}

void BSBusData::SetCleanliness(float value) {
    // Clamping also keeps the cache from turning negative, which would trigger a reload: -5 is
    // stored as 0, 130 as 100.
    cleanliness = std::clamp(value, 0.0f, 100.0f);
    Platform::SaveStore::Save("BusCleanliness" + busID, cleanliness);
}

bool BSBusData::HaveBuy() const {
    // A bus with no price counts as owned without a look at the store.
    if (payValue <= 0) return true;
    return Platform::SaveStore::Load<bool>("BusHaveBuy" + busID, false);
}

void BSBusData::SetHaveBuy(bool value) const { Platform::SaveStore::Save("BusHaveBuy" + busID, value); }

std::string BSBusData::LicenseNumber() const {
    return Platform::PlayerPrefs::GetString("BusLicenseNumber" + busID, DefaultLicenseNumber);
}

void BSBusData::SetLicenseNumber(const std::string& plate) const {
    Platform::PlayerPrefs::SetString("BusLicenseNumber" + busID, plate);
    Platform::PlayerPrefs::Save();
}

std::string BSBusData::LicenseNumberShow() const {
    std::string s = LicenseNumber();
    // Semicolons only separate the parts of the stored plate: "黑;A;·00001" is shown as "黑A·00001".
    std::erase(s, ';');
    return s;
}

void BSBusManager::ReadTable(const std::string& text) {
    busList.clear();
    for (const auto& row : BSTables::Split(text)) {
        // Short rows and rows without an id are dropped whole; the model in the eleventh column is
        // optional and keeps its default.
        if (row.size() < 10 || row[0].empty()) continue;
        BSBusData b;
        b.busID = row[0];
        b.busName = row[1];
        b.payValue = std::atoi(row[2].c_str());
        b.horsePower = std::atoi(row[3].c_str());
        b.bodyLength = std::atoi(row[4].c_str());
        b.highSpeed = std::atoi(row[5].c_str());
        b.ticketAdd = std::strtof(row[6].c_str(), nullptr);
        b.xpAdd = std::strtof(row[7].c_str(), nullptr);
        b.seatCount = std::max(1, std::atoi(row[8].c_str()));
        b.doorCount = std::max(1, std::atoi(row[9].c_str()));
        if (row.size() > 10 && !row[10].empty()) b.modelID = row[10];
        busList.push_back(b);
    }
}

void BSBusManager::UseShippedCatalogue() { ReadTable(BSTables::Load(kTablePath)); }

void BSBusManager::OnWake() {
    SingletonComponent::OnWake();
    for (size_t i = 0; i < busList.size(); ++i) {
        busList[i].index = static_cast<int>(i);
        busList[i].Init();
    }
}

std::string BSBusManager::SelectBusID() {
    std::string fallback;
    if (auto* m = Instance(); m && !m->busList.empty()) fallback = m->busList.front().busID;
    return Platform::SaveStore::Load<std::string>("SelectBusID", fallback);
}

void BSBusManager::SetSelectBusID(const std::string& id) { Platform::SaveStore::Save("SelectBusID", id); }

// The pointer leads into busList, so reading the table again invalidates it.
BSBusData* BSBusManager::GetBusDataFromID(const std::string& busID) {
    for (auto& b : busList)
        if (b.busID == busID) return &b;
    return busList.empty() ? nullptr : &busList.front();
}
