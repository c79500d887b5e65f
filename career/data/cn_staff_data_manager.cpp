/*
 * Creates random driver identities from name lists and a table of kinds, and keeps the roster of
 * hired drivers with their garage, task and rest time. A driver's stage is not stored: it is
 * worked out on each query by comparing saved time stamps with the real clock, so tasks go on
 * while the game is closed. Changes to a hired driver mostly go through methods that rewrite the
 * whole roster in the key-value store. The kinds table must be loaded before stored drivers or
 * candidates are parsed, because parsing resolves the kind id at that moment.
 */
#include "career/data/cn_staff_data_manager.h"

#include <algorithm>

#include "career/data/career_table_text.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/skill_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"

using Platform::Debug;
using Platform::PlayerPrefs;

namespace {
// The drivers' own stream, so that hiring never moves the orders' draws.
Platform::RandomStream& Dice() { return Platform::Random::Stream("staff"); }
// The one clock for all task and rest stamps, in seconds; mixing in another would break the
// comparisons below.
int64_t Now() { return CNTimeDataManager::RealCurrentTimeSpan(); }

// The whole text must be a number: "123x" and an empty text both give 0. A breakdown stamp of 0
// means that there is none.
int64_t ReadStamp(const std::string& text) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        return used == text.size() ? static_cast<int64_t>(v) : 0;
    } catch (...) {
        return 0;
    }
}

std::vector<std::string> ReadList(const std::shared_ptr<Platform::TextAsset>& asset, const char* path) {
    std::vector<std::string> out;
    for (const auto& line : DesignTable::Split(DesignTable::Normalise(CareerTableText(asset, path, "CNStaffInfoDataManager")), '\n'))
        if (!line.empty()) out.push_back(line);
    return out;
}

const std::string& Pick(const std::vector<std::string>& list) {
    // The result is a reference, so the empty answer needs an object that outlives the call. An
    // empty list also takes no draw from the stream.
    static const std::string none;
    if (list.empty()) return none;
    return list[Dice().Range(0, static_cast<int>(list.size()))];
}
}  // namespace

std::string StaffLevelName(CNStaffLevel level) {
    switch (level) {
        case CNStaffLevel::N: return "N";
        case CNStaffLevel::R: return "R";
        case CNStaffLevel::SR: return "SR";
        case CNStaffLevel::SSR: return "SSR";
        default: return "Count";
    }
}

// 10 for anything below 5400 s, then 1 more for each further full half hour. Example: 7200 s gives
// 10 + 3600 / 1800 = 12. The max keeps tasks under an hour from lowering the base.
int TaskFinishDiamond(int seconds) { return 10 + std::max((seconds - 3600) / 1800, 0); }

// ---- kinds ----

const SkillDataUnit* CNStaffKindDataManager::StaffKindData::GetSkillDataUnit(SkillDataType type) const {
    SkillDataManager* skills = SkillDataManager::Instance();
    return skills ? skills->GetSkillDataUnit(type, GetSkillLevel(type)) : nullptr;
}

float CNStaffKindDataManager::StaffKindData::brokenPer() const {
    const SkillDataUnit* row = GetSkillDataUnit(SkillDataType::Safty);
    // 0 rules out a breakdown, because SetTaskData asks for a chance strictly above its roll.
    return row ? row->addValue() : 0.0f;
}

std::shared_ptr<CNStaffKindDataManager::StaffKindData> CNStaffKindDataManager::StaffKindGroup::GetRandomStaffKind() const {
    if (staffKindDataList.empty()) return nullptr;
    // A weighted draw; the weights need not add up to 1. Example: with weights 1 and 3 the roll
    // lies between 0 and 4; 0.5 takes the first kind, 2.5 leaves 1.5 after the first and takes the
    // second.
    float sum = 0.0f;
    for (const auto& kind : staffKindDataList) sum += kind->appearProbability;
    float r = Dice().Range(0.0f, sum);
    for (const auto& kind : staffKindDataList) {
        r -= kind->appearProbability;
        if (r <= 0.0f) return kind;
    }
    // Reached only when float rounding leaves a small remainder after the last kind.
    return staffKindDataList.front();
}

