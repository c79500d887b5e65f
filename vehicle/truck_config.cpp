/*
 * Answers questions about the vehicle and trailer lists by scanning them at the time of the call,
 * so a purchase or a new company level shows in the next answer. On waking, the registered
 * instance numbers its vehicles, applies their saved colours and publishes them to
 * TCVehicleCatalogue, which is why the lists must be filled beforehand. List order carries
 * meaning: forward scans take the earliest match, reverse scans the latest. Selections arrive from
 * DataManager as ids, and ownership comes from each record's HaveBuy.
 */
#include "vehicle/truck_config.h"

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "career/data/tc_game_config.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_data_table.h"

using TruckDataRef = TruckConfig::TruckDataRef;
using TruckBodyRef = TruckConfig::TruckBodyRef;

void TruckConfig::UseShippedCatalogue() {
    truckList = TruckDataTable::ShippedTrucks();
    truckBodyList = TruckDataTable::ShippedBodies();
}

void TruckConfig::OnWake() {
    SingletonComponent::OnWake();
    // An instance that is not the registered one stops here, so it neither renumbers records nor
    // replaces the published catalogue.
    if (Instance() != this) return;
    for (size_t i = 0; i < truckList.size(); ++i) {
        // The number is the list position, so three vehicles get 0, 1 and 2, and reordering the
        // list changes them.
        truckList[i]->numberID = static_cast<int32_t>(i);
        truckList[i]->ReadMaterialColor();
    }
    // An empty list is reported but does not stop the wake; look-ups on it then answer null.
    if (truckList.empty()) Platform::Debug::LogError("TruckConfig: the vehicle list is empty");
    if (truckBodyList.empty()) Platform::Debug::LogError("TruckConfig: the trailer body list is empty");

    // The career's orders and counts read this catalogue.
    TCVehicleCatalogue::Clear();
    // Filling follows the Clear above, so a later wake replaces the earlier entries instead of
    // adding to them.
    for (const TruckDataRef& truck : truckList) TCVehicleCatalogue::Add(truck);
}

void TruckConfig::OnDestroyed() { SingletonComponent::OnDestroyed(); }

// ---- look-ups ----

TruckDataRef TruckConfig::FirstTruck() const { return truckList.empty() ? nullptr : truckList.front(); }
TruckBodyRef TruckConfig::FirstBody() const { return truckBodyList.empty() ? nullptr : truckBodyList.front(); }

// The caller cannot tell a hit from the fallback without comparing ids. If two records share an
// id, the later one cannot be reached this way.
TruckDataRef TruckConfig::GetTruckDataFromID(const std::string& truckID) const {
    for (const TruckDataRef& truck : truckList)
        if (truck->id == truckID) return truck;
    return FirstTruck();
}

TruckDataRef TruckConfig::CurrentTruckData() const { return GetTruckDataFromID(DataManager::SelectTruckID()); }

TruckDataRef TruckConfig::CurrentShowTruckData() const {
    return GetTruckDataFromID(DataManager::SelectShowTruckID());
}

TruckBodyRef TruckConfig::GetTruckBodyFromID(const std::string& bodyId) const {
    for (const TruckBodyRef& body : truckBodyList)
        if (body->id == bodyId) return body;
    return FirstBody();
}

// Names must match exactly, including case; an unknown name gives the first body, not null.
TruckBodyRef TruckConfig::GetTruckBodyFromName(const std::string& bodyName) const {
    for (const TruckBodyRef& body : truckBodyList)
        if (body->name == bodyName) return body;
    return FirstBody();
}

TruckBodyRef TruckConfig::CurTruckBodyData() const { return GetTruckBodyFromID(DataManager::SelectTruckBodyID()); }

// ---- size and ownership ----

TruckDataRef TruckConfig::CurrentSmallTruckData() const {
    // Scans from the end, so the latest small vehicle wins. Ownership is not checked here, so the
    // result may be one the player has not bought.
    for (auto it = truckList.rbegin(); it != truckList.rend(); ++it)
        if (IsSmall(**it)) return *it;
    return FirstTruck();
}

