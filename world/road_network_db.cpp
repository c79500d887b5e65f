/*
 * Converts the road network map between JSON text and records, and offers the editor ways to
 * number, sort and check those records and tie them to scene chunks. Parse stores the map's label
 * for log lines and hands the parsed object to FromJson, whose small readers put defaults in place
 * of missing or malformed fields. ToJson writes the fields back under the same keys, and Dump lays
 * that result out as text. Places and chunks refer to one another by id: a chunk has one id field
 * per kind of place, and ChunckField picks it for the shared binding code.
 */
#include "world/road_network_db.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/text/checked_number.h"
#include "platform/core/debug.h"
#include "world/building_manager.h"
#include "world/config_data_manager.h"

using nlohmann::json;
using Platform::Vector3;

// The number of road ends a chunk of this type joins: three for T and Y junctions, four for a
// crossroads. Any other value, a plain road included, counts as two ends.
int ExpectedSlotCount(ChunckType type) {
    switch (type) {
        case ChunckType::Road_T:
        case ChunckType::Road_Y:
            return 3;
        case ChunckType::Road_X:
            return 4;
        default:
            return 2;
    }
}

// The city is looked up by this place's id at each call, so nothing has to be refreshed when the
// map changes; without a ConfigDataManager the answer is null.
std::shared_ptr<CityData> LogisticsCenterData::city() const {
    auto* hub = ConfigDataManager::Instance();
    return hub ? hub->GetLogisticsCenterCity(id) : nullptr;
}
std::shared_ptr<CityData> TollBoothData::city() const {
    auto* hub = ConfigDataManager::Instance();
    return hub ? hub->GetTollBoothCity(id) : nullptr;
}

// Gives one entry per spawn id in the same order, null when there is no BuildingManager, so an
// index into the result is also an index into spawnChunckIds. Callers must test the entries.
std::vector<Chunck*> CityData::GetSpawnChuncks() const {
    std::vector<Chunck*> out;
    auto* world = BuildingManager::Instance();
    for (int32_t cid : spawnChunckIds) out.push_back(world ? world->GetChunck(cid) : nullptr);
    return out;
}

float CityData::fontScaler() const {
    switch (size) {
        case CitySize::Small:
            return 0.6f;
        case CitySize::Medium:
            return 0.8f;
        default:
            return 1.0f;
    }
}

// Both kinds of slash end a folder name: "Roads/City\Bend" gives "Bend". A path without a slash
// comes back whole, and one that ends in a slash gives an empty name.
std::string ChunckThemeData::FileName() const {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const ChunckThemeData* ChunckData::themeData() const {
    auto* hub = ConfigDataManager::Instance();
    return hub ? hub->GetChunckThemeData(themeId) : nullptr;
}
const ServiceAreaData* ChunckData::serviceAreaData() const {
    auto* hub = ConfigDataManager::Instance();
    return hub ? hub->GetServiceAreaData(serviceAreaId) : nullptr;
}

// ---- JSON ----
namespace {

// The map being read, for the log lines of its numbers.
thread_local std::string currentMap = "road network";

json Vec(const Vector3& v) { return json::array({v.x, v.y, v.z}); }
// Reads a vector as a whole or not at all: one bad component brings the fallback for all three, so
// a half-read position cannot occur. Null, which also stands for an absent key, is accepted
// without a log line. Elements after the third are ignored.
Vector3 Vec(const json& j, const Vector3& fallback, const char* key) {
    if (j.is_null()) return fallback;
    if (!j.is_array() || j.size() < 3) {
        Platform::Debug::LogError(currentMap + ", " + key + ": " + j.dump() + " is not three numbers; using the default");
        return fallback;
    }
    Vector3 v;
    float* out[3] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < 3; ++i) {
        // NaN is handed over as the default so that a refused component can be told from a real
        // number, zero included.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        *out[i] = Platform::CheckedNumber<float>(j[i], nan, {currentMap, key});
        if (std::isnan(*out[i])) return fallback;
        // Ten thousand kilometres from the origin is beyond any map: such a
        // value would overflow the world's arithmetic later.
        if (std::fabs(*out[i]) > 1e7f) {
            Platform::Debug::LogError(currentMap + ", " + key + ": " + j.dump() +
                                      " lies beyond 1e7 m; using the default");
            return fallback;
        }
    }
    return v;
}
// Reads one field, or gives the fallback when j is not an object or lacks the key. Numbers go
// through CheckedNumber with the map and key for its messages. Bool counts as arithmetic in C++,
// so it is excluded by hand and takes the plain conversion together with strings; there a wrong
// type, such as null for a string, throws and ends quietly in the fallback.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    if (!j.is_object() || !j.contains(key)) return fallback;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return Platform::CheckedNumber<T>(j.at(key), fallback, {currentMap, key});
    } else {
        try {
            return j.at(key).get<T>();
        } catch (const std::exception&) {
            return fallback;
        }
    }
}
std::vector<int32_t> Ints(const json& j, const char* key) {
    std::vector<int32_t> out;
    if (!j.is_object() || !j.contains(key) || !j.at(key).is_array()) return out;
    // An unreadable element becomes -1 instead of being dropped, so the ones after it keep their
    // index: [4, "x", 7] is read as 4, -1, 7.
    for (const auto& e : j.at(key)) out.push_back(Platform::CheckedNumber<int32_t>(e, -1, {currentMap, key}));
    return out;
}

