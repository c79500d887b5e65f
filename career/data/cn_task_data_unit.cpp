/*
 * Describes a transport task by its two city ids and derives distance, time, pay and experience
 * from the direct link between them. City, link and path objects are looked up on first use and
 * cached, so the setters and StringToData drop them whenever an end changes. The star rules turn
 * one trip's outcome into a count. AddTaskStar then books that count and puts the task at the
 * front of a short history, which is saved as one "from:to+stars" line per record and rebuilt
 * through the same StringToData methods.
 */
#include "career/data/cn_task_data_unit.h"

#include <algorithm>

#include "career/data/coach_equipment.h"
#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/core/bindings.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

using Platform::PlayerPrefs;

namespace {
std::shared_ptr<CNCityDataManager::CityData> FindCareerCity(const std::string& id) {
    CNCityDataManager* cities = CNCityDataManager::Instance();
    return cities && !id.empty() ? cities->GetCityByID(id) : nullptr;
}
}  // namespace

std::shared_ptr<CNCityDataManager::CityData> CNTaskDataUnit::FromCityData() {
    // A failed lookup leaves the cache null, so the next call tries again. Once a city is cached
    // the id is not consulted, so change an end through the setter or StringToData.
    if (!fromCityData) fromCityData = FindCareerCity(fromCityID);
    return fromCityData;
}
std::shared_ptr<CNCityDataManager::CityData> CNTaskDataUnit::ToCityData() {
    if (!toCityData) toCityData = FindCareerCity(toCityID);
    return toCityData;
}
void CNTaskDataUnit::SetFromCityData(const std::shared_ptr<CNCityDataManager::CityData>& city) {
    fromCityData = city;
    fromCityID = city ? city->cityID : "";
    // Link and path depend on both ends, so a change of either end drops both.
    linkCity.reset();
    cityPath.reset();
}
void CNTaskDataUnit::SetToCityData(const std::shared_ptr<CNCityDataManager::CityData>& city) {
    toCityData = city;
    toCityID = city ? city->cityID : "";
    linkCity.reset();
    cityPath.reset();
}
std::string CNTaskDataUnit::fromShowName() {
    auto city = FromCityData();
    return city ? city->cityName : "";
}
std::string CNTaskDataUnit::toShowName() {
    auto city = ToCityData();
    return city ? city->cityName : "";
}
std::shared_ptr<CNCityDataManager::LinkCity> CNTaskDataUnit::LinkCity() {
    // Both ids go to the city manager, but only the start city is checked first. A missing link is
    // not remembered and is looked up again on the next call.
    if (!linkCity && FromCityData())
        if (CNCityDataManager* cities = CNCityDataManager::Instance()) linkCity = cities->GetLinkCity(fromCityID, toCityID);
    return linkCity;
}
std::shared_ptr<CNCityDataManager::CityPath> CNTaskDataUnit::CityPath() {
    if (!cityPath)
        if (auto from = FromCityData()) cityPath = from->GetCityPathFromEndCityID(toCityID);
    return cityPath;
}
float CNTaskDataUnit::TotalDistance() {
    auto link = LinkCity();
    return link ? link->distance : 0.0f;
}
int CNTaskDataUnit::TaskTime() {
    // Example: 12.5 km x 5 x 10 gives 625. Without a link the distance is 0, and so are the time,
    // the reward and the experience.
    return static_cast<int>(static_cast<double>(TotalDistance()) * 5.0 * CNTimeDataManager::GameTimeScale);
}
float CNTaskDataUnit::RewardPerKM() const {
    CoachEquipment* equipment = Platform::Bindings::Find<CoachEquipment>();
    // The bonus is a share on top of the base: 0.15 gives 0.3 x 1.15 = 0.345 per km and passenger.
    return equipment ? BaseRewardPerKM * (1.0f + equipment->AllEquipMoneyAdd()) : BaseRewardPerKM;
}

int CNTaskDataUnit::PassengerCount() const {
    CoachEquipment* equipment = Platform::Bindings::Find<CoachEquipment>();
    // The equipment's number replaces the base of 20; it is not added to it.
    return equipment ? equipment->AllPeopleNum() : BasePassengerCount;
}

// Truncated per passenger, before MoneyReward multiplies by the seats: 12.5 km at 0.3 is 3.75,
// paid as 3, so 20 passengers bring 60 and not 75.
int CNTaskDataUnit::RewardPerPassenger() { return static_cast<int>(RewardPerKM() * TotalDistance()); }
// Level 5 gives 13; level 98 gives 199, and from level 99 on the cap of 200 holds.
float CNTaskDataUnit::LoadGoodsTime(int xpLevel) { return std::min(2.0f * xpLevel + 3.0f, 200.0f); }

void CNTaskDataUnit::Clean() {
    goodsID.clear();
    fromCityID.clear();
    toCityID.clear();
}

