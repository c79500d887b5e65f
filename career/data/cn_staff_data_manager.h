/*
 * Declares three managers that build on one another. The kind manager holds driver kinds grouped
 * by level, the info manager makes an identity that points to one of those kinds, and the staff
 * manager keeps the hired drivers, pairing an identity with a garage slot and a task. Tables are
 * read in Awake and the stored drivers in Start, so a stored driver can find its kind already
 * loaded. A driver's stage is asked for through a method and has no field of its own.
 */
#pragma once
// The hired drivers: who they are (a random identity and a driver kind of
// one of four rarities), which garage slot each sits in, the task each runs
// on real-time stamps and the rest after it. The list is stored whole under
// "CNStaffData" and rewritten at every change.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_garage_data_manager.h"
#include "career/data/cn_task_data_unit.h"
#include "career/data/driver_skill_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

// Values run from 0 without gaps, so Count equals the number of levels, 4, and is not a level
// itself.
enum class CNStaffLevel : int { N = 0, R = 1, SR = 2, SSR = 3, Count = 4 };
enum class CNStaffStage : int { NoGarage = 0, Free = 1, Working = 2, WorkBroken = 3, WorkFinish = 4, Resting = 5, Count = 6 };

std::string StaffLevelName(CNStaffLevel level);

// Forward declarations are enough here because SkillDataUnit is named just as a pointer and
// CNStaffCenterDataManager as a Ref. Code that reads their members must include their own headers.
class SkillDataUnit;
class CNStaffCenterDataManager;

class CNStaffKindDataManager : public Platform::Behaviour {
public:
    struct StaffKindData {
        std::string staffKindID;
        std::string goodness;
        CNStaffLevel staffLevel = CNStaffLevel::N;
        float appearProbability = 0.0f;
        float salaryCoefficient = 0.0f;
        float resetTime = 0.0f;
        DriverSkillInfo driverSkillInfo;
        int GetSkillLevel(SkillDataType type) const { return driverSkillInfo.GetCurrentSkillLevel(type); }
        // The skill row of the asked kind at this driver kind's level.
        const SkillDataUnit* GetSkillDataUnit(SkillDataType type) const;
        // The chance that a task breaks down: the Safty row's value.
        float brokenPer() const;
        int MaxDistance() const { return driverSkillInfo.MaxDistance(); }
    };
    // One level with the kinds that belong to it. The kinds are shared pointers, so an identity
    // that keeps one in kindData still has it after this list is rebuilt.
    struct StaffKindGroup {
        CNStaffLevel staffLevel = CNStaffLevel::N;
        std::vector<std::shared_ptr<StaffKindData>> staffKindDataList;
        std::shared_ptr<StaffKindData> GetRandomStaffKind() const;
    };
    static constexpr const char* kKindPath = "career/staff_kinds";
    std::shared_ptr<Platform::TextAsset> staffKindFile;
    std::vector<StaffKindGroup> staffKindGroupList;

    static CNStaffKindDataManager* Instance();
    void Awake() override { ReadStaffKindData(); }
    void ReadStaffKindData();
    // The first kind of that id, else the first N kind (none without kinds).
    std::shared_ptr<StaffKindData> GetKindData(const std::string& kindID) const;
    std::shared_ptr<StaffKindData> GetRandomKindData(CNStaffLevel level) const;
};

class CNStaffInfoDataManager : public Platform::Behaviour {
public:
    struct StaffInfoData {
        std::string showName, nativePlace;
        int age = 0;
        std::string sex;
        int drivingAge = 0;
        int headID = 0;
        std::string kindID;
        // Level() reads this pointer and not kindID, so a change to kindID alone leaves the level
        // as it was; the two must be set together.
        std::shared_ptr<CNStaffKindDataManager::StaffKindData> kindData;
        // An identity whose kind has not been resolved counts as level N instead of dereferencing
        // null.
        CNStaffLevel Level() const { return kindData ? kindData->staffLevel : CNStaffLevel::N; }
        std::string InfoToString() const;
        // Needs seven ':' parts, else the identity stays empty.
        void StringToInfo(const std::string& text);
    };
    std::shared_ptr<Platform::TextAsset> surnameFile, maleNameFile, femaleNameFile, nativePlaceFile;
    std::vector<std::string> surnameList, maleNameList, femaleNameList, nativePlaceList;

