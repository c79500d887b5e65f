// The passenger modes of the menu scene: the coach task map's sale and the
// coach order it starts, the passenger-task map's rows and car choice, and
// the unfinished-job pane of both maps, which acts on the current job only.
#include <gtest/gtest.h>

#include "bus/bs_task_data.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_game_config.h"
#include "career/data/tc_task_data.h"
#include "menus/bus_task_map_panel.h"
#include "menus/menu_canvases.h"
#include "menus/neighbours/tc_map_panel.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/game_object.h"
#include "platform/storage/save_store.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/truck_data.h"

namespace passenger_modes_test {

using Platform::GameObject;

// Both times count in steps of two seconds. The remaining time is 2 × (passengers + 1), so 20
// passengers take 42 seconds and an empty sale still takes 2.
TEST(BusTicketSaleTimes, TwoSecondsAPassengerAndOneMore) {
    struct Case {
        int passengers;
        float remain;
    } cases[] = {{0, 2.0f}, {1, 4.0f}, {20, 42.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BusTicketSale::RemainTime(c.passengers), c.remain) << c.passengers;
    // An arrival falls at 2 × (index + offset): index 3 with offset 0.5 gives 7 seconds. Index 0
    // with a negative offset gives a time before the sale starts, and the result is not clamped to
    // zero.
    EXPECT_FLOAT_EQ(BusTicketSale::ArrivalTime(0, -0.5f), -1.0f);
    EXPECT_FLOAT_EQ(BusTicketSale::ArrivalTime(3, 0.5f), 7.0f);
}

class PassengerModes : public TestSupport::MenuSceneTest {
protected:
    // The chosen car and the game mode are static and would outlive the test, so they are put back
    // before the scene is torn down.
    void TearDown() override {
        TCGameConfig::taskCarData.reset();
        TCGameConfig::gameModeInt = -1;
        MenuSceneTest::TearDown();
    }
    BusTaskMapPanel& Coach() { return *Menu().busTaskMapPanel; }
    TCMapPanel& Passenger() { return *TCMenuCanvas::Instance()->mapPanel; }
    static std::string Text(const Platform::Ref<Platform::Text>& t) { return t ? t->text() : ""; }
    // Puts an order straight into the job manager without going through a pane. The manager's
    // instance is used unchecked, so call this after LoadMenu.
    void StartJob(const std::string& order) {
        auto task = std::make_shared<TCTaskData>();
        task->StringToData(order);
        JobsDataManager::Instance()->jobDataObject->SetJob(task);
    }
};

TEST_F(PassengerModes, TheSaleSellsTheCoachTasksSeatsAndASpeedUpEndsItInTheNextFrame) {
    LoadMenu();
    Coach().Show();
    Seconds(1.0);
    BusCityInfoPane& info = *Coach().busCityInfoPane;
    Coach().SelectCity("1");
    EXPECT_TRUE(Shown(&info));
    EXPECT_FALSE(info.taskPane->activeSelf());  // one city: no task yet
    Coach().SelectCity("2");
    ASSERT_TRUE(info.taskPane->activeSelf());
    EXPECT_EQ(Text(info.distanceText), "137KM");
    // 1 h 54 min 10 s is 6,850 seconds, which is 137 km at 20 metres a second.
    EXPECT_EQ(Text(info.timeText), "01时54分10秒");
    info.StarTaskButton();
    BusSellTicketPane& sale = *Coach().sellTicketPane;
    ASSERT_TRUE(Shown(&sale));
    EXPECT_FALSE(Coach().mapView->activeSelf());
    // With offsets between -0.5 and 0.5, the first passenger is due by second 1, the second
    // between seconds 1 and 3, and the third not before second 3. The count is therefore a range,
    // not one number.
    Seconds(3.0);
    EXPECT_GE(sale.currentCount, 1);
    EXPECT_LE(sale.currentCount, 2);
    EXPECT_FALSE(sale.startButton->activeSelf());
    // The balance is read just before the key is pressed, so the check is on the price of one
    // medal and not on what the profile started with.
    const int medals = CNPlayerDataManager::Diamonds();
    sale.KeyButton();
    Frame(2);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), medals - 1);
    EXPECT_EQ(sale.currentCount, 20);
    // 820 is 20 seats at 41 each. The same route's detail pane shows a distance fee of 41.1, and
    // 20 × 41.1 would be 822, so the tenth does not reach the total.
    EXPECT_EQ(Text(sale.totalPriceText), "总票价 820");
    EXPECT_TRUE(sale.startButton->activeSelf());
    EXPECT_FALSE(sale.keyButton->activeSelf());
    // Back closes the sale first, then returns to the hub.
    Coach().BackButton();
    EXPECT_FALSE(Shown(&sale));
    EXPECT_TRUE(Coach().mapView->activeSelf());
    Coach().BackButton();
    Seconds(1.0);
    EXPECT_FALSE(Shown(&Coach()));
    EXPECT_TRUE(Shown(Menu().truckFactoryPanel.get()));
}

