#include "career/data/tc_task_data.h"

#include <gtest/gtest.h>

#include "career/data/tc_city_path.h"
#include "career/tc_world.h"
#include "platform/core/debug.h"

using Platform::Debug;
using TestSupport::TCTables;

namespace {

// City 12 has four centres with links of 100.9, 20, 31 and 32 km and two
// unlinked centres (12_3, 12_4); city 15 is 110 km away through city 20
// (the direct link is 137 km).
const TCTables kWorld{
    "12;甲城;京;北京市;A;0;\n15;乙城;津;天津市;B;0;\n20;丙城;冀;河北省;F;0;\n",
    "甲城;乙城;137\n甲城;丙城;50\n丙城;乙城;60\n",
    "12_1;甲一站;是\n12_2;甲二站;是\n12_3;甲三站;是\n12_4;甲四站;是\n15_3;乙三站;是\n20_1;丙一站;是\n99_9;闭站;否\n",
    "甲一站;甲二站;100.9\n甲一站;甲三站;20\n甲一站;甲四站;31\n甲二站;甲三站;32\n",
};

class TCTaskDataTest : public TestSupport::TCWorldTest {
protected:
    void SetUp() override {
        TCWorldTest::SetUp();
        Build(kWorld);
    }
};

TEST_F(TCTaskDataTest, TextFormReadsAndWritesBack) {
    auto order = Order("7:12_1:15_3:1");
    EXPECT_EQ(order->carType, TCCarType::Truck);
    EXPECT_EQ(order->fromLogisticsCenterID, "12_1");
    EXPECT_EQ(order->toLogisticsCenterID, "15_3");
    EXPECT_EQ(order->passengerCount, 1);
    EXPECT_FALSE(order->IsNull());
    EXPECT_EQ(order->DataToString(), "7:12_1:15_3:1");

    // Read back into a second order: equal field by field.
    auto again = Order(order->DataToString());
    EXPECT_EQ(again->DataToString(), order->DataToString());
    EXPECT_EQ(again->FromLogisticsCenterData(), order->FromLogisticsCenterData());

    // A null order writes its empty ids as empty parts.
    TCTaskData null;
    null.carType = TCCarType::Business;
    null.passengerCount = 1;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null.DataToString(), "2:::1");
    EXPECT_TRUE(null.IsSameCityTask());  // two nones
}

TEST_F(TCTaskDataTest, UnreadableFormsGiveNullOrders) {
    struct Case {
        const char* line;
    } cases[] = {
        {"7:12_1"},          // too few parts: nothing changes
        {"7:12_1:99_9:1"},   // closed centre: not in the table
        {"7:12_1:77_1:1"},   // unknown centre
        {"x:12_1:15_3:1"},   // class not a number
        {"7:12_1:15_3:"},    // passengers not a number
    };
    for (const auto& c : cases) {
        auto order = Order(c.line);
        EXPECT_TRUE(order->IsNull()) << c.line;
        EXPECT_EQ(order->fromLogisticsCenterID, "") << c.line;
        EXPECT_EQ(order->toLogisticsCenterID, "") << c.line;
    }
}

TEST_F(TCTaskDataTest, DerivedValuesFollowDistanceAndReferenceVehicle) {
    AddVehicle("1", TCCarType::Truck, 2, 500, 200, 10, true);
    AddVehicle("2", TCCarType::Economic, 4, 500, 13, 10, true);
    struct Case {
        const char* line;
        float distance;
        int pay, giveUp, xp, time;
    } cases[] = {
        {"7:12_1:12_2:1", 100.9f, 1200, 360, 100, 24216},  // 200 + 10 x 100
        {"7:12_1:12_3:1", 20.0f, 400, 120, 20, 7200},      // never under two hours
        {"7:12_1:12_4:1", 31.0f, 510, 153, 31, 7440},
        {"0:12_2:12_3:1", 32.0f, 333, 99, 32, 7680},       // 333 x 0.3 truncated
        {"7:12_1:15_3:1", 110.0f, 1300, 390, 110, 26400},  // route through 丙城
        {"3:12_1:12_3:1", 20.0f, 1200, 360, 20, 7200},     // no vehicle of the class: 200 + 50/km
    };
    for (const auto& c : cases) {
        auto order = Order(c.line);
        ASSERT_FALSE(order->IsNull()) << c.line;
        EXPECT_FLOAT_EQ(order->TotalDistance(), c.distance) << c.line;
        EXPECT_EQ(order->MoneyReward(), c.pay) << c.line;
        EXPECT_EQ(order->GiveUpPayMoney(), c.giveUp) << c.line;
        EXPECT_EQ(order->XPReward(), c.xp) << c.line;
        EXPECT_EQ(order->TaskTime(), c.time) << c.line;
    }
}

