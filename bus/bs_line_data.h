#pragma once
// The bus-line mode's places and lines: the cities, their stops and the
// links between neighbouring stops (three design tables), every stop's
// shortest chains of links to every other stop, and the player's lines
// (start stop, up to four middle stops, end stop) with the values derived
// from them (legs, distance, fare, experience, time allowance, load level).
//
// A stop's id is the id of a location of the city's road network; a city's
// lines are kept in the typed save store under "CityKey" + id + "LineData".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

enum class BSStationType { Master = 0, Middle = 1 };
enum class BSLineStationType { Start = 0, End = 1, Middle = 2 };
enum class BSLineStage { Free = 0, Normal = 1, Busy = 2 };
enum class BSLockStage { Lock, Unlock };

struct BSCityData;
struct BSStationData;
class BSStationDataManager;

struct BSStationLink {
    std::string fromStationName;
    std::string toStationName;
    float distance = 0.0f;
};

struct BSStationPath {
    std::vector<BSStationLink> stationLinkList;
    float totalDistance = -1.0f;

    const BSStationLink& fromStationLink() const { return stationLinkList.front(); }
    const BSStationLink& toStationLink() const { return stationLinkList.back(); }
    const std::string& fromStationName() const { return fromStationLink().fromStationName; }
    const std::string& toStationName() const { return toStationLink().toStationName; }
    BSStationData* FromStationData();
    BSStationData* ToStationData();
    float distance() const;
    float TotalDistance();
    int stationCount() const { return static_cast<int>(stationLinkList.size()) + 1; }
    std::vector<BSStationPath> CreateNextLinkPathList() const;

    // The stop look-ups, filled on first use.
    BSStationData* fromStationData = nullptr;
    BSStationData* toStationData = nullptr;
};

struct BSStationData {
    std::string cityName;
    std::string stationID;
    std::string stationName;
    std::string stationTypeString;
    int unlockLevel = 0;
    int unlockPrice = 0;
    std::vector<BSStationLink> linkList;
    std::vector<BSStationPath> pathList;
    int haveBuyInt = -1;

    BSStationType stationType() const { return stationTypeString == "总站" ? BSStationType::Master : BSStationType::Middle; }
    int StationIDToInt() const;
    bool HaveBuy();
    void SetHaveBuy(bool value);
    bool isUnlock();
    BSCityData* cityData() const;
    BSStationPath* GetPathByStationName(const std::string& toName);
    void AddLinkStation(const BSStationLink& link);
    void CreateStationPath();
    int CheckPathListRepeat(const BSStationPath& path);
};

struct BSLineUnit {
    // Stored.
    std::string lineName;
    std::string startStationID;
    std::string endStationID;
    std::vector<std::string> middleStationIDList;
    int lastStarCount = 3;
    // Derived by InitValue.
    BSStationData* startStation = nullptr;
    BSStationData* endStation = nullptr;
    std::vector<BSStationData*> middleStationList;
    std::vector<BSStationData*> stationDataList;
    std::vector<BSStationPath*> pathList;
    float totalDistance = 0.0f;

    void InitValue();
    void SetStation(BSLineStationType type, const std::string& stationID);
    void SetStationMiddle(int index, const std::string& stationID);
    bool HaveStartStation() const { return !startStationID.empty(); }
    bool HaveEndStation() const { return !endStationID.empty(); }
    bool IsOKLine() const { return HaveStartStation() && HaveEndStation(); }
    std::string startStationName() const;
    std::string endStationName() const;
    std::string middleStationName() const;
    const std::vector<BSStationPath*>& PathList() const { return pathList; }
    int unitPrice() const;
    int xpReward() const;
    float totalTime() const { return totalDistance * 1000.0f * 0.5f; }
    BSLineStage LineStage() const;
    std::string LineStageString() const;
    int RandomLoadPassengerCount() const;
    int RandomMiddleLoadPassengerCount() const;
    int RandomMiddleUnLoadPassengerCount() const;
};

void to_json(nlohmann::json& j, const BSLineUnit& line);
void from_json(const nlohmann::json& j, BSLineUnit& line);

struct BSLineGroup {
    std::vector<std::shared_ptr<BSLineUnit>> lineList;
};

struct BSCityData {
    std::string cityID;
    std::string cityName;
    int ticketPrice = 0;
    int unlockLevel = 0;
    std::string describe;
    std::string licenseTitle;
    int cityIndex = 0;
    std::vector<BSStationData*> stationList;
    BSLineGroup lineGroup;

    std::string Key() const { return "CityKey" + cityID; }
    bool isUnlock() const;
    void LoadLineData();
    void Init() { LoadLineData(); }
    void AddLine(std::shared_ptr<BSLineUnit> line);
    void DeleteLine(const BSLineUnit* line);
    void SaveLineData();
    // The index of a line in lineList, -1 when it is not there.
    int IndexOf(const BSLineUnit* line) const;
};

class BSStationDataManager {
public:
    static BSStationDataManager* Instance();
    std::string stationDataFile;
    std::string stationLinkFile;
    std::vector<std::shared_ptr<BSStationData>> stationList;

    void ReadData();
    BSStationData* GetStationByID(const std::string& id);
    BSStationData* GetStationByName(const std::string& name);
};

class BSCityDataManager {
public:
    static BSCityDataManager* Instance();
    BSStationDataManager stationDataManager;
    std::string cityDataFile;
    std::vector<std::shared_ptr<BSCityData>> cityList;

    // Reads the three tables, computes every stop's paths and loads the lines.
    void ReadData();
    // The one-time unlock of every stop for players from before stops were sold.
    void CheckOldPlayerData();
    BSCityData* GetCityByID(const std::string& id);
    BSCityData* GetCityByName(const std::string& name);
    int TotalLineCount() const;
};

namespace BSTables {
// A design table split into rows of fields, as the bus tables read it.
std::vector<std::vector<std::string>> Split(const std::string& text);
inline constexpr const char* kCityTable = "world/bus/bus_cities.txt";
inline constexpr const char* kStationTable = "world/bus/bus_stations.txt";
inline constexpr const char* kLinkTable = "world/bus/bus_station_links.txt";
// The text of a table asset, empty (with an error) when it is missing.
std::string Load(const char* path);
}  // namespace BSTables
