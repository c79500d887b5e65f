/*
 * Maps profile properties to loads and saves under string keys, so the getter and setter of a pair
 * must keep the same key and the same store. The company name is also held in memory. A few
 * setters go on, once the value is stored, to pass it to the vehicle's controls or to refresh the
 * bound menus' labels. Money, coins and energy have no key here and pass through to the career
 * profile or the main driver's record.
 */
#include "vehicle/data_manager.h"

#include <algorithm>
#include <cmath>

#include "career/data/cn_player_data_manager.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "vehicle/driver_manager.h"
#include "vehicle/package/vehicle_scene.h"
#include "vehicle/truck_config.h"
#include "vehicle/vehicle_host.h"

using Platform::PlayerPrefs;
using Platform::SaveStore;

namespace {
std::string FirstTruckId() {
    TruckConfig* config = TruckConfig::Instance();
    return config && !config->truckList.empty() ? config->truckList.front()->id : std::string();
}

std::string FirstBodyId() {
    TruckConfig* config = TruckConfig::Instance();
    return config && !config->truckBodyList.empty() ? config->truckBodyList.front()->id : std::string();
}

void SetPref(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
}
}  // namespace

// The base class wakes first, so that Instance() is settled before the comparison. A component
// that is not the instance leaves without touching the stored flag. For the instance the flag
// drops to false at once, so code that asks isFirstInit() afterwards reads false even during the
// first run.
void DataManager::OnWake() {
    SingletonComponent::OnWake();
    if (Instance() != this) return;
    if (isFirstInit()) SetIsFirstInit(false);
}

bool DataManager::isFirstInit() const { return SaveStore::Load<bool>("isFirstInit", true); }
void DataManager::SetIsFirstInit(bool value) { SaveStore::Save("isFirstInit", value); }

std::string DataManager::currentTruckId() const { return SaveStore::Load<std::string>("currentTruckId", ""); }
void DataManager::SetCurrentTruckId(const std::string& value) { SaveStore::Save("currentTruckId", value); }

int DataManager::GetMissionStar(const std::string& levelId) const {
    return SaveStore::Load<int>("MissionStar_" + levelId, 0);
}
void DataManager::SetMissionStar(const std::string& levelId, int star) { SaveStore::Save("MissionStar_" + levelId, star); }

bool DataManager::IsMissionUnlock(const std::string& levelId) const {
    return SaveStore::Load<bool>("IsMissionUnlock_" + levelId, false);
}
void DataManager::SetMissionUnlock(const std::string& levelId, bool unlock) {
    SaveStore::Save("IsMissionUnlock_" + levelId, unlock);
}

// The fallback is an argument, so FirstTruckId() is worked out on each call even when an id is
// stored. It is not saved here, so the selection follows the catalogue's first truck until
// SetSelectTruckID is called.
std::string DataManager::SelectTruckID() { return PlayerPrefs::GetString("SelectTruckID", FirstTruckId()); }
void DataManager::SetSelectTruckID(const std::string& id) { SetPref("SelectTruckID", id); }

std::string DataManager::SelectShowTruckID() { return PlayerPrefs::GetString("SelectShowTruckID", FirstTruckId()); }
void DataManager::SetSelectShowTruckID(const std::string& id) { SetPref("SelectShowTruckID", id); }

std::string DataManager::SelectTruckBodyID() { return SaveStore::Load<std::string>("SelectTruckBodyID", FirstBodyId()); }
void DataManager::SetSelectTruckBodyID(const std::string& id) { SaveStore::Save("SelectTruckBodyID", id); }

int DataManager::LogoID() { return SaveStore::Load<int>("CompanyLogoID", 0); }
void DataManager::SetLogoID(int id) { SaveStore::Save("CompanyLogoID", id); }

int DataManager::iconID() { return SaveStore::Load<int>("CompanyIconID", 0); }
void DataManager::SetIconID(int id) { SaveStore::Save("CompanyIconID", id); }

// An empty string marks the cache as unread, so while the stored name is empty each call goes to
// the store again. Once a name is cached the store is no longer asked, so a new name has to go
// through SetCompanyName to be seen.
std::string DataManager::CompanyName() {
    if (companyName.empty()) companyName = PlayerPrefs::GetString("CompanyName", "");
    return companyName;
}

