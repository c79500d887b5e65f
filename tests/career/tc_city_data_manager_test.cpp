#include "career/data/tc_city_data_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_city_data_manager.h"
#include "career/tc_world.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"

using Platform::Debug;

namespace {

class TCCityDataManagerTest : public TestSupport::TCWorldTest {
protected:
    // A line of the log that tells of a skipped row, a failed look-up or a
    // default used in place of a table value.
    static std::string FirstComplaint() {
        for (const auto& line : Debug::History())
        {
            for (const char* mark :
                 {"skipped", "不存在", "not found", "stops here", "没有连接", "没有找到", "not a whole number", "unreadable"})
                if (line.find(mark) != std::string::npos) return line;
            if (line.ends_with(":0")) return line;  // a city without routes
        }
        return "";
    }
    static size_t RowCount(const char* path) {
        size_t rows = 0;
        for (const auto& line : DesignTable::Split(Platform::Resources::LoadText(path)->text, '\n'))
            if (!line.empty()) ++rows;
        return rows;
    }
};

TEST_F(TCCityDataManagerTest, ShippedTaskTablesLoadEveryRow) {
    Build({});  // no assets set: the shipped tables
    EXPECT_EQ(FirstComplaint(), "");
    auto& cities = Cities();
    ASSERT_GE(cities.cityList.size(), 16u);
    EXPECT_EQ(cities.cityList.size(), RowCount(TCCityDataManager::kCityDataPath));
    auto& centers = *TCLogisticsCenterDataManager::Instance();
    EXPECT_EQ(centers.logisticsCenterDataList.size(), RowCount(TCLogisticsCenterDataManager::kCenterPath));

    size_t cityLinks = 0;
    std::set<std::string> names;
    for (const auto& city : cities.cityList) {
        cityLinks += city->linkCityList.size();
        EXPECT_TRUE(names.insert(city->cityName).second) << city->cityName;
        // Every city reaches every other (a route round a loop back to
        // itself may come on top).
        std::set<std::string> reached;
        for (const auto& route : city->cityPathList)
            if (route->toCityName() != city->cityName) reached.insert(route->toCityName());
        EXPECT_EQ(reached.size(), cities.cityList.size() - 1) << city->cityName;
        const auto& group = city->logisticsCenterGroup.centerList;
        EXPECT_GE(group.size(), 2u) << city->cityName;
        EXPECT_LE(group.size(), 4u) << city->cityName;
        for (const auto& center : group) {
            EXPECT_FALSE(center->linkList.empty()) << center->showName;
            EXPECT_TRUE(names.insert(center->showName).second) << center->showName;
        }
    }
    EXPECT_EQ(cityLinks, 2 * RowCount(TCCityDataManager::kCityLinkPath));
    size_t centerLinks = 0;
    for (const auto& center : centers.logisticsCenterDataList) centerLinks += center->linkList.size();
    EXPECT_EQ(centerLinks, 2 * RowCount(TCLogisticsCenterDataManager::kCenterLinkPath));

    // A few expressway distances the tables are measured by.
    struct Case {
        const char* from;
        const char* to;
        int km;
    } cases[] = {{"北京", "天津", 137}, {"上海", "杭州", 176}, {"广州", "深圳", 140}};
    for (const auto& c : cases) {
        auto to = cities.GetCityByName(c.to);
        EXPECT_EQ(cities.GetCityByName(c.from)->GetCityPathDistance(to->cityIDToInt()), c.km) << c.from;
    }
    // The first two cities are free; the rest open one after another.
    EXPECT_EQ(cities.ActiveCityList().size(), 2u);
    EXPECT_EQ(cities.cityList[2]->CityStage(), TCCityStage::Unlock);
}

// The expressway net measured against real driving distances: the shortest
// route between two task cities is within 15% of the real expressway
// distance, for every pair of the committed sample.
TEST_F(TCCityDataManagerTest, ShippedRoutesAreWithinFifteenPercentOfTheRealDrivingDistance) {
    Build({});
    auto& cities = Cities();
    const auto table = Platform::Resources::LoadText("career/expressway_distances");
    ASSERT_NE(table, nullptr);
    int pairs = 0;
    for (const auto& row : DesignTable::Rows(table->text, 3, "real distances")) {
        SCOPED_TRACE(row[0] + "-" + row[1]);
        auto from = cities.GetCityByName(row[0]);
        auto to = cities.GetCityByName(row[1]);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        const float real = DesignTable::Float(row[2]);
        for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
            auto route = a->GetCityPathFromEndCityID(b->cityID);
            ASSERT_NE(route, nullptr);
            EXPECT_LE(std::abs(route->TotalDistance() - real), 0.15f * real)
                << route->TotalDistance() << " km against " << real << " km";
        }
        ++pairs;
    }
    EXPECT_GT(pairs, 0) << "the sample table is empty";
}

