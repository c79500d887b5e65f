/*
 * Checks the road map data from its JSON text up to the lookups the world makes on it, and the
 * quad tree that finds items by area. The RoadNetworkDB tests work on bare data without a scene.
 * The Hub tests go through the world fixture, which builds either the shipped maps or a small map
 * made by the test. Bad input is expected to leave a line in the Debug history, and several tests
 * read that history back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "world/quad_tree.h"
#include "world_fixture.h"

using namespace Platform;
using namespace WorldTest;

TEST(RoadNetworkDB, JsonKeepsEveryFieldAndDefaultsWhatIsMissing) {
    auto db = RoadNetworkDB::Parse(R"({"chunckDatas":[{"id":5,"type":4,"position":[3,0,-2]}],
        "cityDatas":[{"id":7,"name":"北京","spawnChunckIds":[5],"size":2}],
        "chunckThemeDatas":[{"id":400,"type":4,"path":"Chunks/Road_X"}]})");
    ASSERT_NE(db, nullptr);
    const ChunckData& c = db->chunckDatas[0];
    EXPECT_EQ(c.type, ChunckType::Road_X);
    EXPECT_EQ(c.themeId, -1);
    EXPECT_EQ(c.mapScaler, 30);
    EXPECT_EQ(c.cityId, -1);
    EXPECT_FLOAT_EQ(c.trafficDensity, 0.05f);
    EXPECT_EQ(c.position, Vector3(3, 0, -2));
    // A missing scale reads as zero, not one, so a chunk made in code has to set its scale itself,
    // as the spawn point test below does.
    EXPECT_EQ(c.scale, Vector3::zero);
    EXPECT_FLOAT_EQ(db->cityDatas[0]->fontScaler(), 1.0f);
    EXPECT_EQ(db->chunckThemeDatas[0].FileName(), "Road_X");
    // Writing, reading and writing again must give the same text, which shows that the reader
    // takes back what the writer puts out.
    auto again = RoadNetworkDB::Parse(db->Dump());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Dump(), db->Dump());
    // Well-formed JSON of the wrong shape is refused just like broken text. The second argument is
    // the name under which the failure is logged.
    EXPECT_EQ(RoadNetworkDB::Parse("[1,2]"), nullptr);
    EXPECT_EQ(RoadNetworkDB::Parse("{broken", "x"), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("RoadNetworkDB x"));
}

// A number no map can mean keeps the field's default, with a line naming
// the map and the key; the rest of the map reads.
TEST(RoadNetworkDB, NumbersOutOfRangeKeepTheirDefaultsAndAreLogged) {
    // Starts from an empty history so that the lines found below come from this parse.
    Debug::ClearHistory();
    auto db = RoadNetworkDB::Parse(R"({"chunckDatas":[
        {"id":5,"themeId":1e300,"position":[1e38,0,0],"euler":[0,"x",0],"altitude":2.5,"trafficDensity":1e300},
        {"id":6,"position":[4,0,-2]}]})",
                                   "world/maps/test");
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->chunckDatas.size(), 2u);
    const ChunckData& c = db->chunckDatas[0];
    EXPECT_EQ(c.themeId, -1);
    // 1e38 would still fit a float, so the limit for positions is tighter than the type's own
    // range. One bad component drops the whole vector, as the "x" in euler does.
    EXPECT_EQ(c.position, Vector3::zero);
    EXPECT_EQ(c.euler, Vector3::zero);
    // The altitude is a whole number: 2.5 is refused, not rounded.
    EXPECT_EQ(c.altitude, 0);
    EXPECT_FLOAT_EQ(c.trafficDensity, 0.05f);
    EXPECT_EQ(db->chunckDatas[1].position, Vector3(4, 0, -2));
    for (const char* key : {"world/maps/test, themeId", "world/maps/test, position", "world/maps/test, euler",
                            "world/maps/test, altitude", "world/maps/test, trafficDensity"})
        EXPECT_TRUE(Debug::HistoryContains(key)) << key;
    Debug::ClearHistory();
}

TEST(RoadNetworkDB, SortIsStableAndLeavesChunksAndRepeatedThemesAreFound) {
    RoadNetworkDB db;
    // The names record the order of insertion, r0 to r3. Sorted by id the order is 1 (r1), 2 (r3),
    // 3 (r0), 3 (r2); the two roads with id 3 must keep r0 ahead of r2.
    for (int id : {3, 1, 3, 2}) {
        auto r = std::make_shared<RoadData>();
        r->id = id;
        r->name = "r" + std::to_string(db.roadDatas.size());
        db.roadDatas.push_back(r);
    }
    for (int id : {9, 4}) {
        ChunckData c;
        c.id = id;
        db.chunckDatas.push_back(c);
    }
    db.chunckThemeDatas = {{100, ChunckType::Road_135, "a"}, {0, ChunckType::Road, "b"}, {100, ChunckType::Road, "c"}};
    EXPECT_EQ(db.GetRepeatId(), 100);
    db.CheckThemeData();
    EXPECT_TRUE(Debug::HistoryContains("重复块 - 100"));
    db.Sort();
    EXPECT_EQ(db.roadDatas[2]->name, "r0");
    EXPECT_EQ(db.roadDatas[3]->name, "r2");
    // Chunks stay in the order in which they were written: 9 still comes before 4.
    EXPECT_EQ(db.chunckDatas[0].id, 9);
    // The themes are sorted as stably as the roads: 0 (b), 100 (a), 100 (c).
    EXPECT_EQ(db.chunckThemeDatas[1].path, "a");
}

class Hub : public WorldFixture {};

TEST_F(Hub, BusTaskCitySelectsTheMap) {
    hub->LoadShippedData();
    struct Case {
        const char* id;
        RoadNetworkDB* map;
    };
    // An empty id and an id no map has both fall back to the editor's map.
    for (const Case& c : {Case{"", hub->editorRoadNetwarkDB.get()}, Case{"10000", hub->roadNetworkDatas[0].get()},
                          Case{"20000", hub->roadNetworkDatas[1].get()}, Case{"30000", hub->roadNetworkDatas[2].get()},
                          Case{"40000", hub->editorRoadNetwarkDB.get()}}) {
        hub->busTaskCityId = c.id;
        EXPECT_EQ(hub->roadNetworkDb(), c.map) << c.id;
        // Without this, two null maps would compare equal and the case would pass.
        ASSERT_NE(c.map, nullptr);
    }
    ASSERT_NE(hub->debugDb, nullptr);
    EXPECT_NE(hub->debugDb->startChunck, -1);
}

TEST_F(Hub, LogisticsIndexSpawnChunksAndLookups) {
    Build();
    EXPECT_EQ(hub->GetLogisticsInCityIndex(""), 0);
    EXPECT_EQ(hub->GetLogisticsInCityIndex("北京铁驼货运站"), 2);
    // An unknown name gives 0, the same index as an empty one; the log line is what tells them
    // apart.
    EXPECT_EQ(hub->GetLogisticsInCityIndex("没有这个物流园"), 0);
    EXPECT_TRUE(Debug::HistoryContains("未找到物流中心名称没有这个物流园"));
    auto* lc = hub->GetLogisticsCenterData("天津泰衡配送中心");
    ASSERT_NE(lc, nullptr);
    ASSERT_NE(lc->city(), nullptr);
    EXPECT_EQ(lc->city()->name, "天津");

    Chunck* second = hub->GetChunck(2, 1);
    ASSERT_NE(second, nullptr);
    // An index past the end of the city's spawn chunks falls back to the first one and logs the
    // mismatch.
    EXPECT_EQ(hub->GetChunck(2, 5), hub->GetChunck(2, 0));
    EXPECT_TRUE(Debug::HistoryContains("2起始物流中心数量信息不匹配"));
    // Starts as true so that the false below must have been written by the call.
    bool found = true;
    EXPECT_TRUE(hub->GetSpawnPoints(12345, &found).empty());
    EXPECT_FALSE(found);
    EXPECT_EQ(hub->GetChunck(12345, 0), nullptr);
    EXPECT_EQ(hub->GetCityData(-1), nullptr);
    // Every toll booth belongs to a city, every chunk place resolves.
    for (auto& tb : hub->roadNetworkDb()->tollBoothDatas) EXPECT_NE(tb->city(), nullptr) << tb->name;
    // An empty argument yields the first road of the map instead of null.
    EXPECT_EQ(hub->FindRoad({}), hub->roadNetworkDb()->roadDatas.front().get());
    EXPECT_EQ(hub->GetAllLocationData().size(),
              hub->roadNetworkDb()->roadDatas.size() + hub->roadNetworkDb()->logisticsCenterDatas.size() +
                  hub->roadNetworkDb()->tollBoothDatas.size() + hub->roadNetworkDb()->serviceAreaDatas.size() +
                  hub->roadNetworkDb()->cityDatas.size());
}

TEST_F(Hub, SpawnChunkWithoutSpawnPointLogsAndLeavesAHole) {
    auto db = std::make_shared<RoadNetworkDB>();
    db->chunckThemeDatas = {{0, ChunckType::Road, "Chunks/Road"}, {401, ChunckType::Road_X, "Chunks/City_Road_X"}};
    for (int i = 0; i < 2; ++i) {
        ChunckData c;
        c.id = i + 1;
        // Theme 401 has a spawn point and theme 0 has none, so the two chunks give one good entry
        // and one hole.
        c.themeId = i == 0 ? 401 : 0;
        c.type = i == 0 ? ChunckType::Road_X : ChunckType::Road;
        c.scale = Vector3::one;
        c.position = Vector3(static_cast<float>(i), 0, 0);
        db->chunckDatas.push_back(c);
    }
    // The layer lists its chunks by their place in chunckDatas, 0 and 1, not by their ids, 1 and
    // 2.
    db->layerDatas.push_back({"l", {0, 1}, true});
    auto city = std::make_shared<CityData>();
    city->id = 3;
    city->spawnChunckIds = {1, 2};
    db->cityDatas.push_back(city);
    Build(db);
    bool found = false;
    const auto points = hub->GetSpawnPoints(3, &found);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NE(points[0], nullptr);
    // The hole is kept so that entry i still belongs to spawnChunckIds[i]. Callers must therefore
    // check each entry for null.
    EXPECT_EQ(points[1], nullptr);
    EXPECT_TRUE(Debug::HistoryContains("积木id = 2 tid = 0 没有配置出生点"));
    EXPECT_EQ(hub->GetNavStartPoints(3)[1], nullptr);
    EXPECT_NE(hub->GetNavStartPoints(3)[0], nullptr);
}

// A point item of the quad tree.
struct Pt : IQuadTreeData {
    float x, y;
    Pt(float x_, float y_) : x(x_), y(y_) {}
    // The type is written with its namespace because the member function of the same name hides it
    // inside this struct.
    Platform::Rect Rect() const override { return Platform::Rect(x, y, w, h); }
    float w = 0, h = 0;
};

TEST(QuadTreeTest, SplitsStoresAcrossQuadrantsAndRetrievesOnce) {
    QuadTree<Pt> tree(Rect(0, 0, 100, 100), 4, 5);
    // The tree is handed plain pointers, so the items stay owned here and must outlive their use
    // in it.
    std::vector<std::unique_ptr<Pt>> items;
    for (auto [x, y] : std::vector<std::pair<float, float>>{{10, 10}, {60, 10}, {10, 60}, {60, 60}}) {
        items.push_back(std::make_unique<Pt>(x, y));
        tree.Add(items.back().get());
    }
    EXPECT_FALSE(tree.HasSubnodes());
    items.push_back(std::make_unique<Pt>(20, 20));
    tree.Add(items.back().get());
    EXPECT_TRUE(tree.HasSubnodes()) << "the fifth item splits";
    auto big = std::make_unique<Pt>(40, 40);
    big->w = big->h = 20;  // spans the centre
    tree.Add(big.get());
    // The square from 40 to 60 crosses both dividing lines at 50, so each quadrant holds its own
    // entry for it. Retrieval has to merge the four into one, which makes 5 points + 1 = 6.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(std::count(tree.nodes[q]->objects.begin(), tree.nodes[q]->objects.end(), big.get()), 1);
    auto all = tree.RetrieveObjects(Rect(0, 0, 100, 100));
    EXPECT_EQ(std::count(all.begin(), all.end(), big.get()), 1);
    EXPECT_EQ(all.size(), 6u);
    auto low = tree.RetrieveObjects(Rect(5, 5, 10, 10));
    // The query covers 5 to 15, yet (20, 20) and the spanning item come back too: the tree selects
    // whole quadrants and does not test each item against the area.
    EXPECT_EQ(low.size(), 3u) << "quadrant 0 only: two points and the spanning item";
    Pt onLine(50, 20);
    tree.Add(&onLine);
    auto again = tree.RetrieveObjects(Rect(0, 0, 100, 100));
    EXPECT_EQ(std::count(again.begin(), again.end(), &onLine), 0) << "a point on a dividing line goes nowhere";

    QuadTree<Pt> flat(Rect(0, 0, 100, 100), 4, 0);
    // Five items again, one more than the limit of 4 that made the first tree split.
    for (auto& i : items) flat.Add(i.get());
    EXPECT_FALSE(flat.HasSubnodes()) << "maxLevels 0 never splits";
    tree.Clear();
    EXPECT_FALSE(tree.HasSubnodes());
    EXPECT_TRUE(tree.RetrieveObjects(Rect(0, 0, 100, 100)).empty());
}
