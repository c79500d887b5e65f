#pragma once
// One task city: its activation state, links and routes to other cities,
// open logistics centres and the hourly refreshed order list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/city_record.h"
#include "career/data/tc_city_logistics_center_group.h"
#include "career/data/tc_city_path.h"
#include "career/data/tc_link_city.h"
#include "career/data/tc_task_data.h"
#include "platform/core/math.h"

namespace Platform {
class Sprite;
}

enum class TCCityStage : int32_t { Lock = 0, Unlock = 1, Active = 2 };

class TCCityData : public CityRecord<TCLinkCity, TCCityPath> {
public:
    std::string provinceTitle;
    // Activation price in premium currency; 0 or less: active without buying.
    int32_t coinCount = 0;
    std::string describe;
    TCCityLogisticsCenterGroup logisticsCenterGroup;
    // The offered orders, null orders included.
    std::vector<std::shared_ptr<TCTaskData>> taskDataList;

    // ---- states ----
    bool HaveActive() { return ActiveAtPrice(coinCount); }
    void SetHaveActive(bool active) { StoreActive(active); }
    // ActiveCityCount >= unlockID.
    bool isUnlock() const;
    TCCityStage CityStage();
    // The city at position unlockID - 1 (the first city gives itself).
    std::shared_ptr<TCCityData> LastCity() const;

    // "Textures/City/" + cityName.
    std::shared_ptr<Platform::Sprite> citySprite() const;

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
};
