/*
 * Loads the road-network maps and answers look-ups in the one selected at the moment of the call.
 * LoadShippedData fills the map fields, roadNetworkDb picks one by busTaskCityId, and the map
 * look-ups scan its lists from the front, so the first match wins. The same id can therefore give
 * another record once the bus task changes. Raw pointers stay owned by the map and must not
 * outlive it, while city look-ups share ownership. The spawn and navigation methods go from a city
 * to its chunks.
 */
#include "world/config_data_manager.h"

#include <algorithm>

#include "platform/core/asset_errors.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"
#include "world/building_manager.h"
#include "world/chunck.h"
#include "vehicle/data_manager.h"
#include "vehicle/truck_data.h"

#include <nlohmann/json.hpp>

using namespace Platform;

namespace {
// The resource cache is asked first, and a parsed map is registered under its path, so later loads
// share one object. A missing or unreadable map is reported but not registered, so the next call
// tries again.
std::shared_ptr<RoadNetworkDB> LoadMap(const std::string& path) {
    if (auto cached = Resources::Load<RoadNetworkDB>(path)) return cached;
    auto text = Resources::LoadText(path);
    if (!text) {
        AssetErrors::Report(path, "is missing (a road-network map)");
        return nullptr;
    }
    auto db = RoadNetworkDB::Parse(text->text, path);
    if (!db) {
        AssetErrors::Report(path, text->text.empty() ? "is empty (a road-network map)"
                                                     : "is not a readable road-network map");
        return nullptr;
    }
    // A map without chunks or cities is only reported; it is still registered and returned.
    if (db->chunckDatas.empty() || db->cityDatas.empty())
        AssetErrors::Report(path, "holds no chunks or no cities (a road-network map)");
    Resources::Register(path, db);
    return db;
}

// The return type comes from an unevaluated front(), so an empty list is fine here. The id -1
// means "no record" and never matches, even if a record carries it.
template <class List>
auto FindById(const List& list, int id) -> decltype(list.front().get()) {
    if (id == -1) return nullptr;
    for (const auto& r : list)
        if (r->id == id) return r.get();
    return nullptr;
}
}  // namespace

void ConfigDataManager::OnWake() {
    SingletonComponent::OnWake();
    // Only the instance that holds the singleton survives scene changes, and only in play mode; a
    // duplicate is left to go with its scene.
    if (Instance() == this && Application::isPlaying()) Object::DontDestroyOnLoad(gameObject());
}

// Can be called again: a field that is already set is kept, and one whose load failed is tried
// once more. The bus list must keep its three elements, because they are indexed directly.
void ConfigDataManager::LoadShippedData() {
    if (!editorRoadNetwarkDB) editorRoadNetwarkDB = LoadMap(kDefaultMapPath);
    for (int i = 0; i < 3; ++i)
        if (!roadNetworkDatas[i]) roadNetworkDatas[i] = LoadMap(kBusMapPaths[i]);
    if (!debugDb) {
        if (auto text = Resources::LoadText(kDebugDbPath)) {
            // Malformed JSON throws before the assignment, so debugDb stays empty and the maps
            // loaded above are unaffected.
            try {
                debugDb = DebugDB::FromJson(nlohmann::json::parse(text->text));
            } catch (const std::exception& e) {
                Debug::LogError(std::string("DebugDB: ") + e.what());
            }
        }
    }
}

// An unknown city id falls back to the default map. A known id whose map did not load gives null
// instead, so callers must check the result even when the default map is there.
RoadNetworkDB* ConfigDataManager::roadNetworkDb() const {
    const std::string& city = busTaskCityId;
    if (city.empty()) return editorRoadNetwarkDB.get();
    if (city == "10000") return roadNetworkDatas[0].get();
    if (city == "20000") return roadNetworkDatas[1].get();
    if (city == "30000") return roadNetworkDatas[2].get();
    return editorRoadNetwarkDB.get();
}