CNStaffKindDataManager* CNStaffKindDataManager::Instance() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->staffKindDataManager.get() : nullptr;
}

void CNStaffKindDataManager::ReadStaffKindData() {
    staffKindGroupList.clear();
    // One group for each rarity, also when the table has no row for it, so that a rarity's value
    // can be used as its index.
    for (int i = 0; i < static_cast<int>(CNStaffLevel::Count); ++i) {
        StaffKindGroup group;
        group.staffLevel = static_cast<CNStaffLevel>(i);
        staffKindGroupList.push_back(group);
    }
    for (const auto& f : DesignTable::Rows(CareerTableText(staffKindFile, kKindPath, "CNStaffKindDataManager"), 7, "staff kinds")) {
        auto kind = std::make_shared<StaffKindData>();
        kind->staffKindID = f[0];
        kind->goodness = f[1];
        std::string level = f[2];
        // Makes the rarity column case-insensitive: "sr" finds SR.
        std::transform(level.begin(), level.end(), level.begin(), ::toupper);
        int index = -1;
        for (int i = 0; i < static_cast<int>(CNStaffLevel::Count); ++i)
            if (StaffLevelName(static_cast<CNStaffLevel>(i)) == level) index = i;
        if (index < 0) {
            Debug::LogError("CNStaffKindDataManager: unknown rarity " + f[2] + ", row skipped");
            continue;
        }
        kind->staffLevel = static_cast<CNStaffLevel>(index);
        kind->appearProbability = DesignTable::Float(f[3]);
        kind->salaryCoefficient = DesignTable::Float(f[4]);
        kind->resetTime = DesignTable::Float(f[5]);
        kind->driverSkillInfo.SetDataList(f[6]);
        staffKindGroupList[index].staffKindDataList.push_back(kind);
    }
}

std::shared_ptr<CNStaffKindDataManager::StaffKindData> CNStaffKindDataManager::GetKindData(const std::string& kindID) const {
    for (const auto& group : staffKindGroupList)
        for (const auto& kind : group.staffKindDataList)
            if (kind->staffKindID == kindID) return kind;
    // An id that the table no longer has falls back to the first kind of the first group, so a
    // stored driver still has a salary and a rest time. The driver keeps the stored kindID, and
    // the next save writes that id back.
    if (!staffKindGroupList.empty() && !staffKindGroupList[0].staffKindDataList.empty())
        return staffKindGroupList[0].staffKindDataList.front();
    return nullptr;
}

std::shared_ptr<CNStaffKindDataManager::StaffKindData> CNStaffKindDataManager::GetRandomKindData(CNStaffLevel level) const {
    const int i = static_cast<int>(level);
    // Also refuses the value Count, and any rarity while the table has not been read.
    if (i < 0 || i >= static_cast<int>(staffKindGroupList.size())) return nullptr;
    return staffKindGroupList[i].GetRandomStaffKind();
}

// ---- identities ----

CNStaffInfoDataManager* CNStaffInfoDataManager::Instance() {
    CNStaffDataManager* staff = CNStaffDataManager::Instance();
    return staff ? staff->staffInfoDataManager.get() : nullptr;
}

void CNStaffInfoDataManager::ReadData() {
    surnameList = ReadList(surnameFile, "career/staff_surnames");
    maleNameList = ReadList(maleNameFile, "career/staff_male_names");
    femaleNameList = ReadList(femaleNameFile, "career/staff_female_names");
    nativePlaceList = ReadList(nativePlaceFile, "career/staff_native_places");
}

std::string CNStaffInfoDataManager::GetRandomMaleName() const { return Pick(maleNameList); }
std::string CNStaffInfoDataManager::GetRandomFemaleName() const { return Pick(femaleNameList); }

