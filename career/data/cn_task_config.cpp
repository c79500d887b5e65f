/*
 * Loads the task tables into lists and answers two sorts of question about them: a lookup by row
 * number and a random pick. In most tables a row's position serves as its ID, so the pickers
 * return positions that the lookups take back, clamped to the list. Random picks share one stream;
 * weighted ones draw a number up to the sum of the weights and subtract entries until it runs out.
 * The last part keeps the route history as one text in PlayerPrefs and rewrites it whole on each
 * addition.
 */
#include "career/data/cn_task_config.h"

#include <algorithm>

#include "career/data/career_table_text.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"

using Platform::Debug;

namespace {
// Every draw in this file uses this one stream, so adding, dropping or reordering a draw changes
// the results of those that follow.
Platform::RandomStream& Dice() { return Platform::Random::Stream("career"); }
float Lenient(const std::string& field) { return GameTool::SaftyStringToFloat(field); }
// The ok flag is not passed on: a field that fails to parse takes whatever DesignTable::Int
// returns, and its row is kept.
int Whole(const std::string& field) {
    bool ok = false;
    return DesignTable::Int(field, ok);
}
// The loops below index a row without checking its size, so the field count passed here must cover
// the highest index they use, such as 6 for f[5].
std::vector<DesignTable::Row> Rows(const std::shared_ptr<Platform::TextAsset>& asset, const char* path, size_t fields) {
    return DesignTable::Rows(CareerTableText(asset, path, "CNTaskConfig"), fields, path);
}
template <class T>
const T* Clamped(const std::vector<T>& list, int id) {
    // This test has to come first: with an empty list the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow. With 4 rows, id 9 gives row 3 and id -2 gives row 0.
    if (list.empty()) return nullptr;
    return &list[std::clamp(id, 0, static_cast<int>(list.size()) - 1)];
}
float Draw(float sum) { return Dice().Range(0.0f, sum); }
}  // namespace

// Weights 0.2, 0.5, 0.3 and a draw of 0.6: 0.6 - 0.2 leaves 0.4, then 0.4 - 0.5 is below zero, so
// index 1 is returned. The weights need not add up to 1, as long as the draw is made over their
// real sum.
int WeightedPick(const std::vector<float>& weights, float draw) {
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw <= 0.0f) return static_cast<int>(i);
    }
    // Reached with an empty list, or when float rounding leaves a sliver of the draw after the
    // last weight.
    return 0;
}

std::string CNTaskConfig::CNTaskTimeUnit::RandomTime() const {
    // Without a real span the hour is hourMin and no draw is spent. The minutes are fixed at zero,
    // so hour 7 reads "07:00".
    const int hour = hourMax > hourMin ? Dice().Range(hourMin, hourMax) : hourMin;
    return Platform::Format("{0:00}:{1:00}", hour, 0);
}

// The clamp matches the six slots of the array. ReadData fills slots 2 to 5, so 0 or 1 star yields
// 0.
float CNTaskConfig::CNTaskStarRewardUnit::GetRewardValue(int stars) const { return rewardValueList[std::clamp(stars, 0, 5)]; }

void CNTaskConfig::ReadData() {
    // Clearing first lets a second read replace the rows instead of appending to them. Pointers
    // handed out earlier by the getters are invalid from here on.
    taskTimeUnitList.clear();
    for (const auto& f : Rows(taskTimeFile, "career/task_times", 4)) {
        // The ID is the row's position, so moving rows in the table changes which row an ID refers
        // to.
        CNTaskTimeUnit u{static_cast<int>(taskTimeUnitList.size()), Whole(f[0]), Whole(f[1]), Lenient(f[2]), Whole(f[3])};
        taskTimeUnitList.push_back(u);
    }
    taskWeatherUnitList.clear();
    for (const auto& f : Rows(taskWeatherFile, "career/task_weathers", 3))
        taskWeatherUnitList.push_back({static_cast<int>(taskWeatherUnitList.size()), f[0], Lenient(f[1]), Whole(f[2])});
    difficultyStarConditionUnitList.clear();
    for (const auto& f : Rows(taskDifficultyStarConditionFile, "career/task_difficulty_stars", 5)) {
        CNTaskDifficultyStarConditionUnit u;
        u.ID = static_cast<int>(difficultyStarConditionUnitList.size());
        u.minScore = Whole(f[0]);
        u.maxScore = Whole(f[1]);
        u.starCondition = {Whole(f[2]), Lenient(f[3]), Lenient(f[4])};
        difficultyStarConditionUnitList.push_back(u);
    }
    taskStarRewardUnitList.clear();
    for (const auto& f : Rows(taskStarRewardFile, "career/task_star_rewards", 5)) {
        CNTaskStarRewardUnit u;
        u.ID = static_cast<int>(taskStarRewardUnitList.size());
        u.rewardName = f[0];
        // Columns 1 to 4 hold the values for 2 to 5 stars, hence the shift: f[1] goes to slot 2
        // and f[4] to slot 5.
        for (int i = 0; i < 4; ++i) u.rewardValueList[2 + i] = Lenient(f[1 + i]);
        u.rewardType = CNRewardDataManager::GetRewardType(u.rewardName);
        taskStarRewardUnitList.push_back(u);
    }
    levelDifficultyStarConditionList.clear();
    // Columns 0 to 2 are not read. The row's position stands for the level that GetStarCondition
    // looks up.
    for (const auto& f : Rows(levelDifficultyStarConditionFile, "career/task_level_stars", 6))
        levelDifficultyStarConditionList.push_back({Whole(f[5]), Lenient(f[3]), Lenient(f[4])});
}

