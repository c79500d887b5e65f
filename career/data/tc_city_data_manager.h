#pragma once
// The task city list: reads the task city and city link tables (and has its
// centre manager read the centre tables), builds every city's routes, and
// answers city look-ups and counts.
#include <memory>
#include <string>
#include <vector>

#include "career/data/tc_city_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

class TCLogisticsCenterDataManager;

class TCCityDataManager : public Platform::Behaviour {
public:
    // Asset paths of the shipped tables, read when no asset is set.
    static constexpr const char* kCityDataPath = "career/task_cities";
    static constexpr const char* kCityLinkPath = "career/task_city_links";

    Platform::Ref<TCLogisticsCenterDataManager> logisticsCenterDataManager;
    std::shared_ptr<Platform::TextAsset> cityDataFile;
    std::shared_ptr<Platform::TextAsset> cityLinkFile;
    std::vector<std::shared_ptr<TCCityData>> cityList;

    // The task data hub's city manager; without a hub, the manager that read
    // its tables last.
    static TCCityDataManager* Instance();

    // ReadAllData, then GetAllCityPath.
    void ReadData();
    // ReadCityData, ReadCityLink, then the centre manager's ReadData.
    void ReadAllData();
    void ReadCityData();
    void ReadCityLink();
    void GetAllCityPath();

    // The first city of that name; none with an error line.
    std::shared_ptr<TCCityData> GetCityByName(const std::string& name) const;
    // The first city with that id; none without a log.
    std::shared_ptr<TCCityData> GetCityByID(const std::string& id) const;
    // Cities whose HaveActive is true.
    int ActiveCityCount() const;
    // Cities in the Active stage, in table order.
    std::vector<std::shared_ptr<TCCityData>> ActiveCityList() const;
    void CleanData() { cityList.clear(); }

private:
    static inline Platform::Ref<TCCityDataManager> lastReader;
};