int CNStaffInfoDataManager::GetRandomDrivingAge(CNStaffLevel level) {
    switch (level) {
        // Upper ends are excluded: N has 1 or 2 years, R 3 to 5, SR 6 to 9 and SSR 10 to 29, so
        // the rarities do not overlap.
        case CNStaffLevel::N: return Dice().Range(1, 3);
        case CNStaffLevel::R: return Dice().Range(3, 6);
        case CNStaffLevel::SR: return Dice().Range(6, 10);
        case CNStaffLevel::SSR: return Dice().Range(10, 30);
        default: return 10;
    }
}

// The order of the draws decides which driver a seed gives; a draw added or moved here changes all
// that follow in the stream.
CNStaffInfoDataManager::StaffInfoData CNStaffInfoDataManager::CreateRamdomInfo(CNStaffLevel level) const {
    StaffInfoData info;
    const bool male = Dice().Range(0, 2) == 1;
    info.sex = male ? "男" : "女";
    // The given name is drawn before the surname, in two statements, so that
    // every compiler names the same driver for a seed.
    const std::string given = male ? GetRandomMaleName() : GetRandomFemaleName();
    info.showName = Pick(surnameList) + given;
    // Three drivers in four get a second given name, drawn from the same list, so it can repeat
    // the first.
    if (Dice().Range(0, 4) != 0) info.showName += male ? GetRandomMaleName() : GetRandomFemaleName();
    info.drivingAge = GetRandomDrivingAge(level);
    // Adds 18 to 29 years, so nobody began driving before 18. Example: 2 years of driving and a
    // draw of 20 give an age of 22.
    info.age = info.drivingAge + Dice().Range(18, 30);
    info.nativePlace = Pick(nativePlaceList);
    info.headID = Dice().Range(0, 25);
    if (CNStaffKindDataManager* kinds = CNStaffKindDataManager::Instance()) info.kindData = kinds->GetRandomKindData(level);
    if (info.kindData) info.kindID = info.kindData->staffKindID;
    return info;
}

// The order must match StringToInfo. The stored formats nest: colons inside an identity, plus
// signs inside a task, semicolons between a driver's parts and line breaks between drivers, so a
// name or place containing one of these would shift the fields.
std::string CNStaffInfoDataManager::StaffInfoData::InfoToString() const {
    return showName + ":" + nativePlace + ":" + std::to_string(age) + ":" + sex + ":" + std::to_string(drivingAge) + ":" +
           std::to_string(headID) + ":" + kindID;
}

void CNStaffInfoDataManager::StaffInfoData::StringToInfo(const std::string& text) {
    const auto parts = DesignTable::Split(text, ':');
    // A text with too few fields changes nothing, so the identity keeps the values it had.
    if (parts.size() < 7) return;
    bool ok = false;
    showName = parts[0];
    nativePlace = parts[1];
    age = DesignTable::Int(parts[2], ok);
    sex = parts[3];
    drivingAge = DesignTable::Int(parts[4], ok);
    headID = DesignTable::Int(parts[5], ok);
    kindID = parts[6];
    if (CNStaffKindDataManager* kinds = CNStaffKindDataManager::Instance()) kindData = kinds->GetKindData(kindID);
}

// ---- a driver's task ----

void CNStaffTaskDataUnit::SetTaskData(const CNTaskDataUnit& task, float brokenPer) {
    taskData = task;
    taskStartTime = Now();
    const int time = taskData.TaskTime();
    taskFinishTime = taskStartTime + time;
    // A breakdown is settled at the start and falls between 50% and 90% of the duration. Example:
    // a 600 s task started at 1000 finishes at 1600 and can break down from 1300 to 1540.
    if (brokenPer > Dice().Range(0.0f, 1.0f))
        taskBrokenTime = taskStartTime + static_cast<int64_t>(Dice().Range(0.5f, 0.9f) * static_cast<float>(time));
    else
        taskBrokenTime = 0;
}

