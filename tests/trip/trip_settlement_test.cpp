/*
 * Checks how a finished trip is turned into money, experience and page texts. The first tests call
 * the settlement arithmetic directly; the page tests then set up a job, open the page with Show
 * and compare labels, stored balances and logged events. Show settles the job at once, while the
 * money and experience displays catch up over the following frames, so balances are read
 * immediately and count-ups only after time has been stepped.
 */
#include "trip/trip_settlement.h"

#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/storage/player_prefs.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "trip/over_panel.h"
#include "trip_fixture.h"

using namespace TripSettlement;

namespace {

TEST(TripSettlementMath, DamageChargeIsFormedInSinglePrecision) {
    // Health is given in percent and divided by 100 before the call. For 1000 at 80 the lost share
    // is just under 0.2, so the product falls just short of 200 and is cut to 199, leaving 801.
    // Double precision or rounding to nearest would shift such cases by one.
    struct Case {
        float reward, health;
        int64_t charge, paid;
    } cases[] = {
        {1000, 100, 0, 1000}, {1000, 80, 199, 801},  // 1 - 0.8f is a little below 0.2
        {1000, 75.5f, 245, 755}, {1000, 0, 1000, 0}, {1570, 80, 313, 1257}, {99.5f, 100, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        const int64_t k = DamageCharge(c.reward, c.health / 100.0f);
        EXPECT_EQ(k, c.charge);
        EXPECT_EQ(PaidMoney(c.reward, k), c.paid);
    }
}

TEST(TripSettlementMath, MultipliersExperienceAndTexts) {
    // Both edges of each band are covered: 499 still earns five times, 500 drops to three, and
    // 3000 drops to two.
    for (auto [total, k] : {std::pair{0, 5}, {499, 5}, {500, 3}, {2999, 3}, {3000, 2}}) EXPECT_EQ(VideoMultiplier(total), k);
    // The parking kind adds 80, 20 or 0 to the distance before rounding up: 123.4 + 80 = 203.4
    // gives 204, and 123.4 alone gives 124.
    EXPECT_EQ(Experience(123.4f, 2), 204);
    EXPECT_EQ(Experience(123.4f, 1), 144);
    EXPECT_EQ(Experience(123.4f, 0), 124);
    // The step is a thirtieth cut to a whole number, 755 / 30 giving 25, but at least 1 so that a
    // total of zero still has a valid step.
    EXPECT_EQ(CountUpStep(0), 1);
    EXPECT_EQ(CountUpStep(755), 25);
    EXPECT_EQ(CountUpStep(2265), 75);
    // 3725 seconds are one hour, two minutes and five seconds; the seconds are dropped.
    EXPECT_EQ(DurationText(3725), "1小时2分");
    EXPECT_EQ(DurationText(0), "0小时0分");
    EXPECT_EQ(ParkingName(2), "倒车入库");
}

TEST(TripSettlementMath, EarlyShareIsTakenOfTheTimeLimitWithinBounds) {
    struct Case {
        // The share is the unused part of the limit, 900 of 3600 leaving 75 percent. An overrun is
        // held at 0, and a zero or negative limit gives 0 instead of dividing by it.
        float used, limit;
        int percent;
    } cases[] = {{0, 3600, 100}, {900, 3600, 75}, {3599, 3600, 0}, {7200, 3600, 0}, {10, 0, 0}, {10, -5, 0}};
    for (const auto& c : cases) EXPECT_EQ(EarlyPercent(c.used, c.limit), c.percent) << c.used << "/" << c.limit;
}

class SettlementPage : public TestSupport::TripTest {};

TEST_F(SettlementPage, AWinPaysTheRewardLessDamageAndTheDistanceAsExperience) {
    Levels();
    JobDataObject& job = StartJob();
    job.goodsHealth = 80;
    job.penaltyTimes = 2;
    Player()->parkingType = 2;
    CNPlayerDataManager::SetMoney(1000);
    PlayerXPManager::SetPlayerXP(50);
    // Read before the settlement, so the check below measures only what this trip adds: 137.8 cut
    // to 137.
    const int drivenBefore = CNPlayerDataManager::DriveDistance();

    OverPanel& page = Page();
    page.Show(true);
    EXPECT_EQ(Shown(page.stateLab), "任务完成");
    EXPECT_EQ(Shown(page.goodsHealthText), "20%");
    EXPECT_EQ(Shown(page.goodsHealthValue), "-313");
    EXPECT_EQ(Shown(page.totalMoneyText), "1,257");
    EXPECT_EQ(Shown(page.totalXPText), "+218");  // ceil(137.8 + 80)
    EXPECT_EQ(Shown(page.parkingType), "倒车入库");
    EXPECT_EQ(Shown(page.parkingMoneyText), "+80");
    EXPECT_EQ(Shown(page.timeBaifenbi), "提前100%");
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000 + 1257);  // the parking bonus never reaches the money
    EXPECT_FLOAT_EQ(PlayerXPManager::PlayerXP(), 50 + 218);
    EXPECT_EQ(CNPlayerDataManager::DriveDistance(), drivenBefore + 137);
    EXPECT_EQ(CNPlayerDataManager::TotalPeccancyTime(), 2);
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);  // finished and cleared
    // 1257 lies between 500 and 2999, hence the factor of three.
    EXPECT_EQ(page.overMoreTimesMoneyButton->addTimes, 3);
    EXPECT_EQ(Shown(page.overMoreTimesMoneyButton->timesText), "3倍奖励");
    EXPECT_EQ(AnalyticsService::LastLabel("TaskEnd"), "任务完成");
    EXPECT_EQ(AnalyticsService::LastLabel("ControllerType"), "TouchScreen");

