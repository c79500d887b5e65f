// The task map's geography tables: every task city has a point, and each
// point lies inside the mainland outline where its real place is.
#include "menus/task_map_background.h"

#include <gtest/gtest.h>

#include <set>

#include "career/data/tc_city_data.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"

namespace task_map_background_test {

using Platform::Vector2;

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

TEST(TaskMapBackgroundTest, EveryTaskCityHasAPointOnTheMainland) {
    auto points = Platform::Resources::LoadText(TaskMapBackground::kPointsPath);
    auto outline = Platform::Resources::LoadText(TaskMapBackground::kOutlinePath);
    auto cities = Platform::Resources::LoadText("career/task_cities");
    ASSERT_TRUE(points && outline && cities);
    const auto places = TaskMapBackground::ReadCityPlaces(points->text);
    const auto outlines = TaskMapBackground::ReadOutlines(outline->text);
    ASSERT_FALSE(outlines.empty());
    EXPECT_EQ(outlines[0].name, "大陆");

    std::set<std::string> named;
    for (const auto& place : places) {
        named.insert(place.cityName);
        EXPECT_TRUE(Inside(outlines[0].points, place.position)) << place.cityName;
        EXPECT_GE(place.sizeRange, 0);
        EXPECT_LE(place.sizeRange, 2);
    }
    for (const auto& row : DesignTable::Rows(cities->text, 5)) EXPECT_TRUE(named.count(row[1])) << row[1];
    EXPECT_EQ(named.size(), places.size()) << "one point per city";
}

TEST(TaskMapBackgroundTest, PlacesKeepTheirRealBearingsAndBadRowsAreSkipped) {
    const auto places = TaskMapBackground::ReadCityPlaces("北京;116.41;39.90;0\n坏行;东经;39;0\n广州;113.26;23.13;1\n");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].position, TaskMapBackground::MapPosition(116.41f, 39.90f));
    // Guangzhou lies south of Beijing and a little west of it.
    EXPECT_LT(places[1].position.y, places[0].position.y);
    EXPECT_LT(places[1].position.x, places[0].position.x);
    EXPECT_EQ(TaskMapBackground::MapPosition(113.0f, 31.0f), Vector2(0.0f, 0.0f));
}

}  // namespace task_map_background_test