TEST_F(TCTaskDataTest, ReferenceVehiclePrefersOwnedThenPickedTaskVehicle) {
    auto cheap = AddVehicle("5", TCCarType::Truck, 2, 500, 100, 1, false);
    auto ownedA = AddVehicle("6", TCCarType::Truck, 2, 500, 200, 10, true);
    auto ownedB = AddVehicle("7", TCCarType::Truck, 2, 500, 500, 20, true);
    auto order = Order("7:12_1:12_3:1");  // 20 km
    EXPECT_EQ(order->MoneyReward(), 200 + 10 * 20);  // first owned vehicle
    TCGameConfig::taskCarData = ownedB;
    EXPECT_EQ(order->MoneyReward(), 500 + 20 * 20);  // the picked one, being owned
    TCGameConfig::taskCarData = cheap;                 // picked but not owned: ignored
    EXPECT_EQ(order->MoneyReward(), 200 + 10 * 20);
    ownedA->SetHaveBuy(false);
    ownedB->SetHaveBuy(false);
    // Nothing owned: every vehicle of the class is a candidate, so the
    // picked one is taken again.
    EXPECT_EQ(order->MoneyReward(), 100 + 1 * 20);
}

TEST_F(TCTaskDataTest, FeasibilityChecksOwnedClassSeatsThenRange) {
    AddVehicle("1", TCCarType::Truck, 4, 50, 200, 10, true);  // range below 300 counts as 300
    AddVehicle("2", TCCarType::Bus, 40, 100, 200, 10, false);
    struct Case {
        const char* line;
        TCTaskStage stage;
    } cases[] = {
        {"7:12_1:12_2:4", TCTaskStage::Enable},          // 100.9 km within the counted 300
        {"7:12_1:15_3:2", TCTaskStage::Enable},
        {"6:12_1:12_2:4", TCTaskStage::NoneCar},         // no bus owned
        {"7:12_1:12_2:5", TCTaskStage::PassengerCount},  // 5 seats asked, 4 owned
        {"7:12_3:12_4:5", TCTaskStage::PassengerCount},  // seats win over range
        {"7:12_3:12_4:1", TCTaskStage::Distance},        // unlinked centres: 1000000 km
    };
    for (const auto& c : cases) {
        auto order = Order(c.line);
        EXPECT_EQ(order->taskStage(), c.stage) << c.line;
        EXPECT_EQ(order->IsEnable(), c.stage == TCTaskStage::Enable) << c.line;
    }
}

TEST_F(TCTaskDataTest, MissingCentreLinkIsLoggedAndMeasuresAMillion) {
    auto order = Order("7:12_3:12_4:1");
    EXPECT_TRUE(order->IsSameCityTask());
    EXPECT_EQ(order->LogisticsLink(), nullptr);
    EXPECT_FLOAT_EQ(order->TotalDistance(), 1000000.0f);
    EXPECT_TRUE(Debug::HistoryContains("甲三站-甲四站未找到连接"));
}

TEST_F(TCTaskDataTest, RoutesLinksAndLabelsResolveByKind) {
    auto between = Order("7:12_1:15_3:1");
    EXPECT_FALSE(between->IsSameCityTask());
    EXPECT_EQ(between->LogisticsLink(), nullptr);
    ASSERT_NE(between->CityPath(), nullptr);
    EXPECT_EQ(between->CityPath()->cityCount(), 3);
    EXPECT_EQ(between->fromShowName(), "甲一站(甲城)");
    EXPECT_EQ(between->toShowName(), "乙三站(乙城)");
    EXPECT_EQ(between->CarTypeString(), "货车");

    auto inside = Order("7:12_1:12_2:1");
    EXPECT_EQ(inside->CityPath(), nullptr);
    ASSERT_NE(inside->LogisticsLink(), nullptr);
    EXPECT_EQ(inside->fromShowName(), "甲一站");
    EXPECT_EQ(inside->toShowName(), "甲二站");

    // Setting a link takes its centres and ids into the order.
    TCTaskData made;
    made.SetLogisticsLink(inside->LogisticsLink());
    EXPECT_EQ(made.DataToString(), "0:12_1:12_2:0");
}

TEST_F(TCTaskDataTest, GameConfigNamesAndStoredMode) {
    const char* names[] = {"经济型", "舒适型", "商务型", "越野型", "豪华型", "超跑", "巴士", "货车"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TCGameConfig::CarTypeName(i), names[i]);
    EXPECT_EQ(TCGameConfig::CarTypeName(TCCarType::Count), "");
    EXPECT_EQ(TCGameConfig::CarTypeName(-1), "");

    EXPECT_EQ(TCGameConfig::gameMode(), 0);
    EXPECT_EQ(TCGameConfig::ModeName(), "打工模式");
    TCGameConfig::SetGameMode(1);
    TCGameConfig::gameModeInt = -1;  // forget the cache: the store answers
    EXPECT_EQ(TCGameConfig::gameMode(), 1);
    EXPECT_EQ(TCGameConfig::ModeName(), "自由模式");
    EXPECT_EQ(TCGameConfig::GetModeName(2), "");
    EXPECT_EQ(TCGameConfig::FreeModeNeedCarCount(), 3);
}

}  // namespace
