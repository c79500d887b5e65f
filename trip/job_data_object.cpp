/*
 * Holds the current job in memory and mirrors it to two stored texts, the run record and the
 * order. A new order passes through SetJob, which clears the old job, derives the definition and
 * key, and saves. After a scene change LoadData restores both texts, and GetJobData must follow
 * it, because the definition itself is not stored and is rebuilt from the order. Finishing or
 * giving up ends in CleanJob, which wipes the memory and the store together.
 */
#include "trip/job_data_object.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_task_data.h"
#include "vehicle/tc_vehicle_catalogue.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "trip/city_data_manager.h"
#include "trip/jobs_data_manager.h"

using Platform::PlayerPrefs;

std::string JobDataObject::truckName() const {
    for (const auto& truck : TCVehicleCatalogue::truckList())
        if (truck->id == truckID) return truck->title;
    return "";
}

void JobDataObject::SetJob(const std::shared_ptr<TCTaskData>& order) {
    // The order of steps matters: CleanJob nulls taskData, so the order is assigned after it, and
    // GetJobData sets the jobKey without which SaveData writes no run record.
    CleanJob();
    taskData = order;
    GetJobData();
    SaveData();
}

void JobDataObject::GetJobData() {
    // Without a usable order the definition and jobKey stay as they are.
    if (!taskData || taskData->IsNull()) return;
    auto unit = std::make_shared<JobsDataUnit>();
    unit->isMain = false;
    unit->fromCity = taskData->fromShowName();
    unit->toCity = taskData->toShowName();
    auto fromCity = taskData->FromCityData();
    auto toCity = taskData->ToCityData();
    // A city that is not found gets id 0.
    unit->fromCityID = fromCity ? fromCity->cityIDToInt() : 0;
    unit->toCityID = toCity ? toCity->cityIDToInt() : 0;
    unit->reward = static_cast<float>(taskData->MoneyReward());
    unit->xp = taskData->TotalDistance();
    unit->giveUpMoney = taskData->GiveUpPayMoney();
    unit->truckID = TCVehicleCatalogue::CurrentTruckNumberID();
    unit->jobNeedTime = static_cast<float>(taskData->TaskTime());
    unit->passengerCount = taskData->passengerCount;
    unit->distence = taskData->TotalDistance();
    unit->showTime = static_cast<float>(taskData->TaskTime());
    jobsData = unit;
    // Replaces a key read from the run record, so key and definition agree after a load.
    jobKey = unit->Key();
}

std::string JobDataObject::RunRecord() const {
    using Platform::ToString;
    // The position in this list is the format: LoadData reads the fields by index, so a new one
    // belongs at the end. Vectors use ':' inside because ';' separates the fields.
    const std::vector<std::string> fields = {
        jobKey,
        truckID,
        ToString(jobTime),
        ToString(goodsHealth),
        isGoodsLoad ? "True" : "False",
        GameTool::Vector3ToString(playerPosition, ':'),
        GameTool::Vector3ToString(playerAngle, ':'),
        std::to_string(penaltyTimes),
        std::to_string(penaltyMoney),
        std::to_string(lastNavStartChunckID),
        std::to_string(lastNavStartLinkIdx),
        std::to_string(lastNavEndChunckId),
        std::to_string(lastNavEndLinkId),
        std::to_string(toolBoothID),
        ToString(totalTime),
        ToString(passengerHappyValue),
        ToString(runDistance),
    };
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ';';
        out += fields[i];
    }
    return out;
}

namespace {
// The record's decimals that must be finite: a pose, times, a distance.
std::string NonFiniteField(const JobDataObject& j) {
    const std::pair<const char*, float> fields[] = {
        {"job time", j.jobTime},         {"goods health", j.goodsHealth},        {"position x", j.playerPosition.x},
        {"position y", j.playerPosition.y}, {"position z", j.playerPosition.z}, {"angle x", j.playerAngle.x},
        {"angle y", j.playerAngle.y},     {"angle z", j.playerAngle.z},           {"total time", j.totalTime},
        {"passenger mood", j.passengerHappyValue}, {"run distance", j.runDistance},
    };
    // Gives the name of the first NaN or infinite field for the log, or empty text when all are
    // finite. Both saving and loading rely on it.
    for (const auto& [name, value] : fields)
        if (!std::isfinite(value)) return name;
    return {};
}
}  // namespace