const ChunckThemeData* ConfigDataManager::GetChunckThemeData(int id) const {
    RoadNetworkDB* db = roadNetworkDb();
    if (!db || id == -1) return nullptr;
    // Themes are held by value, so the returned pointer is into the list itself and ends when that
    // list is resized.
    for (const auto& t : db->chunckThemeDatas)
        if (t.id == id) return &t;
    return nullptr;
}
ServiceAreaData* ConfigDataManager::GetServiceAreaData(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->serviceAreaDatas, id) : nullptr;
}
TollBoothData* ConfigDataManager::GetTollBoothData(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->tollBoothDatas, id) : nullptr;
}
LogisticsCenterData* ConfigDataManager::GetLogisticsCenterDatas(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->logisticsCenterDatas, id) : nullptr;
}
BridgeData* ConfigDataManager::GetBridgeData(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->bridgeDatas, id) : nullptr;
}
TunnelData* ConfigDataManager::GetTunnelData(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->tunnelDatas, id) : nullptr;
}
// Returns the shared pointer rather than a raw one, so it does not go through FindById but keeps
// the same -1 rule.
std::shared_ptr<CityData> ConfigDataManager::GetCityData(int id) const {
    auto* db = roadNetworkDb();
    if (!db || id == -1) return nullptr;
    for (const auto& c : db->cityDatas)
        if (c->id == id) return c;
    return nullptr;
}
RoadData* ConfigDataManager::GetRoadData(int id) const {
    auto* db = roadNetworkDb();
    return db ? FindById(db->roadDatas, id) : nullptr;
}
LogisticsCenterData* ConfigDataManager::GetLogisticsCenterData(const std::string& name) const {
    auto* db = roadNetworkDb();
    if (!db) return nullptr;
    for (const auto& l : db->logisticsCenterDatas)
        if (l->name == name) return l.get();
    return nullptr;
}
// Looks up in reverse: the booth does not name its city here, so each city's id list is searched
// and the first city listing the booth is returned.
std::shared_ptr<CityData> ConfigDataManager::GetTollBoothCity(int tollBoothId) const {
    auto* db = roadNetworkDb();
    if (!db) return nullptr;
    for (const auto& c : db->cityDatas)
        if (std::find(c->tollBoothIds.begin(), c->tollBoothIds.end(), tollBoothId) != c->tollBoothIds.end()) return c;
    return nullptr;
}
std::shared_ptr<CityData> ConfigDataManager::GetLogisticsCenterCity(int logisticsCenterId) const {
    auto* db = roadNetworkDb();
    if (!db) return nullptr;
    for (const auto& c : db->cityDatas)
        if (std::find(c->logisticsCenterIds.begin(), c->logisticsCenterIds.end(), logisticsCenterId) !=
            c->logisticsCenterIds.end())
            return c;
    return nullptr;
}

// The index is the centre's place in its city's id list: with ids {7, 9, 12}, the centre with id 9
// gives 1. An empty name, an unknown name and a centre without a city all give 0 as well, so 0
// alone does not prove a match.
int ConfigDataManager::GetLogisticsInCityIndex(const std::string& logisticsName) const {
    if (logisticsName.empty()) return 0;
    LogisticsCenterData* lc = GetLogisticsCenterData(logisticsName);
    if (!lc) {
        Debug::Log(Format("未找到物流中心名称{0}", logisticsName));
        return 0;
    }
    auto city = GetLogisticsCenterCity(lc->id);
    if (city) {
        auto it = std::find(city->logisticsCenterIds.begin(), city->logisticsCenterIds.end(), lc->id);
        if (it != city->logisticsCenterIds.end()) return static_cast<int>(it - city->logisticsCenterIds.begin());
    }
    Debug::Log(Format("{0}未找到物流中心{1}", city ? city->name : std::string(), logisticsName));
    return 0;
}

// The order is fixed by kind: roads, logistics centres, toll booths, service areas, bridges,
// tunnels, then cities. The pointers are borrowed from the map.
std::vector<LocationData*> ConfigDataManager::GetAllLocationData() const {
    std::vector<LocationData*> out;
    auto* db = roadNetworkDb();
    if (!db) return out;
    for (auto& r : db->roadDatas) out.push_back(r.get());
    for (auto& r : db->logisticsCenterDatas) out.push_back(r.get());
    for (auto& r : db->tollBoothDatas) out.push_back(r.get());
    for (auto& r : db->serviceAreaDatas) out.push_back(r.get());
    for (auto& r : db->bridgeDatas) out.push_back(r.get());
    for (auto& r : db->tunnelDatas) out.push_back(r.get());
    for (auto& r : db->cityDatas) out.push_back(r.get());
    return out;
}

// Finds the first road that contains every point of the path, in whatever order: {3, 5} matches a
// road with points {1, 5, 3}. An empty path matches the first road, since nothing rules it out.
RoadData* ConfigDataManager::FindRoad(const std::vector<int>& path) const {
    auto* db = roadNetworkDb();
    if (!db) return nullptr;
    for (auto& r : db->roadDatas) {
        bool all = true;
        for (int p : path)
            if (std::find(r->points.begin(), r->points.end(), p) == r->points.end()) all = false;
        if (all) return r.get();
    }
    return nullptr;
}