    static CNStaffInfoDataManager* Instance();
    void Awake() override { ReadData(); }
    void ReadData();
    // The identity comes back by value. It joins the hired drivers when it is handed to
    // CNStaffDataManager::AddStaffData.
    StaffInfoData CreateRamdomInfo(CNStaffLevel level) const;
    std::string GetRandomMaleName() const;
    std::string GetRandomFemaleName() const;
    static int GetRandomDrivingAge(CNStaffLevel level);
};

struct CNStaffTaskDataUnit {
    CNTaskDataUnit taskData;
    int64_t taskStartTime = 0, taskBrokenTime = 0, taskFinishTime = 0;

    // Only the task decides this; the three stamps are not consulted, so stamps left over from
    // earlier work do not make a task exist.
    bool IsNull() const { return taskData.IsNull(); }
    void SetTaskData(const CNTaskDataUnit& task, float brokenPer);
    void FixBroken();
    void FastTime(int64_t seconds);
    void FastFinish();
    void Clean();
    // This struct knows the task and its stamps but neither garage nor rest, so NoGarage and
    // Resting have to be decided by StaffDataUnit::Stage.
    CNStaffStage CurrentStage() const;
    int RemainingTime() const;
    float TaskProgress();
    // Both parameters are outputs, written through the references.
    void GetUIInfoByProgress(Platform::Vector2& position, float& angle);
    std::string DataToString() const;
    void StringToData(const std::string& text);
};

class CNStaffDataManager : public Platform::Behaviour {
public:
    struct StaffDataUnit {
        CNStaffInfoDataManager::StaffInfoData infoData;
        // Held by value, so the driver carries its own garage record, while SetGarageData takes a
        // pointer in order that null can mean no garage.
        CNGarageDataManager::GarageDataUnit garageData;
        CNStaffTaskDataUnit staffTaskData;
        // The stamp at which the rest ends. It sits outside staffTaskData, so the rest has its own
        // clock apart from the task stamps.
        int64_t resetFinishTime = 0;

        CNStaffStage Stage() const;
        std::string StageString() const;
        void SetGarageDataByCity(CNCityDataManager::CityData& city);
        void SetGarageData(const CNGarageDataManager::GarageDataUnit* garage);
        void RemoveGarageData() { SetGarageData(nullptr); }
        void SetTaskData(const CNTaskDataUnit& task);
        void FixBroken();
        int BaseReward();
        int StaffPay();
        int RoadPay() const { return 0; }
        int fuelPay() const { return 0; }
        int skillReward() const { return 0; }
        // The reward left after the driver's pay: a base of 1000 and a pay of 300 give 700. There
        // is no lower bound, so a pay above the base gives a negative result.
        int TaskReward() { return BaseReward() - StaffPay(); }
        void FinishTaskData();
        void GiveUpTaskData();
        void FastTime(int64_t seconds);
        void FastFinish();
        void SetResting();
        void FastRestingTime(int64_t seconds);
        int64_t ResetRemainingTime() const;
        std::string InfoToString() const;
        void StringToInfo(const std::string& text);
    };
    // Saved lists are found by this exact text; renaming it would leave existing saves unread.
    static constexpr const char* Key = "CNStaffData";

    Platform::Ref<CNStaffKindDataManager> staffKindDataManager;
    Platform::Ref<CNStaffInfoDataManager> staffInfoDataManager;
    Platform::Ref<CNStaffCenterDataManager> staffCenterDataManager;
    // Units are shared with callers of GetStaffUnitData, so a change made through such a pointer
    // shows in this list, and a unit taken out of the list lives on while someone still holds it.
    std::vector<std::shared_ptr<StaffDataUnit>> staffList;

    static CNStaffDataManager* Instance();
    void Start() override { LoadStaffData(); }
    void LoadStaffData();
    void SaveStaffData() const;
    void AddStaffData(const CNStaffInfoDataManager::StaffInfoData& info);
    void RemoveStaffData(const std::shared_ptr<StaffDataUnit>& staff);
    std::shared_ptr<StaffDataUnit> GetStaffUnitData(const CNGarageDataManager::GarageDataUnit& garage) const;
    int StaffCount() const { return static_cast<int>(staffList.size()); }
    int InUseStaffCount() const;
    int NoGarageStaffCount() const;
    int FreeStaffCount() const;
    bool CheckTaskIsEnable(const CNTaskDataUnit&, bool) const { return true; }
};

// The premium price of finishing a task or a rest of that many seconds at
// once: 10 + max((t - 3600) / 1800, 0).
int TaskFinishDiamond(int seconds);
