#pragma once
// A transport task between two linked career cities (what a hired driver
// runs), the star rules of a delivery, and the record of the last finished
// tasks with their stars.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_city_data_manager.h"
#include "platform/core/behaviour.h"

class CNTaskDataUnit {
public:
    std::string goodsID;
    std::string fromCityID;
    std::string toCityID;

    bool IsNull() const { return fromCityID.empty(); }
    std::shared_ptr<CNCityDataManager::CityData> FromCityData();
    std::shared_ptr<CNCityDataManager::CityData> ToCityData();
    void SetFromCityData(const std::shared_ptr<CNCityDataManager::CityData>& city);
    void SetToCityData(const std::shared_ptr<CNCityDataManager::CityData>& city);
    std::string fromShowName();
    std::string toShowName();
    std::shared_ptr<CNCityDataManager::LinkCity> LinkCity();
    std::shared_ptr<CNCityDataManager::CityPath> CityPath();

    // The direct link's km; 0 without one.
    float TotalDistance();
    // Seconds: km x 5 x the game-time scale, truncated (50 s a km).
    int TaskTime();
    static constexpr float BaseRewardPerKM = 0.3f;
    // The base rate and 20 seats, raised by the bus equipment where the
    // scene has it (CoachEquipment).
    static constexpr int BasePassengerCount = 20;
    float RewardPerKM() const;
    int RewardPerPassenger();
    int PassengerCount() const;
    int MoneyReward() { return RewardPerPassenger() * PassengerCount(); }
    int GiveUpPayMoney() { return static_cast<int>(0.3 * MoneyReward()); }
    int XPReward() { return static_cast<int>(TotalDistance()); }
    // 2 x the experience level + 3, at most 200.
    static float LoadGoodsTime(int xpLevel);
    static constexpr float UnloadGoodsTime = 0.0f;
    int weight = 0;
    bool IsSameCityTask() const { return false; }

    void Clean();
    std::string DataToString() const { return fromCityID + ":" + toCityID; }
    void StringToData(const std::string& text);

private:
    std::shared_ptr<CNCityDataManager::CityData> fromCityData;
    std::shared_ptr<CNCityDataManager::CityData> toCityData;
    std::shared_ptr<CNCityDataManager::LinkCity> linkCity;
    std::shared_ptr<CNCityDataManager::CityPath> cityPath;
};

enum class CNStarConditionType { HelfFinish = 0, Finish = 1, Time = 2, GoodsHealth = 3, Peccancy = 4, Count = 5 };

// What a finished trip is measured against.
struct CNTaskStarCondition {
    int peccancyTime = 0;
    float timePer = 0.0f;
    float healthPer = 0.0f;
    // The outcome of one trip as the trip's job records it.
    struct Trip {
        bool haveJob = false;
        bool won = false;
        float jobTime = 0.0f, totalTime = 1.0f;
        float goodsHealth = 0.0f, goodsMaxHealth = 1.0f;
        int penaltyTimes = 0;
    };
    std::string GetStarConditionDescribe(CNStarConditionType type) const;
    bool IsStarGet(CNStarConditionType type, const Trip& trip) const;
    int CurrentStarCount(const Trip& trip) const;
};

struct CNTaskRecordUnit {
    CNTaskDataUnit taskData;
    int starCount = 0;
    bool IsNull() const { return taskData.IsNull(); }
    std::string DataToString() const { return taskData.DataToString() + "+" + std::to_string(starCount); }
    void StringToData(const std::string& text);
};

class CNStarRecordDataManager : public Platform::Behaviour {
public:
    static constexpr const char* Key = "GameStarRecordData";
    static constexpr int RecordMaxCount = 15;
    // Newest first.
    std::vector<CNTaskRecordUnit> taskRecordList;

    static CNStarRecordDataManager* Instance();
    void Start() override { LoadData(); }
    void LoadData();
    void SaveData() const;
    // Adds the stars to the profile's total and to the day's star mission,
    // then records the task at the front.
    void AddTaskStar(const CNTaskDataUnit& task, int stars);
    float AverageStarValue() const;
};
