#pragma once
// Daily missions: small goals that start again every real day, each paying
// experience and money when claimed and adding activity points; activity
// tiers pay a reward once the day's points reach them.
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_reward_data_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

enum class CNDailyMissionType {
    Login = 0,
    Distance = 1,
    StarCount = 2,
    StarTask = 3,
    LotteryDraw = 4,
    SpecialTransport = 5
};
inline constexpr int kCNDailyMissionTypeCount = 6;

class CNDailyMissionUnit {
public:
    std::string missionName;      // also the storage key
    std::string missionDescribe;  // may hold "{0}" for the target
    int baseNeedValue = 0;
    std::string missionTypeString;
    float xpRewardPer = 0.0f;
    float moneyRewardPer = 0.0f;
    int activeValue = 0;  // activity points paid when claimed
    CNDailyMissionType missionType = CNDailyMissionType::Login;

    // The target: the distance missions "行驶里程1" and "行驶里程2" scale with
    // the experience level; the others use baseNeedValue.
    int needCount() const;
    std::string Describe() const;
    int XPReward() const;
    int MoneyReward() const;
    int CurrentCount() const;
    bool HaveComplete() const { return CurrentCount() >= needCount(); }
    // CurrentCount ÷ needCount limited to 0..1; a target of 0 or less reads
    // as full.
    float ProgressRate() const;
    bool HaveGet() const;
    void SetHaveGet(bool value);
    std::string Key() const { return "DailyMission" + missionName; }
    // Claims once: experience, money, then "领取成功".
    void GetReward();
    // The kind named by missionTypeString (the last match; Login when none).
    CNDailyMissionType GetMissionType() const;
    void Init() { missionType = GetMissionType(); }
    void CleanData() { SetHaveGet(false); }

private:
    mutable int haveGet = -1;
};

class CNDailyMissionAcitveRewardUnit {
public:
    int activeValue = 0;  // points needed
    std::string rewardTypeName;
    float rewardValue = 0.0f;
    CNRewardType rewardType = CNRewardType::Money;

    int RewardValue() const;
    // "{name}x{value}".
    std::string Describe() const;
    bool HaveComplete() const;
    bool HaveGet() const;
    void SetHaveGet(bool value);
    std::string Key() const { return "DailyMissionAcitveRewardUnit" + std::to_string(activeValue); }
    // Claims once: the reward, then "领取成功".
    void GetReward();
    // The kind named by rewardTypeName (the last match; Money when none).
    void Init();
    void CleanData() { SetHaveGet(false); }

private:
    mutable int haveGet = -1;
};

class CNDailyMissionDataManager : public Platform::Behaviour {
public:
    // The hub's daily-mission manager, or null.
    static CNDailyMissionDataManager* Instance();

    // The two tables, set in the scene.
    std::shared_ptr<Platform::TextAsset> dailyMissionDataFile;
    std::shared_ptr<Platform::TextAsset> dailyMissionActiveRewardFile;
    std::vector<CNDailyMissionUnit> missionList;
    std::vector<CNDailyMissionAcitveRewardUnit> missionActiveRewardList;

    // "每日登陆", "行驶里程", "星星达人", "星选订单", "抽奖达人", "特种运输"; "" for others.
    static std::string GetMissionTypeName(CNDailyMissionType type);
    // Today's progress of a kind ("CurrentCount" + the kind's enumerator
    // name). A value outside the kinds reads 0 and is not stored.
    static int GetMissionTypeCurrentCount(CNDailyMissionType type);
    static void SetMissionTypeCount(CNDailyMissionType type, int value);
    static void AddMissionTypeCount(CNDailyMissionType type, int add);
    static void CleanAllMissionTypeData();

    // Sum of activeValue over the missions claimed today.
    int TodayTotalActiveValue() const;
    int MissionUnGetCount() const;
    int MissionActiveRewardUnGetCount() const;
    bool HaveUnGet() const { return MissionUnGetCount() > 0 || MissionActiveRewardUnGetCount() > 0; }

    // A new real day (by day of the year): everything back to open with no
    // progress, then the login counted.
    void CheckDay();
    void CleanData();
    void ReadData();

    void Awake() override;
};
