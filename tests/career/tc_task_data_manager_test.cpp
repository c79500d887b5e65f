/*
 * Checks how a city's order list is drawn, stored, renewed and changed. The result depends on
 * shared state: the wall clock, the random seed, the vehicle catalogue, PlayerPrefs and the table
 * world that SetUp builds. TaskDataList() is the usual way in: it returns the list of the current
 * hour or draws and stores a new one, while CreateTaskDataByReflashData() draws at once. Lists are
 * compared as text where they come from different worlds and as pointers where the very same
 * records must survive.
 */
#include "career/data/tc_task_data_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/data/cn_time_data_manager.h"
#include "career/tc_world.h"
#include "platform/core/debug.h"
#include "framework/utilities/design_table.h"
#include "platform/storage/player_prefs.h"

using Platform::Debug;
using Platform::PlayerPrefs;
using Platform::WallClock;
using TestSupport::TCTables;

namespace {

// Three active cities with linked centres, one locked city.
const TCTables kWorld{
    "1;甲城;京;北京市;A;0;\n2;乙城;津;天津市;B;0;\n3;丙城;冀;河北省;F;0;\n4;丁城;鲁;山东省;A;10;\n",
    "甲城;乙城;120\n乙城;丙城;90\n丙城;丁城;60\n",
    "1_1;甲一;是\n1_2;甲二;是\n1_3;甲三;是\n2_1;乙一;是\n2_2;乙二;是\n3_1;丙一;是\n3_2;丙二;是\n4_1;丁一;是\n"
    "4_2;丁二;是\n",
    "甲一;甲二;15\n甲二;甲三;25\n乙一;乙二;30\n丙一;丙二;12\n丁一;丁二;8\n",
};

// Uses the text form the orders are stored in, so lists can be compared across a restart, when the
// record objects are different ones. The copy also stays as it was when the city later renews its
// list.
std::vector<std::string> Lines(const std::vector<std::shared_ptr<TCTaskData>>& list) {
    std::vector<std::string> out;
    for (const auto& order : list) out.push_back(order->DataToString());
    return out;
}

class TCTaskDataManagerTest : public TestSupport::TCWorldTest {
protected:
    void SetUp() override {
        TCWorldTest::SetUp();
        // The last argument marks a vehicle as owned. Luxury is in the catalogue but not owned, so
        // an order for that class can be drawn without being feasible.
        AddVehicle("1", TCCarType::Truck, 3, 400, 200, 10, true);
        AddVehicle("2", TCCarType::Bus, 30, 150, 300, 5, true);
        AddVehicle("3", TCCarType::Luxury, 4, 500, 100, 20, false);
        Build(kWorld);
    }
    // Not a plain read: asking for the list may create or renew it and so use up random numbers.
    std::vector<std::string> ReadList(const char* id) { return Lines(City(id)->TaskDataList()); }
};

TEST_F(TCTaskDataManagerTest, SameDateAndSeedGiveTheSameList) {
    // Besides an ordinary day, the dates cover the last hour of a year and the first hour of a
    // leap day.
    struct Case {
        int year, month, day, hour;
        uint32_t seed;
    } cases[] = {{2021, 3, 5, 10, 1}, {2022, 12, 31, 23, 77}, {2024, 2, 29, 0, 4242}};
    for (const auto& c : cases) {
        std::vector<std::string> runs[2];
        for (auto& run : runs) {
            // Without this the second run would load the list stored by the first, and the
            // comparison would prove nothing about the seed.
            PlayerPrefs::DeleteAll();
            WallClock::SetFixed(WallClock::FromLocal(c.year, c.month, c.day, c.hour, 5, 0));
            Platform::Random::InitState(c.seed);
            Platform::Object::DestroyImmediate(TCDataManager::Instance()->gameObject());
            Build(kWorld);
            run = ReadList("1");
        }
        EXPECT_EQ(runs[0], runs[1]) << c.seed;
        ASSERT_EQ(runs[0].size(), 5u);
        // The default of -1 cannot be mistaken for a stored hour, so a missing key fails here.
        EXPECT_EQ(PlayerPrefs::GetInt("CityData1LastReflashHour", -1), CNTimeDataManager::RealHoursOfYear());
        int feasible = 0;
        for (const auto& order : City("1")->TaskDataList()) {
            // A null order has no start city to compare, so it is passed over before the other
            // checks.
            if (order->IsNull()) continue;
            EXPECT_EQ(order->FromCityData(), City("1")) << order->DataToString();
            if (order->IsEnable()) ++feasible;
        }
        EXPECT_GE(feasible, 3) << c.seed;
    }
}

TEST_F(TCTaskDataManagerTest, ListIsKeptWithinTheHourAndRenewedInTheNext) {
    // A copy of the pointers, so the comparison below demands the same record objects and not just
    // equal contents.
    const auto first = City("1")->TaskDataList();
    EXPECT_EQ(PlayerPrefs::GetString("CityData1Task"), City("1")->TaskDataString());

    // Same hour: the very records again, after a restart too.
    WallClock::Advance(39 * 60);  // 10:59
    EXPECT_EQ(City("1")->TaskDataList(), first);
    const auto stored = PlayerPrefs::GetString("CityData1Task");
    Platform::Engine::Shutdown();
    Platform::Engine::Init();
    PlayerPrefs::Reload();
    // A different seed makes sure that an equal list can only come from the store, not from
    // repeating the same draws.
    Platform::Random::InitState(999);
    Build(kWorld);
    EXPECT_EQ(Lines(City("1")->TaskDataList()), Lines(first));
    EXPECT_EQ(PlayerPrefs::GetString("CityData1Task"), stored);

    // The next real hour makes a new list and stores the hour first.
    struct Step {
        // Seconds to move the clock. The step back shows that a list is renewed when the hour
        // differs from the stored one, not only when it is later.
        int64_t move;
        int hour;
    } steps[] = {{60, 11}, {-3600, 10}};  // 11:00, then the clock put back to 10:00
    for (const auto& s : steps) {
        // Must be read before the clock moves, because reading afterwards already renews the list.
        const auto before = Lines(City("1")->TaskDataList());
        WallClock::Advance(s.move);
        ASSERT_EQ(WallClock::Hour(), s.hour);
        const auto after = Lines(City("1")->TaskDataList());
        EXPECT_NE(after, before) << s.hour;
        // The stored hour counts through the year: day 64 at 11 o'clock gives 64 * 24 + 11 = 1547.
        EXPECT_EQ(PlayerPrefs::GetInt("CityData1LastReflashHour", -1), WallClock::DayOfYear() * 24 + s.hour);
        EXPECT_EQ(PlayerPrefs::GetString("CityData1Task"), City("1")->TaskDataString());
    }
}

TEST_F(TCTaskDataManagerTest, ReplacementStopsAtThreeFeasibleOrders) {
    // Two of eight classes are owned, so most first draws are infeasible.
    bool leftOneAfterTheThird = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Platform::Random::InitState(seed);
        auto city = City("2");
        // Draws directly, without the check of the hour, so each seed gets a new list.
        city->CreateTaskDataByReflashData();
        int feasible = 0;
        for (const auto& order : city->taskDataList) {
            const bool ok = !order->IsNull() && order->IsEnable();
            // Up to the third feasible order every place was fixed; later
            // ones stay as drawn.
            if (!ok) {
                // The count covers the places before this one. Feasible, feasible, feasible, null,
                // feasible passes; a null in second place fails, since only one feasible order
                // precedes it.
                EXPECT_GE(feasible, 3) << "seed " << seed << " " << order->DataToString();
                leftOneAfterTheThird = true;
            }
            if (ok) ++feasible;
        }
        ASSERT_EQ(city->taskDataList.size(), 5u);
    }
    // Keeps the loop from passing emptily: if all five places were fixed in every run, the check
    // above would never be reached.
    EXPECT_TRUE(leftOneAfterTheThird);
}

