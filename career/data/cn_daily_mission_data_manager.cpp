/*
 * Runs the daily missions and the activity tiers they open. Play raises one stored counter per
 * mission kind, and missions of the same kind share it. Claiming a mission pays its reward and
 * adds its activity points to the day's total, and that total opens the tiers. Awake reads both
 * tables and then lets CheckDay clear counters and claims when the day has changed. Counters and
 * claimed flags are kept in PlayerPrefs, the flags with a cache in each unit.
 */
#include "career/data/cn_daily_mission_data_manager.h"

#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/wall_clock.h"

using Platform::Debug;
using Platform::PlayerPrefs;

namespace {
// Both arrays are indexed by CNDailyMissionType and must keep its order. These names are matched
// against the mission table's type column.
const char* const kTypeNames[kCNDailyMissionTypeCount] = {"每日登陆", "行驶里程", "星星达人",
                                                          "星选订单", "抽奖达人", "特种运输"};
// These form the stored counter keys, so changing one makes the count saved under the old key
// unreachable.
const char* const kEnumNames[kCNDailyMissionTypeCount] = {"Login",    "Distance",    "StarCount",
                                                          "StarTask", "LotteryDraw", "SpecialTransport"};

bool IsKind(CNDailyMissionType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < kCNDailyMissionTypeCount;
}

// Indexes without a check, so callers test IsKind first. Login gives "CurrentCountLogin".
std::string CountKey(CNDailyMissionType type) {
    return std::string("CurrentCount") + kEnumNames[static_cast<int>(type)];
}

// A cache of -1 means not read yet. After the first read the store is not consulted again, so
// changes must go through StoreFlag, which updates both.
bool ReadFlag(int& cache, const std::string& key) {
    if (cache == -1) cache = PlayerPrefs::GetInt(key, 0);
    return cache != 0;
}

void StoreFlag(int& cache, const std::string& key, bool value) {
    cache = value ? 1 : 0;
    PlayerPrefs::SetInt(key, cache);
    PlayerPrefs::Save();
}

int ExperienceLevel() {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    return xp ? xp->CurrentLevel() : 0;
}
}  // namespace

// ---- missions ----

int CNDailyMissionUnit::needCount() const {
    const int level = ExperienceLevel();
    // Levels 0 to 9 use the first amount, 10 to 29 the second, 30 and above the third. At level 12
    // "行驶里程1" needs 300 and "行驶里程2" needs 600. Without an XP manager the level is 0.
    const int band = level < 10 ? 0 : level < 30 ? 1 : 2;
    static const int first[] = {100, 300, 500};
    static const int second[] = {300, 600, 1000};
    // Matched by mission name, not by kind: only these two missions scale with the level, and
    // renaming them in the table makes them use baseNeedValue.
    if (missionName == "行驶里程1") return first[band];
    if (missionName == "行驶里程2") return second[band];
    return baseNeedValue;
}

std::string CNDailyMissionUnit::Describe() const {
    // Text without a placeholder skips formatting, so other braces in it cannot raise a format
    // error.
    if (missionDescribe.find("{0}") == std::string::npos) return missionDescribe;
    try {
        return Platform::Format(missionDescribe, needCount());
    } catch (const Platform::FormatException&) {
        Debug::LogError("CNDailyMissionUnit: description of " + missionName + " is not a format, shown as written");
        return missionDescribe;
    }
}

int CNDailyMissionUnit::XPReward() const {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    // The cast drops the fraction, so a product of 37.5 pays 37 and one below 1 pays nothing.
    return xp ? static_cast<int>(xp->CurrentBaseXPReward() * xpRewardPer) : 0;
}

int CNDailyMissionUnit::MoneyReward() const {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    return xp ? static_cast<int>(xp->CurrentBaseMoneyReward() * moneyRewardPer) : 0;
}

int CNDailyMissionUnit::CurrentCount() const {
    return CNDailyMissionDataManager::GetMissionTypeCurrentCount(missionType);
}

float CNDailyMissionUnit::ProgressRate() const {
    const int need = needCount();
    // A need of 0 or less counts as full and avoids dividing by zero. Otherwise 150 of 300 gives
    // 0.5, and 450 of 300 is limited to 1.
    if (need <= 0) return 1.0f;
    const float rate = static_cast<float>(CurrentCount()) / static_cast<float>(need);
    return rate < 0.0f ? 0.0f : rate > 1.0f ? 1.0f : rate;
}

bool CNDailyMissionUnit::HaveGet() const { return ReadFlag(haveGet, Key()); }
void CNDailyMissionUnit::SetHaveGet(bool value) { StoreFlag(haveGet, Key(), value); }