// The counterpart of the speed-up: with no key pressed, the sale must reach the same 20 passengers
// by time alone.
TEST_F(PassengerModes, ALeftSaleRunsWholeAndTwoUnlinkedCitiesMakeNoTask) {
    LoadMenu();
    Coach().Show();
    Seconds(1.0);
    Coach().SelectCity("1");
    Coach().SelectCity("5");  // Beijing and Jinan have no direct link
    EXPECT_FALSE(Coach().busCityInfoPane->taskPane->activeSelf());
    EXPECT_EQ(Text(Coach().busCityInfoPane->hintText), "两座城市之间没有直达线路");
    Coach().SelectCity("1");  // a third pick starts a new choice
    Coach().SelectCity("2");
    Coach().busCityInfoPane->StarTaskButton();
    // One second more than the 42 that a sale of 20 passengers takes.
    Seconds(43.0);
    BusSellTicketPane& sale = *Coach().sellTicketPane;
    EXPECT_EQ(sale.currentCount, 20);
    EXPECT_TRUE(sale.startButton->activeSelf());
    sale.DetailButton();
    // The distance fee for 137 km comes to 0.3 a kilometre: 137 × 0.3 = 41.1.
    EXPECT_EQ(Text(sale.tickDetailPane->baseText), "里程费用：41.1元");
    EXPECT_EQ(Text(sale.tickDetailPane->lineText), "无配件加成");
}

TEST_F(PassengerModes, TheSoldTripIsACoachOrderBetweenTheCitiesFirstCentres) {
    LoadMenu();
    CNTaskDataUnit task;
    task.StringToData("1:2");
    auto order = BusSellTicketPane::CoachOrder(task, 20);
    ASSERT_TRUE(order);
    // The route 1:2 becomes 1_1 and 2_1, the first centre of each city, and the last field carries
    // the 20 passengers sold.
    EXPECT_EQ(order->DataToString(), "6:1_1:2_1:20");
    // An unknown city at either end must give no order at all; here the start exists and the
    // destination does not.
    CNTaskDataUnit nowhere;
    nowhere.StringToData("1:999");
    EXPECT_FALSE(BusSellTicketPane::CoachOrder(nowhere, 20));
}

// The mended pane: both maps offer the current job, and giving it up ends
// that job while a stored bus-line task stays.
TEST_F(PassengerModes, TheUnfinishedPaneGivesUpTheCurrentJobAndLeavesTheBusLineTask) {
    BSTaskDataUnit line;
    line.cityID = "10000";
    line.busID = "b1";
    // Stored before the menu loads, so the line task is already there when the scene starts.
    Platform::SaveStore::Save(BSTaskDataManager::Key, line);
    LoadMenu();
    StartJob("6:1_1:2_1:20");
    Passenger().Show(0);
    Seconds(1.0);
    ASSERT_TRUE(Shown(Passenger().unFinishPane.get()));
    EXPECT_FALSE(Shown(Passenger().phonePane.get()));
    EXPECT_EQ(Text(Passenger().unFinishPane->jobText), "还有未完成的任务：北京鸿川物流园(北京) → 天津海鹭港口物流园(天津)");
    Passenger().unFinishPane->GiveUpButton();
    Seconds(1.0);
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);
    // The fallback passed to Load is an empty unit, so the id 10000 can only have come from the
    // store.
    EXPECT_EQ(Platform::SaveStore::Load<BSTaskDataUnit>(BSTaskDataManager::Key, BSTaskDataUnit{}).cityID, "10000");
    EXPECT_TRUE(Shown(Passenger().phonePane.get()));

    // Giving up on the first map ended the job, so the same order is started again for the coach
    // map.
    StartJob("6:1_1:2_1:20");
    Coach().Show();
    Seconds(1.0);
    EXPECT_TRUE(Shown(Coach().unFinishPane.get()));
    EXPECT_FALSE(Coach().mapView->activeSelf());
    Coach().unFinishPane->GiveUpButton();
    Seconds(1.0);
    EXPECT_TRUE(Coach().mapView->activeSelf());
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);
}