// Reads "from:to". Text with fewer than two fields leaves the task as it was. Goods and weight are
// not part of the text.
void CNTaskDataUnit::StringToData(const std::string& text) {
    const auto parts = DesignTable::Split(text, ':');
    if (parts.size() < 2) return;
    fromCityID = parts[0];
    toCityID = parts[1];
    // The old objects must go before the check below, or FromCityData and ToCityData would answer
    // with the previous cities.
    fromCityData.reset();
    toCityData.reset();
    linkCity.reset();
    cityPath.reset();
    // Both ends must resolve. Otherwise the ids are emptied, which makes IsNull true and lets
    // LoadData drop the record.
    if (!FromCityData() || !ToCityData()) {
        goodsID.clear();
        fromCityID.clear();
        toCityID.clear();
    }
}

std::string CNTaskStarCondition::GetStarConditionDescribe(CNStarConditionType type) const {
    switch (type) {
        case CNStarConditionType::HelfFinish: return "剩余里程过半";
        case CNStarConditionType::Finish: return "完成交货";
        // Adding 0.5 before the cast rounds to the nearest percent: 0.126 shows as 13.
        case CNStarConditionType::Time: return Platform::Format("提前{0}%到达", static_cast<int>(timePer * 100.0f + 0.5f));
        case CNStarConditionType::GoodsHealth:
            return Platform::Format("货损率不超{0}%", static_cast<int>(healthPer * 100.0f + 0.5f));
        case CNStarConditionType::Peccancy: return Platform::Format("违法次数不超过{0}次", peccancyTime);
        default: return "";
    }
}

bool CNTaskStarCondition::IsStarGet(CNStarConditionType type, const Trip& trip) const {
    if (!trip.haveJob) return false;
    // A job that was not won earns this one star and no other, whatever the remaining numbers say.
    if (!trip.won) return type == CNStarConditionType::HelfFinish;
    switch (type) {
        case CNStarConditionType::HelfFinish:
        case CNStarConditionType::Finish: return true;
        // Compares the share of time left over: 70 of 100 used leaves 0.3, which meets a timePer
        // of 0.2. totalTime is a divisor and must not be 0.
        case CNStarConditionType::Time: return timePer <= 1.0f - trip.jobTime / trip.totalTime;
        // Compares the share of health lost: 95 of 100 left is a loss of 0.05, within a healthPer
        // of 0.1.
        case CNStarConditionType::GoodsHealth: return healthPer >= 1.0f - trip.goodsHealth / trip.goodsMaxHealth;
        case CNStarConditionType::Peccancy: return peccancyTime >= trip.penaltyTimes;
        default: return false;
    }
}

int CNTaskStarCondition::CurrentStarCount(const Trip& trip) const {
    int count = 0;
    // Count is the loop's end and not a condition, so a new kind goes before it, with consecutive
    // values and its own case in IsStarGet. A won trip scores 2 to 5, a lost one 1, and one
    // without a job 0.
    for (int i = 0; i < static_cast<int>(CNStarConditionType::Count); ++i)
        if (IsStarGet(static_cast<CNStarConditionType>(i), trip)) ++count;
    return count;
}

void CNTaskRecordUnit::StringToData(const std::string& text) {
    // The separators nest as newline, '+' and ':', so a city id must contain none of them.
    const auto parts = DesignTable::Split(text, '+');
    if (parts.size() <= 1) return;
    taskData.StringToData(parts[0]);
    bool ok = false;
    starCount = DesignTable::Int(parts[1], ok);
}

CNStarRecordDataManager* CNStarRecordDataManager::Instance() {
    CNDataManager* hub = CNDataManager::Instance();
    return hub ? hub->starRecordDataManager.get() : nullptr;
}

void CNStarRecordDataManager::LoadData() {
    taskRecordList.clear();
    const std::string text = PlayerPrefs::GetString(Key, "");
    if (text.empty()) return;
    for (const auto& line : DesignTable::Split(DesignTable::Normalise(text), '\n')) {
        CNTaskRecordUnit unit;
        unit.StringToData(line);
        // Records whose cities cannot be found are dropped here, and the next SaveData writes the
        // list without them. The city manager therefore has to be ready before this runs.
        if (!unit.IsNull()) taskRecordList.push_back(unit);
    }
}

void CNStarRecordDataManager::SaveData() const {
    std::string text;
    for (size_t i = 0; i < taskRecordList.size(); ++i) {
        if (i) text += "\n";
        text += taskRecordList[i].DataToString();
    }
    PlayerPrefs::SetString(Key, text);
    PlayerPrefs::Save();
}

void CNStarRecordDataManager::AddTaskStar(const CNTaskDataUnit& task, int stars) {
    CNPlayerDataManager::SetTotalStarCount(CNPlayerDataManager::TotalStarCount() + stars);
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::StarCount, stars);
    CNTaskRecordUnit unit;
    unit.taskData = task;
    unit.starCount = stars;
    taskRecordList.insert(taskRecordList.begin(), unit);
    // Each call adds one record, so removing one from the back, the oldest, is enough to hold the
    // limit.
    if (static_cast<int>(taskRecordList.size()) > RecordMaxCount) taskRecordList.pop_back();
    SaveData();
}

float CNStarRecordDataManager::AverageStarValue() const {
    // Avoids dividing by zero. The mean covers just the records kept in the list, not the
    // profile's total: 5, 3 and 4 stars give 4.0.
    if (taskRecordList.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& unit : taskRecordList) sum += static_cast<float>(unit.starCount);
    return sum / static_cast<float>(taskRecordList.size());
}
