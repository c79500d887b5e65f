#pragma once
// The authored road network of one map: its places, chunk themes, layers
// and chunk records, read from a JSON data asset. Every id field uses -1 for
// none; look-ups walk their list in order and the first match wins.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

class Chunck;

enum class RoadType : int32_t { City = 0, Highway = 1, Suburbs = 2 };
enum class SuburbsType : int32_t { Guodao = 0, Shengdao = 1, Xianxiangdao = 2 };
enum class HighwayType : int32_t { Guojia = 0, Sheng = 1 };
enum class ChunckType : int32_t {
    Road = 0,
    Road_135 = 1,
    Road_90 = 2,
    Road_T = 3,
    Road_X = 4,
    Road_Adapter = 5,
    Road_Y = 6,
};
// Slots of a chunk of that type: Road_T and Road_Y 3, Road_X 4, others 2.
int ExpectedSlotCount(ChunckType type);

// Base of every place record.
class ChunckData;

class LocationData {
public:
    virtual ~LocationData() = default;
    int32_t id = -1;
    std::string name;
    // The owning chunk; bound in the authoring scene only.
    Platform::Ref<Chunck> chunck;

    // ---- authoring (the editor scene's chunks, BuildingEditorManager) ----
    // chunck was changed: the record's id leaves the other chunks' field
    // (bridges excepted) and is written into chunck's field.
    virtual void OnChunckChanged();
    // Binds chunck to the first editor chunk whose field holds the id.
    virtual void LoadChunckFromData();

protected:
    // The field of a chunk record that names this kind of place; none for
    // roads, gas stations and car dealers.
    virtual int32_t* ChunckField(ChunckData&) const { return nullptr; }
    virtual bool ClearsOldChunks() const { return true; }
};

class RoadData : public LocationData {
public:
    RoadType type = RoadType::City;
    SuburbsType suburbsType = SuburbsType::Guodao;
    HighwayType highwayType = HighwayType::Guojia;
    std::vector<int32_t> points;
};

class CityData;

class LogisticsCenterData : public LocationData {
public:
    // The first city that lists the centre (none when no city does).
    std::shared_ptr<CityData> city() const;
    // The first editor chunk carrying the centre, or none.
    Chunck* GetOwnerChunck() const;

protected:
    int32_t* ChunckField(ChunckData& d) const override;
};
class TollBoothData : public LocationData {
public:
    // The toll of one pass through one of its lanes, in money.
    int32_t payMoney = 10;
    std::shared_ptr<CityData> city() const;

protected:
    int32_t* ChunckField(ChunckData& d) const override;
};
class ServiceAreaData : public LocationData {
protected:
    int32_t* ChunckField(ChunckData& d) const override;
};
class BridgeData : public LocationData {
protected:
    int32_t* ChunckField(ChunckData& d) const override;
    bool ClearsOldChunks() const override { return false; }
};
class TunnelData : public LocationData {
protected:
    int32_t* ChunckField(ChunckData& d) const override;
};
class GasStationData : public LocationData {};
class FourSData : public LocationData {};

class CityData : public LocationData {
public:
    enum class CitySize : int32_t { Small = 0, Medium = 1, Large = 2 };
    std::string pinyin;
    std::vector<int32_t> logisticsCenterIds;
    std::vector<int32_t> tollBoothIds;
    // Entry i belongs to the logistics centre at index i.
    std::vector<int32_t> spawnChunckIds;
    std::vector<Platform::Ref<Chunck>> spawnChuncks;  // authoring mirror
    CitySize size = CitySize::Small;

    // The built chunks of spawnChunckIds (none for an unbuilt id); an empty
    // list when the city has no spawn chunks.
    std::vector<Chunck*> GetSpawnChuncks() const;
    bool HasSpawnChuncks() const { return !spawnChunckIds.empty(); }
    // 0.6, 0.8 or 1.0 by size.
    float fontScaler() const;

    // ---- authoring ----
    void OnSpawnChuncksChanged() { spawnChunckIds = GetChuncksIds(spawnChuncks); }
    void OnAllChuncksChanged() { OnSpawnChuncksChanged(); }
    void LoadAllChuncksFromData() { spawnChuncks = LoadChuncksFromData(spawnChunckIds); }
    static std::vector<Platform::Ref<Chunck>> LoadChuncksFromData(const std::vector<int32_t>& ids);
    static std::vector<int32_t> GetChuncksIds(const std::vector<Platform::Ref<Chunck>>& chuncks);

protected:
    int32_t* ChunckField(ChunckData& d) const override;
};