// The part shared by roads, cities and the other places. An entry that is not an object still
// yields a record, with id -1 and no name.
void ReadLocation(const json& j, LocationData& l) {
    l.id = Get<int32_t>(j, "id", -1);
    l.name = Get<std::string>(j, "name", "");
}
json WriteLocation(const LocationData& l) { return json{{"id", l.id}, {"name", l.name}}; }

// Makes one record per array element, even for a malformed one, so record i always belongs to
// element i. The toll booth loop in FromJson depends on this to read its extra field afterwards.
template <class T>
std::vector<std::shared_ptr<T>> ReadPlaces(const json& j, const char* key) {
    std::vector<std::shared_ptr<T>> out;
    // The contains test has to come first: operator[] on a const json must not be used with a key
    // that is absent.
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& e : j[key]) {
        auto r = std::make_shared<T>();
        ReadLocation(e, *r);
        out.push_back(r);
    }
    return out;
}
// Writes id and name only. A kind with more fields needs them added by the caller, as ToJson does
// for payMoney.
template <class T>
json WritePlaces(const std::vector<std::shared_ptr<T>>& list) {
    json a = json::array();
    for (const auto& r : list) a.push_back(WriteLocation(*r));
    return a;
}

}  // namespace

std::shared_ptr<DebugDB> DebugDB::FromJson(const json& j) {
    auto d = std::make_shared<DebugDB>();
    d->startChunck = Get<int32_t>(j, "startChunck", -1);
    d->startPortal = Get<int32_t>(j, "startPortal", 0);
    d->endChunck = Get<int32_t>(j, "endChunck", -1);
    d->endPortal = Get<int32_t>(j, "endPortal", 0);
    return d;
}
json DebugDB::ToJson() const {
    return json{{"startChunck", startChunck}, {"startPortal", startPortal}, {"endChunck", endChunck}, {"endPortal", endPortal}};
}

// Returns null, with a log line, for text that is not valid JSON or whose top level is not an
// object. FromJson runs inside the try block, so an exception while reading also gives null and
// never a half-filled database.
std::shared_ptr<RoadNetworkDB> RoadNetworkDB::Parse(const std::string& text, const std::string& label) {
    // Must be set before any field is read, since the readers name the map in their messages. It
    // is kept per thread, and a direct call of FromJson uses whatever label was set last on that
    // thread.
    currentMap = label;
    try {
        auto j = json::parse(text);
        if (j.is_object()) return FromJson(j);
    } catch (const std::exception& e) {
        Platform::Debug::LogError("RoadNetworkDB " + label + ": " + e.what());
        return nullptr;
    }
    Platform::Debug::LogError("RoadNetworkDB " + label + ": not an object");
    return nullptr;
}

