#pragma once
// The logistics centre table and the centre link table of the task cities:
// the open centres in table order, their links inside each city, and every
// city's centre group.
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_logistics_center_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

class TCLogisticsCenterDataManager : public Platform::Behaviour {
public:
    static constexpr const char* kCenterPath = "career/logistics_centers";
    static constexpr const char* kCenterLinkPath = "career/logistics_center_links";

    std::shared_ptr<Platform::TextAsset> cityLogisticsCenterFile;
    std::shared_ptr<Platform::TextAsset> cityLogisticsCenterLinkFile;
    // The open centres in table order.
    std::vector<std::shared_ptr<TCLogisticsCenterData>> logisticsCenterDataList;

    // The city manager's centre manager.
    static TCLogisticsCenterDataManager* Instance();

    // ReadCenterData, ReadCenterLinkData, ReadCityCenterGroup.
    void ReadData();
    void ReadCenterData();
    void ReadCenterLinkData();
    void ReadCityCenterGroup();

    // The first open centre with that shown name or id; none without a log.
    std::shared_ptr<TCLogisticsCenterData> GetLogisticsCenterDataByName(const std::string& name) const;
    std::shared_ptr<TCLogisticsCenterData> GetLogisticsCenterDataByID(const std::string& id) const;
    // Same city: the link's distance, 10000 without a link; else the
    // departure city's whole-km route distance to the destination city (0
    // without a route).
    float GetDistance(const std::shared_ptr<TCLogisticsCenterData>& from,
                      const std::shared_ptr<TCLogisticsCenterData>& to) const;
};
