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

bool TCCityData::HaveActive() {
    if (coinCount <= 0) return true;
    if (haveActiveInt == -1) haveActiveInt = Platform::PlayerPrefs::GetInt(Key() + "HaveActive", 0);
    return haveActiveInt != 0;
}

void TCCityData::SetHaveActive(bool active) {
    haveActiveInt = active ? 1 : 0;
    Platform::PlayerPrefs::SetInt(Key() + "HaveActive", haveActiveInt);
    Platform::PlayerPrefs::Save();
}

bool TCCityData::isUnlock() const {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    const int active = cities ? cities->ActiveCityCount() : 0;
    return active >= unlockID;
}

TCCityStage TCCityData::CityStage() {
    if (!isUnlock()) return TCCityStage::Lock;
    return HaveActive() ? TCCityStage::Active : TCCityStage::Unlock;
}

std::shared_ptr<TCCityData> TCCityData::LastCity() const {
    TCCityDataManager* cities = TCCityDataManager::Instance();
    if (!cities || cities->cityList.empty()) return nullptr;
    const int index = unlockID - 1;
    if (index < 0 || index >= static_cast<int>(cities->cityList.size())) return cities->cityList.front();
    return cities->cityList[index];
}

int TCCityData::cityIDToInt() const {
    int id = 0;
    if (!Platform::TryParseInt(cityID, id)) return 0;
    return id;
}

std::shared_ptr<Platform::Sprite> TCCityData::citySprite() const { return Platform::Sprite::Load("Textures/City/" + cityName); }

std::string TCCityData::RandomLicenseTitle() const {
    if (licenseLetters.empty()) return province + "A";
    return province + licenseLetters[Platform::Random::Stream("career").Range(0, static_cast<int>(licenseLetters.size()))];
}

// ---- links and routes ----

void TCCityData::AddLinkCity(const std::shared_ptr<TCLinkCity>& link) { AddCityLink(*this, link); }

void TCCityData::CreateCityPath() { BuildCityRoutes<TCCityPath>(*this); }

std::shared_ptr<TCCityPath> TCCityData::GetCityPathFromEndCityID(int id) { return FindCityRouteToID(*this, id); }

std::shared_ptr<TCCityPath> TCCityData::GetCityPathFromEndCityID(const std::string& id) {
    return FindCityRouteToID(*this, id);
}

int TCCityData::GetCityPathDistance(int id) {
    auto route = GetCityPathFromEndCityID(id);
    return route ? static_cast<int>(route->TotalDistance()) : 0;
}

std::shared_ptr<TCCityPath> TCCityData::GetRandomCityPathFromDistance(float minDistance, float maxDistance) {
    return PickCityRouteInBand(*this, minDistance, maxDistance,
                               [](TCCityData& city) { return city.CityStage() == TCCityStage::Active; });
}

// ---- the hourly order list ----

const std::vector<std::shared_ptr<TCTaskData>>& TCCityData::TaskDataList() {
    const int hour = CNTimeDataManager::RealHoursOfYear();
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

int32_t TCCityData::LastReflashHour() {
    if (lastReflashHour == -1) lastReflashHour = Platform::PlayerPrefs::GetInt(Key() + "LastReflashHour", -1);
    return lastReflashHour;
}

void TCCityData::SetLastReflashHour(int32_t hour) {
    lastReflashHour = hour;
    Platform::PlayerPrefs::SetInt(Key() + "LastReflashHour", hour);
    Platform::PlayerPrefs::Save();
}

std::string TCCityData::TaskDataString() const { return Platform::PlayerPrefs::GetString(Key() + "Task", ""); }

void TCCityData::SetTaskDataString(const std::string& text) {
    Platform::PlayerPrefs::SetString(Key() + "Task", text);
    Platform::PlayerPrefs::Save();
}