class ChunckThemeData {
public:
    int32_t id = 0;
    ChunckType type = ChunckType::Road;
    std::string path;
    // The file name of path without folders.
    std::string FileName() const;
};

struct ChunckSlotData {
    int32_t id = 0;
};

struct LayerData {
    std::string name;
    std::vector<int32_t> chuncks;  // positions in chunckDatas
    bool isShow = true;
};

class ChunckData {
public:
    int32_t id = 0;
    std::vector<int32_t> neighborChuncks;
    std::vector<int32_t> neighborSlots;
    std::vector<int32_t> nearestCities;
    std::vector<int32_t> nearestRoads;
    std::vector<int32_t> exists;
    ChunckType type = ChunckType::Road;
    int32_t themeId = -1;
    int32_t mapScaler = 30;
    int32_t cityId = -1;
    int32_t serviceAreaId = -1;
    int32_t tollBoothId = -1;
    int32_t logisticsCenterId = -1;
    int32_t bridgeId = -1;
    int32_t tunnelID = -1;
    std::vector<int32_t> slotIds;
    Platform::Vector3 position;
    Platform::Vector3 euler;
    Platform::Vector3 scale;
    int32_t altitude = 0;
    float trafficDensity = 0.05f;
    std::string tooltip;

    // Through the configuration hub; none for -1 or an unknown id.
    const ChunckThemeData* themeData() const;
    const ServiceAreaData* serviceAreaData() const;
};

// The debug start and end of the trip scene when no job runs.
class DebugDB : public Platform::Asset {
public:
    int32_t startChunck = -1;
    int32_t startPortal = 0;
    int32_t endChunck = -1;
    int32_t endPortal = 0;
    static std::shared_ptr<DebugDB> FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

struct EnvLayoutElement {
    std::vector<int32_t> list;
};
struct EnvLayoutData {
    int32_t id = 0;
    std::vector<EnvLayoutElement> layout1, layout2, layout3, voiceLayout;
};

class RoadNetworkDB : public Platform::Asset {
public:
    std::vector<std::shared_ptr<RoadData>> roadDatas;
    std::vector<std::shared_ptr<LogisticsCenterData>> logisticsCenterDatas;
    std::vector<std::shared_ptr<TollBoothData>> tollBoothDatas;
    std::vector<std::shared_ptr<ServiceAreaData>> serviceAreaDatas;
    std::vector<std::shared_ptr<BridgeData>> bridgeDatas;
    std::vector<std::shared_ptr<TunnelData>> tunnelDatas;
    std::vector<std::shared_ptr<CityData>> cityDatas;
    std::vector<ChunckThemeData> chunckThemeDatas;
    std::vector<LayerData> layerDatas;
    std::vector<ChunckSlotData> slotDatas;
    std::vector<ChunckData> chunckDatas;

    // ---- the stored form ----
    // Fields missing from the text keep their defaults; a text that is no
    // JSON object gives none (logged with the label).
    static std::shared_ptr<RoadNetworkDB> FromJson(const nlohmann::json& j);
    static std::shared_ptr<RoadNetworkDB> Parse(const std::string& text, const std::string& label = {});
    nlohmann::json ToJson() const;
    std::string Dump() const;  // the committed byte form

    // ---- authoring operations ----
    void AutoRoadIds();
    void AutoIds();
    // Stable sort by id of the place lists and themes; chunks, layers and
    // slots keep their order.
    void Sort();
    // The first theme id seen twice, -1 when none.
    int32_t GetRepeatId() const;
    // Logs "重复块 - " + the repeated id when there is one.
    void CheckThemeData() const;
};

// The place lists of a map in their export shape.
struct RoadNetworkJsonData {
    std::vector<std::shared_ptr<RoadData>> roadDatas;
    std::vector<std::shared_ptr<LogisticsCenterData>> logisticsCenterDatas;
    std::vector<std::shared_ptr<TollBoothData>> tollBoothDatas;
    std::vector<std::shared_ptr<ServiceAreaData>> serviceAreaDatas;
    std::vector<std::shared_ptr<BridgeData>> bridgeDatas;
    std::vector<std::shared_ptr<TunnelData>> tunnelDatas;
    std::vector<std::shared_ptr<CityData>> cityDatas;
    // The lists of the map the hub selects.
    static RoadNetworkJsonData Create();
};
