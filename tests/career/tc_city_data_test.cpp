/*
 * Builds tiny worlds from four table texts (cities, city links, logistics centres, centre links)
 * and checks what the city layer derives from them: shortest routes, stages, centre links,
 * distances, map positions and licence titles. Build has to come before a test looks up a record
 * through City, Cities or the manager singletons. Skipped rows and failed look-ups are observed
 * through the log history, which keeps earlier lines, so the order of those checks matters. Tests
 * that build a second world first destroy the game object of the old one; only what is in
 * PlayerPrefs carries over.
 */
#include "career/data/tc_city_data.h"

#include <gtest/gtest.h>

#include <set>

#include "career/tc_world.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"

using Platform::Debug;
using Platform::Vector2;
using TestSupport::TCTables;

namespace {

class TCCityDataTest : public TestSupport::TCWorldTest {};

// A path of n links prints n + 1 names: the start comes from the path itself and each link adds
// just its far end, so P>Q and Q>R give "P>Q>R".
std::string Names(const TCCityPath& path) {
    std::string out = path.fromCityName();
    for (const auto& link : path.cityList) out += ">" + link->toCityName;
    return out;
}

TEST_F(TCCityDataTest, RoutesAreShortestPerDestinationAndALoopLeadsBackToTheStart) {
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n3;R;京;;;0;\n", "P;Q;10\nQ;R;10\nP;R;30\n", "1_1;p1;是\n", ""});
    auto p = City("1");
    ASSERT_EQ(p->CityPathCount(), 3);
    EXPECT_EQ(Names(*p->cityPathList[0]), "P>Q");
    EXPECT_FLOAT_EQ(p->cityPathList[0]->TotalDistance(), 10.0f);
    EXPECT_EQ(Names(*p->cityPathList[1]), "P>Q>R");  // replaces the 30 km link
    EXPECT_FLOAT_EQ(p->cityPathList[1]->TotalDistance(), 20.0f);
    EXPECT_EQ(p->cityPathList[1]->cityCount(), 3);
    // 10 + 10 + 30 = 50 km. Turning round at Q would be home after 20 km, but going back over the
    // same link does not count as a loop.
    EXPECT_EQ(Names(*p->cityPathList[2]), "P>Q>R>P");  // round the loop, back to P
    EXPECT_FLOAT_EQ(p->cityPathList[2]->TotalDistance(), 50.0f);

    auto r = City("3");
    // No row starts at R, so a way back exists only because each table row links both of its
    // cities to each other.
    auto back = r->GetCityPathFromEndCityID(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Names(*back), "R>Q>P");
    EXPECT_EQ(r->GetCityPathDistance(1), 20);
}

// Distances of 0 km or less (or no number) are skipped with a log line, so
// no table can make the route search run for ever: a negative loop that
// avoids the start city once did.
TEST_F(TCCityDataTest, LinkRowsWithoutAPositiveDistanceAreSkipped) {
    // Only S;A is usable. A>B>C>A would lose 150 km a round, A;C is zero, and neither "abc" nor
    // "nan" gives a distance above zero.
    Build({"1;S;京;;;0;\n2;A;京;;;0;\n3;B;京;;;0;\n4;C;京;;;0;\n",
           "S;A;10\nA;B;-50\nB;C;-50\nC;A;-50\nA;C;0\nB;S;abc\nS;C;nan\n", "1_1;s1;是\n", ""});
    for (const char* pair : {"A-B", "B-C", "C-A", "A-C", "B-S", "S-C"})
        EXPECT_TRUE(Debug::HistoryContains(std::string("task city links: the link ") + pair)) << pair;
    auto s = City("1");
    ASSERT_EQ(s->CityPathCount(), 1);
    EXPECT_EQ(Names(*s->cityPathList[0]), "S>A");
    // City 3 is B. Three rows name it and all were dropped, so no one-sided link may be left
    // behind.
    EXPECT_TRUE(City("3")->linkCityList.empty());
}

TEST_F(TCCityDataTest, LinkRowsNamingUnknownCitiesOrRepeatingAPairAreIgnored) {
    // X is not in the city table, Q;P repeats the first pair the other way round, and P;P links a
    // city to itself.
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n", "P;Q;10\nP;X;5\nQ;P;99\nP;P;3\n", "1_1;p1;是\n", ""});
    auto p = City("1");
    auto q = City("2");
    // The self link is entered once, not once for each direction.
    ASSERT_EQ(p->linkCityList.size(), 2u);  // P>Q and the self link P>P
    EXPECT_FLOAT_EQ(p->linkCityList[0]->distance, 10.0f);  // the first row for the pair wins
    ASSERT_EQ(q->linkCityList.size(), 1u);
    EXPECT_FLOAT_EQ(q->linkCityList[0]->distance, 10.0f);
    EXPECT_TRUE(Debug::HistoryContains("城市【X】不存在"));
    // The self link gives no route.
    ASSERT_EQ(p->CityPathCount(), 1);
    EXPECT_EQ(p->cityPathList[0]->toCityName(), "Q");
}

TEST_F(TCCityDataTest, UnlockingCountsActiveCitiesWhereverTheyStand) {
    // In both cases two cities are free, and that count opens the table up to index 2. With
    // 0,10,10,10,0 the cities at index 1 and 2 are unlocked and index 3 is locked, as is the free
    // one at index 4.
    struct Case {
        const char* prices;  // activation price per city, in table order
        const char* stages;  // L(ock), U(nlock), A(ctive)
    } cases[] = {
        {"0,0,10,10", "AAUL"},
        {"0,10,10,10,0", "AUULL"},  // the late free city counts but stays locked
    };
    for (const auto& c : cases) {
        std::string table;
        int id = 1;
        for (const auto& price : DesignTable::Split(c.prices, ',')) {
            table += std::to_string(id) + ";C" + std::to_string(id) + ";京;;;" + price + ";\n";
            ++id;
        }
        Build({table, "", "1_1;c;是\n", ""});
        std::string stages;
        // The letters are picked by enum value, so this relies on Lock, Unlock and Active being 0,
        // 1 and 2.
        for (const auto& city : Cities().cityList)
            stages += "LUA"[static_cast<int>(city->CityStage())];
        EXPECT_EQ(stages, c.stages) << c.prices;
        // The next case needs a world of its own, and both are reached through the same singleton.
        Platform::Object::DestroyImmediate(TCDataManager::Instance()->gameObject());
    }
}

TEST_F(TCCityDataTest, ActivationAndFoundFlagsPersist) {
    const TCTables tables{"1;P;京;;;0;\n2;Q;冀;;;10;\n3;R;鲁;;;10;\n", "", "2_1;q1;是\n", ""};
    Build(tables);
    EXPECT_EQ(City("3")->CityStage(), TCCityStage::Lock);
    // With one active city the third is still locked; activating the second raises the count to
    // two and opens it.
    City("2")->SetHaveActive(true);
    City("2")->logisticsCenterGroup.centerList.at(0)->SetHaveFind(true);
    EXPECT_EQ(Cities().ActiveCityCount(), 2);
    EXPECT_EQ(City("3")->CityStage(), TCCityStage::Unlock);
    EXPECT_EQ(City("3")->LastCity(), City("2"));
    // The first city has no predecessor and answers with itself instead of null.
    EXPECT_EQ(City("1")->LastCity(), City("1"));

    // A new scene reads the flags from the store.
    Platform::Object::DestroyImmediate(TCDataManager::Instance()->gameObject());
    // The second world must find the flags in the store, not in anything the first one left in
    // memory.
    Platform::PlayerPrefs::Reload();
    Build(tables);
    EXPECT_EQ(City("2")->CityStage(), TCCityStage::Active);
    EXPECT_TRUE(City("2")->logisticsCenterGroup.centerList.at(0)->HaveFind());
    ASSERT_EQ(Cities().ActiveCityList().size(), 2u);
}

TEST_F(TCCityDataTest, ClosedCentresAreNowhereAndTheirLinksDrop) {
    // p2 is closed by its 否, which also takes the p1;p2 row away. p3;p1;9 repeats p1;p3 in
    // reverse, so the 7 km stay.
    Build({"1;P;京;;;0;\n", "", "1_1;p1;是\n1_2;p2;否\n1_3;p3;是\n", "p1;p2;5\np1;p3;7\np3;p1;9\n"});
    auto& centers = TCLogisticsCenterDataManager::Instance()->logisticsCenterDataList;
    ASSERT_EQ(centers.size(), 2u);
    EXPECT_EQ(TCLogisticsCenterDataManager::Instance()->GetLogisticsCenterDataByName("p2"), nullptr);
    auto p1 = centers[0];
    ASSERT_EQ(p1->linkList.size(), 1u);  // p1>p3 once, first distance
    EXPECT_FLOAT_EQ(p1->linkList[0]->distance, 7.0f);
    EXPECT_EQ(p1->linkList[0]->toCenterName(), "p3");
    EXPECT_EQ(City("1")->logisticsCenterGroup.centerList.size(), 2u);
    EXPECT_EQ(p1->CityData(), City("1"));
}

TEST_F(TCCityDataTest, RandomCentrePicksInsideACity) {
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n3;R;京;;;0;\n", "", "1_1;p1;是\n2_1;q1;是\n2_2;q2;是\n3_1;r1;是\n3_2;r2;是\n",
           "r1;r2;4\n"});
    EXPECT_EQ(City("1")->logisticsCenterGroup.GetRandomLinkData(), nullptr);  // one centre
    // Has to be checked before city 2 is asked: a single centre gives null silently, while two
    // unlinked centres give null and this log line.
    EXPECT_FALSE(Debug::HistoryContains("没有连接物流中心"));
    EXPECT_EQ(City("2")->logisticsCenterGroup.GetRandomLinkData(), nullptr);  // two, unlinked
    EXPECT_TRUE(Debug::HistoryContains("没有连接物流中心"));
    auto link = City("3")->logisticsCenterGroup.GetRandomLinkData();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FromCenterData()->CityData(), City("3"));

    // Equal weights: every centre is drawn.
    std::set<std::string> drawn;
    // With two equally likely centres, the chance that 200 draws miss one of them is 2^-199.
    for (int i = 0; i < 200; ++i) drawn.insert(City("2")->logisticsCenterGroup.GetRandomCenterData()->ID);
    EXPECT_EQ(drawn, (std::set<std::string>{"2_1", "2_2"}));
}