void DataManager::SetCompanyName(const std::string& name) {
    companyName = name;
    SetPref("CompanyName", name);
}

// Same key text as CompanyName() but in the other store, so neither pair sees what the other
// writes.
std::string DataManager::CompanyNameOld() { return SaveStore::Load<std::string>("CompanyName", ""); }
void DataManager::SetCompanyNameOld(const std::string& name) { SaveStore::Save("CompanyName", name); }

std::string DataManager::PlayerLinenseNumber() {
    return SaveStore::Load<std::string>("PlayerLinenseNumber", "京A·88888");
}
void DataManager::SetPlayerLinenseNumber(const std::string& number) { SaveStore::Save("PlayerLinenseNumber", number); }

int DataManager::TrafficCarDensity() { return SaveStore::Load<int>("TrafficCarDensity", 0); }
void DataManager::SetTrafficCarDensity(int density) { SaveStore::Save("TrafficCarDensity", density); }

bool DataManager::OpenTrafficCar() { return SaveStore::Load<bool>("OpenTrafficCar", true); }
void DataManager::SetOpenTrafficCar(bool open) { SaveStore::Save("OpenTrafficCar", open); }

int DataManager::MobileControllerType() { return PlayerPrefs::GetInt("MobileControllerType", 0); }

void DataManager::SetMobileControllerType(int type) {
    // The vehicle's controls follow at once, so that a choice made while
    // driving shows its controls; the HUD hands the stored value on again
    // when it starts.
    PlayerPrefs::SetInt("MobileControllerType", type);
    PlayerPrefs::Save();
    VehiclePhysics::VehicleScene::SetMobileController(static_cast<VehiclePhysics::MobileController>(type));
}

float DataManager::TotalTime() { return SaveStore::Load<float>("GameTotalTime", 0.0f); }

// Saves before the refresh, so a label that reads the time back gets the new value.
void DataManager::SetTotalTime(float seconds) {
    SaveStore::Save("GameTotalTime", seconds);
    if (VehicleMenus* menus = Platform::Bindings::Find<VehicleMenus>()) menus->RefreshMoneyLabels();
}

// A float holds whole numbers exactly up to 16777216; above that the amount can be rounded, so
// 16777217 reads as 16777216.
float DataManager::PlayerMoney() { return static_cast<float>(CNPlayerDataManager::Money()); }

void DataManager::SetPlayerMoney(float money) {
    // Truncated towards zero; beyond the integer range it saturates.
    const double whole = std::trunc(static_cast<double>(money));
    // Clamped as a double because a float cannot hold 2147483647 exactly. 1234.9 ends as 1234,
    // -0.9 as 0 and 3e9 as 2147483647.
    const double clamped = std::clamp(whole, -2147483648.0, 2147483647.0);
    // NaN passes through trunc and clamp unchanged, and casting it to int is undefined, so it is
    // caught here and stored as 0.
    CNPlayerDataManager::SetMoney(std::isnan(money) ? 0 : static_cast<int>(clamped));
}

int DataManager::PlayerCoins() { return CNPlayerDataManager::Diamonds(); }

void DataManager::SetPlayerCoins(int coins) {
    CNPlayerDataManager::SetDiamonds(coins);
    if (VehicleMenus* menus = Platform::Bindings::Find<VehicleMenus>()) menus->RefreshCoinLabels();
}

float DataManager::PlayerEngrgy() {
    DriverManager* roster = DriverManager::Instance();
    DriverData* main = roster ? roster->MainDriverData() : nullptr;
    return main ? main->Engrgy() : PlayerEngrgyMax();
}

void DataManager::SetPlayerEngrgy(float energy) {
    DriverManager* roster = DriverManager::Instance();
    DriverData* main = roster ? roster->MainDriverData() : nullptr;
    // NaN gets past this clamp because its comparisons are false; DriverData::SetEngrgy then turns
    // it into 0.
    if (main) main->SetEngrgy(std::clamp(energy, 0.0f, PlayerEngrgyMax()));
}