TruckDataRef TruckConfig::CurrentBigTruckData() const {
    TruckDataRef current = CurrentTruckData();
    if (current && !IsSmall(*current)) return current;
    // The substitute is the earliest big vehicle, owned or not. With an empty list, current is
    // null and the loop finds nothing, so null is returned.
    for (const TruckDataRef& truck : truckList)
        if (!IsSmall(*truck)) return truck;
    return current;
}

// Best means latest in the list; no price or performance is compared. With big vehicles at
// positions 2, 4 and 5, of which 2 and 4 are owned, the answer is the one at 4.
TruckDataRef TruckConfig::CurrentBestOwnBigTruckData() const {
    for (auto it = truckList.rbegin(); it != truckList.rend(); ++it)
        if (!IsSmall(**it) && (*it)->HaveBuy()) return *it;
    return nullptr;
}

void TruckConfig::ChangeSelectSmallToBig() {
    TruckDataRef current = CurrentTruckData();
    if (!current || !IsSmall(*current)) return;
    // Without an owned big vehicle the small selection stays as it is.
    if (TruckDataRef best = CurrentBestOwnBigTruckData()) DataManager::SetSelectTruckID(best->id);
}

int TruckConfig::CurrentTruckNumberID() const {
    TruckDataRef current = CurrentTruckData();
    // The 0 given for an empty list is also the number of the first vehicle, so it does not prove
    // that a vehicle exists.
    return current ? current->numberID : 0;
}

int TruckConfig::TruckGetHaveNum() const {
    // The record with id "1" is counted even without a stored flag, because its HaveBuy answers
    // true.
    return static_cast<int>(std::count_if(truckList.begin(), truckList.end(), [](const auto& t) { return t->HaveBuy(); }));
}

float TruckConfig::getTruckUnLockNum() const { return static_cast<float>(TruckGetHaveNum()); }

int TruckConfig::BigTruckOwnCount() const {
    return static_cast<int>(std::count_if(truckList.begin(), truckList.end(),
                                          [](const auto& t) { return !IsSmall(*t) && t->HaveBuy(); }));
}

int TruckConfig::TrailOwnCount() const {
    // Bodies priced 0 or less count as owned from the start.
    return static_cast<int>(
        std::count_if(truckBodyList.begin(), truckBodyList.end(), [](const auto& b) { return b->HaveBuy(); }));
}

// Counts the whole list, owned or not, by truckType; the class queries further down filter on the
// separate field type.
int TruckConfig::getCurTypeTruckNum(TruckData::TruckTypeValue truckType) const {
    return static_cast<int>(std::count_if(truckList.begin(), truckList.end(),
                                          [truckType](const auto& t) { return t->truckType == truckType; }));
}

int TruckConfig::getTrailerOpenNum() const {
    // The bodies the company level has unlocked (the same rule as the shop's red dot).
    const int level = CNPlayerDataManager::CompanyLevel();
    return static_cast<int>(std::count_if(truckBodyList.begin(), truckBodyList.end(),
                                          [level](const auto& b) { return b->unlockLevel <= level; }));
}

bool TruckConfig::HeadHaveNewBuy() const {
    const int level = CNPlayerDataManager::CompanyLevel();
    // At company level 3, an unowned vehicle with unlock level 3 gives true, while one with unlock
    // level 4 is ignored.
    return std::any_of(truckList.begin(), truckList.end(),
                       [level](const auto& t) { return t->unlockLevel <= level && !t->HaveBuy(); });
}

bool TruckConfig::HeadHaveTrailBuy() const {
    const int level = CNPlayerDataManager::CompanyLevel();
    return std::any_of(truckBodyList.begin(), truckBodyList.end(),
                       [level](const auto& b) { return b->unlockLevel <= level && !b->HaveBuy(); });
}

// ---- vehicle classes ----

std::vector<TruckDataRef> TruckConfig::GetTypeCarList(TCCarType type) const {
    std::vector<TruckDataRef> list;
    for (const TruckDataRef& truck : truckList)
        if (truck->type == type) list.push_back(truck);
    return list;
}

std::vector<TruckDataRef> TruckConfig::GetTypeEnableCarList(TCCarType type) const {
    std::vector<TruckDataRef> list;
    for (const TruckDataRef& truck : truckList)
        if (truck->type == type && truck->HaveBuy()) list.push_back(truck);
    return list;
}

