#pragma once
// One open logistics centre of a task city, with its links to the other
// centres of the city and the stored "found" flag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_logistics_center_link_data.h"

class TCCityData;

class TCLogisticsCenterData {
public:
    // City id, '_' and a number (12_1).
    std::string ID;
    // Unique: the centre link table names centres by it.
    std::string showName;
    // Weight in random centre picks.
    float reflashPer = 0.2f;
    std::string isOpenString;
    bool isOpen = false;
    // Links leaving this centre, at most one per destination centre.
    std::vector<std::shared_ptr<TCLogisticsCenterLinkData>> linkList;
    // The centre's task city (none when the id names no city).
    std::weak_ptr<TCCityData> cityData;
    // Cached "LogisticsCenterHaveFind" + id; -1 until read.
    int32_t haveFindInt = -1;

    // Looks the city up by the id text before the first '_' and reads the
    // open column ("是" is open).
    void Init();
    // The text before the first '_' of the id.
    std::string cityID() const;
    std::shared_ptr<TCCityData> CityData() const { return cityData.lock(); }

    // Appends the link unless the centre already links to that centre.
    void AddLinkData(const std::shared_ptr<TCLogisticsCenterLinkData>& link);
    // The first link whose destination centre has the id; none otherwise.
    std::shared_ptr<TCLogisticsCenterLinkData> GetLinkDataByToID(const std::string& id) const;
    // A uniformly random link; none (with an error line) without links.
    std::shared_ptr<TCLogisticsCenterLinkData> GetRandomLinkData() const;

    bool HaveFind();
    void SetHaveFind(bool found);
};
