#pragma once
// The one current job: the order the player started, the job definition
// derived from it and the trip's run state. Scenes share no memory, so the
// job lives in two key-value entries, written together: the 17-field run
// record "MissionJobData" and the order's text form "PlayerTaskDataString".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "trip/jobs_data_unit.h"

class TCTaskData;

class JobDataObject {
public:
    static constexpr float goodsMaxHealth = 100.0f;
    static constexpr const char* kJobKey = "MissionJobData";
    static constexpr const char* kTaskKey = "PlayerTaskDataString";

    std::shared_ptr<JobsDataUnit> jobsData;
    std::shared_ptr<TCTaskData> taskData;
    // Empty: no job.
    std::string jobKey;
    std::string truckID;
    float jobTime = 0.0f;
    float totalTime = 0.0f;
    float goodsHealth = 100.0f;
    bool isGoodsLoad = false;
    // (0,0,0): no pose stored.
    Platform::Vector3 playerPosition;
    Platform::Vector3 playerAngle;
    int32_t penaltyTimes = 0;
    int32_t penaltyMoney = 0;
    int32_t lastNavStartChunckID = 0;
    int32_t lastNavStartLinkIdx = 0;
    int32_t lastNavEndChunckId = 0;
    int32_t lastNavEndLinkId = 0;
    int32_t toolBoothID = 0;
    float passengerHappyValue = 100.0f;
    // Metres driven on the job.
    float runDistance = 0.0f;
    // The last run record written and read.
    std::string saveData;
    std::string loadData;

    float HealthPer() const { return goodsHealth / 100.0f < 0.0f ? 0.0f : goodsHealth / 100.0f; }
    bool HaveJob() const { return !jobKey.empty(); }
    int SkillReward() const { return 0; }
    std::string TaskSkillName() const { return "无"; }
    // The title of the catalogue vehicle with id truckID.
    std::string truckName() const;

    // CleanJob, keep the order, GetJobData, SaveData.
    void SetJob(const std::shared_ptr<TCTaskData>& order);
    // A new definition from the order when it is present and not null.
    void GetJobData();
    // The run record (when there is a job key), then the order's text form
    // (when the order is present and not null).
    void SaveData();
    void LoadData();
    void Init() {
        LoadData();
        GetJobData();
    }
    // Every field back to no job, then CleanData.
    void CleanJob();
    // Empty text under both keys.
    void CleanData();
    // CleanJob; nothing is charged.
    void GiveUpJob() { CleanJob(); }
    // Whole km to the driven total and the distance mission, 4 hours (8 when
    // the clock then reads 23:00 to 03:59) on the game clock, the finished
    // flag, then CleanJob.
    void FinishJob();
    void AddPassengerHappyValue(float change);
    void ReduceHealth(float amount);
    // 60 without a job; 28800 when the job's time is 1 s or less; else the
    // time left, not below 0.
    float TimeLeave() const;
    void SetGameTime(float gameDistance) {}
    // Takes the main job whose key equals jobKey as the definition.
    void FindJobByKey();

    std::string TaskDataString() const;
    void SetTaskDataString(const std::string& text);
    std::string JobSaveData() const;
    void SetJobSaveData(const std::string& text);

    // The run record of the current fields.
    std::string RunRecord() const;
};
