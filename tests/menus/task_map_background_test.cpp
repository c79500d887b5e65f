// The task map's geography tables: every task city has a point, and each
// point lies inside the mainland outline where its real place is.
#include "menus/task_map_background.h"

#include <gtest/gtest.h>

#include <set>

#include "career/data/tc_city_data.h"
#include "career/data/tc_link_city.h"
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
    // Each outline is a simple polygon, so its land can be filled.
    for (const auto& o : outlines) EXPECT_FALSE(TaskMapBackground::Triangulate(o.points).empty()) << o.name;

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

    // The optional fifth field puts the name on a side of the marker.
    const auto sides = TaskMapBackground::ReadCityPlaces("广州;113.26;23.13;0;left\n东莞;113.75;23.02;1;below\n"
                                                         "深圳;114.06;22.54;1;\n天津;117.2;39.13;0;西边\n");
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides[0].labelSide, TaskMapLabelSide::Left);
    EXPECT_EQ(sides[1].labelSide, TaskMapLabelSide::Below);
    EXPECT_EQ(sides[2].labelSide, TaskMapLabelSide::Right);
    EXPECT_EQ(sides[3].labelSide, TaskMapLabelSide::Right) << "an unknown side is read as right";
}

double Area(const std::vector<Vector2>& p) {
    double a = 0.0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
    return std::abs(a) * 0.5;
}

double TrianglesArea(const std::vector<Vector2>& p, const std::vector<int>& tris) {
    double a = 0.0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) a += Area({p[tris[i]], p[tris[i + 1]], p[tris[i + 2]]});
    return a;
}

TEST(TaskMapBackgroundTest, LandIsCutIntoTrianglesThatCoverItExactly) {
    // A U open to the top (concave), corner by corner.
    const std::vector<Vector2> u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    std::vector<Vector2> clockwise(u.rbegin(), u.rend());
    std::vector<Vector2> closed = u;
    closed.push_back(u[0]);  // the first corner repeated at the end
    std::vector<Vector2> straight = u;
    straight.insert(straight.begin() + 1, Vector2(15, 0));  // a corner on a straight edge
    for (const auto& shape : {u, clockwise, closed, straight}) {
        const auto tris = TaskMapBackground::Triangulate(shape);
        ASSERT_FALSE(tris.empty()) << shape.size();
        EXPECT_NEAR(TrianglesArea(shape, tris), Area(u), 1e-6) << shape.size();
        // No triangle covers the U's gap.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector2 c = (shape[tris[i]] + shape[tris[i + 1]] + shape[tris[i + 2]]) * (1.0f / 3.0f);
            EXPECT_FALSE(c.x > 10 && c.x < 20 && c.y > 10) << "triangle in the gap";
        }
    }
    // A bow tie crosses itself; two corners are no land.
    EXPECT_TRUE(TaskMapBackground::Triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).empty());
    EXPECT_TRUE(TaskMapBackground::Triangulate({{0, 0}, {10, 10}}).empty());
}

std::shared_ptr<TCLinkCity> Link(const std::string& from, const std::string& to) {
    auto link = std::make_shared<TCLinkCity>();
    link->fromCityName = from;
    link->toCityName = to;
    return link;
}

TEST(TaskMapBackgroundTest, OneRoadPerPairOfLinkedCitiesWithPlaces) {
    const auto places = TaskMapBackground::ReadCityPlaces("北京;116.41;39.90;0\n天津;117.20;39.13;0\n保定;115.46;38.87;1\n");
    auto beijing = std::make_shared<TCCityData>(), tianjin = std::make_shared<TCCityData>();
    // Listed from both ends; a link to a city with no place; a self-link.
    beijing->linkCityList = {Link("北京", "天津"), Link("北京", "保定"), Link("北京", "拉萨"), Link("北京", "北京")};
    tianjin->linkCityList = {Link("天津", "北京")};
    const auto roads = TaskMapBackground::Roads(places, {beijing, nullptr, tianjin});
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(roads[0].from, places[0].position);
    EXPECT_EQ(roads[0].to, places[1].position);
    EXPECT_EQ(roads[1].to, places[2].position);
}

}  // namespace task_map_background_test