int CNTaskConfig::RandomTaskTimeID() const {
    std::vector<float> w;
    // Weights are copied in list order, so the position picked is also the row's ID.
    for (const auto& u : taskTimeUnitList) w.push_back(u.reflashPer);
    float sum = 0.0f;
    for (float x : w) sum += x;
    return WeightedPick(w, Draw(sum));
}

int CNTaskConfig::RandomWeatherID() const {
    std::vector<float> w;
    for (const auto& u : taskWeatherUnitList) w.push_back(u.reflashPer);
    float sum = 0.0f;
    for (float x : w) sum += x;
    return WeightedPick(w, Draw(sum));
}

const CNTaskConfig::CNTaskTimeUnit* CNTaskConfig::GetTaskTimeUnit(int id) const { return Clamped(taskTimeUnitList, id); }
const CNTaskConfig::CNTaskWeatherUnit* CNTaskConfig::GetTaskWeatherUnit(int id) const { return Clamped(taskWeatherUnitList, id); }
const CNTaskConfig::CNTaskDifficultyStarConditionUnit* CNTaskConfig::GetDifficultyStarConditionUnit(int id) const {
    return Clamped(difficultyStarConditionUnitList, id);
}
// Both ends of a band count and the first match wins. With bands 0-3 and 4-6, a score of 4 gives
// the second, while 9 matches none and falls back to the first row, not the nearest one.
const CNTaskConfig::CNTaskDifficultyStarConditionUnit* CNTaskConfig::GetDifficultyStarConditionUnitByScore(int score) const {
    for (const auto& u : difficultyStarConditionUnitList)
        if (u.minScore <= score && score <= u.maxScore) return &u;
    return Clamped(difficultyStarConditionUnitList, 0);
}
const CNTaskConfig::CNTaskStarRewardUnit* CNTaskConfig::GetTaskStarRewardUnit(int id) const { return Clamped(taskStarRewardUnitList, id); }
int CNTaskConfig::RandomTaskStarRewardID() const {
    // An even pick, without weights. An empty table gives 0, for which GetTaskStarRewardUnit then
    // returns null.
    return taskStarRewardUnitList.empty() ? 0 : Dice().Range(0, static_cast<int>(taskStarRewardUnitList.size()));
}
const CNTaskStarCondition* CNTaskConfig::GetStarCondition(int level) const { return Clamped(levelDifficultyStarConditionList, level); }

// ---- weight and distance bands ----