void JobDataObject::SaveData() {
    if (!jobKey.empty()) {
        if (const std::string bad = NonFiniteField(*this); !bad.empty()) {
            // Never a pose or time that is not a number in the save: the
            // record stored before stays.
            Platform::Debug::LogError("JobDataObject: the run record's " + bad +
                                      " is not a finite number; the stored record is kept");
        } else {
            saveData = RunRecord();
            SetJobSaveData(saveData);
        }
    }
    // Independent of the record above: the order is written even when the run record was refused
    // or there is no job key.
    if (taskData && !taskData->IsNull()) SetTaskDataString(taskData->DataToString());
}

namespace {
bool ReadBool(const std::string& text, bool& out) {
    std::string t = text;
    // For text of blanks alone this erase empties the string; the next one then gets npos + 1,
    // which is 0, and has nothing to remove.
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    // Ignoring case lets the "True" and "False" of RunRecord match. Any other word returns false
    // and leaves out unchanged.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") {
        out = true;
        return true;
    }
    if (t == "false") {
        out = false;
        return true;
    }
    return false;
}
}  // namespace

void JobDataObject::LoadData() {
    // Set before the copy below is taken, so that the text survives when the copy is moved back
    // over this object.
    loadData = JobSaveData();
    const auto f = DesignTable::Split(loadData, ';');
    // Fifteen fields are the minimum. The passenger mood and run distance, fields 15 and 16, are
    // optional: a record without them loads and keeps this object's current values.
    if (f.size() > 14) {
        // Read into a copy first: a record whose numbers do not read changes
        // nothing.
        JobDataObject read = *this;
        bool ok = true;
        read.jobKey = f[0];
        read.truckID = f[1];
        ok &= Platform::TryParseFloat(f[2], read.jobTime);
        ok &= Platform::TryParseFloat(f[3], read.goodsHealth);
        ok &= ReadBool(f[4], read.isGoodsLoad);
        // The two poses add nothing to ok here; their components are tested for finiteness further
        // down.
        read.playerPosition = GameTool::StringToVector3(f[5], ':');
        read.playerAngle = GameTool::StringToVector3(f[6], ':');
        ok &= Platform::TryParseInt(f[7], read.penaltyTimes);
        ok &= Platform::TryParseInt(f[8], read.penaltyMoney);
        ok &= Platform::TryParseInt(f[9], read.lastNavStartChunckID);
        ok &= Platform::TryParseInt(f[10], read.lastNavStartLinkIdx);
        ok &= Platform::TryParseInt(f[11], read.lastNavEndChunckId);
        ok &= Platform::TryParseInt(f[12], read.lastNavEndLinkId);
        ok &= Platform::TryParseInt(f[13], read.toolBoothID);
        ok &= Platform::TryParseFloat(f[14], read.totalTime);
        if (f.size() > 15 && !Platform::TryParseFloat(f[15], read.passengerHappyValue)) {
            Platform::Debug::LogWarning("JobDataObject: unreadable passenger mood \"" + f[15] + "\", kept");
            // Takes the current value again, so nothing a failed parse left in the copy is used.
            // Unlike the fields before it, a bad mood does not reject the record.
            read.passengerHappyValue = passengerHappyValue;
        }
        if (f.size() > 16 && !Platform::TryParseFloat(f[16], read.runDistance)) {
            Platform::Debug::LogWarning("JobDataObject: unreadable run distance \"" + f[16] + "\", kept");
            read.runDistance = runDistance;
        }
        if (const std::string bad = NonFiniteField(read); ok && !bad.empty()) {
            Platform::Debug::LogError("JobDataObject: prefs.db, MissionJobData: the " + bad +
                                      " is not a finite number; the record is not used");
            ok = false;
        }
        if (ok) {
            *this = std::move(read);
        } else {
            Platform::Debug::LogWarning("JobDataObject: unreadable run record \"" + loadData + "\", not used");
        }
    }

    const std::string orderText = TaskDataString();
    // Without an order text the run record just read stays in force.
    if (orderText.empty()) return;
    auto order = std::make_shared<TCTaskData>();
    order->StringToData(orderText);
    taskData = order;
    // A null order voids the whole job: this also discards the run record loaded above and empties
    // both stored texts.
    if (order->IsNull()) CleanJob();
}