void CNStaffTaskDataUnit::FixBroken() {
    const int64_t now = Now();
    // Moves the finish by the time spent broken down, so the driver goes on where the task
    // stopped. Example: start 1000, breakdown 1400, finish 1600, repaired at 2000: the finish
    // becomes 2200, again 200 s away, and the start 1600. Only meaningful in the WorkBroken stage,
    // since it needs a real breakdown stamp, which is why that stamp is cleared last.
    taskFinishTime += now - taskBrokenTime;
    taskStartTime = taskFinishTime - taskData.TaskTime();
    taskBrokenTime = 0;
}

void CNStaffTaskDataUnit::FastTime(int64_t seconds) {
    taskStartTime -= seconds;
    // Without a breakdown this turns 0 into a negative stamp, which CurrentStage and RemainingTime
    // also read as no breakdown.
    taskBrokenTime -= seconds;
    taskFinishTime -= seconds;
}

void CNStaffTaskDataUnit::FastFinish() {
    // Cleared first, because CurrentStage would otherwise report the breakdown in place of the
    // finished task.
    taskBrokenTime = 0;
    // 100,000 s earlier, or as far as a longer task needs: the paid shortcut
    // always ends the task.
    const int64_t shift = std::max<int64_t>(100000, taskFinishTime - Now());
    taskStartTime -= shift;
    taskFinishTime -= shift;
}

void CNStaffTaskDataUnit::Clean() {
    taskData.Clean();
    taskStartTime = taskBrokenTime = taskFinishTime = 0;
}

CNStaffStage CNStaffTaskDataUnit::CurrentStage() const {
    const int64_t now = Now();
    // Tested before the finish time: a broken-down task stays broken even after its planned finish
    // has passed, until FixBroken moves that time.
    if (taskBrokenTime >= 1 && now >= taskBrokenTime) return CNStaffStage::WorkBroken;
    if (now < taskFinishTime) return CNStaffStage::Working;
    return CNStaffStage::WorkFinish;
}

int CNStaffTaskDataUnit::RemainingTime() const {
    const int64_t now = Now();
    int64_t left = taskFinishTime - now;
    // The countdown stands still during a breakdown. With a breakdown at 1400 and a finish at 1600
    // it stays at 200 s, and for a 600 s task TaskProgress stays at about 0.67.
    if (taskBrokenTime > 0 && taskBrokenTime <= now) left = taskFinishTime - taskBrokenTime;
    return static_cast<int>(std::max<int64_t>(left, 0));
}

float CNStaffTaskDataUnit::TaskProgress() {
    const int time = taskData.TaskTime();
    // A task without a duration counts as complete, which also avoids dividing by zero.
    if (time <= 0) return 1.0f;
    return 1.0f - static_cast<float>(RemainingTime()) / static_cast<float>(time);
}

void CNStaffTaskDataUnit::GetUIInfoByProgress(Platform::Vector2& position, float& angle) {
    // Without a path, position and angle keep the values the caller passed in.
    if (auto path = taskData.CityPath()) path->GetUIInfoByProgress(TaskProgress(), position, angle);
}

std::string CNStaffTaskDataUnit::DataToString() const {
    return taskData.DataToString() + "+" + std::to_string(taskStartTime) + "+" + std::to_string(taskBrokenTime) + "+" +
           std::to_string(taskFinishTime);
}

void CNStaffTaskDataUnit::StringToData(const std::string& text) {
    const auto parts = DesignTable::Split(text, '+');
    if (parts.size() < 4) return;
    taskData.StringToData(parts[0]);
    taskStartTime = ReadStamp(parts[1]);
    taskBrokenTime = ReadStamp(parts[2]);
    taskFinishTime = ReadStamp(parts[3]);
}

// ---- a hired driver ----