    // The count-up runs on real time in steps of a thirtieth and ends on the total.
    Seconds(0.5);
    EXPECT_NE(Shown(page.allMoneyAdd), "+1257");
    Seconds(5);
    EXPECT_EQ(Shown(page.allMoneyAdd), "+1257");
    EXPECT_EQ(page.currentShowMoney, 1257);

    // A second opening settles nothing more.
    page.Show(true);
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000 + 1257);
}

TEST_F(SettlementPage, MoneyReachesALargeBalanceWithoutRounding) {
    StartJob();
    // A float near this value moves in steps of two, so 20000001 could not even be stored exactly
    // in one.
    CNPlayerDataManager::SetMoney(20000001);  // above the range where a float holds every whole number
    Page().Show(true);
    EXPECT_EQ(CNPlayerDataManager::Money(), 20000001 + 1570);
}

TEST_F(SettlementPage, ALossFinishesTheJobAndPaysNothing) {
    JobDataObject& job = StartJob();
    job.penaltyTimes = 3;
    job.penaltyMoney = 150;
    CNPlayerDataManager::SetMoney(1000);
    OverPanel& page = Page();
    page.Show(false);
    EXPECT_EQ(Shown(page.stateLab), "任务失败");
    EXPECT_EQ(Shown(page.totalMoneyText), "0");
    EXPECT_EQ(Shown(page.allMoneyAdd), "+0");
    EXPECT_EQ(Shown(page.forfeitText), "-150");
    EXPECT_EQ(Shown(page.forfeitNum), "3次");
    // It is the row around the distance label that is hidden, not the label.
    EXPECT_FALSE(page.destenceText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000);
    EXPECT_EQ(CNPlayerDataManager::TotalPeccancyTime(), 3);
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);
    EXPECT_EQ(AnalyticsService::LastLabel("TaskEnd"), "任务失败");
}

TEST_F(SettlementPage, WithoutAJobThePageOpensAndSettlesNothing) {
    // The manager exists but holds no job, which is a different case from having no manager.
    Jobs();
    CNPlayerDataManager::SetMoney(1000);
    OverPanel& page = Page();
    page.Show(true);
    EXPECT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(Shown(page.stateLab), "任务完成");
    EXPECT_EQ(Shown(page.totalMoneyText), "");
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000);
    EXPECT_EQ(AnalyticsService::EventCount("EndJob"), 0);
    EXPECT_EQ(AnalyticsService::EventCount("TaskEnd"), 0);
}

TEST_F(SettlementPage, AVideoMultipliesTheMoneyAndTheCountUpResumesAfterThePopup) {
    ::Scenes::BuildPublicCanvas();
    JobDataObject& job = StartJob();
    job.goodsHealth = 48.09f;  // reward 1570, charge 814: a total of 756
    OverPanel& page = Page();
    auto* video = Platform::GameObject::Create("Video", page.transform())->AddComponent<GameVideoButton>();
    // The fixture leaves this button unset, so it is assigned before Show, which makes it visible.
    page.doubleRewardVideoButton = video;
    CNPlayerDataManager::SetMoney(0);
    page.Show(true);
    ASSERT_EQ(page.totalMoney, 756);
    EXPECT_TRUE(video->gameObject()->activeSelf());
    Seconds(10);
    EXPECT_EQ(page.currentShowMoney, 756);

    video->VideoSuccess();
    // Show has already paid 756, so the video adds only the other two thirds.
    EXPECT_EQ(CNPlayerDataManager::Money(), 756 * 3);
    EXPECT_EQ(page.totalMoney, 2268);
    EXPECT_TRUE(PopUpPanel::IsShow());
    EXPECT_FALSE(video->gameObject()->activeSelf());
    Seconds(2);
    EXPECT_EQ(page.currentShowMoney, 756);  // waits while the popup shows
    PublicCanvas::Instance()->popUpPanel->CloseButton();
    Frame();
    EXPECT_EQ(page.currentShowMoney, 756 + 75);  // resumes in steps of 2268 / 30
    Seconds(5);
    EXPECT_EQ(Shown(page.allMoneyAdd), "+2268");
}

TEST_F(SettlementPage, TheExperienceBarRecordsACrossedLevelOnce) {
    Levels();
    PlayerXPManager::SetPlayerXP(90);
    StartJob();  // +138 experience: from level 0 into level 1
    OverPanel& page = Page();
    page.Show(true);
    Seconds(6);
    // 90 + 138 = 228. Level 0 takes 100 of it, and the remaining 128 falls short of the 200 that
    // level 1 needs.
    EXPECT_FLOAT_EQ(page.overXPPane->currentXP, 228);
    EXPECT_FALSE(page.overXPPane->isAdd);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("PlayerCurrentLevel", 0), 1);
    EXPECT_EQ(AnalyticsService::EventCount("PlayerLevel"), 1);
    EXPECT_EQ(Shown(page.overXPPane->currentLevelText), "等级1");

    // Replaying a level already recorded sends nothing.
    page.overXPPane->lastLevel = 0;
    page.overXPPane->LevelAdd();
    EXPECT_EQ(AnalyticsService::EventCount("PlayerLevel"), 1);
}

}  // namespace