void CNDailyMissionUnit::GetReward() {
    if (HaveGet()) return;
    // The claim is stored before anything is paid, so a second call returns at the test above and
    // does not pay twice.
    SetHaveGet(true);
    if (XPReward() > 0) PlayerXPManager::SetPlayerXP(PlayerXPManager::PlayerXP() + XPReward());
    if (MoneyReward() > 0) CNPlayerDataManager::AddMoney(MoneyReward());
    PopUpPanel::Show("领取成功", nullptr, "确定");
}

// An unknown type text falls back to Login with a warning, so the mission stays in the list and
// follows the login counter.
CNDailyMissionType CNDailyMissionUnit::GetMissionType() const {
    int found = -1;
    for (int k = 0; k < kCNDailyMissionTypeCount; ++k)
        if (missionTypeString == kTypeNames[k]) found = k;
    if (found < 0) {
        Debug::LogWarning("CNDailyMissionUnit: mission type \"" + missionTypeString + "\" of " + missionName +
                          " is unknown, counted as 每日登陆");
        return CNDailyMissionType::Login;
    }
    return static_cast<CNDailyMissionType>(found);
}

// ---- activity tiers ----

int CNDailyMissionAcitveRewardUnit::RewardValue() const {
    PlayerXPManager* xp = PlayerXPManager::Instance();
    // For XP the table value is a factor on the current base reward; for other kinds it is the
    // amount itself. A value of 2 with a base of 100 pays 200 XP, but as money it pays 2. Without
    // an XP manager the value is used as it stands.
    if (rewardType == CNRewardType::XP && xp) return static_cast<int>(xp->CurrentBaseXPReward() * rewardValue);
    return static_cast<int>(rewardValue);
}

std::string CNDailyMissionAcitveRewardUnit::Describe() const {
    return Platform::Format("{0}x{1}", CNRewardDataManager::GetRewardName(rewardType), RewardValue());
}

// The total comes from claimed missions, so finishing a mission does not move a tier until its
// reward is taken.
bool CNDailyMissionAcitveRewardUnit::HaveComplete() const {
    const CNDailyMissionDataManager* missions = CNDailyMissionDataManager::Instance();
    return missions && missions->TodayTotalActiveValue() >= activeValue;
}

bool CNDailyMissionAcitveRewardUnit::HaveGet() const { return ReadFlag(haveGet, Key()); }
void CNDailyMissionAcitveRewardUnit::SetHaveGet(bool value) { StoreFlag(haveGet, Key(), value); }

void CNDailyMissionAcitveRewardUnit::GetReward() {
    if (HaveGet()) return;
    SetHaveGet(true);
    CNRewardDataManager::AddReward(rewardType, RewardValue());
    PopUpPanel::Show("领取成功", nullptr, "确定");
}

// Resolves the table's reward name to a kind by comparing it with the names GetRewardName gives.
// An unknown name is paid as money, with a warning.
void CNDailyMissionAcitveRewardUnit::Init() {
    int found = -1;
    for (int k = 0; k < kCNRewardTypeCount; ++k)
        if (rewardTypeName == CNRewardDataManager::GetRewardName(static_cast<CNRewardType>(k))) found = k;
    if (found < 0)
        Debug::LogWarning("CNDailyMissionAcitveRewardUnit: reward name \"" + rewardTypeName +
                          "\" is unknown, paid as 金钱");
    rewardType = found < 0 ? CNRewardType::Money : static_cast<CNRewardType>(found);
}

// ---- manager ----

CNDailyMissionDataManager* CNDailyMissionDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->dailyMissionDataManager.get() : nullptr;
}

std::string CNDailyMissionDataManager::GetMissionTypeName(CNDailyMissionType type) {
    return IsKind(type) ? kTypeNames[static_cast<int>(type)] : "";
}

// Read from the store on each call, without a cache, so every mission of the kind sees a change at
// once. A kind never counted reads as 0.
int CNDailyMissionDataManager::GetMissionTypeCurrentCount(CNDailyMissionType type) {
    if (!IsKind(type)) {
        Debug::LogWarning(Platform::Format("CNDailyMissionDataManager: mission kind {0} is unknown, read as 0",
                                           static_cast<int>(type)));
        return 0;
    }
    return PlayerPrefs::GetInt(CountKey(type), 0);
}

void CNDailyMissionDataManager::SetMissionTypeCount(CNDailyMissionType type, int value) {
    if (!IsKind(type)) {
        Debug::LogWarning(Platform::Format("CNDailyMissionDataManager: mission kind {0} is unknown, not stored",
                                           static_cast<int>(type)));
        return;
    }
    PlayerPrefs::SetInt(CountKey(type), value);
    PlayerPrefs::Save();
}