std::vector<GameObject*> ConfigDataManager::GetSpawnPoints(int cityId, bool* found) const {
    std::vector<GameObject*> out;
    auto city = GetCityData(cityId);
    if (found) *found = city && city->HasSpawnChuncks();
    if (!city || !city->HasSpawnChuncks()) return out;
    // Each chunk is enabled before its spawn point is read. A chunk without one still adds a null
    // entry, so the result keeps the order and length of the city's spawn chunks.
    for (Chunck* ck : city->GetSpawnChuncks()) {
        GameObject* sp = nullptr;
        if (ck) {
            ck->SetEnable(true);
            sp = ck->spawnPoint();
        }
        if (!sp)
            Debug::LogError(Format("积木id = {0} tid = {1} 没有配置出生点", ck ? ck->data.id : -1, ck ? ck->data.themeId : -1));
        out.push_back(sp);
    }
    return out;
}

// Unlike GetSpawnPoints, this leaves the chunks' enabled state alone and logs nothing. Null
// entries keep the indices in step with the spawn chunks.
std::vector<GameObject*> ConfigDataManager::GetNavStartPoints(int cityId, bool* found) const {
    std::vector<GameObject*> out;
    auto city = GetCityData(cityId);
    if (found) *found = city && city->HasSpawnChuncks();
    if (!city) return out;
    for (Chunck* ck : city->GetSpawnChuncks()) out.push_back(ck ? ck->NavStart() : nullptr);
    return out;
}

// Mirrors GetNavStartPoints for the stop points, so the same index in both results belongs to the
// same chunk.
std::vector<GameObject*> ConfigDataManager::GetNavStopPoints(int cityId, bool* found) const {
    std::vector<GameObject*> out;
    auto city = GetCityData(cityId);
    if (found) *found = city && city->HasSpawnChuncks();
    if (!city) return out;
    for (Chunck* ck : city->GetSpawnChuncks()) out.push_back(ck ? ck->NavStop() : nullptr);
    return out;
}

Chunck* ConfigDataManager::GetChunck(int cityId, int index) const {
    auto city = GetCityData(cityId);
    if (!city || !city->HasSpawnChuncks()) return nullptr;
    auto list = city->GetSpawnChuncks();
    // An index outside the list is logged and answered with the first chunk: with two chunks,
    // index 2 gives list[0]. The check for spawn chunks above comes first because front() needs a
    // non-empty list.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Debug::LogError(Format("{0}起始物流中心数量信息不匹配", cityId));
        return list.front();
    }
    return list[index];
}

// Empty entries in the list are skipped, here and in the look-ups below.
std::shared_ptr<TruckData> ConfigDataManager::GetTruckData(const std::string& id) const {
    for (const auto& t : trunks)
        if (t && t->id == id) return t;
    return nullptr;
}
std::shared_ptr<LevelData> ConfigDataManager::GetLevelData(const std::string& id) const {
    for (const auto& l : levelDatas)
        if (l && l->id == id) return l;
    return nullptr;
}
std::shared_ptr<LevelData> ConfigDataManager::GetLevelDataByLocation(int location) const {
    for (const auto& l : levelDatas)
        if (l && l->location == location) return l;
    return nullptr;
}
std::shared_ptr<AudioClip> ConfigDataManager::GetAudioClip(const std::string& title) const {
    for (const auto& c : clips)
        if (c && c->name == title) return c;
    return nullptr;
}
namespace {
// The enum value is used directly as the list position, so the sprites must be stored in enum
// order; a value past the end gives no sprite.
std::shared_ptr<Sprite> At(const std::vector<std::shared_ptr<Sprite>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}
}  // namespace
std::shared_ptr<Sprite> ConfigDataManager::GetHighwayBg(HighwayType highway) const {
    return At(highwayBgs, static_cast<int>(highway));
}
std::shared_ptr<Sprite> ConfigDataManager::GetSuburbsBg(SuburbsType suburbs) const {
    return At(suburbsBgs, static_cast<int>(suburbs));
}
// Writes to the profile store, not to this object, which is why it can be const. Without a profile
// store it does nothing.
void ConfigDataManager::UnlockAllMissions() const {
    DataManager* profile = DataManager::Instance();
    if (!profile) return;
    for (const auto& l : levelDatas)
        if (l) profile->SetMissionUnlock(l->id, true);
}