void JobDataObject::CleanJob() {
    taskData = nullptr;
    jobsData = nullptr;
    jobTime = 0.0f;
    // Cargo health and passenger mood start full at 100, unlike the counters, which start at 0.
    goodsHealth = 100.0f;
    isGoodsLoad = false;
    jobKey.clear();
    truckID.clear();
    // A zero position is what JobsDataManager::IsNewJob takes as a trip not yet begun.
    playerPosition = Platform::Vector3::zero;
    playerAngle = Platform::Vector3::zero;
    penaltyTimes = 0;
    penaltyMoney = 0;
    lastNavStartChunckID = 0;
    lastNavStartLinkIdx = 0;
    lastNavEndChunckId = 0;
    lastNavEndLinkId = 0;
    toolBoothID = 0;
    totalTime = 0.0f;
    passengerHappyValue = 100.0f;
    runDistance = 0.0f;
    CleanData();
}

void JobDataObject::CleanData() {
    // Empty text stands for no job; the keys themselves remain.
    SetJobSaveData("");
    SetTaskDataString("");
}

void JobDataObject::FinishJob() {
    if (taskData && !taskData->IsNull()) {
        // The fraction is dropped: 123.7 counts as 123 in both totals.
        const int km = static_cast<int>(taskData->TotalDistance());
        CNPlayerDataManager::SetDriveDistance(CNPlayerDataManager::DriveDistance() + km);
        CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::Distance, km);
        CNTimeDataManager::SetTotalGameTimePass(CNTimeDataManager::TotalGameTimePass() + 14400.0f);
        // Read after the first four hours are added. From 19:00 the clock reaches 23:00 and moves
        // on to 03:00; from 18:30 it reaches 22:30 and stays there.
        const int hour = CNTimeDataManager::GameTime().hour;
        if (hour > 22 || hour <= 3)
            CNTimeDataManager::SetTotalGameTimePass(CNTimeDataManager::TotalGameTimePass() + 14400.0f);
    }
    // Must come before CleanJob, which drops the definition.
    if (jobsData) jobsData->Finish();
    CleanJob();
}

void JobDataObject::AddPassengerHappyValue(float change) {
    // The change may have either sign: 95 plus 10 gives 100, and 3 minus 5 gives 0.
    passengerHappyValue = std::clamp(passengerHappyValue + change, 0.0f, 100.0f);
}

// Only the lower end is held, so amount should not be negative. Health 5 less 8 gives 0.
void JobDataObject::ReduceHealth(float amount) { goodsHealth = std::max(goodsHealth - amount, 0.0f); }

float JobDataObject::TimeLeave() const {
    if (jobKey.empty()) return 60.0f;
    // The key can be set while the definition is still absent, as between LoadData and GetJobData,
    // hence the null test. With 3600 needed and 4000 used, the last line gives 0.
    if (!jobsData || jobsData->jobNeedTime <= 1.0f) return 28800.0f;
    return std::max(0.0f, jobsData->jobNeedTime - jobTime);
}

void JobDataObject::FindJobByKey() {
    if (jobKey.empty()) return;
    // The branch-line jobs of the older city table join here with that table.
    if (JobsDataManager* manager = JobsDataManager::Instance())
        for (const auto& job : manager->mainJobsList)
            if (job->Key() == jobKey) jobsData = job;
    if (CityDataManager* cities = CityDataManager::Instance())
        for (const auto& city : cities->cityList)
            for (const auto& job : city->branchLineJobList)
                if (job->Key() == jobKey) jobsData = job;
}

std::string JobDataObject::TaskDataString() const { return PlayerPrefs::GetString(kTaskKey); }

void JobDataObject::SetTaskDataString(const std::string& text) {
    PlayerPrefs::SetString(kTaskKey, text);
    // Flushed at once, so the next scene or a restart finds the text.
    PlayerPrefs::Save();
}

std::string JobDataObject::JobSaveData() const { return PlayerPrefs::GetString(kJobKey, ""); }

void JobDataObject::SetJobSaveData(const std::string& text) {
    PlayerPrefs::SetString(kJobKey, text);
    PlayerPrefs::Save();
}