// Reads, adds and stores in one go. An unknown kind logs a warning at both steps and changes
// nothing.
void CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType type, int add) {
    SetMissionTypeCount(type, GetMissionTypeCurrentCount(type) + add);
}

void CNDailyMissionDataManager::CleanAllMissionTypeData() {
    for (int k = 0; k < kCNDailyMissionTypeCount; ++k) SetMissionTypeCount(static_cast<CNDailyMissionType>(k), 0);
}

// Summed from the claimed flags and not stored itself, so clearing the claims also brings the
// total back to 0.
int CNDailyMissionDataManager::TodayTotalActiveValue() const {
    int total = 0;
    for (const auto& m : missionList)
        if (m.HaveGet()) total += m.activeValue;
    return total;
}

int CNDailyMissionDataManager::MissionUnGetCount() const {
    int count = 0;
    for (const auto& m : missionList)
        if (m.HaveComplete() && !m.HaveGet()) ++count;
    return count;
}

int CNDailyMissionDataManager::MissionActiveRewardUnGetCount() const {
    int count = 0;
    // Summed once before the loop; calling HaveComplete on each tier would add up the missions
    // again every time.
    const int points = TodayTotalActiveValue();
    for (const auto& t : missionActiveRewardList)
        if (points >= t.activeValue && !t.HaveGet()) ++count;
    return count;
}

void CNDailyMissionDataManager::Awake() {
    // The tables must be read before the day check, because CleanData walks the two lists: with
    // empty lists no unit would have its claim cleared.
    ReadData();
    CheckDay();
}

void CNDailyMissionDataManager::CheckDay() {
    const int day = Platform::WallClock::DayOfYear();
    // The default of -1 matches no day of the year, so the first run counts as a new day.
    if (day == PlayerPrefs::GetInt("DailyMissionLastLoginDay", -1)) return;
    PlayerPrefs::SetInt("DailyMissionLastLoginDay", day);
    PlayerPrefs::Save();
    // Clearing has to come before the login is counted, since it sets all counters to 0. After
    // both steps the login counter is 1 and the others are 0.
    CleanData();
    AddMissionTypeCount(CNDailyMissionType::Login, 1);
}

void CNDailyMissionDataManager::CleanData() {
    for (auto& m : missionList) m.CleanData();
    for (auto& t : missionActiveRewardList) t.CleanData();
    CleanAllMissionTypeData();
}

// Replaces both lists. The two tables are independent: a missing mission table or a bad row in it
// still lets the activity tiers be read.
void CNDailyMissionDataManager::ReadData() {
    missionList.clear();
    missionActiveRewardList.clear();
    if (!dailyMissionDataFile) {
        Debug::LogError("CNDailyMissionDataManager: no mission table");
    } else {
        for (const auto& f : DesignTable::Rows(dailyMissionDataFile->text, 7, "daily missions")) {
            CNDailyMissionUnit unit;
            bool okNeed = false, okActive = false;
            unit.missionName = f[0];
            unit.missionDescribe = f[1];
            unit.baseNeedValue = DesignTable::Int(f[2], okNeed);
            unit.missionTypeString = f[3];
            unit.xpRewardPer = DesignTable::Float(f[4]);
            unit.moneyRewardPer = DesignTable::Float(f[5]);
            unit.activeValue = DesignTable::Int(f[6], okActive);
            // Only the needed amount and the activity points are checked here; the two reward
            // factors are read without a success flag and do not stop the table.
            if (!okNeed || !okActive) {
                Debug::LogError("CNDailyMissionDataManager: bad number in mission row, table read stops: " + f[0]);
                // Leaves only the mission loop and keeps the rows before the bad one, while the
                // activity table below is still read.
                break;
            }
            // Init runs before push_back because the list stores a copy of the unit; setting it up
            // afterwards would not reach the stored one.
            unit.Init();
            missionList.push_back(unit);
        }
    }
    if (!dailyMissionActiveRewardFile) {
        Debug::LogError("CNDailyMissionDataManager: no activity table");
        return;
    }
    for (const auto& f : DesignTable::Rows(dailyMissionActiveRewardFile->text, 3, "activity rewards")) {
        CNDailyMissionAcitveRewardUnit unit;
        bool ok = false;
        unit.activeValue = DesignTable::Int(f[0], ok);
        unit.rewardTypeName = f[1];
        unit.rewardValue = DesignTable::Float(f[2]);
        // As with the missions, the tiers read before a bad row stay usable.
        if (!ok) {
            Debug::LogError("CNDailyMissionDataManager: bad number in activity row, table read stops: " + f[0]);
            return;
        }
        unit.Init();
        missionActiveRewardList.push_back(unit);
    }
}
