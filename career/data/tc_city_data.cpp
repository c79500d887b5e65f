/*
 * Works out a city's stage from the number of active cities and keeps its list of offered orders.
 * TaskDataList is the entry to the orders: it decides between the list in memory, the stored text
 * and a new draw. Each newly made or changed list is written back as text, one order per line. The
 * city manager must have given the city its unlockID before the stage is asked for.
 */
#include "career/data/tc_city_data.h"

#include "career/data/cn_time_data_manager.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data_manager.h"
#include "framework/utilities/design_table.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"
#include "platform/text/text_format.h"
#include "platform/ui/sprite.h"

// ---- states ----

bool TCCityData::isUnlock() const {
    // unlockID is the city's position in the table, so the first city needs 0 active cities and
    // passes even without a manager, while the city with unlockID 3 needs three.
    TCCityDataManager* cities = TCCityDataManager::Instance();
    const int active = cities ? cities->ActiveCityCount() : 0;
    return active >= unlockID;
}

TCCityStage TCCityData::CityStage() {
    // The lock is tested first: a city stored as active still reads Lock while too few cities are
    // active.
    if (!isUnlock()) return TCCityStage::Lock;
    return HaveActive() ? TCCityStage::Active : TCCityStage::Unlock;
}

std::shared_ptr<TCCityData> TCCityData::LastCity() const {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities || cities->cityList.empty()) return nullptr;
    // unlockID 3 gives index 2, the city just before it. The first city gives -1 and falls back to
    // the front.
    const int index = unlockID - 1;
    if (index < 0 || index >= static_cast<int>(cities->cityList.size())) return cities->cityList.front();
    return cities->cityList[index];
}

std::shared_ptr<Platform::Sprite> TCCityData::citySprite() const { return Platform::Sprite::Load("Textures/City/" + cityName); }

// ---- links and routes ----

std::shared_ptr<TCCityPath> TCCityData::GetRandomCityPathFromDistance(float minDistance, float maxDistance) {
    return PickCityRouteInBand(*this, minDistance, maxDistance,
                               [](TCCityData& city) { return city.CityStage() == TCCityStage::Active; });
}

// ---- the hourly order list ----

const std::vector<std::shared_ptr<TCTaskData>>& TCCityData::TaskDataList() {
    const int hour = CNTimeDataManager::RealHoursOfYear();
    // Any difference counts, so a clock set back also brings a new list. After a refresh the list
    // is filled and both steps below are passed over.
    if (hour != LastReflashHour()) {
        SetLastReflashHour(hour);
        CreateTaskDataByReflashData();
    }
    if (taskDataList.empty()) LoadTaskData();
    if (taskDataList.empty()) CreateTaskDataByReflashData();
    return taskDataList;
}

void TCCityData::CreateTaskDataByReflashData() {
    taskDataList.clear();
    for (int i = 0; i < 5; ++i)
        taskDataList.push_back(TCTaskDataManager::CreateRandomTaskDataUnit(*this, TaskPathType::All, EnableType::All));
    int enableCount = 0;
    // One walk both counts and replaces. If the draws are feasible, infeasible, feasible,
    // infeasible, infeasible and the replacement is not null, the second is replaced, the third
    // brings the count to 3, and the last two stay infeasible. A null replacement leaves the old
    // order in place and is not counted.
    for (auto& order : taskDataList) {
        if (!order->IsNull() && order->taskStage() == TCTaskStage::Enable) {
            ++enableCount;
        } else if (enableCount <= 2) {
            auto replacement = TCTaskDataManager::CreateRandomTaskDataUnit(*this, TaskPathType::All, EnableType::Enable);
            if (!replacement->IsNull()) {
                order = replacement;
                ++enableCount;
            }
        }
    }
    SaveTaskData();
}

void TCCityData::LoadTaskData() {
    taskDataList.clear();
    const std::string text = TaskDataString();
    // Leaves the list empty, which makes TaskDataList create one.
    if (text.empty()) return;
    for (const auto& line : DesignTable::Split(text, '\n')) {
        auto order = std::make_shared<TCTaskData>();
        order->StringToData(line);
        taskDataList.push_back(std::move(order));
    }
}

void TCCityData::SaveTaskData() {
    std::string text;
    for (size_t i = 0; i < taskDataList.size(); ++i) {
        if (i) text += "\n";
        text += taskDataList[i]->DataToString();
    }
    SetTaskDataString(text);
}

// Orders are compared by pointer, not by content. A record from before a refresh or load is no
// longer held, so the list stays the same, yet the new order is still returned.
std::shared_ptr<TCTaskData> TCCityData::ChangeTaskData(const std::shared_ptr<TCTaskData>& changeUnit) {
    auto order = TCTaskDataManager::CreateRandomTaskDataUnit(*this, TaskPathType::All, EnableType::Enable);
    for (auto& held : taskDataList)
        if (held == changeUnit) held = order;
    SaveTaskData();
    return order;
}

std::shared_ptr<TCTaskData> TCCityData::FreeTaskData() {
    return TCTaskDataManager::CreateNormalRandomTaskDataUnit(*this, TaskPathType::All);
}