void CNTaskReflashDataManager::ReadReflashData() {
    taskReflshDataUnitList.clear();
    for (const auto& f : DesignTable::Rows(CareerTableText(reflashDataFile, "career/task_reflash", "CNTaskReflashDataManager"), 3,
                                           "task reflash")) {
        TaskReflshDataUnit row;
        row.companyLevel = Whole(f[0]);
        // Entries are joined by '+', each a comma list, a ':' and a probability. "5,10:0.6+20:0.4"
        // becomes one group of 5 and 10 at 0.6 and another of 20 at 0.4.
        for (const auto& entry : DesignTable::Split(f[1], '+')) {
            const auto parts = DesignTable::Split(entry, ':');
            if (parts.size() < 2) continue;
            TaskReflashWeightDataUnit unit;
            // Empty text before the ':' must leave the list empty, so that isRight below rejects
            // the entry.
            if (!parts[0].empty())
                for (const auto& w : DesignTable::Split(parts[0], ',')) unit.weightList.push_back(Whole(w));
            unit.probability = Lenient(parts[1]);
            if (unit.isRight()) row.weightList.push_back(unit);
        }
        for (const auto& entry : DesignTable::Split(f[2], '+')) {
            const auto parts = DesignTable::Split(entry, ':');
            if (parts.size() < 2) continue;
            TaskReflashDistanceDataUnit unit;
            const auto range = DesignTable::Split(parts[0], '-');
            // "100-300:0.5" gives a band from 100 to 300. Without the '-' maxDistance stays 0 and
            // isRight drops the entry.
            if (range.size() >= 2) {
                unit.minDistance = Lenient(range[0]);
                unit.maxDistance = Lenient(range[1]);
            }
            unit.probability = Lenient(parts[1]);
            if (unit.isRight()) row.distanceList.push_back(unit);
        }
        // The row is stored even if no entry was usable, which keeps later rows at their positions
        // for the lookup by company level.
        taskReflshDataUnitList.push_back(row);
    }
}

const CNTaskReflashDataManager::TaskReflshDataUnit* CNTaskReflashDataManager::CurrentTaskReflashData() const {
    // The row is chosen by position; its companyLevel field is not compared, so the table must
    // list the levels in order from 0.
    return Clamped(taskReflshDataUnitList, CNPlayerDataManager::CompanyLevel());
}

const CNTaskReflashDataManager::TaskReflashWeightDataUnit* CNTaskReflashDataManager::TaskReflshDataUnit::GetRandomWeightDataUnit() const {
    if (weightList.empty()) return nullptr;
    float sum = 0.0f;
    for (const auto& u : weightList) sum += u.probability;
    float r = Draw(sum);
    for (const auto& u : weightList) {
        r -= u.probability;
        if (r <= 0.0f) return &u;
    }
    // Rounding can leave r slightly above zero after the last entry; the first entry is then used,
    // so a list with entries does not yield null.
    Debug::Log("随机获取失败");
    return &weightList.front();
}

// Picks a band by the same subtraction as for weights and returns the band itself; no distance
// inside it is drawn here.
const CNTaskReflashDataManager::TaskReflashDistanceDataUnit* CNTaskReflashDataManager::TaskReflshDataUnit::GetRandomDistanceDataUnit() const {
    if (distanceList.empty()) return nullptr;
    float sum = 0.0f;
    for (const auto& u : distanceList) sum += u.probability;
    float r = Draw(sum);
    for (const auto& u : distanceList) {
        r -= u.probability;
        if (r <= 0.0f) return &u;
    }
    Debug::Log("随机获取距离失败");
    return &distanceList.front();
}

int CNTaskReflashDataManager::TaskReflshDataUnit::GetRandomWeight() const {
    const auto* unit = GetRandomWeightDataUnit();
    if (!unit || unit->weightList.empty()) return 0;
    // The second of two draws: a group by probability, then an even pick inside it. If the
    // probabilities sum to 1, a group of two at 0.6 gives each of its weights a chance of 0.3.
    return unit->weightList[Dice().Range(0, static_cast<int>(unit->weightList.size()))];
}

// ---- route history ----

void CNTaskDataPoolManager::ReadData() {
    taskPathList.clear();
    const std::string text = Platform::PlayerPrefs::GetString(Key, "");
    if (text.empty()) return;
    for (const auto& entry : DesignTable::Split(text, ';')) {
        const auto parts = DesignTable::Split(entry, ':');
        CNTaskPathRunUnit unit;
        // An entry without a ':' still adds a route, with both IDs empty.
        if (parts.size() >= 2) {
            unit.fromCenterID = parts[0];
            unit.toCenterID = parts[1];
        }
        taskPathList.push_back(unit);
    }
}

void CNTaskDataPoolManager::AddTaskData(const CNTaskDataUnit& task) {
    // Appended without looking for duplicates, so a route run twice is stored twice and the saved
    // text grows with each task.
    taskPathList.push_back({task.fromCityID, task.toCityID});
    SaveData();
}

// Two routes are written as "A:B;C:D". IDs must contain neither ':' nor ';', since ReadData splits
// on both.
void CNTaskDataPoolManager::SaveData() const {
    std::string text;
    for (size_t i = 0; i < taskPathList.size(); ++i) {
        if (i) text += ";";
        text += taskPathList[i].fromCenterID + ":" + taskPathList[i].toCenterID;
    }
    Platform::PlayerPrefs::SetString(Key, text);
    Platform::PlayerPrefs::Save();
}