TEST_F(TCTaskDataManagerTest, NullDrawsKeepTheirPlaceAndAreStored) {
    // One active city whose single centre has no link: no order can be made.
    Platform::Object::DestroyImmediate(TCDataManager::Instance()->gameObject());
    // The second city costs 10 and is not active, so an order between cities has no destination,
    // and the lone centre leaves none inside the city.
    Build({"1;甲城;京;;;0;\n2;乙城;津;;;10;\n", "甲城;乙城;50\n", "1_1;甲一;是\n2_1;乙一;是\n", ""});
    const auto& list = City("1")->TaskDataList();
    ASSERT_EQ(list.size(), 5u);
    for (const auto& order : list) EXPECT_TRUE(order->IsNull());
    const auto text = PlayerPrefs::GetString("CityData1Task");
    // Null orders are written as lines too, which keeps five places in the stored text.
    EXPECT_EQ(DesignTable::Split(text, '\n').size(), 5u);
    EXPECT_TRUE(TCTaskDataManager::allTaskDataList().empty());

    // Stored lines naming unknown centres load as null orders in place.
    City("1")->SetTaskDataString("7:1_1:9_9:1\n7:1_1\n7:1_1:1_1:1");
    // The first line names the unknown centre 9_9, the second has too few fields and the third is
    // complete. Bad lines are not dropped, so the good one stays at index 2.
    City("1")->LoadTaskData();
    ASSERT_EQ(City("1")->taskDataList.size(), 3u);
    EXPECT_TRUE(City("1")->taskDataList[0]->IsNull());
    EXPECT_TRUE(City("1")->taskDataList[1]->IsNull());
    EXPECT_FALSE(City("1")->taskDataList[2]->IsNull());
}

