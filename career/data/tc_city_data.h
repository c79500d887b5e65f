#pragma once
// One task city: its activation state, links and routes to other cities,
// open logistics centres and the hourly refreshed order list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_city_logistics_center_group.h"
#include "career/data/tc_city_path.h"
#include "career/data/tc_link_city.h"
#include "career/data/tc_task_data.h"
#include "platform/core/math.h"

namespace Platform {
class Sprite;
}

enum class TCCityStage : int32_t { Lock = 0, Unlock = 1, Active = 2 };

class TCCityData {
public:
    // 0-based position among the kept rows of the city table; orders the
    // unlocking.
    int32_t unlockID = 0;
    std::string cityID;
    // Unique: links and routes name cities by it.
    std::string cityName;
    std::string province;
    std::string provinceTitle;
    std::vector<std::string> licenseLetters;
    // Activation price in premium currency; 0 or less: active without buying.
    int32_t coinCount = 0;
    std::string describe;
    // Where the city's point stands on the task map (written by the map).
    Platform::Vector2 uiPointPos;
    std::vector<std::shared_ptr<TCLinkCity>> linkCityList;
    // Shortest first, one per destination.
    std::vector<std::shared_ptr<TCCityPath>> cityPathList;
    TCCityLogisticsCenterGroup logisticsCenterGroup;
    // The offered orders, null orders included.
    std::vector<std::shared_ptr<TCTaskData>> taskDataList;
    // Cached "LastReflashHour"; -1 until read.
    int32_t lastReflashHour = -1;
    // Cached "HaveActive"; -1 until read.
    int32_t haveActiveInt = -1;

    // "CityData" + cityID.
    std::string Key() const { return "CityData" + cityID; }

    // ---- states ----
    bool HaveActive();
    void SetHaveActive(bool active);
    // ActiveCityCount >= unlockID.
    bool isUnlock() const;
    TCCityStage CityStage();
    // The city at position unlockID - 1 (the first city gives itself).
    std::shared_ptr<TCCityData> LastCity() const;

    int cityIDToInt() const;
    int CityPathCount() const { return static_cast<int>(cityPathList.size()); }
    // "Textures/City/" + cityName.
    std::shared_ptr<Platform::Sprite> citySprite() const;
    // The province sign and a random licence letter ("A" without letters).
    std::string RandomLicenseTitle() const;

    // ---- links and routes ----
    void AddLinkCity(const std::shared_ptr<TCLinkCity>& link);
    void CreateCityPath();
    std::shared_ptr<TCCityPath> GetCityPathFromEndCityID(int id);
    std::shared_ptr<TCCityPath> GetCityPathFromEndCityID(const std::string& id);
    // Whole km of that route; 0 without one.
    int GetCityPathDistance(int id);
    // A random route to a city in the Active stage within the band (both
    // ends included); none (logged) without candidates.
    std::shared_ptr<TCCityPath> GetRandomCityPathFromDistance(float minDistance, float maxDistance);

    // ---- the hourly order list ----
    // Refreshed when the real hour of the year changed since the last
    // refresh, else loaded, else made.
    const std::vector<std::shared_ptr<TCTaskData>>& TaskDataList();
    // Five random orders, infeasible ones replaced by draws from owned
    // classes until three feasible ones are counted; stored at once.
    void CreateTaskDataByReflashData();
    void CreateTaskDataList() { CreateTaskDataByReflashData(); }
    void LoadTaskData();
    void SaveTaskData();
    // Puts a new feasible random order at every place holding that very
    // record, stores the list and returns the new order.
    std::shared_ptr<TCTaskData> ChangeTaskData(const std::shared_ptr<TCTaskData>& changeUnit);
    // A new random order of any class from this city, in no list.
    std::shared_ptr<TCTaskData> FreeTaskData();
    int32_t LastReflashHour();
    void SetLastReflashHour(int32_t hour);
    std::string TaskDataString() const;
    void SetTaskDataString(const std::string& text);
};
