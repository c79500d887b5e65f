/*
 * Gives a vehicle record its behaviour: loading its assets, remembering ownership, colours, plate,
 * fuel and health, and working out service times and costs. Saved values sit in PlayerPrefs under
 * a prefix plus the id, so changing an id cuts the record off from its saved state. Colours and
 * the plate are read from there when asked for, whereas fuel and health are held in memory: Init
 * loads them, the Reduce methods lower them, and SaveData must be called to keep the result.
 * ReadMaterialColor puts saved colours on the materials, and SaveMaterialColor takes the head
 * colour back.
 */
#include "vehicle/truck_data.h"

#include <algorithm>

#include "framework/utilities/game_tool.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "vehicle/bus_path_text.h"
#include "vehicle/license_number_text.h"
#include "vehicle/vehicle_host.h"

using Platform::Color;
using Platform::PlayerPrefs;

namespace {
const char* const kMaterialFolder = "Bus/Materials/";
}  // namespace

std::shared_ptr<Platform::Asset> TruckData::prefab() const {
    std::shared_ptr<Platform::Asset> model = Platform::Resources::Load("Cars/" + prefabName);
    if (!model) Platform::Debug::LogError(title + "没有找到车辆预制路径");
    // A failed load is logged and null is still returned, so callers must check the result.
    return model;
}

std::shared_ptr<Platform::Material> TruckData::headMaterial() const {
    auto material = Platform::Resources::Load<Platform::Material>(kMaterialFolder + headMaterialName);
    // The default material may itself be unset, so the callers below test for null. bodyMaterial
    // has no such fallback.
    return material ? material : defaultColorMaterial;
}

std::shared_ptr<Platform::Material> TruckData::bodyMaterial() const {
    return Platform::Resources::Load<Platform::Material>(kMaterialFolder + bodyMaterialName);
}

std::shared_ptr<Platform::Material> TruckData::GetColorMaterial(TruckPart) const { return headMaterial(); }

std::string TruckData::SaveKey() const { return "TruckData" + id; }

bool TruckData::HaveBuy() const {
    // The vehicle with id "1" is owned without any stored flag, and SetHaveBuy(false) does not
    // change that.
    if (id == "1") return true;
    return PlayerPrefs::GetInt("TruckHaveBuy" + id, 0) != 0;
}

void TruckData::SetHaveBuy(bool owned) {
    PlayerPrefs::SetInt("TruckHaveBuy" + id, owned ? 1 : 0);
    PlayerPrefs::Save();
}

Color TruckData::ReadColor(const std::string& key, const Color& defaultColor) const {
    // The default goes along as the fallback, so each colour getter supplies its own.
    return GameTool::StringToColor(PlayerPrefs::GetString(key), defaultColor);
}

void TruckData::WriteColor(const std::string& key, const Color& color) {
    PlayerPrefs::SetString(key, GameTool::ColorToString(color));
    PlayerPrefs::Save();
}

Color TruckData::truckBodyColor() const { return ReadColor("CarBodyColor" + id, bodyDefaultColor); }
void TruckData::SetTruckBodyColor(const Color& color) { WriteColor("CarBodyColor" + id, color); }
Color TruckData::HeadColor() const { return ReadColor("TruckHeadColor" + id, headDefaultColor); }
void TruckData::SetHeadColor(const Color& color) { WriteColor("TruckHeadColor" + id, color); }
// This is a different setting from truckBodyColor: it has its own key and falls back to the icon's
// default colour, and ReadMaterialColor applies it to iconMaterial.
Color TruckData::BodyColor() const { return ReadColor("TruckBodyColor" + id, iconDefaultColor); }
void TruckData::SetBodyColor(const Color& color) { WriteColor("TruckBodyColor" + id, color); }
Color TruckData::WordColor() const { return ReadColor("TruckWordColor" + id, wordDefaultColor); }
void TruckData::SetWordColor(const Color& color) { WriteColor("TruckWordColor" + id, color); }
Color TruckData::BodyLicenseColor() const { return ReadColor("BodyLicenseColor" + id, bodyLicenseDefaultColor); }
void TruckData::SetBodyLicenseColor(const Color& color) { WriteColor("BodyLicenseColor" + id, color); }

// Semicolons separate the parts of the plate. Id "7" gives "京;A;·00007", which LicenseNumberShow
// turns into "京A·00007"; id "12" makes the plate one digit longer.
std::string TruckData::DefaultLicenseNumber() const { return "京;A;·0000" + id; }

std::string TruckData::LicenseNumber() const {
    return PlayerPrefs::GetString("TruckLicenseNumber" + id, DefaultLicenseNumber());
}

void TruckData::SetLicenseNumber(const std::string& number) {
    PlayerPrefs::SetString("TruckLicenseNumber" + id, number);
    PlayerPrefs::Save();
}

std::string TruckData::LicenseNumberShow() const {
    std::string shown = LicenseNumber();
    // remove only shifts the kept characters forward, and erase then cuts off the leftover tail.
    shown.erase(std::remove(shown.begin(), shown.end(), ';'), shown.end());
    return shown;
}

void TruckData::ReadMaterialColor() {
    if (std::shared_ptr<Platform::Material> head = headMaterial()) {
        const Color color = HeadColor();
        head->color = color;
        // The other head materials take the head's colour, and only when a head material was
        // found.
        for (const auto& other : headOtherMaterials)
            if (other) other->color = color;
    }
    LicenseNumberText::ReflashAll();
    BusPathText::ReflashAll();
    if (iconMaterial) iconMaterial->color = BodyColor();
}

