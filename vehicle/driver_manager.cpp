/*
 * Holds the drivers in a list whose positions serve as their ids, and finds the seated ones
 * through two stored indices. CreateRoster fills the list, then Start writes each position into
 * the record's driverID, which GetDriverType compares with the selections. The order matters:
 * before Start runs, the records still carry the default id 0.
 */
#include "vehicle/driver_manager.h"

#include <algorithm>

#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"

using Platform::PlayerPrefs;

namespace {
// The keys are built once: the main driver is read every frame.
const std::string& MainDriverKey() {
    static const std::string key = "MainDriverSelectID";
    return key;
}
}  // namespace

int DriverManager::MainDriverSelectID() { return PlayerPrefs::GetInt(MainDriverKey(), 0); }

void DriverManager::SetMainDriverSelectID(int id) {
    PlayerPrefs::SetInt(MainDriverKey(), id);
    PlayerPrefs::Save();
}

int DriverManager::CopilotSelectID() { return PlayerPrefs::GetInt("CopilotSelectID", -1); }

void DriverManager::SetCopilotSelectID(int id) {
    PlayerPrefs::SetInt("CopilotSelectID", id);
    PlayerPrefs::Save();
}

DriverData* DriverManager::MainDriverData() const { return GetDriverData(MainDriverSelectID()); }
DriverData* DriverManager::CopilotData() const { return GetDriverData(CopilotSelectID()); }

DriverData* DriverManager::GetDriverData(int selectID) const {
    if (selectID < 0 || selectID >= static_cast<int>(driverDataList.size())) return nullptr;
    return driverDataList[selectID].get();
}

// An empty roster still gives null, because GetDriverData checks the substituted 0 again.
DriverData* DriverManager::GetSafeDriverData(int selectID) const {
    if (selectID < 0 || selectID >= static_cast<int>(driverDataList.size())) selectID = 0;
    return GetDriverData(selectID);
}

DriverData* DriverManager::GetDriverData(DriverType driverType) const {
    return driverType == DriverType::MainDriver ? MainDriverData() : CopilotData();
}

DriverType DriverManager::GetDriverType(const DriverData* driverData) const {
    if (!driverData) return DriverType::None;
    // The main seat is tested first, so a driver selected for both seats counts as main driver.
    if (driverData->driverID == MainDriverSelectID()) return DriverType::MainDriver;
    if (driverData->driverID == CopilotSelectID()) return DriverType::Copilot;
    return DriverType::None;
}

void DriverManager::FullEnergy() {
    float gain = 0.0f;
    if (DriverData* main = MainDriverData()) {
        // The shortfall must be taken before the refill, or it would be 0. With the main driver at
        // 80 and the co-driver at 50, they end at 100 and 70; from 30 and 50 the co-driver's 120
        // is clamped to 100. Without a main driver the gain stays 0.
        gain = DriverData::kMaxEngrgy - main->Engrgy();
        main->SetEngrgy(DriverData::kMaxEngrgy);
    }
    if (DriverData* copilot = CopilotData()) copilot->SetEngrgy(copilot->Engrgy() + gain);
}

void DriverManager::CreateRoster(std::string_view text, const TemplateFinder& findTemplate) {
    auto findFigure = [&](const std::string& name) -> Platform::GameObject* {
        Platform::GameObject* figure = findTemplate && !name.empty() ? findTemplate(name) : nullptr;
        if (!figure && !name.empty()) Platform::Debug::Log("DriverManager: no figure template " + name);
        return figure;
    };
    for (const DesignTable::Row& row : DesignTable::Rows(text, kRosterFields, "DriverData")) {
        // A skipped row leaves no gap: the next valid row takes its index. Stored selections are
        // indices, so removing or reordering rows makes them point to other drivers.
        if (row[0].empty()) {
            Platform::Debug::LogWarning("DriverData: a row without a key is skipped");
            continue;
        }
        bool ok = false;
        const int price = DesignTable::Int(row[1], ok);
        if (!ok) Platform::Debug::LogWarning("DriverData " + row[0] + ": price \"" + row[1] + "\" is not a whole number; free");
        Platform::GameObject* holder = Platform::GameObject::Create("Driver" + row[0], transform());
        DriverData* driver = holder->AddComponent<DriverData>();
        // Two rows with the same key would share saved energy and the owned flag, so keys must be
        // unique.
        driver->keyID = row[0];
        driver->needCoin = ok ? price : 0;
        driver->driverPrefab = findFigure(row[2]);
        driver->driverShowPrefab = findFigure(row[3]);
        // Appends to whatever the list already holds, and leaves driverID for Start to set.
        driverDataList.emplace_back(driver);
    }
}

void DriverManager::Start() {
    for (size_t i = 0; i < driverDataList.size(); ++i)
        if (DriverData* driver = driverDataList[i].get()) driver->driverID = static_cast<int32_t>(i);
}
