/*
 * Checks the career map's cities, links and regions against small tables written in the tests,
 * with stored values set where a case needs them. The fixture puts both managers and the hub that
 * joins them on one object and reads the tables; it can read them again as after a scene change,
 * which gives new city objects but keeps the store. The number of active cities decides how many
 * positions are unlocked, and that in turn limits the cities a route may be offered to. A city's
 * own link list stays empty until a test fills it, so the route tests do that first.
 */
#include "career/data/cn_city_data_manager.h"

#include <gtest/gtest.h>

#include "career/data/cn_area_data_manager.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/tc_world.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "support/career_fakes.h"

using Platform::Debug;
using Platform::PlayerPrefs;
using TestSupport::TextOf;

namespace {

// Row order counts as well as content: the position, from 0, becomes unlockID. The third field is
// the activation cost, so 甲城 and 丁城 count as active from the start while 乙城 and 丙城 must be bought.
const char* kCities = "12;甲城;0;京;A,B\n13;乙城;10;津;\n14;丙城;10;冀;F\n15;丁城;0;鲁;A\n";
// Four roads, read in both directions, give eight links. 甲城 to 丙城 is 150 directly and 100 + 50
// through 乙城; 丁城 is reached through 丙城 alone.
const char* kLinks = "1;甲城;乙城;100;1\n2;乙城;丙城;50;1\n3;甲城;丙城;150;1\n4;丙城;丁城;20;1\n";

class CNCityDataManagerTest : public TestSupport::TCWorldTest {
protected:
    CNCityDataManager* cities = nullptr;
    CNAreaDataManager* areas = nullptr;
    TestSupport::FakeCareerNeighbours neighbours;