void TruckData::SaveMaterialColor() {
    if (std::shared_ptr<Platform::Material> head = headMaterial()) SetHeadColor(head->color);
}

void TruckData::Init() {
    // Full values are set first because LoadData leaves both fields alone when nothing usable is
    // stored. The limits come after it: with both maxima at 100, a stored "140;80" ends as fuel
    // 100 and health 80.
    fuel = maxFuel;
    health = maxHealth;
    LoadData();
    fuel = std::min(fuel, maxFuel);
    health = std::min(health, maxHealth);
}

void TruckData::LoadData() {
    data = PlayerPrefs::GetString(SaveKey(), "");
    const std::vector<std::string> parts = GameTool::StringToStringArray(data, ';');
    // A vehicle without saved state ends here quietly; the warning below is for text that has two
    // parts but does not parse.
    if (parts.size() < 2) return;
    float storedFuel = 0.0f;
    float storedHealth = 0.0f;
    // Both numbers are parsed into locals before either field is set, so "50;abc" leaves the old
    // fuel and the old health together.
    if (!Platform::TryParseFloat(parts[0], storedFuel) || !Platform::TryParseFloat(parts[1], storedHealth)) {
        Platform::Debug::LogWarning("TruckData " + id + ": unreadable state \"" + data + "\" under " + SaveKey() +
                                    ", fuel and health kept");
        return;
    }
    fuel = storedFuel;
    health = storedHealth;
}

void TruckData::SaveData() {
    // Fuel comes first and health second, the order in which LoadData reads them.
    data = Platform::ToString(fuel) + ";" + Platform::ToString(health);
    PlayerPrefs::SetString(SaveKey(), data);
    PlayerPrefs::Save();
}

// With fuelPerKM at 8, a distance of 50000 uses 0.5 * 8 * 0.5 = 2 units of fuel. The result stops
// at 0.
void TruckData::ReduceFuel(float distence) { fuel = std::max(0.0f, fuel - distence / 100000.0f * fuelPerKM * 0.5f); }

void TruckData::ReduceHealth(float value) { health = std::max(0.0f, health - value); }

// The time depends on the missing share of the tank, not its size: 25 left of 100 gives 150, and
// an empty tank of any size gives 200. maxFuel must not be 0.
float TruckData::MaxFuelTime() const { return (maxFuel - fuel) * 100.0f / maxFuel * 2.0f; }
// Cost, unlike time, grows with the amount missing: 75 units come to 426.
float TruckData::MaxFuelMoney() const { return (maxFuel - fuel) * 5.68f; }
float TruckData::MaxHealthTime() const { return maxHealth - health; }
float TruckData::MaxHealthMoney() const { return (maxHealth - health) * repairPayUnit; }
float TruckData::LoadCapacityTime() const {
    float seconds = 0.0f;
    VehicleTrip* trip = Platform::Bindings::Find<VehicleTrip>();
    // The order's own time is used only when a trip is bound and reports one. Otherwise capacity
    // decides: 1.5 gives 900 seconds.
    if (trip && trip->OrderLoadTime(seconds)) return seconds;
    return LoadCapacity * 10.0f * 60.0f;
}
float TruckData::UnloadCapacityTime() const { return LoadCapacityTime(); }
// The Reduce methods stop at exactly 0, which fails this strict test, so running out of either one
// holds the vehicle.
bool TruckData::CarCanMove() const { return health > 0.0f && fuel > 0.0f; }

float TruckData::TruckValue(ValueType valueType) const {
    switch (valueType) {
        case ValueType::Weight: return weight;
        case ValueType::Fuel: return maxFuel;
        case ValueType::CarryingCapacity: return LoadCapacity;
        default: return 100.0f;
    }
}

std::string TruckData::TruckTypeName(TruckTypeValue truckTypeValue) {
    // Names are picked by enum value, so their order must follow the enum, and the bound below
    // must grow with the table. Values outside it give an empty string.
    static const char* const names[] = {"轻卡", "中卡", "重卡", "牵引车", "挂车"};
    const int i = static_cast<int>(truckTypeValue);
    return i >= 0 && i < 5 ? names[i] : "";
}

std::string TruckData::GetCarName(TCCarType tpName) {
    static const char* const names[] = {"经济型", "舒适型", "商务型", "越野型", "豪华型", "超跑", "巴士", "货车"};
    const int i = static_cast<int>(tpName);
    return i >= 0 && i < 8 ? names[i] : "";
}

std::string TruckData::ValueTypeName(ValueType valueType) {
    static const char* const names[] = {"自重", "油量", "载重", "马力", "速度"};
    const int i = static_cast<int>(valueType);
    return i >= 0 && i < 5 ? names[i] : "";
}

std::string TruckData::ValueTypeUnitName(ValueType valueType) {
    static const char* const names[] = {"吨", "升", "吨", "PS", "公里/时"};
    const int i = static_cast<int>(valueType);
    return i >= 0 && i < 5 ? names[i] : "";
}

float TruckData::ValueTypeMaxValue(ValueType valueType) {
    // Runs parallel to the name and unit tables above: index 1 is 油量, in 升, with a maximum of 300.
    // An entry added to one needs its partner in the others.
    static const float values[] = {20.0f, 300.0f, 30.0f, 400.0f, 200.0f};
    const int i = static_cast<int>(valueType);
    return i >= 0 && i < 5 ? values[i] : 100.0f;
}
