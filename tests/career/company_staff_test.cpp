// The hired drivers, the hiring market, the garage prices and the star
// records, on a career hub with the shipped tables and the career cities.
#include <gtest/gtest.h>

#include "career/career_hub_fixture.h"
#include "career/data/cn_city_data_manager.h"
#include "career/data/cn_garage_data_manager.h"
#include "career/data/cn_staff_center_data_manager.h"
#include "career/data/cn_staff_data_manager.h"
#include "career/data/cn_task_data_unit.h"
#include "career/data/staff_roster_of_manager.h"
#include "platform/core/wall_clock.h"

namespace company_staff_test {

using namespace TestSupport;
using Platform::PlayerPrefs;

// The hub is rebuilt for each test, and most tests call Step first so that the managers have run a
// frame before they are asked anything. The cached pointers below belong to components on the
// hub's object.
class CompanyStaffTest : public CareerTest {
protected:
    CareerHub h;
    CNStaffDataManager* staff = nullptr;
    CNStaffCenterDataManager* center = nullptr;
    CNGarageDataManager* garages = nullptr;
    CNStarRecordDataManager* stars = nullptr;
    CNCityDataManager* cities = nullptr;
    StaffRosterOfManager roster;

    void SetUp() override {
        CareerTest::SetUp();
        // The city manager is reached through a static instance, so it is cleared before Build and
        // again in TearDown; otherwise a pointer to an earlier hub's manager could carry over into
        // the next test.
        CNCityDataManager::SetInstance(nullptr);
        Build();
        Platform::Bindings::Bind<CareerStaffRoster>(&roster);
    }
    void TearDown() override {
        // The binding points at roster, a member of this fixture. It has to be turned back to
        // neighbours before the fixture is destroyed, or it would dangle.
        Platform::Bindings::Bind<CareerStaffRoster>(&neighbours);
        CNCityDataManager::SetInstance(nullptr);
        CareerTest::TearDown();
    }
    // An empty argument leaves priceFile as the component has it, "-" attaches an asset with empty
    // text, and anything else becomes the text of the price table.
    void Build(const std::string& garagePrices = "") {
        h = BuildCareerHub();
        Platform::Engine::BuildScope scope;
        cities = h.object->AddComponent<CNCityDataManager>();
        h.hub->cityDataManager = cities;
        staff = h.object->AddComponent<CNStaffDataManager>();
        auto* kinds = h.object->AddComponent<CNStaffKindDataManager>();
        auto* info = h.object->AddComponent<CNStaffInfoDataManager>();
        staff->staffKindDataManager = kinds;
        staff->staffInfoDataManager = info;
        center = h.object->AddComponent<CNStaffCenterDataManager>();
        staff->staffCenterDataManager = center;
        garages = h.object->AddComponent<CNGarageDataManager>();
        if (!garagePrices.empty() || garagePrices == "-") {
            auto asset = std::make_shared<Platform::TextAsset>();
            asset->text = garagePrices == "-" ? "" : garagePrices;
            garages->priceFile = asset;
        }
        stars = h.object->AddComponent<CNStarRecordDataManager>();
        h.hub->staffDataManager = staff;
        h.hub->garageDataManager = garages;
        h.hub->starRecordDataManager = stars;
        // The city table is read here by hand, so it is in place before a test's first Step.
        cities->ReadData();
    }
    void Step() { Platform::Engine::Step(1.0 / 60.0); }
    // The offset counts from kMarch5Evening and not from the last call: Later(4000) followed by
    // Later(5000) moves the clock on by 1000 s.
    static void Later(int64_t seconds) { Platform::WallClock::SetFixed(kMarch5Evening + seconds); }
    // The text form is the start city's id, a colon and the destination's id.
    CNTaskDataUnit BeijingTianjin() {
        CNTaskDataUnit task;
        task.StringToData("1:2");
        return task;
    }
};

TEST_F(CompanyStaffTest, ATaskOfTheBeijingTianjinLinkPaysAndTakesWhatItsDistanceSays) {
    Step();
    CNTaskDataUnit task = BeijingTianjin();
    ASSERT_FALSE(task.IsNull());
    // 137 km: 6850 s, 41 a passenger, 20 passengers.
    EXPECT_EQ(task.TaskTime(), 6850);
    EXPECT_EQ(task.RewardPerPassenger(), 41);
    // 41 for each of 20 passengers makes 820.
    EXPECT_EQ(task.MoneyReward(), 820);
    // Giving up costs 30 % of the reward: 820 * 0.3 = 246.
    EXPECT_EQ(task.GiveUpPayMoney(), 246);
    // One point of experience for each of the 137 km.
    EXPECT_EQ(task.XPReward(), 137);
    // No goods at all still give 3, not 0.
    EXPECT_EQ(CNTaskDataUnit::LoadGoodsTime(0), 3.0f);
    EXPECT_EQ(CNTaskDataUnit::LoadGoodsTime(250), 200.0f);
    CNTaskDataUnit unknown;
    unknown.StringToData("1:999");
    // One unknown city makes the whole task null, and the id that was not found is not kept in
    // toCityID.
    EXPECT_TRUE(unknown.IsNull());
    EXPECT_TRUE(unknown.toCityID.empty());
}

TEST_F(CompanyStaffTest, AHiredDriverGoesFromNoGarageToWorkingToFinishedAndRests) {
    Step();
    CNStaffInfoDataManager::StaffInfoData info;
    info.StringToInfo("王伟:北京:30:男:2:3:N01");
    // The last field, N01, must be found among the staff kinds. Without a kind the rest of the
    // test has no meaning, so it stops here.
    ASSERT_TRUE(info.kindData);
    staff->AddStaffData(info);
    auto driver = staff->staffList.front();
    EXPECT_EQ(driver->Stage(), CNStaffStage::NoGarage);
    // Semicolons part the driver's info, the garage (no city, slot 0), the task (no cities and
    // three zero numbers) and a closing number. A new driver is stored with all but the info
    // blank.
    EXPECT_EQ(PlayerPrefs::GetString("CNStaffData", ""), "王伟:北京:30:男:2:3:N01;:0;:+0+0+0;0");

    CNGarageDataManager::GarageDataUnit slot{"1", 0};
    driver->SetGarageData(&slot);
    EXPECT_EQ(driver->Stage(), CNStaffStage::Free);
    driver->SetTaskData(BeijingTianjin());
    EXPECT_EQ(driver->Stage(), CNStaffStage::Working);
    EXPECT_EQ(driver->StageString(), "工作中");

    // The stored list reads back alike in a later start.
    staff->LoadStaffData();
    // Loading fills the list anew, so the driver is fetched again; the old pointer would show the
    // state from before the load and prove nothing about the stored text.
    driver = staff->staffList.front();
    EXPECT_EQ(driver->staffTaskData.RemainingTime(), 6850);
    // The task counts as finished at the very second its time runs out, not one later.
    Later(6850);
    EXPECT_EQ(driver->Stage(), CNStaffStage::WorkFinish);
    const int money = CNPlayerDataManager::Money();
    // 820 less the driver's 30 %.
    EXPECT_EQ(driver->StaffPay(), 246);
    driver->FinishTaskData();
    // 820 - 246 = 574 reaches the player, and only when FinishTaskData is called, not when the
    // clock runs out.
    EXPECT_EQ(CNPlayerDataManager::Money(), money + 574);
    EXPECT_EQ(driver->Stage(), CNStaffStage::Resting);
    // The rest began at 6850 s, when the task was settled, and is over 1801 s later.
    Later(6850 + 1801);
    EXPECT_EQ(driver->Stage(), CNStaffStage::Free);
}

TEST_F(CompanyStaffTest, ABreakdownStopsTheClockAndTheRepairAddsTheTimeLost) {
    Step();
    CNStaffDataManager::StaffDataUnit driver;
    // The fields are filled by hand rather than through SetGarageData and SetTaskData, so that the
    // breakdown falls at a chosen moment, 4000 s into the trip.
    driver.garageData = {"1", 0};
    driver.staffTaskData.taskData = BeijingTianjin();
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    driver.staffTaskData.taskStartTime = now;
    driver.staffTaskData.taskFinishTime = now + 6850;
    driver.staffTaskData.taskBrokenTime = now + 4000;
    Later(4000);
    EXPECT_EQ(driver.Stage(), CNStaffStage::WorkBroken);
    Later(5000);
    // While broken down, the remaining time is measured from the breakdown: 6850 - 4000 = 2850,
    // although the clock already stands at 5000.
    EXPECT_EQ(driver.staffTaskData.RemainingTime(), 2850);
    driver.staffTaskData.FixBroken();
    // Broken at 4000 and repaired at 5000, the trip lost 1000 s. The finish moves to 7850, which
    // leaves the same 2850 s to drive as before the repair.
    EXPECT_EQ(driver.staffTaskData.taskFinishTime, now + 6850 + 1000);
    EXPECT_EQ(driver.Stage(), CNStaffStage::Working);
    // A second breakdown at the present second: the shortcut has to end a task that is standing
    // still as well as one that is running.
    driver.staffTaskData.taskBrokenTime = now + 5000;
    driver.staffTaskData.FastFinish();
    EXPECT_EQ(driver.Stage(), CNStaffStage::WorkFinish);
    // A task longer than 100,000 s is finished by the shortcut too.
    driver.staffTaskData.taskFinishTime = CNTimeDataManager::RealCurrentTimeSpan() + 150000;
    // Working instead of WorkBroken also shows that the previous FastFinish left no breakdown in
    // force, since only the finish time was changed here.
    EXPECT_EQ(driver.Stage(), CNStaffStage::Working);
    driver.staffTaskData.FastFinish();
    EXPECT_EQ(driver.Stage(), CNStaffStage::WorkFinish);
}

TEST_F(CompanyStaffTest, ThePremiumPriceOfFinishingAtOnceGrowsEveryHalfHourPastTheFirstHour) {
    // The price is 10 up to the first hour, then one more for each full half hour after it. 9000 s
    // is 5400 past the hour, three half hours, so 13; 15000 s is 11400 past it, six full ones and
    // a remainder that is dropped, so 16.
    const struct {
        int seconds, price;
    } cases[] = {{0, 10}, {3599, 10}, {5400, 11}, {9000, 13}, {15000, 16}};
    for (const auto& c : cases) EXPECT_EQ(TaskFinishDiamond(c.seconds), c.price) << c.seconds;
}

TEST_F(CompanyStaffTest, TheMarketsListsHoldTheirRaritiesAndTheAllowanceAlternates) {
    Step();
    // References, so that the lists made anew in each round are the ones checked in the next.
    auto& low = center->GetStaffGroupData(CNStaffCenterLevel::Low);
    auto& high = center->GetStaffGroupData(CNStaffCenterLevel::High);
    // The candidates are drawn by chance, so one list proves little; thirty draws make a wrong
    // rarity likely to show.
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(low.staffList.size(), 4u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(low.staffList[i]->infoData.Level(), CNStaffLevel::N);
        // The fourth place of the low market is reserved for a better candidate than the three N
        // ones before it.
        const auto last = low.staffList[3]->infoData.Level();
        EXPECT_TRUE(last == CNStaffLevel::R || last == CNStaffLevel::SR);
        ASSERT_EQ(high.staffList.size(), 4u);
        for (const auto& c : high.staffList) {
            // The comparison relies on the levels being declared in order of rising rarity.
            EXPECT_GE(c->infoData.Level(), CNStaffLevel::SR);
            EXPECT_FALSE(c->infoData.showName.empty());
        }
        low.CreateStaffList();
        high.CreateStaffList();
    }
    EXPECT_EQ(CNStaffCenterDataManager::LowRemainingFreeTime(), 0);
    // The free count reads 0 until this call hands out the day's allowance.
    center->CheckFreeTimes();
    std::string order;
    for (int i = 0; i < 5; ++i) {
        const int free = CNStaffCenterDataManager::LowRemainingFreeTime();
        center->ReflashStaffData(CNStaffCenterLevel::Low);
        // F marks a refresh that lowered the free count, V one that left it alone and so drew on
        // the other allowance.
        order += CNStaffCenterDataManager::LowRemainingFreeTime() < free ? "F" : "V";
    }
    // Five refreshes use three free ones and two others, taking turns and starting with a free
    // one.
    EXPECT_EQ(order, "FVFVF");
    CNStaffCenterDataManager::SetLowRemainingFreeTime(0);
    CNStaffCenterDataManager::SetLowRemainingADTime(0);
    // Taken after both allowances are set to 0, so an equal text afterwards means the refused
    // refresh did not draw a new list.
    const std::string kept = PlayerPrefs::GetString("StaffCenterLowData", "");
    center->ReflashStaffData(CNStaffCenterLevel::Low);
    EXPECT_EQ(PlayerPrefs::GetString("StaffCenterLowData", ""), kept);
    EXPECT_EQ(LinesWith("今日刷新次数已用完，请明天再来。"), 1);
}

TEST_F(CompanyStaffTest, AFailedHireIsStoredAndAFullCompanyIsNeverCharged) {
    Step();
    auto& low = center->GetStaffGroupData(CNStaffCenterLevel::Low);
    auto candidate = low.staffList[3];  // R or SR: the company's bonus is 0
    CNPlayerDataManager::SetMoney(10000000);
    // Hire until one fails (SR succeeds 1 in 10, R 1 in 2).
    int tries = 0;
    // An R candidate succeeds half the time, so forty successes in a row are a chance of about 1
    // in 10^12, and less for SR.
    while (tries++ < 40) {
        // A candidate that was already hired is put back to waiting, and the staff list is emptied
        // below. Otherwise earlier successes would fill the company, and the later tries would be
        // turned away without a draw.
        candidate->staffStage = CNStaffCenterDataManager::StaffStage::Wait;
        staff->staffList.clear();
        candidate->EmployStaff();
        if (candidate->staffStage == CNStaffCenterDataManager::StaffStage::Fail) break;
    }
    ASSERT_EQ(candidate->staffStage, CNStaffCenterDataManager::StaffStage::Fail);
    // The group is read back from the store, so the Fail checked next comes from the saved text
    // and not from the candidate in memory.
    ASSERT_TRUE(low.LoadStaffData());
    EXPECT_EQ(low.staffList[3]->staffStage, CNStaffCenterDataManager::StaffStage::Fail);

    // The staff department's first level allows 2 drivers.
    staff->staffList.clear();
    CNStaffInfoDataManager::StaffInfoData info;
    info.StringToInfo("王伟:北京:30:男:2:3:N01");
    staff->AddStaffData(info);
    // The same person may be added twice, which is enough to fill both places.
    staff->AddStaffData(info);
    const int money = CNPlayerDataManager::Money();
    // With both places taken the hire is refused before any money is paid, and the count stays at
    // 2.
    low.staffList[0]->EmployStaff();
    EXPECT_EQ(CNPlayerDataManager::Money(), money);
    EXPECT_EQ(staff->StaffCount(), 2);
}

TEST_F(CompanyStaffTest, GaragePricesFollowTheBuildingLevelAndAnEmptyTableSellsNothing) {
    Step();
    // Building level 0: the first row.
    EXPECT_EQ(garages->GetPrice(0), 20000);
    EXPECT_EQ(garages->GetPrice(1), 60000);
    EXPECT_EQ(garages->GetPrice(5), 150000);
    // The level is static, so the next GetPrice picks another row of the table without the hub
    // being rebuilt.
    CNDeparmentBuildingDataManager::SetCurrentLevel(11);
    EXPECT_EQ(garages->GetPrice(0), 40000);
    CNDeparmentBuildingDataManager::SetCurrentLevel(20);
    EXPECT_EQ(garages->GetPrice(2), 300000);
    garages->priceUnitList.clear();
    // -1 means that nothing is for sale; a price of 0 would read as a free garage.
    EXPECT_EQ(garages->GetPrice(0), -1);
    EXPECT_EQ(LinesWith("no garage is for sale"), 1);

    CNGarageDataManager::GarageDataUnit a, b;
    // Two blank units hold equal values but do not count as the same garage, so a driver without
    // one is never matched to an empty slot.
    EXPECT_FALSE(a.CompareIsSame(b));
    // City id 3, slot 1; the name below is looked up from the id.
    a.StringToInfo("3:1");
    b = a;
    EXPECT_TRUE(a.CompareIsSame(b));
    EXPECT_EQ(a.cityName(), "保定");
}

TEST_F(CompanyStaffTest, StarRecordsAddUpKeepFifteenAndAverage) {
    Step();
    CNTaskDataUnit task = BeijingTianjin();
    const int before = CNPlayerDataManager::TotalStarCount();
    stars->AddTaskStar(task, 5);
    stars->AddTaskStar(task, 4);
    stars->AddTaskStar(task, 0);
    // The task with 0 stars counts as a record: (5 + 4 + 0) / 3 = 3.
    EXPECT_FLOAT_EQ(stars->AverageStarValue(), 3.0f);
    EXPECT_EQ(CNPlayerDataManager::TotalStarCount(), before + 9);
    // The daily mission counts the stars earned, 9, and not the three tasks.
    EXPECT_EQ(CNDailyMissionDataManager::GetMissionTypeCurrentCount(CNDailyMissionType::StarCount), 9);
    // Thirteen more make 16 records, one over the limit, so the oldest, the one with 5 stars,
    // drops out.
    for (int i = 0; i < 13; ++i) stars->AddTaskStar(task, 1);
    EXPECT_EQ(stars->taskRecordList.size(), 15u);
    const std::string stored = PlayerPrefs::GetString("GameStarRecordData", "");
    // Fifteen records are joined by 14 line breaks, with none after the last.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 14);
    stars->LoadData();
    // New records go to the front, so the back holds the oldest one kept, the 4, and this order
    // survives the store.
    EXPECT_EQ(stars->taskRecordList.back().starCount, 4);

    CNTaskStarCondition condition{2, 0.1f, 0.2f};
    CNTaskStarCondition::Trip trip{true, true, 80.0f, 100.0f, 85.0f, 100.0f, 2};
    // Two penalties are exactly the limit of the condition and cost nothing.
    EXPECT_EQ(condition.CurrentStarCount(trip), 5);
    trip.penaltyTimes = 3;
    trip.goodsHealth = 70.0f;
    // A third penalty and the damaged goods cost one star each: 5 - 2 = 3.
    EXPECT_EQ(condition.CurrentStarCount(trip), 3);
    trip.won = false;
    // A trip that was not won is worth a single star, however the other conditions stand.
    EXPECT_EQ(condition.CurrentStarCount(trip), 1);
    EXPECT_EQ(condition.GetStarConditionDescribe(CNStarConditionType::Time), "提前10%到达");
}

}  // namespace company_staff_test
