#pragma once
// The current bus-line task: one run of one of the player's lines with one
// bus, stored whole under "BSTaskData" so that it survives leaving the game
// scene and restarting the app. An empty cityID means there is no task.
#include <array>
#include <nlohmann/json.hpp>
#include <string>

struct BSCityData;
struct BSLineUnit;
struct BSStationPath;

struct BSTaskDataUnit {
    std::string cityID;
    int lineIndex = 0;
    // The line's number, which names it in its city (its position may change).
    std::string lineID;
    std::string busID;
    float taskTime = 0.0f;
    std::array<float, 3> playerPosition{0.0f, 0.0f, 0.0f};
    std::array<float, 3> playerAngle{0.0f, 0.0f, 0.0f};
    int lastNavStartChunckID = 0;
    int lastNavStartLinkIdx = 0;
    int lastNavEndChunckId = 0;
    int lastNavEndLinkId = 0;
    bool isPassengerLoad = false;
    int currentPassengerCount = 0;
    int totalPassengerCount = 0;
    int passengerComplaintTimes = 0;
    int currentPathIndex = 0;

    BSCityData* CityData() const;
    BSLineUnit* LineUnit() const;
    BSStationPath* CurrentPath() const;
    float TimeLeave() const;
    bool IsNewTask() const { return playerPosition[0] == 0.0f && playerPosition[1] == 0.0f && playerPosition[2] == 0.0f; }
    void AddPathID() { ++currentPathIndex; }
    void AddPassengerCount(int count);
    // Stars from the complaints; reading them changes nothing.
    int TaskStars() const;
    // Keeps the run's stars on its line (its lastStarCount); the stars.
    int RecordStars() const;
    static int StarsForComplaints(int complaints);
    void SetTaskData(const std::string& city, int line);
};

void to_json(nlohmann::json& j, const BSTaskDataUnit& t);
void from_json(const nlohmann::json& j, BSTaskDataUnit& t);

class BSTaskDataManager {
public:
    static constexpr const char* Key = "BSTaskData";
    static BSTaskDataManager* Instance();
    static BSTaskDataUnit* CurrentTaskData();

    BSTaskDataUnit taskData;
    float saveTime = 0.0f;

    void LoadData();
    void SaveData();
    void SetTaskData(const std::string& cityID, int lineIndex);
    void CleanData();
    // The autosave clock: saves every 10 s while a task is current.
    void Tick(float deltaTime);
};