    void SetUp() override {
        TCWorldTest::SetUp();
        // The instance is static and would outlive an earlier test, so it is cleared before new
        // managers are built.
        CNCityDataManager::SetInstance(nullptr);
        neighbours.BindAll();
        // -1 stands for "not read yet": the next AreaIsOpen goes to the store instead of a value
        // cached by an earlier test.
        CNAreaDataManager::areaIsOpen = -1;
        Read(kCities, kLinks, "1;华北;入门;0;0;第一段&第二段\n2;华东;普通;1;500;\n3;华中;普通;0;800;\n");
    }
    void TearDown() override {
        neighbours.UnbindAll();
        TCWorldTest::TearDown();
    }
    void Read(const char* cityTable, const char* linkTable, const char* areaTable) {
        if (cities) Platform::Object::DestroyImmediate(cities->gameObject());  // a scene change
        // Holds back the components' waking until Read returns, when the tables and the hub's
        // pointers are in place.
        Platform::Engine::BuildScope scope;
        auto* go = Platform::GameObject::Create("Career");
        cities = go->AddComponent<CNCityDataManager>();
        cities->cityDataFile = TextOf(cityTable);
        cities->cityLinkFile = TextOf(linkTable);
        areas = go->AddComponent<CNAreaDataManager>();
        areas->areaDataFile = TextOf(areaTable);
        auto* hub = go->AddComponent<CNDataManager>();
        hub->cityDataManager = cities;
        hub->areaDataManager = areas;
        cities->ReadData();
        areas->ReadData();
    }
    // Hides the base fixture's City, which returns the task map's city; a test that wants that one
    // must name TCWorldTest.
    std::shared_ptr<CNCityDataManager::CityData> City(const char* id) { return cities->GetCityByID(id); }
    // The career tables' links made into each city's own list, as the
    // route callers do.
    void LinkCities() {
        // A link whose starting city is not in the table is passed over.
        for (const auto& link : cities->cityLinkList)
            if (auto from = link->FromCityData()) from->AddLinkCity(link);
        // Comes after the loop so that every link is in its city's list before the routes are
        // made.
        cities->GetAllCityPath();
    }
};

TEST_F(CNCityDataManagerTest, ReadsCitiesAndLinksInBothDirections) {
    ASSERT_EQ(cities->cityList.size(), 4u);
    EXPECT_EQ(City("12")->unlockID, 0);
    EXPECT_EQ(City("14")->unlockID, 2);
    EXPECT_EQ(City("12")->licenseLetters, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(City("13")->licenseLetters.empty());
    EXPECT_EQ(cities->cityLinkList.size(), 8u);
    EXPECT_TRUE(City("12")->linkCityList.empty());  // own lists only through AddLinkCity
    // The table writes this road from 乙城 to 丙城; asking the other way round finds the reversed copy
    // with the same length.
    auto link = cities->GetLinkCity("14", "13");
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(link->distance, 50.0f);
    EXPECT_EQ(cities->GetLinkCity("12", "15"), nullptr);
    EXPECT_EQ(cities->GetCityByID(15), City("15"));
    EXPECT_TRUE(Debug::HistoryContains("****************************数据获取完成****************************"));
}

TEST_F(CNCityDataManagerTest, ActivationIsSharedWithTheTaskCityOfTheSameId) {
    Build({"12;甲城;京;;;0;\n13;乙城;津;;;10;\n", "", "12_1;甲一;是\n", ""});
    // Free cities are active without a stored flag and count for unlocking:
    // 甲城 and 丁城 make two, so the first three positions are open.
    EXPECT_EQ(cities->ActiveCityCount(), 2);
    // A position is unlocked while it is not above the number of active cities. With two active,
    // 乙城 at 1 and 丙城 at 2 pass, and 丁城 at 3 does not.
    EXPECT_EQ(City("13")->CityStage(), CNCityStage::Unlock);
    EXPECT_EQ(City("15")->CityStage(), CNCityStage::Lock);  // free, but at position 3
    EXPECT_EQ(cities->UnlockCityCount(), 3);
    // Only 甲城 is both unlocked and active; 丁城 is free but still locked.
    EXPECT_EQ(cities->OpenCityCount(), 1);

    auto before = City("13");
    EXPECT_FALSE(before->HaveActive());
    TestSupport::TCWorldTest::City("13")->SetHaveActive(true);  // bought on the task map
    EXPECT_FALSE(before->HaveActive());                          // already read: cached
    // The new city objects have no cached flag, so the purchase shows. Three cities are now
    // active, which unlocks position 3 and takes 丁城 from Lock straight to Active.
    Read(kCities, kLinks, "");
    EXPECT_TRUE(City("13")->HaveActive());
    EXPECT_EQ(City("15")->CityStage(), CNCityStage::Active);
}

TEST_F(CNCityDataManagerTest, GaragesAndTheDriversInThem) {
    auto city = City("12");
    EXPECT_EQ(city->EmptyGarageID(), -1);  // no garage
    EXPECT_EQ(city->StaffInfoShow(), "无");
    PlayerPrefs::SetInt("CityData12GarageCount", 3);
    // Drops the cached count, so the stored 3 is read at the next use.
    city->garageCount = -1;
    neighbours.placements = {{"12", 0, "老王"}, {"13", 1, "小李"}, {"12", 2, "阿强"}};
    // Garages are numbered from 0. Drivers hold 0 and 2 here, and 小李's garage 1 belongs to city
    // 13, so 1 is the first free one.
    EXPECT_EQ(city->EmptyGarageID(), 1);
    EXPECT_EQ(city->StaffCount(), 2);
    EXPECT_EQ(city->StaffInfoShow(), "老王 阿强");
    neighbours.placements = {{"12", 0, "a"}, {"12", 1, "b"}, {"12", 2, "c"}};
    // -1 also means that every garage is taken, not just that there is none.
    EXPECT_EQ(city->EmptyGarageID(), -1);
    neighbours.placements.clear();
    EXPECT_EQ(city->StaffInfoShow(), "空闲");
    EXPECT_EQ(cities->OwnGarageCount(), 3);

    // The table sets no garage limit, so a written count is clamped to the
    // three garages the garage price table prices.
    city->SetGarageCount(2);
    EXPECT_EQ(PlayerPrefs::GetInt("CityData12GarageCount", -1), 2);
    city->SetGarageCount(5);
    EXPECT_EQ(PlayerPrefs::GetInt("CityData12GarageCount", -1), 3);
    EXPECT_EQ(city->ScaleTypeString(), "大型");
    EXPECT_EQ(city->CityLevelString(), "初级");
}

TEST_F(CNCityDataManagerTest, GarageUpgradeTimer) {
    // The 60 seconds below hold for this level only, so a different starting level stops the test
    // here.
    ASSERT_EQ(CNPlayerDataManager::CompanyLevel(), 0);
    auto city = City("12");
    EXPECT_FALSE(city->IsUpGrade());
    EXPECT_EQ(city->UpGradeRemainingTime(), 0);
    city->ToUpGrade();  // company level 0: 60 s whatever the building department says
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    // The store keeps the moment of finishing, not the seconds left. The exact figures in this
    // test need a clock that stands still between the calls.
    EXPECT_EQ(PlayerPrefs::GetString("CityData12UpGradeFinishTime"), std::to_string(now + 60));
    EXPECT_TRUE(city->IsUpGrade());
    EXPECT_EQ(city->UpGradeRemainingTime(), 60);
    city->UpGradeReduceSecond(100);
    // 60 - 100: the remaining time is not held at 0, so callers can meet a negative value.
    EXPECT_EQ(city->UpGradeRemainingTime(), -40);
}

TEST_F(CNCityDataManagerTest, RoutesGoToUnlockedCities) {
    LinkCities();
    auto a = City("12");
    ASSERT_EQ(a->CityPathCount(), 3);
    // No way round a loop here is the shortest to its last city: no route back.
    for (const auto& route : a->cityPathList) EXPECT_NE(route->toCityName(), "甲城");
    EXPECT_EQ(a->GetCityPathDistance(14), 150);  // 100 + 50 ties the direct link
    EXPECT_EQ(a->GetCityPathDistance(15), 170);
    // Unlocked: positions 0..2 (two free cities active).
    for (int i = 0; i < 30; ++i) {
        // The range takes in all three lengths, 100, 150 and 170, so only the lock can keep 丁城
        // out. Repeated draws give a wrong pick the chance to show.
        auto route = a->GetRandomCityPathFromDistance(0, 1000);
        ASSERT_NE(route, nullptr);
        EXPECT_NE(route->toCityName(), "丁城");
    }
    // 乙城 is unlocked but not bought, which is enough for a destination.
    auto nearest = City("14")->GetNearestCityPath();
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->toCityName(), "乙城");  // 丁城 (20 km) is locked
}

TEST_F(CNCityDataManagerTest, NearestRouteTakesTheLaterOfEqualLengths) {
    // All three cities are free, so no lock interferes and the two roads of 40 compete on length
    // alone.
    Read("1;甲;0;京;\n2;乙;0;京;\n3;丙;0;京;\n", "1;甲;乙;40;1\n2;甲;丙;40;1\n", "");
    LinkCities();
    auto nearest = City("1")->GetNearestCityPath();
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest, City("1")->cityPathList.back());
}