TEST_F(TCCityDataManagerTest, ShippedCareerTablesLoadEveryRow) {
    Build({});
    auto* go = Platform::GameObject::Create("Career");
    auto* cities = go->AddComponent<CNCityDataManager>();
    auto* areas = go->AddComponent<CNAreaDataManager>();
    Debug::ClearHistory();
    cities->ReadData();
    areas->ReadData();
    EXPECT_EQ(FirstComplaint(), "");
    EXPECT_EQ(cities->cityList.size(), RowCount(CNCityDataManager::kCityDataPath));
    EXPECT_EQ(cities->cityLinkList.size(), 2 * RowCount(CNCityDataManager::kCityLinkPath));
    EXPECT_EQ(areas->areaList.size(), static_cast<size_t>(CNAreaDataManager::AreaCount));
    // Every career city is a task city of the same id and name.
    for (const auto& city : cities->cityList) {
        auto task = Cities().GetCityByID(city->cityID);
        ASSERT_NE(task, nullptr) << city->cityName;
        EXPECT_EQ(task->cityName, city->cityName);
        EXPECT_EQ(task->coinCount, city->keyCount);
        // Every link names a career city.
        for (const auto& link : cities->cityLinkList) {
            EXPECT_NE(link->FromCityData(), nullptr) << link->fromCityName;
            EXPECT_NE(link->ToCityData(), nullptr) << link->toCityName;
        }
    }
    EXPECT_EQ(FirstComplaint(), "");
}

// Every career city lies in its real region of China, and the regions of
// the table gather them (the west and the north-east have no open city yet).
TEST_F(TCCityDataManagerTest, ShippedCareerCitiesLieInTheirRealRegions) {
    Build({});
    auto* go = Platform::GameObject::Create("Career");
    auto* cities = go->AddComponent<CNCityDataManager>();
    auto* areas = go->AddComponent<CNAreaDataManager>();
    cities->ReadData();
    areas->ReadData();
    const struct {
        int type;
        const char* name;
        std::vector<std::string> cities;
    } regions[] = {
        {1, "华北地区", {"北京", "天津", "保定", "石家庄", "济南", "青岛"}},
        {2, "华东地区", {"南京", "合肥", "苏州", "上海", "杭州", "宁波", "南昌"}},
        {3, "华中地区", {"郑州", "武汉", "长沙"}},
        {4, "华南地区", {"广州", "东莞", "深圳"}},
        {5, "西南地区", {}},
        {6, "西北地区", {}},
        {7, "东北地区", {}},
    };
    size_t placed = 0;
    for (const auto& r : regions) {
        auto region = areas->GetAreaData(r.type);
        ASSERT_NE(region, nullptr) << r.name;
        EXPECT_EQ(region->areaName, r.name);
        std::vector<std::string> names;
        for (const auto& city : region->cityList) {
            names.push_back(city->cityName);
            EXPECT_EQ(city->areaType, r.type) << city->cityName;
        }
        EXPECT_EQ(names, r.cities) << r.name;
        placed += names.size();
    }
    EXPECT_EQ(placed, cities->cityList.size()) << "a city in no region";
}

}  // namespace