TEST_F(TCTaskDataManagerTest, OneActiveCityKeepsEveryOrderInside) {
    Platform::Object::DestroyImmediate(TCDataManager::Instance()->gameObject());
    TCTables oneActive = kWorld;
    // Only the first city is free here. The link and centre tables still name 丁城, which this city
    // table no longer has.
    oneActive.cities = "1;甲城;京;;;0;\n2;乙城;津;;;10;\n3;丙城;冀;;;10;\n";
    Build(oneActive);
    for (int i = 0; i < 60; ++i) {
        // Both path types are allowed, yet without a second active city each draw has to end
        // inside the first.
        auto order = TCTaskDataManager::CreateRandomTaskDataUnit(*City("1"), TaskPathType::All, EnableType::All);
        ASSERT_FALSE(order->IsNull());
        EXPECT_TRUE(order->IsSameCityTask()) << order->DataToString();
    }
}

TEST_F(TCTaskDataManagerTest, PassengersStayBelowTheSeatLimit) {
    // Removes the vehicles of SetUp, so the five-seater is the only owned class and feasible
    // orders can ask for no other.
    TCVehicleCatalogue::Clear();
    AddVehicle("1", TCCarType::Comfortable, 5, 400, 200, 10, true);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto order = TCTaskDataManager::CreateRandomTaskDataUnit(*City("1"), TaskPathType::All, EnableType::Enable);
        EXPECT_EQ(order->carType, TCCarType::Comfortable);
        seen.insert(order->passengerCount);
    }
    // One fewer than the five seats is the most that is drawn, and an order never has zero
    // passengers.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    // Any class: the catalogue's seats count; a class without vehicles has
    // one seat and one passenger.
    for (int i = 0; i < 100; ++i) {
        auto order = TCTaskDataManager::CreateNormalRandomTaskDataUnit(*City("1"), TaskPathType::All);
        if (order->carType != TCCarType::Comfortable) {
            EXPECT_EQ(order->passengerCount, 1);
        }
    }
}

TEST_F(TCTaskDataManagerTest, PathTypesAndTheRangeLimit) {
    for (int i = 0; i < 40; ++i) {
        std::shared_ptr<TCLogisticsCenterData> from, to;
        TCTaskDataManager::GetTaskLogisticsCenterByCityData(*City("1"), from, to, 400, TaskPathType::SameCity);
        ASSERT_TRUE(from && to);
        EXPECT_EQ(from->CityData(), to->CityData());
        TCTaskDataManager::GetTaskLogisticsCenterByCityData(*City("1"), from, to, 400, TaskPathType::BetweenCity);
        ASSERT_TRUE(from && to);
        EXPECT_EQ(from->CityData(), City("1"));
        EXPECT_NE(to->CityData(), City("1"));
        // 丁城 lies at 120 + 90 + 60 = 270 km, well within the 400, so its stage alone excludes it.
        EXPECT_NE(to->CityData(), City("4"));  // locked
        // 120 km reaches 乙城 only; 210 km 丙城 too.
        TCTaskDataManager::GetTaskLogisticsCenterByCityData(*City("1"), from, to, 150, TaskPathType::BetweenCity);
        ASSERT_TRUE(to);
        EXPECT_EQ(to->CityData(), City("2"));
    }
    std::shared_ptr<TCLogisticsCenterData> from, to;
    // The nearest city is 120 km away, so nothing fits. Both ends stay null together, and a caller
    // never gets a start without a destination.
    TCTaskDataManager::GetTaskLogisticsCenterByCityData(*City("1"), from, to, 100, TaskPathType::BetweenCity);
    EXPECT_TRUE(!from && !to);
    EXPECT_TRUE(Debug::HistoryContains("甲城获取路径失败0-100"));
}