TEST_F(CNCityDataManagerTest, ACitysSixthFieldNamesItsRegion) {
    Debug::ClearHistory();
    // The links still name the cities of the other table, which are absent here; only the regions
    // are looked at.
    Read("1;甲;0;京;A;2\n2;乙;0;京;A;\n3;丙;0;京;A;北方\n", kLinks, "1;华北;入门;0;0;\n2;华东;普通;0;0;\n");
    EXPECT_EQ(City("1")->areaType, 2);
    EXPECT_EQ(City("1")->AreaData(), areas->GetAreaData(2));
    EXPECT_EQ(City("2")->areaType, 0);
    EXPECT_EQ(City("3")->areaType, 0) << "a region that is not a number puts the city in none";
    EXPECT_TRUE(Debug::HistoryContains("region \"北方\" of city 丙"));
    ASSERT_EQ(areas->GetAreaData(2)->cityList.size(), 1u);
    EXPECT_TRUE(areas->GetAreaData(1)->cityList.empty());
}

TEST_F(CNCityDataManagerTest, Regions) {
    ASSERT_EQ(areas->areaList.size(), 3u);
    auto north = areas->GetAreaData(1);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->areaName, "华北");
    EXPECT_EQ(north->Describe(), "第一段\n\n第二段");
    EXPECT_EQ(north->cityList.size(), 0u);  // these rows name no region
    EXPECT_EQ(City("12")->AreaData(), nullptr);
    EXPECT_EQ(areas->GetAreaData(4), nullptr);

    EXPECT_TRUE(north->CityCanUse());               // free, level 0
    EXPECT_FALSE(areas->GetAreaData(2)->IsUnlock());  // level 1
    EXPECT_TRUE(areas->GetAreaData(3)->IsUnlock());
    EXPECT_FALSE(areas->GetAreaData(3)->CityCanUse());  // not bought
    // 华北 is free and 华东 is locked by its level, which leaves 华中, unlocked at level 0 but priced at
    // 800.
    EXPECT_EQ(areas->UnlockButUnBuyCount(), 1);
    EXPECT_EQ(areas->UnlockAreaCount(), 0);  // feature closed
    EXPECT_EQ(areas->NextConditionLevel(), 0);

    CNAreaDataManager::SetAreaIsOpen(true);
    areas->GetAreaData(3)->SetHaveBuy(true);
    EXPECT_EQ(PlayerPrefs::GetInt("AreaHaveBuyArea3", 0), 1);
    // 华北 and 华中 can now be used; 华东 still waits for level 1.
    EXPECT_EQ(areas->UnlockAreaCount(), 2);
    EXPECT_EQ(areas->NextConditionLevel(), 12);
    CNAreaDataManager::areaIsOpen = -1;
    EXPECT_TRUE(CNAreaDataManager::AreaIsOpen());  // stored
}

}  // namespace