TEST_F(TCCityDataTest, RandomRouteTakesActiveDestinationsInTheBand) {
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n3;R;京;;;10;\n4;S;京;;;0;\n", "P;Q;100\nQ;R;100\nP;S;400\n", "1_1;p;是\n", ""});
    auto p = City("1");
    for (int i = 0; i < 50; ++i) {
        // R lies at 100 + 100 = 200 km, inside the band, so only its stage keeps it out.
        auto route = p->GetRandomCityPathFromDistance(0, 300);  // R is not active, S too far
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->toCityName(), "Q");
    }
    EXPECT_EQ(p->GetRandomCityPathFromDistance(400, 400)->toCityName(), "S");  // both ends included
    // Q at 100 km and S at 400 km each miss the band by one kilometre, and R inside it is not
    // active.
    EXPECT_EQ(p->GetRandomCityPathFromDistance(101, 399), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("P获取路径失败101-399"));
    EXPECT_EQ(p->GetCityPathFromEndCityID("9"), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("P查找ID为9的城市路径没有找到"));
    // An unknown destination reads as 0 km, so a caller cannot tell it from a real distance by an
    // error.
    EXPECT_EQ(p->GetCityPathDistance(9), 0);
}

TEST_F(TCCityDataTest, CentreDistances) {
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n", "P;Q;88.6\n", "1_1;p1;是\n1_2;p2;是\n1_3;p3;是\n2_1;q1;是\n",
           "p1;p2;12.5\n"});
    auto& m = *TCLogisticsCenterDataManager::Instance();
    auto c = [&](const char* id) { return m.GetLogisticsCenterDataByID(id); };
    EXPECT_FLOAT_EQ(m.GetDistance(c("1_1"), c("1_2")), 12.5f);
    // Both centres are in one city but have no link, which yields the fixed 10000.
    EXPECT_FLOAT_EQ(m.GetDistance(c("1_1"), c("1_3")), 10000.0f);
    // The 88.6 km of the route are cut, not rounded; rounding would give 89.
    EXPECT_FLOAT_EQ(m.GetDistance(c("1_1"), c("2_1")), 88.0f);  // whole km of the route
}

