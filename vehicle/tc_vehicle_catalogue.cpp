/*
 * Answers questions about the vehicle list: which record is selected, which classes the player
 * owns, and what seats, range and fares a class offers. Records are kept in the order they were
 * added, and that order decides every fallback to a first record. Only the selected id is stored
 * in the player preferences; ownership is asked of the records through HaveBuy on each call, so a
 * purchase takes effect at the next query.
 */
#include "vehicle/tc_vehicle_catalogue.h"

#include <algorithm>

#include "career/data/tc_game_config.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"

namespace {
// As a function-local static the list is built on first use, so calls from other static
// initializers find it ready.
std::vector<std::shared_ptr<TruckData>>& List() {
    static std::vector<std::shared_ptr<TruckData>> list;
    return list;
}
}  // namespace

void TCVehicleCatalogue::Add(const std::shared_ptr<TruckData>& vehicle) {
    if (vehicle) List().push_back(vehicle);
}

void TCVehicleCatalogue::Clear() { List().clear(); }

const std::vector<std::shared_ptr<TruckData>>& TCVehicleCatalogue::truckList() { return List(); }

std::string TCVehicleCatalogue::SelectTruckID() {
    // The fallback is worked out on every call and not written back, so without a stored id the
    // selection follows whichever record is first.
    const std::string fallback = List().empty() ? std::string() : List().front()->id;
    return Platform::PlayerPrefs::GetString("SelectTruckID", fallback);
}

// The id is not checked against the list. An unknown one is stored as it is, and the look-ups then
// fall back to the first record.
void TCVehicleCatalogue::SetSelectTruckID(const std::string& id) {
    Platform::PlayerPrefs::SetString("SelectTruckID", id);
    Platform::PlayerPrefs::Save();
}

std::shared_ptr<TruckData> TCVehicleCatalogue::CurrentTruckData() { return GetTruckDataFromID(SelectTruckID()); }

int TCVehicleCatalogue::CurrentTruckNumberID() {
    const std::string id = SelectTruckID();
    for (size_t i = 0; i < List().size(); ++i)
        if (List()[i]->id == id) return static_cast<int>(i);
    // An empty catalogue gives 0 too, so check that the list has records before using the result
    // as an index.
    return 0;
}

std::shared_ptr<TruckData> TCVehicleCatalogue::GetTruckDataFromID(const std::string& id) {
    // Add doesn't reject duplicate ids; the earliest record with the id wins here.
    for (const auto& v : List())
        if (v->id == id) return v;
    return List().empty() ? nullptr : List().front();
}

bool TCVehicleCatalogue::GetTypeCarIsEnable(TCCarType type) {
    return std::any_of(List().begin(), List().end(), [type](const auto& v) { return v->type == type && v->HaveBuy(); });
}

int TCVehicleCatalogue::GetTypeMaxPassengerCount(TCCarType type) {
    int best = 1;
    for (const auto& v : List())
        if (v->type == type) best = std::max(best, static_cast<int>(v->maxPassengerCount));
    return best;
}

// If a class has vehicles with 4 and 7 seats and only the first is owned, this gives 4 while
// GetTypeMaxPassengerCount gives 7.
int TCVehicleCatalogue::GetEnableTypeMaxPassengerCount(TCCarType type) {
    int best = 1;
    for (const auto& v : List())
        if (v->type == type && v->HaveBuy()) best = std::max(best, static_cast<int>(v->maxPassengerCount));
    return best;
}

float TCVehicleCatalogue::GetEnableTypeMaxDistance(TCCarType type) {
    // The starting value acts as a floor: an owned range of 250 still yields 300, while 450 yields
    // 450.
    float best = 300.0f;
    for (const auto& v : List())
        if (v->type == type && v->HaveBuy()) best = std::max(best, v->maxDistance);
    return best;
}

std::vector<TCCarType> TCVehicleCatalogue::GetEnableCarTypeList() {
    std::vector<TCCarType> types;
    // The bound is inclusive. A class numbered above 7 would never be listed, nor drawn by
    // GetRandomEnableCarType, unless this loop is extended.
    for (int type = 0; type <= 7; ++type)
        if (GetTypeCarIsEnable(static_cast<TCCarType>(type))) types.push_back(static_cast<TCCarType>(type));
    return types;
}

bool TCVehicleCatalogue::GetRandomEnableCarType(TCCarType& type) {
    const std::vector<TCCarType> types = GetEnableCarTypeList();
    // On false the caller's type is left untouched. Otherwise three owned classes give an index of
    // 0, 1 or 2 from the "career" stream.
    if (types.empty()) return false;
    type = types[Platform::Random::Stream("career").Range(0, static_cast<int>(types.size()))];
    return true;
}

std::shared_ptr<TruckData> TCVehicleCatalogue::GetBestTruckData(TCCarType type) {
    std::vector<std::shared_ptr<TruckData>> owned, all;
    for (const auto& v : List()) {
        if (v->type != type) continue;
        all.push_back(v);
        if (v->HaveBuy()) owned.push_back(v);
    }
    // One owned vehicle is enough to shut out the unowned ones of its class, even when the picked
    // task vehicle is among them.
    const auto& candidates = owned.empty() ? all : owned;
    if (candidates.empty()) return nullptr;
    // The search compares shared pointers, so the task vehicle must be the very record in the
    // list; a copy with the same id doesn't match.
    if (TCGameConfig::taskCarData &&
        std::find(candidates.begin(), candidates.end(), TCGameConfig::taskCarData) != candidates.end())
        return TCGameConfig::taskCarData;
    return candidates.front();
}

int TCVehicleCatalogue::GetKMMoney(TCCarType type) {
    // The rate can change with a purchase: with nothing owned the class's first record sets it,
    // but after buying only the second record that one does, unless the task vehicle decides.
    auto v = GetBestTruckData(type);
    return v ? v->kmMoney : 50;
}

int TCVehicleCatalogue::GetStartMoney(TCCarType type) {
    auto v = GetBestTruckData(type);
    return v ? v->qibuMoney : 200;
}

namespace {
class CatalogueClasses : public TCVehicleClasses {
public:
    // The class qualifier is needed in these forwards: an unqualified name would find the override
    // itself and recurse.
    bool GetTypeCarIsEnable(TCCarType type) override { return TCVehicleCatalogue::GetTypeCarIsEnable(type); }
    int GetTypeMaxPassengerCount(TCCarType type) override { return TCVehicleCatalogue::GetTypeMaxPassengerCount(type); }
    int GetEnableTypeMaxPassengerCount(TCCarType type) override {
        return TCVehicleCatalogue::GetEnableTypeMaxPassengerCount(type);
    }
    float GetEnableTypeMaxDistance(TCCarType type) override { return TCVehicleCatalogue::GetEnableTypeMaxDistance(type); }
    bool GetRandomEnableCarType(TCCarType& type) override { return TCVehicleCatalogue::GetRandomEnableCarType(type); }
    int GetKMMoney(TCCarType type) override { return TCVehicleCatalogue::GetKMMoney(type); }
    int GetStartMoney(TCCarType type) override { return TCVehicleCatalogue::GetStartMoney(type); }
};
}  // namespace

TCVehicleClasses& TCVehicleCatalogue::Classes() {
    // The adapter has no data of its own, so one instance serves every caller, and the reference
    // stays usable after the call.
    static CatalogueClasses classes;
    return classes;
}