CNStaffStage CNStaffDataManager::StaffDataUnit::Stage() const {
    // The order sets the priority: a driver without a garage reports NoGarage whatever else is
    // set, and rest counts only once there is no task.
    if (garageData.IsNull()) return CNStaffStage::NoGarage;
    if (!staffTaskData.IsNull()) return staffTaskData.CurrentStage();
    return resetFinishTime < Now() ? CNStaffStage::Free : CNStaffStage::Resting;
}

std::string CNStaffDataManager::StaffDataUnit::StageString() const {
    switch (Stage()) {
        case CNStaffStage::NoGarage: return "待分配";
        case CNStaffStage::Free: return "空闲中";
        case CNStaffStage::Working: return "工作中";
        case CNStaffStage::WorkBroken: return "发生事故";
        case CNStaffStage::WorkFinish: return "完成任务";
        case CNStaffStage::Resting: return "休息中";
        default: return "";
    }
}

namespace {
// A driver cannot store itself alone, so each change writes the whole roster. A unit that is not
// in the roster's list is not stored by this.
void SaveAll() {
    if (CNStaffDataManager* staff = CNStaffDataManager::Instance()) staff->SaveStaffData();
}
}  // namespace

void CNStaffDataManager::StaffDataUnit::SetGarageDataByCity(CNCityDataManager::CityData& city) {
    const int index = city.EmptyGarageID();
    // With no empty garage in the city the driver keeps the present assignment and nothing is
    // stored.
    if (index < 0) return;
    garageData.cityID = city.cityID;
    garageData.garageID = index;
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::SetGarageData(const CNGarageDataManager::GarageDataUnit* garage) {
    // Null takes the driver out of the garage by putting an empty assignment in its place.
    garageData = garage ? *garage : CNGarageDataManager::GarageDataUnit{};
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::SetTaskData(const CNTaskDataUnit& task) {
    staffTaskData.SetTaskData(task, infoData.kindData ? infoData.kindData->brokenPer() : 0.0f);
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::FixBroken() {
    staffTaskData.FixBroken();
    SaveAll();
}

int CNStaffDataManager::StaffDataUnit::BaseReward() {
    return staffTaskData.taskData.RewardPerPassenger() * staffTaskData.taskData.PassengerCount();
}

int CNStaffDataManager::StaffDataUnit::StaffPay() {
    const double coefficient = infoData.kindData ? infoData.kindData->salaryCoefficient : 0.0;
    // The fraction is dropped. Example: a reward of 1000 with a coefficient of 0.25 pays the
    // driver 250 and leaves the player 750. Without a kind the driver costs nothing.
    return static_cast<int>(coefficient * BaseReward());
}

void CNStaffDataManager::StaffDataUnit::FinishTaskData() {
    SetResting();
    // Must run before Clean, as both amounts are calculated from the task. SetResting does not
    // store anything; the SaveAll at the end covers the rest time too.
    CNPlayerDataManager::AddMoney(BaseReward() - StaffPay());
    staffTaskData.Clean();
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::GiveUpTaskData() {
    // The penalty is read before Clean removes the task. AddMoney has no lower bound, so the
    // balance can go below zero. Giving up starts no rest time.
    CNPlayerDataManager::AddMoney(-staffTaskData.taskData.GiveUpPayMoney());
    staffTaskData.Clean();
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::FastTime(int64_t seconds) {
    staffTaskData.FastTime(seconds);
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::FastFinish() {
    staffTaskData.FastFinish();
    SaveAll();
}

void CNStaffDataManager::StaffDataUnit::SetResting() {
    // Whoever calls this has to save afterwards. Without a kind the rest ends at once.
    resetFinishTime = Now() + static_cast<int64_t>(infoData.kindData ? infoData.kindData->resetTime : 0.0f);
}

void CNStaffDataManager::StaffDataUnit::FastRestingTime(int64_t seconds) {
    resetFinishTime -= seconds;
    SaveAll();
}

int64_t CNStaffDataManager::StaffDataUnit::ResetRemainingTime() const { return std::max<int64_t>(resetFinishTime - Now(), 0); }

std::string CNStaffDataManager::StaffDataUnit::InfoToString() const {
    return infoData.InfoToString() + ";" + garageData.InfoToString() + ";" + staffTaskData.DataToString() + ";" +
           std::to_string(resetFinishTime);
}

void CNStaffDataManager::StaffDataUnit::StringToInfo(const std::string& text) {
    const auto fields = DesignTable::Split(text, ';');
    infoData.StringToInfo(fields[0]);
    // Missing parts at the end of a line are allowed and leave their members at the defaults.
    if (fields.size() >= 2) garageData.StringToInfo(fields[1]);
    if (fields.size() >= 3) staffTaskData.StringToData(fields[2]);
    if (fields.size() >= 4) resetFinishTime = ReadStamp(fields[3]);
}

// ---- the list ----

CNStaffDataManager* CNStaffDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->staffDataManager.get() : nullptr;
}

void CNStaffDataManager::LoadStaffData() {
    staffList.clear();
    const std::string text = PlayerPrefs::GetString(Key, "");
    if (text.empty()) return;
    for (const auto& line : DesignTable::Split(text, '\n')) {
        auto unit = std::make_shared<StaffDataUnit>();
        // Each line becomes a driver even if only part of it could be read; leaving one out would
        // delete that driver for good at the next save.
        unit->StringToInfo(line);
        staffList.push_back(unit);
    }
}

void CNStaffDataManager::SaveStaffData() const {
    std::string text;
    for (size_t i = 0; i < staffList.size(); ++i) {
        // No line break after the last driver, since loading makes a driver from each line.
        if (i) text += "\n";
        text += staffList[i]->InfoToString();
    }
    PlayerPrefs::SetString(Key, text);
    PlayerPrefs::Save();
}

void CNStaffDataManager::AddStaffData(const CNStaffInfoDataManager::StaffInfoData& info) {
    auto unit = std::make_shared<StaffDataUnit>();
    unit->infoData = info;
    staffList.push_back(unit);
    SaveStaffData();
}

void CNStaffDataManager::RemoveStaffData(const std::shared_ptr<StaffDataUnit>& staff) {
    // Runs backwards because erasing shifts the later entries. Drivers are matched by pointer, so
    // the caller must pass the object from the list; a copy with equal data removes nothing.
    for (int i = static_cast<int>(staffList.size()) - 1; i >= 0; --i)
        if (staffList[i] == staff) staffList.erase(staffList.begin() + i);
    SaveStaffData();
}

std::shared_ptr<CNStaffDataManager::StaffDataUnit> CNStaffDataManager::GetStaffUnitData(
    const CNGarageDataManager::GarageDataUnit& garage) const {
    for (const auto& staff : staffList)
        if (staff->garageData.CompareIsSame(garage)) return staff;
    return nullptr;
}

int CNStaffDataManager::InUseStaffCount() const {
    // Counts all drivers with a garage, including those resting or broken down. Together with
    // NoGarageStaffCount this gives the size of the roster.
    return static_cast<int>(std::count_if(staffList.begin(), staffList.end(), [](const auto& s) { return !s->garageData.IsNull(); }));
}
int CNStaffDataManager::NoGarageStaffCount() const {
    return static_cast<int>(
        std::count_if(staffList.begin(), staffList.end(), [](const auto& s) { return s->Stage() == CNStaffStage::NoGarage; }));
}
// Free means having a garage, no task and a finished rest, so this can be lower than
// InUseStaffCount.
int CNStaffDataManager::FreeStaffCount() const {
    return static_cast<int>(
        std::count_if(staffList.begin(), staffList.end(), [](const auto& s) { return s->Stage() == CNStaffStage::Free; }));
}
