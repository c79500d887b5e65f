#pragma once
// The strip world's design data: the piece tables (which templates make a
// kind of piece), the cities with their highway and side road, and the
// test-mode settings that name the two cities of a demo drive. All of it is
// read from "world/strip/strip_world" under the data folder, which also
// describes the piece and map templates registered under their asset paths
// ("Roads/RoadPrefabs/_Roads/" + name, ..., "Maps/Map" + id).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/strip/curved_world.h"

class DBRoad {
public:
    enum class Road {
        Standart_3x3 = 0, Factory_3x3 = 1, Tunnel_3x3 = 2, Bridge_3x3 = 3, Train_3x3 = 4, Airport_3x3 = 5,
        Mountain_3x3 = 6, Skyscrapper_3x3 = 7, Istanbul_Stadium_3x3 = 8, Istanbul_Skyscrapper_3x3 = 9,
        Istanbul_Bridge_3x3 = 10, Toll = 11, GasStation = 12, Hotel = 13, Restaurant = 14, PoliceControl = 15,
        RestArea1 = 16, RestArea2 = 17, Standart_2x2 = 18, Standart_2x2_Construction = 19, Connection_1to2 = 20,
        Connection_2to1 = 21, Connection_2to3 = 22, Connection_3to2 = 23,
    };
    struct RoadDB {
        Road value = Road::Standart_3x3;
        std::vector<std::string> resourceNames;
    };
    std::vector<RoadDB> db;
    // Orders the entries by ascending value.
    void Sort();
    // The first entry of that value, or none.
    const RoadDB* Find(Road value) const;
};

class DBRoadX {
public:
    enum class RoadX {
        R1_Curve = 0, R2_Cliff = 1, R3_YachtPort = 2, R4_Bridge = 3, R4_Bridge2 = 4, R5_Train = 5,
        R6_Intersection = 6, R7_Uphill_Houses = 7, R7_Uphill_Field = 8, R8_Downhill = 9, R8_Downhill_Houses = 10,
        R9_GasStation = 11, R9_GasStation_Field = 12, R10_City_Metro = 13, R11_City_TwoSide = 14,
        R12_City_Mosquee = 15, Transition_1Side = 150, Transition_2Side = 151, Connection_Forest = 152,
    };
    struct RoadXDB {
        RoadX value = RoadX::R1_Curve;
        std::vector<std::string> resourceNames;
    };
    std::vector<RoadXDB> db;
    void Sort();
    const RoadXDB* Find(RoadX value) const;
};

class DBHighwayConnection {
public:
    enum class HighwayConnection { OneSide = 0, Bridge = 1, Bridge_TwoSide = 2 };
    struct HighwayConnectionDB {
        HighwayConnection value = HighwayConnection::OneSide;
        std::string resourceName;
    };
    std::vector<HighwayConnectionDB> db;
    // The first entry's template of that value; "" when none.
    std::string Find(HighwayConnection value) const;
};

class DBConnectionPoint {
public:
    enum class ConnectionPoint { Circle = 0, Transition_1Side = 1, Transition_2Side = 2, Forest = 3, Intersection = 4 };
    struct ConnectionPointDB {
        ConnectionPoint value = ConnectionPoint::Circle;
        std::string resourceName;
    };
    std::vector<ConnectionPointDB> db;
    std::string Find(ConnectionPoint value) const;
};

// One highway entry: a piece kind and its templates (filled by GetRoads).
struct RoadPrefab {
    bool reverse = false;
    CurvedWorldTrigger::Trigger curvedTrigger = CurvedWorldTrigger::Trigger::None;
    DBRoad::Road road = DBRoad::Road::Standart_3x3;
    std::vector<std::string> roadPrefabs;
};

struct RoadPrefabX {
    bool reverse = false;
    DBRoadX::RoadX road = DBRoadX::RoadX::R1_Curve;
    std::vector<std::string> roadPrefabs;
};

// The highway leading to a city.
struct AssetRoad {
    bool highwayEnterReverse = false;
    DBHighwayConnection::HighwayConnection highwayEnter = DBHighwayConnection::HighwayConnection::OneSide;
    bool highwayExitReverse = false;
    DBHighwayConnection::HighwayConnection highwayExit = DBHighwayConnection::HighwayConnection::OneSide;
    std::vector<RoadPrefab> roads;

    // The entries to lay, enter connection first, then the exit connection
    // and one plain piece after it; reversed when asked.
    std::vector<RoadPrefab> GetRoads(bool reverse) const;
};

// A city's side road.
struct AssetRoadX {
    bool connectionEnterReverse = false;
    DBConnectionPoint::ConnectionPoint connectionEnter = DBConnectionPoint::ConnectionPoint::Circle;
    bool connectionExitReverse = false;
    DBConnectionPoint::ConnectionPoint connectionExit = DBConnectionPoint::ConnectionPoint::Circle;
    std::vector<RoadPrefabX> roads;

    std::vector<RoadPrefabX> GetRoads() const;
};

struct AssetBase {
    uint8_t id = 0;
    std::string assetName;
};

struct AssetCity : AssetBase {
    int price = 0;
    double latitude = 0.0, longtitude = 0.0;
    int parkCapacity = 0, passengerCapacity = 0;
    int mapId = 1, mapAreaId = 1;
    bool overrideDestinationRoad = false;
    AssetRoad road;
    AssetRoadX sideRoad;
};

struct TestMode {
    bool disableOnDevice = true, spawnPlayer = true, safeMode = false, speedMode = false, sampleVehicle = false;
    std::string sampleVehiclePrefab;
    std::shared_ptr<AssetCity> cityStart, cityEnd;
    int testMapAreaStartId = -1, testMapAreaEndID = -1;
};

// The strip world's resources.
class RM {
public:
    static const DBRoad& GetRoadDB();
    static const DBRoadX& GetRoadXDB();
    static const DBHighwayConnection& GetHighwayConnectionDB();
    static const DBConnectionPoint& GetConnectionPointDB();
    static const std::vector<std::shared_ptr<AssetCity>>& GetCities();
    static const TestMode& GetTestMode();
    static std::string GetRoadPrefab(const std::string& name) { return "Roads/RoadPrefabs/_Roads/" + name; }
    static std::string GetRoadXPrefab(const std::string& name) { return "Roads/RoadPrefabs/_xRoads/" + name; }
    static std::string GetHighwayConnectionPrefab(const std::string& name) {
        return "Roads/RoadPrefabs/_HighwayConnections/" + name;
    }
    static std::string GetConnectionPointPrefab(const std::string& name) {
        return "Roads/RoadPrefabs/_ConnectionPoints/" + name;
    }
    static std::string GetSkinTexture(const std::string& folderName, int id) {
        return "Vehicles/VehicleSkinTextures/" + folderName + "/" + folderName + std::to_string(id);
    }
    static std::string GetFlag(const std::string& countryCode) { return "Textures/Flag/" + countryCode; }
    static std::string GetTabela(const std::string& countryCode) { return "Textures/Tabela/" + countryCode; }

    // Reads the data (once; again after Reset) and registers the piece and map
    // templates. False, logged, when the file is missing or broken: the
    // tables are then empty.
    static bool Load();
    static void Reset();
};
