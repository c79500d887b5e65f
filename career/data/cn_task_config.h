/*
 * Declares three independent behaviours that load in Awake and are then queried. CNTaskConfig
 * serves rows by position and picks positions at random, CNTaskReflashDataManager goes from the
 * company level to a row and from there to a random weight or distance band, and
 * CNTaskDataPoolManager loads and saves the routes. Lookups that return pointers point into the
 * lists held here, so the result must not be kept across another read.
 */
#pragma once
// The tables and pickers of career task generation: time of day and weather
// with their weights and difficulty scores, the star thresholds by difficulty
// and by player level, the star rewards, the weight and distance bands by
// company level, and the stored history of routes run.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_reward_data_manager.h"
#include "career/data/cn_task_data_unit.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

enum class CNTaskType { Normal = 0, BJLevel = 1, Star = 2, SpecialTransport = 3, SellTruck = 4, Count = 5 };

// The index of the first weight at which a draw in [0, sum] runs out; 0
// when none does.
int WeightedPick(const std::vector<float>& weights, float draw);

class CNTaskConfig : public Platform::Behaviour {
public:
    struct CNTaskTimeUnit {
        int ID = 0, hourMin = 0, hourMax = 0;
        // A share relative to the other rows, not a percentage: rows at 0.2 and 0.6 come up one
        // time in four and three times in four.
        float reflashPer = 0.2f;
        int difficultyScore = 1;
        std::string RandomTime() const;
    };
    struct CNTaskWeatherUnit {
        int ID = 0;
        std::string weather;
        float reflashPer = 0.2f;
        int difficultyScore = 1;
    };
    struct CNTaskDifficultyStarConditionUnit {
        // The score band includes both minScore and maxScore.
        int ID = 0, minScore = 0, maxScore = 0;
        CNTaskStarCondition starCondition;
    };
    struct CNTaskStarRewardUnit {
        int ID = 0;
        std::string rewardName;
        // Indexed by the number of stars, 0 to 5. The table supplies slots 2 to 5 and the rest
        // keep their zero.
        float rewardValueList[6] = {0, 0, 0, 0, 0, 0};
        CNRewardType rewardType{};
        float GetRewardValue(int stars) const;
        // The five-star slot, the same value as GetRewardValue(5).
        float BestCount() const { return rewardValueList[5]; }
    };
    std::shared_ptr<Platform::TextAsset> taskTimeFile, taskWeatherFile, taskDifficultyStarConditionFile, taskStarRewardFile,
        levelDifficultyStarConditionFile;
    std::vector<CNTaskTimeUnit> taskTimeUnitList;
    std::vector<CNTaskWeatherUnit> taskWeatherUnitList;
    std::vector<CNTaskDifficultyStarConditionUnit> difficultyStarConditionUnitList;
    std::vector<CNTaskStarRewardUnit> taskStarRewardUnitList;
    // These rows carry no ID or level of their own; the position in the list is the level.
    std::vector<CNTaskStarCondition> levelDifficultyStarConditionList;

    void Awake() override { ReadData(); }
    void ReadData();
    int RandomTaskTimeID() const;
    int RandomWeatherID() const;
    // Null when the table is empty, otherwise a row even for an id out of range, so callers need a
    // null check but no range check.
    const CNTaskTimeUnit* GetTaskTimeUnit(int id) const;
    const CNTaskWeatherUnit* GetTaskWeatherUnit(int id) const;
    const CNTaskDifficultyStarConditionUnit* GetDifficultyStarConditionUnit(int id) const;
    const CNTaskDifficultyStarConditionUnit* GetDifficultyStarConditionUnitByScore(int score) const;
    const CNTaskStarRewardUnit* GetTaskStarRewardUnit(int id) const;
    int RandomTaskStarRewardID() const;
    const CNTaskStarCondition* GetStarCondition(int level) const;
};

class CNTaskReflashDataManager : public Platform::Behaviour {
public:
    struct TaskReflashWeightDataUnit {
        std::vector<int> weightList;
        float probability = 0.0f;
        // ReadReflashData keeps a group only if this holds, so a stored group has at least one
        // weight to pick and a share in the draw.
        bool isRight() const { return probability > 0.0f && !weightList.empty(); }
    };
    struct TaskReflashDistanceDataUnit {
        float minDistance = 0.0f, maxDistance = 0.0f, probability = 0.0f;
        // An upper end of 0 marks a band that was not parsed. minDistance is not tested, so a band
        // may start at 0, and its order against maxDistance is not checked.
        bool isRight() const { return probability > 0.0f && maxDistance > 0.0f; }
    };
    struct TaskReflshDataUnit {
        int companyLevel = 0;
        std::vector<TaskReflashWeightDataUnit> weightList;
        std::vector<TaskReflashDistanceDataUnit> distanceList;
        const TaskReflashWeightDataUnit* GetRandomWeightDataUnit() const;
        const TaskReflashDistanceDataUnit* GetRandomDistanceDataUnit() const;
        // Returns 0 when the row has no weight groups, so a caller must treat 0 as no weight
        // found.
        int GetRandomWeight() const;
    };
    std::shared_ptr<Platform::TextAsset> reflashDataFile;
    std::vector<TaskReflshDataUnit> taskReflshDataUnitList;

    void Awake() override { ReadReflashData(); }
    void ReadReflashData();
    // The row at the company level, clamped; none without rows.
    const TaskReflshDataUnit* CurrentTaskReflashData() const;
};

class CNTaskDataPoolManager : public Platform::Behaviour {
public:
    struct CNTaskPathRunUnit {
        std::string fromCenterID, toCenterID;
    };
    // The spelling is part of the saved data: stored routes are looked up by this exact text.
    static constexpr const char* Key = "TaskPathHistroyPoolData";
    // Kept in the order the routes were added, which saving and loading preserve.
    std::vector<CNTaskPathRunUnit> taskPathList;

    void Awake() override { ReadData(); }
    void ReadData();
    bool IsNewTaskPath(const CNTaskDataUnit&) const { return true; }
    // Records the task's cities.
    void AddTaskData(const CNTaskDataUnit& task);
    void SaveData() const;
};