TEST_F(TCCityDataTest, PositionsAlongARoute) {
    Build({"1;P;京;;;0;\n2;Q;京;;;0;\n3;R;京;;;0;\n", "P;Q;10\nQ;R;30\n", "1_1;p;是\n", ""});
    City("1")->uiPointPos = Vector2(0, 0);
    City("2")->uiPointPos = Vector2(0, -10);
    City("3")->uiPointPos = Vector2(30, -10);
    auto route = City("1")->GetCityPathFromEndCityID(3);
    ASSERT_NE(route, nullptr);
    // Progress is a share of the 40 km route, not of its links: 0.125 is 5 km, half of the first
    // link, and 0.5 is 20 km, a third of the way along the second. Values above 1 stay at the end.
    struct Case {
        float progress;
        Vector2 position;
        float angle;
    } cases[] = {
        {0.0f, {0, 0}, 0.0f},       // heading straight down
        {0.125f, {0, -5}, 0.0f},
        {0.5f, {10, -10}, -90.0f},  // on the second link, heading right
        {1.0f, {30, -10}, -90.0f},
        {1.5f, {30, -10}, -90.0f},
    };
    for (const auto& c : cases) {
        Vector2 pos;
        // Starts at an absurd value so that an expected angle of 0 proves the method wrote it.
        float angle = 1e9f;
        route->GetUIInfoByProgress(c.progress, pos, angle);
        EXPECT_NEAR(pos.x, c.position.x, 1e-4) << c.progress;
        EXPECT_NEAR(pos.y, c.position.y, 1e-4) << c.progress;
        EXPECT_NEAR(angle, c.angle, 1e-3) << c.progress;  // counter-clockwise positive
    }
}

TEST_F(TCCityDataTest, LicenceTitles) {
    Build({"1;P;京;;;0;\n2;Q;粤;;B,S;0;\n", "", "1_1;p;是\n", ""});
    // An empty letter column falls back to A; a list such as B,S is split at the comma and one
    // letter is drawn.
    EXPECT_EQ(City("1")->RandomLicenseTitle(), "京A");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(City("2")->RandomLicenseTitle());
    EXPECT_EQ(seen, (std::set<std::string>{"粤B", "粤S"}));
}

}  // namespace
