#pragma once
// The one place through which the game reaches its authored world data: the
// road network of the map being driven (the default map, or one of the three
// bus-line city maps while a bus-line task runs), the debug start and end,
// and the spawn and navigation points of a city.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/sprite.h"
#include "platform/core/game_object.h"
#include "world/road_network_db.h"

class TruckData;

// A level of the older level mode.
class LevelData : public Platform::Asset {
public:
    std::string id;
    std::string title;
    std::string sceneName;
    std::string tip;
    int32_t location = 0;
    std::string levelPrefab;  // template path
};

class ConfigDataManager : public Tarn::Template::SingletonComponent<ConfigDataManager> {
public:
    bool isDynamicLoad = false;
    std::shared_ptr<DebugDB> debugDb;
    std::shared_ptr<RoadNetworkDB> editorRoadNetwarkDB;
    // The bus-line city maps "10000", "20000", "30000".
    std::vector<std::shared_ptr<RoadNetworkDB>> roadNetworkDatas{nullptr, nullptr, nullptr};
    // The city id text of the current bus-line task, empty without one: the
    // bus-line task (not built yet) sets it when it starts and clears it
    // when it ends.
    std::string busTaskCityId;
    std::shared_ptr<LevelData> debugLevelData;
    bool debug = false;
    std::vector<std::shared_ptr<Platform::Sprite>> stars;    // 0 earned, 1 not
    std::vector<std::shared_ptr<Platform::Sprite>> cellBgs;  // 0 unlocked, 1 locked
    std::vector<std::shared_ptr<LevelData>> levelDatas;
    std::vector<std::shared_ptr<TruckData>> trunks;  // the first is the default vehicle
    std::vector<std::shared_ptr<Platform::AudioClip>> clips;
    std::vector<std::shared_ptr<Platform::Sprite>> highwayBgs;  // by HighwayType
    std::vector<std::shared_ptr<Platform::Sprite>> suburbsBgs;  // by SuburbsType

    // Asset paths of the shipped maps.
    static constexpr const char* kDefaultMapPath = "world/maps/default";
    static constexpr const char* kBusMapPaths[3] = {"world/maps/bus_10000", "world/maps/bus_20000",
                                                    "world/maps/bus_30000"};
    static constexpr const char* kDebugDbPath = "world/maps/debug_db";
    // Loads the shipped maps and the debug record into the empty fields.
    void LoadShippedData();

    // The map in use now (never cached): by the bus-line task's city.
    RoadNetworkDB* roadNetworkDb() const;

    // ---- look-ups in the selected map ----
    const ChunckThemeData* GetChunckThemeData(int id) const;
    ServiceAreaData* GetServiceAreaData(int id) const;
    TollBoothData* GetTollBoothData(int id) const;
    LogisticsCenterData* GetLogisticsCenterDatas(int id) const;
    BridgeData* GetBridgeData(int id) const;
    TunnelData* GetTunnelData(int id) const;
    std::shared_ptr<CityData> GetCityData(int id) const;
    RoadData* GetRoadData(int id) const;
    LogisticsCenterData* GetLogisticsCenterData(const std::string& name) const;
    std::shared_ptr<CityData> GetTollBoothCity(int tollBoothId) const;
    std::shared_ptr<CityData> GetLogisticsCenterCity(int logisticsCenterId) const;
    int GetLogisticsInCityIndex(const std::string& logisticsName) const;
    std::vector<LocationData*> GetAllLocationData() const;
    RoadData* FindRoad(const std::vector<int>& path) const;

    // ---- spawn and navigation points of a city ----
    // Enables each spawn chunk and takes its spawn point; an empty result
    // when the city has none (check `found`).
    std::vector<Platform::GameObject*> GetSpawnPoints(int cityId, bool* found = nullptr) const;
    std::vector<Platform::GameObject*> GetNavStartPoints(int cityId, bool* found = nullptr) const;
    std::vector<Platform::GameObject*> GetNavStopPoints(int cityId, bool* found = nullptr) const;
    Chunck* GetChunck(int cityId, int index) const;

    // ---- other look-ups (first match, none when nothing matches) ----
    std::shared_ptr<TruckData> GetTruckData(const std::string& id) const;
    std::shared_ptr<LevelData> GetLevelData(const std::string& id) const;
    std::shared_ptr<LevelData> GetLevelDataByLocation(int location) const;
    std::shared_ptr<Platform::AudioClip> GetAudioClip(const std::string& title) const;
    std::shared_ptr<Platform::Sprite> GetHighwayBg(HighwayType highway) const;
    std::shared_ptr<Platform::Sprite> GetSuburbsBg(SuburbsType suburbs) const;
    // Marks every level unlocked in the profile store.
    void UnlockAllMissions() const;

protected:
    void OnWake() override;
};