// A list that is absent or not an array stays empty, which is no error. Roads, cities and the
// other places are held by shared pointer, so they can be handed out without copying, while
// themes, layers, slots and chunks are stored by value.
std::shared_ptr<RoadNetworkDB> RoadNetworkDB::FromJson(const json& j) {
    auto db = std::make_shared<RoadNetworkDB>();
    if (j.contains("roadDatas") && j["roadDatas"].is_array())
        for (const auto& e : j["roadDatas"]) {
            auto r = std::make_shared<RoadData>();
            ReadLocation(e, *r);
            r->type = static_cast<RoadType>(Get<int32_t>(e, "type", 0));
            r->suburbsType = static_cast<SuburbsType>(Get<int32_t>(e, "suburbsType", 0));
            r->highwayType = static_cast<HighwayType>(Get<int32_t>(e, "highwayType", 0));
            r->points = Ints(e, "points");
            db->roadDatas.push_back(r);
        }
    db->logisticsCenterDatas = ReadPlaces<LogisticsCenterData>(j, "logisticsCenterDatas");
    db->tollBoothDatas = ReadPlaces<TollBoothData>(j, "tollBoothDatas");
    // Second pass over the same array for the one field ReadPlaces does not know. If the list was
    // absent there are no records, so the loop never touches the missing key.
    for (size_t i = 0; i < db->tollBoothDatas.size(); ++i)
        db->tollBoothDatas[i]->payMoney = Get<int32_t>(j["tollBoothDatas"][i], "payMoney", 10);
    db->serviceAreaDatas = ReadPlaces<ServiceAreaData>(j, "serviceAreaDatas");
    db->bridgeDatas = ReadPlaces<BridgeData>(j, "bridgeDatas");
    db->tunnelDatas = ReadPlaces<TunnelData>(j, "tunnelDatas");
    if (j.contains("cityDatas") && j["cityDatas"].is_array())
        for (const auto& e : j["cityDatas"]) {
            auto c = std::make_shared<CityData>();
            ReadLocation(e, *c);
            c->pinyin = Get<std::string>(e, "pinyin", "");
            c->logisticsCenterIds = Ints(e, "logisticsCenterIds");
            c->tollBoothIds = Ints(e, "tollBoothIds");
            c->spawnChunckIds = Ints(e, "spawnChunckIds");
            c->size = static_cast<CityData::CitySize>(Get<int32_t>(e, "size", 0));
            db->cityDatas.push_back(c);
        }
    if (j.contains("chunckThemeDatas") && j["chunckThemeDatas"].is_array())
        for (const auto& e : j["chunckThemeDatas"]) {
            ChunckThemeData t;
            t.id = Get<int32_t>(e, "id", 0);
            t.type = static_cast<ChunckType>(Get<int32_t>(e, "type", 0));
            t.path = Get<std::string>(e, "path", "");
            db->chunckThemeDatas.push_back(t);
        }
    if (j.contains("layerDatas") && j["layerDatas"].is_array())
        for (const auto& e : j["layerDatas"]) {
            LayerData l;
            l.name = Get<std::string>(e, "name", "");
            l.chuncks = Ints(e, "chuncks");
            l.isShow = Get<bool>(e, "isShow", true);
            db->layerDatas.push_back(l);
        }
    if (j.contains("slotDatas") && j["slotDatas"].is_array())
        for (const auto& e : j["slotDatas"]) db->slotDatas.push_back({Get<int32_t>(e, "id", 0)});
    if (j.contains("chunckDatas") && j["chunckDatas"].is_array())
        for (const auto& e : j["chunckDatas"]) {
            ChunckData c;
            c.id = Get<int32_t>(e, "id", 0);
            c.neighborChuncks = Ints(e, "neighborChuncks");
            c.neighborSlots = Ints(e, "neighborSlots");
            c.nearestCities = Ints(e, "nearestCities");
            c.nearestRoads = Ints(e, "nearestRoads");
            c.exists = Ints(e, "exists");
            c.type = static_cast<ChunckType>(Get<int32_t>(e, "type", 0));
            // For the link ids from here to tunnelID, -1 means that the chunk is tied to nothing
            // of that kind; OnChunckChanged writes the same value when it clears a link.
            c.themeId = Get<int32_t>(e, "themeId", -1);
            c.mapScaler = Get<int32_t>(e, "mapScaler", 30);
            c.cityId = Get<int32_t>(e, "cityId", -1);
            c.serviceAreaId = Get<int32_t>(e, "serviceAreaId", -1);
            c.tollBoothId = Get<int32_t>(e, "tollBoothId", -1);
            c.logisticsCenterId = Get<int32_t>(e, "logisticsCenterId", -1);
            c.bridgeId = Get<int32_t>(e, "bridgeId", -1);
            c.tunnelID = Get<int32_t>(e, "tunnelID", -1);
            c.slotIds = Ints(e, "slotIds");
            // An absent key is turned into null here, which Vec takes as "use the fallback"
            // without logging. Unlike Get, json::value throws when the entry is not an object, and
            // under Parse that refuses the whole map.
            c.position = Vec(e.value("position", json()), Vector3::zero, "position");
            c.euler = Vec(e.value("euler", json()), Vector3::zero, "euler");
            // A missing scale reads as zero, not as one.
            c.scale = Vec(e.value("scale", json()), Vector3::zero, "scale");
            c.altitude = Get<int32_t>(e, "altitude", 0);
            c.trafficDensity = Get<float>(e, "trafficDensity", 0.05f);
            c.tooltip = Get<std::string>(e, "tooltip", "");
            db->chunckDatas.push_back(std::move(c));
        }
    return db;
}

