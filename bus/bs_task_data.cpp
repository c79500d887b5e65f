/*
 * Keeps the single unfinished bus task: which line and bus it uses, how far it has got and how its
 * passengers fared. The task refers to its city and line by id, and the look-ups resolve these on
 * demand and return null when the target is gone. The manager holds one unit, where an empty
 * cityID means no task, and writes it to the save store when it is set, cleared or has been
 * running for a while.
 */
#include "bus/bs_task_data.h"

#include <algorithm>

#include "bus/bs_bus_manager.h"
#include "bus/bs_data_manager.h"
#include "bus/bs_line_data.h"
#include "platform/storage/save_store.h"

void to_json(nlohmann::json& j, const BSTaskDataUnit& t) {
    j = nlohmann::json{{"cityID", t.cityID},
                       {"lineIndex", t.lineIndex},
                       {"lineID", t.lineID},
                       {"busID", t.busID},
                       {"taskTime", t.taskTime},
                       {"playerPosition", t.playerPosition},
                       {"playerAngle", t.playerAngle},
                       {"lastNavStartChunckID", t.lastNavStartChunckID},
                       {"lastNavStartLinkIdx", t.lastNavStartLinkIdx},
                       {"lastNavEndChunckId", t.lastNavEndChunckId},
                       {"lastNavEndLinkId", t.lastNavEndLinkId},
                       {"isPassengerLoad", t.isPassengerLoad},
                       {"currentPassengerCount", t.currentPassengerCount},
                       {"totalPassengerCount", t.totalPassengerCount},
                       {"passengerComplaintTimes", t.passengerComplaintTimes},
                       {"currentPathIndex", t.currentPathIndex}};
}

// Missing keys fall back to defaults, so a save without some of these fields still loads. The key
// spellings must match to_json exactly, or the stored value is silently ignored.
void from_json(const nlohmann::json& j, BSTaskDataUnit& t) {
    const BSTaskDataUnit d;
    t.cityID = j.value("cityID", d.cityID);
    t.lineIndex = j.value("lineIndex", d.lineIndex);
    t.lineID = j.value("lineID", d.lineID);
    t.busID = j.value("busID", d.busID);
    t.taskTime = j.value("taskTime", d.taskTime);
    t.playerPosition = j.value("playerPosition", d.playerPosition);
    t.playerAngle = j.value("playerAngle", d.playerAngle);
    t.lastNavStartChunckID = j.value("lastNavStartChunckID", 0);
    t.lastNavStartLinkIdx = j.value("lastNavStartLinkIdx", 0);
    t.lastNavEndChunckId = j.value("lastNavEndChunckId", 0);
    t.lastNavEndLinkId = j.value("lastNavEndLinkId", 0);
    t.isPassengerLoad = j.value("isPassengerLoad", false);
    t.currentPassengerCount = j.value("currentPassengerCount", 0);
    t.totalPassengerCount = j.value("totalPassengerCount", 0);
    t.passengerComplaintTimes = j.value("passengerComplaintTimes", 0);
    t.currentPathIndex = j.value("currentPathIndex", 0);
}

BSCityData* BSTaskDataUnit::CityData() const {
    auto* m = BSCityDataManager::Instance();
    return m && !cityID.empty() ? m->GetCityByID(cityID) : nullptr;
}

// The line's name decides when there is one, and a name no longer found gives null without trying
// lineIndex, which may by then point at another line. The index serves only tasks with no lineID.
BSLineUnit* BSTaskDataUnit::LineUnit() const {
    BSCityData* city = CityData();
    if (city && !lineID.empty()) {
        for (const auto& l : city->lineGroup.lineList)
            if (l->lineName == lineID) return l.get();
        return nullptr;
    }
    if (!city || lineIndex < 0 || lineIndex >= static_cast<int>(city->lineGroup.lineList.size())) return nullptr;
    return city->lineGroup.lineList[lineIndex].get();
}

BSStationPath* BSTaskDataUnit::CurrentPath() const {
    BSLineUnit* line = LineUnit();
    // The index counts legs, not stops: a line with three legs accepts 0 to 2, and 3 gives null.
    if (!line || currentPathIndex < 0 || currentPathIndex >= static_cast<int>(line->pathList.size())) return nullptr;
    return line->pathList[currentPathIndex];
}

float BSTaskDataUnit::TimeLeave() const {
    BSLineUnit* line = LineUnit();
    if (!line) return 60.0f;
    // A distance of 2 allows 2 * 1000 * 0.5 = 1000, so a taskTime of 1200 gives 0 and not -200.
    return std::max(0.0f, line->totalTime() - taskTime);
}

// Negative counts are passengers leaving and lower only the current number. Adding 5 and then -3
// leaves 2 aboard and a total of 5.
void BSTaskDataUnit::AddPassengerCount(int count) {
    if (count > 0) totalPassengerCount += count;
    currentPassengerCount += count;
}

// Each limit is exclusive: 1 complaint still earns 5 stars, 2 earn 4, and 9 earn 2. From 10 on the
// result stays at 1.
int BSTaskDataUnit::StarsForComplaints(int c) {
    if (c < 2) return 5;
    if (c < 4) return 4;
    if (c < 6) return 3;
    if (c < 10) return 2;
    return 1;
}

int BSTaskDataUnit::TaskStars() const { return StarsForComplaints(passengerComplaintTimes); }

int BSTaskDataUnit::RecordStars() const {
    const int stars = TaskStars();
    // This changes the line in memory only; storing the city's lines is a separate step.
    if (BSLineUnit* line = LineUnit()) line->lastStarCount = stars;
    return stars;
}

// Progress such as taskTime and currentPathIndex is not reset here, so a new run relies on the
// unit being blank beforehand, as CleanData leaves it.
void BSTaskDataUnit::SetTaskData(const std::string& city, int line) {
    cityID = city;
    lineIndex = line;
    // Cleared first so that an invalid index leaves no name from an earlier task. cityID must
    // already be set, since CityData reads it.
    lineID.clear();
    if (BSCityData* c = CityData(); c && line >= 0 && line < static_cast<int>(c->lineGroup.lineList.size()))
        lineID = c->lineGroup.lineList[line]->lineName;
    busID = BSBusManager::SelectBusID();
}

BSTaskDataManager* BSTaskDataManager::Instance() {
    auto* d = BSDataManager::Instance();
    return d ? &d->taskDataManager : nullptr;
}

// The result points into the manager's own unit, so after CleanData a held pointer sees the blank
// task.
BSTaskDataUnit* BSTaskDataManager::CurrentTaskData() {
    auto* m = Instance();
    return m && !m->taskData.cityID.empty() ? &m->taskData : nullptr;
}

void BSTaskDataManager::LoadData() { taskData = Platform::SaveStore::Load<BSTaskDataUnit>(Key, BSTaskDataUnit{}); }

void BSTaskDataManager::SaveData() { Platform::SaveStore::Save(Key, taskData); }

void BSTaskDataManager::SetTaskData(const std::string& cityID, int lineIndex) {
    taskData.SetTaskData(cityID, lineIndex);
    SaveData();
}

void BSTaskDataManager::CleanData() {
    taskData = BSTaskDataUnit{};
    SaveData();
}

void BSTaskDataManager::Tick(float dt) {
    if (taskData.cityID.empty()) return;
    saveTime += dt;
    // Time counts only while a task exists. With steps of 4 the save comes on the third, at 12,
    // and counting restarts from 0.
    if (saveTime > 10.0f) {
        SaveData();
        saveTime = 0.0f;
    }
}