bool TruckConfig::GetTypeCarIsEnable(TCCarType type) const {
    // Agrees with GetTypeEnableCarList being non-empty, but stops at the first owned match and
    // builds no list.
    return std::any_of(truckList.begin(), truckList.end(),
                       [type](const auto& t) { return t->type == type && t->HaveBuy(); });
}

namespace {
int MaxSeats(const std::vector<TruckDataRef>& list) {
    // The starting value is both the lower limit and the answer for an empty list.
    int most = 1;
    for (const TruckDataRef& truck : list) most = std::max(most, static_cast<int>(truck->maxPassengerCount));
    return most;
}

float MaxRange(const std::vector<TruckDataRef>& list) {
    // Ranges of 180 and 250 still give 300; adding a vehicle with 420 gives 420.
    float most = 300.0f;
    for (const TruckDataRef& truck : list) most = std::max(most, truck->maxDistance);
    return most;
}
}  // namespace

int TruckConfig::GetTypeMaxPassengerCount(TCCarType type) const { return MaxSeats(GetTypeCarList(type)); }
int TruckConfig::GetEnableTypeMaxPassengerCount(TCCarType type) const { return MaxSeats(GetTypeEnableCarList(type)); }
float TruckConfig::GetTypeMaxDistance(TCCarType type) const { return MaxRange(GetTypeCarList(type)); }
float TruckConfig::GetEnableTypeMaxDistance(TCCarType type) const { return MaxRange(GetTypeEnableCarList(type)); }

TruckDataRef TruckConfig::GetBestTruckData(TCCarType type) const {
    std::vector<TruckDataRef> list = GetTypeEnableCarList(type);
    // The fallback to unowned vehicles lets prices be worked out for a class the player has not
    // bought into yet.
    if (list.empty()) list = GetTypeCarList(type);
    const TruckDataRef& task = TCGameConfig::taskCarData;
    // This compares pointers, so the task's vehicle must be the very record held in truckList; a
    // copy with the same id would not match. An unowned task vehicle is passed over when the class
    // has owned ones.
    if (task && std::find(list.begin(), list.end(), task) != list.end()) return task;
    return list.empty() ? nullptr : list.front();
}

int TruckConfig::GetKMMoney(TCCarType type) const {
    // The rate follows GetBestTruckData, so choosing another task vehicle of this class can change
    // it, as it can the starting price below.
    TruckDataRef best = GetBestTruckData(type);
    return best ? best->kmMoney : 50;
}

int TruckConfig::GetStartMoney(TCCarType type) const {
    TruckDataRef best = GetBestTruckData(type);
    return best ? best->qibuMoney : 200;
}

std::vector<TCCarType> TruckConfig::GetEnableCarTypeList() const {
    std::vector<TCCarType> types;
    // The loop needs the class values to run without gaps from Economic to Truck; a class placed
    // outside that span would not be found.
    for (int i = static_cast<int>(TCCarType::Economic); i <= static_cast<int>(TCCarType::Truck); ++i)
        if (GetTypeCarIsEnable(static_cast<TCCarType>(i))) types.push_back(static_cast<TCCarType>(i));
    return types;
}

TCCarType TruckConfig::GetRandomEnableCarType() const {
    const std::vector<TCCarType> types = GetEnableCarTypeList();
    if (types.empty()) {
        Platform::Debug::LogWarning("TruckConfig: no vehicle class is owned; Economic is used");
        return TCCarType::Economic;
    }
    // The upper bound has to be exclusive for the index to stay inside the vector: three classes
    // allow 0, 1 and 2. The empty case has already returned above.
    return types[Platform::Random::Range(0, static_cast<int>(types.size()))];
}

std::shared_ptr<Platform::Texture> TruckConfig::getBodyTexture(const std::string& textureId) const {
    // An id of "5" loads "guache/5"; the sprite getter uses the same path and differs only in the
    // asset type requested.
    return Platform::Resources::Load<Platform::Texture>(Platform::Format("guache/{0}", textureId));
}

std::shared_ptr<Platform::Sprite> TruckConfig::getBodySprite(const std::string& textureId) const {
    return Platform::Resources::Load<Platform::Sprite>(Platform::Format("guache/{0}", textureId));
}