// The counterpart of FromJson: a new field has to be added to both under the same key, or it is
// lost when a map is saved and loaded again. Enums are written as their integer values, so
// renumbering an enum changes the meaning of stored maps.
json RoadNetworkDB::ToJson() const {
    json j;
    json roads = json::array();
    for (const auto& r : roadDatas) {
        json e = WriteLocation(*r);
        e["type"] = static_cast<int32_t>(r->type);
        e["suburbsType"] = static_cast<int32_t>(r->suburbsType);
        e["highwayType"] = static_cast<int32_t>(r->highwayType);
        e["points"] = r->points;
        roads.push_back(e);
    }
    j["roadDatas"] = roads;
    j["logisticsCenterDatas"] = WritePlaces(logisticsCenterDatas);
    j["tollBoothDatas"] = WritePlaces(tollBoothDatas);
    // Only a price other than 10 is written, and 10 is what FromJson assumes when the key is
    // absent, so the two numbers must change together. A booth at 10 is stored with id and name
    // alone; one at 25 also gets payMoney 25. Index i fits because WritePlaces wrote the booths in
    // list order.
    for (size_t i = 0; i < tollBoothDatas.size(); ++i)
        if (tollBoothDatas[i]->payMoney != 10) j["tollBoothDatas"][i]["payMoney"] = tollBoothDatas[i]->payMoney;
    j["serviceAreaDatas"] = WritePlaces(serviceAreaDatas);
    j["bridgeDatas"] = WritePlaces(bridgeDatas);
    j["tunnelDatas"] = WritePlaces(tunnelDatas);
    json cities = json::array();
    for (const auto& c : cityDatas) {
        json e = WriteLocation(*c);
        e["pinyin"] = c->pinyin;
        e["logisticsCenterIds"] = c->logisticsCenterIds;
        e["tollBoothIds"] = c->tollBoothIds;
        e["spawnChunckIds"] = c->spawnChunckIds;
        e["size"] = static_cast<int32_t>(c->size);
        cities.push_back(e);
    }
    j["cityDatas"] = cities;
    json themes = json::array();
    for (const auto& t : chunckThemeDatas) themes.push_back({{"id", t.id}, {"type", static_cast<int32_t>(t.type)}, {"path", t.path}});
    j["chunckThemeDatas"] = themes;
    json layers = json::array();
    for (const auto& l : layerDatas) layers.push_back({{"name", l.name}, {"chuncks", l.chuncks}, {"isShow", l.isShow}});
    j["layerDatas"] = layers;
    json slotList = json::array();
    for (const auto& s : slotDatas) slotList.push_back({{"id", s.id}});
    j["slotDatas"] = slotList;
    json chunks = json::array();
    for (const auto& c : chunckDatas) {
        json e;
        e["id"] = c.id;
        e["neighborChuncks"] = c.neighborChuncks;
        e["neighborSlots"] = c.neighborSlots;
        e["nearestCities"] = c.nearestCities;
        e["nearestRoads"] = c.nearestRoads;
        e["exists"] = c.exists;
        e["type"] = static_cast<int32_t>(c.type);
        e["themeId"] = c.themeId;
        e["mapScaler"] = c.mapScaler;
        e["cityId"] = c.cityId;
        e["serviceAreaId"] = c.serviceAreaId;
        e["tollBoothId"] = c.tollBoothId;
        e["logisticsCenterId"] = c.logisticsCenterId;
        e["bridgeId"] = c.bridgeId;
        e["tunnelID"] = c.tunnelID;
        e["slotIds"] = c.slotIds;
        e["position"] = Vec(c.position);
        e["euler"] = Vec(c.euler);
        e["scale"] = Vec(c.scale);
        e["altitude"] = c.altitude;
        e["trafficDensity"] = c.trafficDensity;
        e["tooltip"] = c.tooltip;
        chunks.push_back(e);
    }
    j["chunckDatas"] = chunks;
    return j;
}