TEST_F(TCTaskDataManagerTest, StartingAnOrderReplacesThatRecordOnly) {
    auto city = City("1");
    // Taken by value, because the city's own list changes below and the old records are still
    // needed for comparison.
    const auto list = city->TaskDataList();
    auto started = list[2];
    auto fresh = city->ChangeTaskData(started);
    ASSERT_EQ(city->taskDataList.size(), 5u);
    EXPECT_EQ(city->taskDataList[2], fresh);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(city->taskDataList[i], list[i]);
    EXPECT_NE(fresh, started);
    // Joins the records by hand, with line breaks between them and none at the end, so the stored
    // text is not checked against the city's own joining.
    EXPECT_EQ(PlayerPrefs::GetString("CityData1Task"), [&] {
        std::string text;
        for (size_t i = 0; i < city->taskDataList.size(); ++i)
            text += (i ? "\n" : "") + city->taskDataList[i]->DataToString();
        return text;
    }());

    // An order no longer in the list (an equal copy included) changes nothing.
    auto copy = Order(fresh->DataToString());
    const auto before = city->taskDataList;
    // Emptied so that the last check can tell whether the call writes the list again even though
    // it replaces nothing.
    PlayerPrefs::SetString("CityData1Task", "");
    city->ChangeTaskData(copy);
    EXPECT_EQ(city->taskDataList, before);
    EXPECT_EQ(Lines(before), DesignTable::Split(PlayerPrefs::GetString("CityData1Task"), '\n'));  // stored again
}

TEST_F(TCTaskDataManagerTest, AllOrdersAreTheFeasibleOnesOfActiveCitiesBestPaidFirst) {
    const auto all = TCTaskDataManager::allTaskDataList();
    size_t expected = 0;
    // Asking again is harmless within the hour: the same lists come back that the total was
    // gathered from.
    for (const char* id : {"1", "2", "3"})
        for (const auto& order : City(id)->TaskDataList())
            if (!order->IsNull() && order->IsEnable()) ++expected;
    EXPECT_EQ(all.size(), expected);
    // Orders with equal rewards may stand side by side, so the test asks for falling or equal pay,
    // not strictly falling.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1]->MoneyReward(), all[i]->MoneyReward());
    for (const auto& order : all) EXPECT_NE(order->FromCityData(), City("4"));
    EXPECT_TRUE(City("4")->taskDataList.empty());  // a locked city is never asked

    // Nothing owned: no feasible order anywhere.
    TCVehicleCatalogue::Clear();
    // The lists must be drawn anew, as the old ones date from when vehicles were owned. Three
    // feasible orders are now out of reach, so the replacement has to end without them.
    for (const char* id : {"1", "2", "3"}) City(id)->CreateTaskDataByReflashData();
    EXPECT_TRUE(TCTaskDataManager::allTaskDataList().empty());
}

TEST_F(TCTaskDataManagerTest, FreeOrderIsInNoList) {
    // Read first, so that the list already exists and any change seen at the end would come from
    // the free order.
    const auto list = Lines(City("3")->TaskDataList());
    auto order = City("3")->FreeTaskData();
    ASSERT_FALSE(order->IsNull());
    EXPECT_EQ(order->FromCityData(), City("3"));
    EXPECT_EQ(Lines(City("3")->TaskDataList()), list);
}

}  // namespace