TEST_F(PassengerModes, TheListShowsTheCitysOrdersAndHidesTheRestOfItsRows) {
    LoadMenu();
    Passenger().Show(0);
    Seconds(1.0);
    TCPhonePane& phone = *Passenger().phonePane;
    ASSERT_TRUE(Shown(&phone));
    TCTaskListPane& list = *phone.taskListPane;
    ASSERT_EQ(list.unitList.size(), 15u);
    EXPECT_FALSE(list.reflashVideoButton->activeSelf());  // the whole country
    auto city = TCCityDataManager::Instance()->GetCityByID("1");
    phone.SetCity(city);
    EXPECT_TRUE(list.reflashVideoButton->activeSelf());
    int orders = 0;
    // A slot in the city's list may be null or hold a null order; neither counts as a row to show.
    for (const auto& o : city->TaskDataList()) orders += o && !o->IsNull() ? 1 : 0;
    int shown = 0;
    for (const auto& row : list.unitList) shown += row->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, orders);
    // Without this the equality above could pass with all 15 rows in use, and the hiding of spare
    // rows would go untested.
    EXPECT_LT(shown, 15);
}

TEST_F(PassengerModes, TheCarChoiceRefusesTooFewSeatsOrTooShortARange) {
    LoadMenu();
    Passenger().Show(0);
    Seconds(1.0);
    TCTaskListPane& list = *Passenger().phonePane->taskListPane;
    TCTaskCarSelectPane& cars = *list.carSelectPane;
    auto order = std::make_shared<TCTaskData>();
    order->StringToData("6:1_1:2_1:20");  // 137 km, 20 passengers
    // The order has to be set before a car is selected, because the selection is judged against
    // its seats and distance.
    cars.taskData = order;
    struct Case {
        int seats;
        float range;
        bool start;
        const char* text;
    } cases[] = {{19, 500.0f, false, "该车的座位数不足"},
                 {19, 100.0f, false, "该车的座位数不足"},  // seats are checked first
                 {20, 136.0f, false, "该车的最大行驶里程数不足"},
                 {20, 137.0f, true, ""}};
    for (const Case& c : cases) {
        auto car = std::make_shared<TruckData>();
        car->maxPassengerCount = c.seats;
        car->maxDistance = c.range;
        // Each case starts with no chosen car and an empty message, so a text left by the case
        // before cannot be taken for this one's result.
        TCGameConfig::taskCarData.reset();
        list.unableText->SetText("");
        cars.SetSelect(car);
        EXPECT_EQ(list.startTaskButton->activeSelf(), c.start) << c.seats << " " << c.range;
        EXPECT_EQ(list.unableButton->activeSelf(), !c.start) << c.seats << " " << c.range;
        EXPECT_EQ(Text(list.unableText), c.text);
        // Only a car that can do the trip becomes the task car; a refused one leaves the choice
        // empty.
        EXPECT_EQ(TCGameConfig::taskCarData == car, c.start);
    }
}

TEST_F(PassengerModes, ACityIsActivatedOnlyWhenItsMedalsArePaid) {
    LoadMenu();
    Passenger().Show(0);
    Seconds(1.0);
    TCPhonePane& phone = *Passenger().phonePane;
    std::shared_ptr<TCCityData> city;
    for (const auto& c : TCCityDataManager::Instance()->cityList)
        if (!city && c->CityStage() == TCCityStage::Unlock && c->coinCount > 0) city = c;
    ASSERT_TRUE(city);
    phone.SetCity(city);
    Seconds(1.0);
    TCActiveCityPane& pane = *phone.activeCityPane;
    ASSERT_TRUE(Shown(&pane));
    EXPECT_TRUE(pane.activePane->activeSelf());
    EXPECT_EQ(Text(pane.activeCityText), "是否激活" + city->cityName + "市？");
    EXPECT_TRUE(Shown(phone.describePane.get()));
    EXPECT_FALSE(Shown(phone.taskListPane.get()));

    // One medal short: the press must change neither the city's stage nor the balance, and the
    // pane stays open.
    CNPlayerDataManager::SetDiamonds(city->coinCount - 1);
    pane.ActiveButton();
    Frame(2);
    EXPECT_EQ(city->CityStage(), TCCityStage::Unlock);
    EXPECT_TRUE(Shown(&pane));
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), city->coinCount - 1);

    // The exact price is enough and leaves 0 medals.
    CNPlayerDataManager::SetDiamonds(city->coinCount);
    pane.ActiveButton();
    Frame(2);
    EXPECT_EQ(city->CityStage(), TCCityStage::Active);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    Seconds(1.0);
    EXPECT_FALSE(Shown(&pane));
    EXPECT_TRUE(Shown(phone.taskListPane.get()));
    // The button was pressed twice, but only the paid press is counted.
    EXPECT_EQ(Count("ActiveCityCount"), 1);
}

}  // namespace passenger_modes_test