std::string RoadNetworkDB::Dump() const {
    // One record a line, the lists in field order.
    static const char* kOrder[] = {"roadDatas",        "logisticsCenterDatas", "tollBoothDatas", "serviceAreaDatas",
                                   "bridgeDatas",      "tunnelDatas",          "cityDatas",      "chunckThemeDatas",
                                   "layerDatas",       "slotDatas",            "chunckDatas"};
    // A json object keeps its keys in alphabetical order, so the order of the lists has to come
    // from kOrder; inside a record the keys stay alphabetical. The names in kOrder must match the
    // keys ToJson sets, and a list missing from kOrder is not written out.
    const json j = ToJson();
    std::string out = "{\n";
    for (size_t k = 0; k < std::size(kOrder); ++k) {
        const json& list = j[kOrder[k]];
        out += "\"" + std::string(kOrder[k]) + "\": [";
        // The separator goes before an element, so no comma follows the last one. Slots 1 and 2
        // give an opening bracket, two indented lines and a closing bracket on its own line; an
        // empty list stays on one line as [].
        for (size_t i = 0; i < list.size(); ++i) out += (i ? ",\n  " : "\n  ") + list[i].dump();
        out += list.empty() ? "]" : "\n]";
        out += k + 1 < std::size(kOrder) ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

// ---- authoring ----
void RoadNetworkDB::AutoRoadIds() {
    // The list position becomes the id, so the order at the time of the call matters. Ids already
    // stored elsewhere, such as nearestRoads in the chunks, are not rewritten.
    for (size_t i = 0; i < roadDatas.size(); ++i) roadDatas[i]->id = static_cast<int32_t>(i);
}
// Renumbers cities and roads only; the other places keep the ids they have.
void RoadNetworkDB::AutoIds() {
    for (size_t i = 0; i < cityDatas.size(); ++i) cityDatas[i]->id = static_cast<int32_t>(i);
    AutoRoadIds();
}
// Orders the places and themes by id. The sort is stable, so records that share an id keep their
// relative order and a repeated run changes nothing. Layers, slots and chunks are left in their
// present order.
void RoadNetworkDB::Sort() {
    auto byId = [](auto& list) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    };
    byId(roadDatas);
    byId(logisticsCenterDatas);
    byId(tollBoothDatas);
    byId(serviceAreaDatas);
    byId(bridgeDatas);
    byId(tunnelDatas);
    byId(cityDatas);
    std::stable_sort(chunckThemeDatas.begin(), chunckThemeDatas.end(),
                     [](const ChunckThemeData& a, const ChunckThemeData& b) { return a.id < b.id; });
}
// Returns the first id met for a second time in list order, not the smallest: 3, 5, 5, 3 gives 5.
// The answer is -1 when no id repeats.
int32_t RoadNetworkDB::GetRepeatId() const {
    std::set<int32_t> seen;
    for (const auto& t : chunckThemeDatas)
        if (!seen.insert(t.id).second) return t.id;
    return -1;
}
// Logs one repeated id per call, so after correcting it run the check again to find the next.
void RoadNetworkDB::CheckThemeData() const {
    const int32_t repeat = GetRepeatId();
    if (repeat != -1) Platform::Debug::LogError("重复块 - " + std::to_string(repeat));
}

// Copies the lists but not the records: both sides point to the same roads, cities and places, so
// a changed name shows in the live database too, while adding to or removing from a list here does
// not. Themes, layers, slots and chunks are not taken over. Without a loaded database the lists
// stay empty.
RoadNetworkJsonData RoadNetworkJsonData::Create() {
    RoadNetworkJsonData d;
    auto* hub = ConfigDataManager::Instance();
    RoadNetworkDB* db = hub ? hub->roadNetworkDb() : nullptr;
    if (!db) return d;
    d.roadDatas = db->roadDatas;
    d.logisticsCenterDatas = db->logisticsCenterDatas;
    d.tollBoothDatas = db->tollBoothDatas;
    d.serviceAreaDatas = db->serviceAreaDatas;
    d.bridgeDatas = db->bridgeDatas;
    d.tunnelDatas = db->tunnelDatas;
    d.cityDatas = db->cityDatas;
    return d;
}

// ---- authoring: binding places to the editor scene's chunks ----
#include "world/building_editor_manager.h"
#include "world/chunck.h"

namespace {
// Hands out a copy of the editor's list, empty when there is no editor. Entries may be null, which
// is why the loops below test them.
std::vector<Platform::Ref<Chunck>> EditorChuncks() {
    BuildingEditorManager* editor = BuildingEditorManager::Instance();
    return editor ? editor->chuncks : std::vector<Platform::Ref<Chunck>>{};
}
}  // namespace

// Each kind of place names the chunk field that holds its id, which lets OnChunckChanged and
// LoadChunckFromData serve all kinds with one body. The pointer leads into d and is valid only as
// long as d is.
int32_t* LogisticsCenterData::ChunckField(ChunckData& d) const { return &d.logisticsCenterId; }
int32_t* TollBoothData::ChunckField(ChunckData& d) const { return &d.tollBoothId; }
int32_t* ServiceAreaData::ChunckField(ChunckData& d) const { return &d.serviceAreaId; }
int32_t* BridgeData::ChunckField(ChunckData& d) const { return &d.bridgeId; }
int32_t* TunnelData::ChunckField(ChunckData& d) const { return &d.tunnelID; }
int32_t* CityData::ChunckField(ChunckData& d) const { return &d.cityId; }

// Writes this place's id into the chunk it was just assigned to. Nothing happens without a chunk,
// or for a kind that has no field in ChunckData.
void LocationData::OnChunckChanged() {
    Chunck* target = chunck.get();
    if (!target || !ChunckField(target->data)) return;
    // Old links are cleared before the new one is written; in the other order the loop would find
    // the id on the target as well and erase it. Moving toll booth 7 from one chunk to another
    // sets the first chunk's tollBoothId to -1, then the second's to 7. Kinds that do not clear
    // may stay on several chunks.
    if (ClearsOldChunks())
        for (auto& c : EditorChuncks())
            if (c && *ChunckField(c->data) == id) *ChunckField(c->data) = -1;
    *ChunckField(target->data) = id;
}

// The way back from OnChunckChanged: finds the chunk that carries this id and remembers it. The
// first match in the editor's order wins, and without a match chunck keeps its former value.
void LocationData::LoadChunckFromData() {
    // A blank record, used only to ask whether this kind has a field at all before the scene is
    // searched.
    ChunckData probe;
    if (!ChunckField(probe)) return;
    for (auto& c : EditorChuncks())
        if (c && *ChunckField(c->data) == id) {
            chunck = c;
            return;
        }
}

// Searches the scene's chunks at each call instead of relying on the remembered chunck, so it
// follows edits made directly to the chunk data. Null when no chunk carries the id.
Chunck* LogisticsCenterData::GetOwnerChunck() const {
    for (auto& c : EditorChuncks())
        if (c && c->data.logisticsCenterId == id) return c.get();
    return nullptr;
}

// The result has the length and order of ids. An id without a chunk in the scene is logged and
// leaves a null entry, so later entries do not move up.
std::vector<Platform::Ref<Chunck>> CityData::LoadChuncksFromData(const std::vector<int32_t>& ids) {
    std::vector<Platform::Ref<Chunck>> out;
    // Fetched once before the loop, because EditorChuncks copies the whole list at each call.
    const auto all = EditorChuncks();
    for (int32_t cid : ids) {
        Platform::Ref<Chunck> found;
        for (auto& c : all)
            if (c && c->data.id == cid) {
                found = c;
                break;
            }
        if (!found) Platform::Debug::LogError("spawn chunck " + std::to_string(cid) + " not in the scene");
        out.push_back(found);
    }
    return out;
}

// The reverse of LoadChuncksFromData, again entry for entry: a null chunk becomes -1, so a list of
// chunk 4, null and chunk 9 gives 4, -1, 9.
std::vector<int32_t> CityData::GetChuncksIds(const std::vector<Platform::Ref<Chunck>>& chuncks) {
    std::vector<int32_t> out;
    for (auto& c : chuncks) out.push_back(c ? c->data.id : -1);
    return out;
}
