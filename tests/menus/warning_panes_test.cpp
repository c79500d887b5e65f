// The typed warning panes with controllers of their own: the premium
// exchange with its daily count, the update compensation, the reward list
// and the reasons an order cannot be taken.
#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "career/screens/reward_unit_pane.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/ui/input_field.h"
#include "support/menu_scene_fixture.h"

using namespace Platform;

namespace warning_panes_test {

// Opens the menu scene for each test, because the panes belong to its warning panel. The helpers
// go through Menu() and need that scene loaded.
class WarningPanesTest : public TestSupport::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        LoadMenu();
    }
    WarningPopUpPanel& Panel() { return *Menu().warningPopUpPanel; }
    WarningChangeMoneyPop& Exchange() { return *Panel().changeMoneyPop; }
    // Types into the field and then calls the change handler by hand, so the amount is up to date
    // when it returns.
    void Type(const std::string& text) {
        Exchange().inputField->SetText(text);
        Exchange().InputFieldChange();
    }
};

TEST_F(WarningPanesTest, ExchangeAmountsNeverFallBelowOne) {
    WarningChangeMoneyPop::Show();
    EXPECT_TRUE(Panel().paneList[8]->activeSelf());
    // The pane opens with 10 premium, at 500 money each: 10 x 500 = 5,000.
    EXPECT_EQ(Exchange().diamondText->text(), "消耗：10");
    EXPECT_EQ(Exchange().moneyText->text(), "兑换:5,000");
    EXPECT_EQ(Exchange().todayTimeText->text(), "今日剩余兑换次数：10次");

    // 10 - 25 would be -15; the amount stops at 1.
    Exchange().AddButton(-25);
    EXPECT_EQ(Exchange().currentDiamondCount, 1);
    Type("0");
    EXPECT_EQ(Exchange().inputField->text(), "1") << "0 puts the amount back";
    Type("-4");
    EXPECT_EQ(Exchange().inputField->text(), "1");
    Type("abc");
    EXPECT_EQ(Exchange().inputField->text(), "abc") << "unreadable text is left as typed";
    // The field and the amount may differ: after unreadable text the last valid amount still
    // applies.
    EXPECT_EQ(Exchange().currentDiamondCount, 1);
    // A typed amount is not limited by what the player owns: 3000 x 500 = 1,500,000.
    Type("3000");
    EXPECT_EQ(Exchange().moneyText->text(), "兑换:1,500,000");
}

TEST_F(WarningPanesTest, AnExchangePaysPremiumForMoneyAndCountsDown) {
    CNPlayerDataManager::SetDiamonds(25);
    CNPlayerDataManager::SetMoney(0);
    WarningChangeMoneyPop::Show();
    // Exchanges the opening amount: 25 - 10 leaves 15 premium, and 5,000 money comes in.
    Exchange().ChangeButton();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 15);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5000);
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 9);
    EXPECT_EQ(Count("GoldChangeMoneyTimesUnit"), 1);

    Exchange().AddButton(10);  // 20 > 15
    // A refused exchange must leave both the balance and the daily count as they were.
    Exchange().ChangeButton();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 15);
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 9);
}

// The daily count is a cap: at 0 nothing is exchanged and it never goes
// below 0.
TEST_F(WarningPanesTest, TheDailyCapHolds) {
    // Enough for all 12 presses, which would cost 120, so the daily count is what stops the last
    // two. Ten go through and take 100.
    CNPlayerDataManager::SetDiamonds(1000);
    WarningChangeMoneyPop::Show();
    for (int i = 0; i < 12; ++i) Exchange().ChangeButton();
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 0);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1000 - 10 * 10);
    EXPECT_FALSE(Exchange().changeButton->activeSelf());
    EXPECT_TRUE(Exchange().notEnoughButton->activeSelf());
}

// The reset compares the year too: the same day of the year one year later
// is a new day.
TEST_F(WarningPanesTest, TheDailyCountResetsOnANewDayOnlyWhenThePaneOpens) {
    WarningChangeMoneyPop::Show();
    WarningChangeMoneyPop::SetTodayRemainingTime(2);
    WallClock::Advance(3600);
    WarningChangeMoneyPop::Show();
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 2) << "same day";
    // Together with the hour above this is 25 hours, which always lands on another date.
    WallClock::Advance(24 * 3600);
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 2) << "not before the pane opens";
    WarningChangeMoneyPop::Show();
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 10);

    // Uses the count up on day 65 of 2021, the day stored by the last opening. A check on the day
    // number alone would leave it at 0.
    WarningChangeMoneyPop::SetTodayRemainingTime(0);
    WallClock::SetFixed(WallClock::FromLocal(2022, 3, 6, 9, 0, 0));  // day 65 again, a year on
    WarningChangeMoneyPop::Show();
    EXPECT_EQ(WarningChangeMoneyPop::TodayRemainingTime(), 10);
}

TEST_F(WarningPanesTest, CompensationIsGrantedOnceByLevel) {
    // The levels on both sides of each step are tried: 9 and 10, then 19 and 20.
    EXPECT_EQ(WarningCompensatePop::CompensateAmount(9), 100);
    EXPECT_EQ(WarningCompensatePop::CompensateAmount(10), 300);
    EXPECT_EQ(WarningCompensatePop::CompensateAmount(19), 300);
    EXPECT_EQ(WarningCompensatePop::CompensateAmount(20), 600);

    CNPlayerDataManager::SetDiamonds(0);
    // Neither value brings a grant. Since -1 is also below 2.09, the check cannot be a plain test
    // for an older version.
    for (float version : {-1.0f, 2.1f}) {
        WarningCompensatePop::lastVersion = version;
        WarningCompensatePop::CheckCompensate();
        EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0) << version;
    }
    // As a float, 2.09 is slightly less than the double 2.09, so the comparison has to be made in
    // double for this version to count as older. Compared as floats the two would be equal and
    // nothing would be granted.
    WarningCompensatePop::lastVersion = 2.09f;  // 2.0899999... < 2.09
    WarningCompensatePop::CheckCompensate();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 100);
    EXPECT_EQ(Panel().compensatePop->coinText->text(), "x100");
    // The first grant must mark itself as done, or this second check would raise the balance to
    // 200.
    WarningCompensatePop::CheckCompensate();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 100);
}

TEST_F(WarningPanesTest, ARewardListShownTwiceHoldsOnlyTheSecondRows) {
    WarningGetRewardPop::Show({CNRewardDataUnit::CreateData(CNRewardType::Money, 500),
                               CNRewardDataUnit::CreateData(CNRewardType::Diamond, 5)},
                              "恭喜获得");
    // Lets the first rows settle in the layout, so the second call has something to clear away.
    Frame();
    WarningGetRewardPop::Show({CNRewardDataUnit::CreateData(CNRewardType::XP, 30)}, "创业礼包");
    Frame();
    WarningGetRewardPop& pop = *Panel().rewardPop;
    EXPECT_EQ(pop.titleText->text(), "创业礼包");
    ASSERT_EQ(pop.unitList.size(), 1u);
    // The layout's children are counted as well as the list: old rows dropped from the list but
    // left in the layout would still be on screen.
    EXPECT_EQ(pop.layout->transform()->childCount(), 1);
    EXPECT_EQ(pop.unitList[0]->rewardValueText->text(), CNRewardDataUnit::CreateData(CNRewardType::XP, 30).describe());
}

TEST_F(WarningPanesTest, AnOrderThatCannotBeTakenShowsOneJumpForItsReason) {
    using Type = WarningTaskUnablePop::UnableType;
    // Each reason is paired with the index of its button in the array below.
    const std::pair<Type, int> cases[] = {{Type::Trail, 0}, {Type::PlayerTruck, 1}, {Type::StaffTruck, 2},
                                          {Type::PlayerSkill, 3}};
    for (auto [type, index] : cases) {
        WarningTaskUnablePop::Show(type, nullptr);
        WarningTaskUnablePop& pop = *Panel().taskUnablePop;
        const GameObject* buttons[] = {pop.toTrailButton.get(), pop.toTruckButton.get(), pop.toLogisticsButton.get(),
                                       pop.toSkillManagerButton.get()};
        // The hidden buttons are checked too, since the pane is reused and could keep the button
        // of the previous reason.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->activeSelf(), i == index) << index << " " << i;
    }
}

}  // namespace warning_panes_test

namespace warning_panes_test {

// Every kind shows its own pane alone, with its layout text and the close
// button (all but the subsidy, which closes through its own button).
TEST_F(WarningPanesTest, EachKindShowsItsPaneItsTextAndItsButtons) {
    // The index is the pane's type. An empty entry means that no text is checked for that pane.
    const char* texts[] = {"",
                           "员工数量已达上限，请升级人事部",
                           "招聘成功！",
                           "很遗憾，招聘失败",
                           "可用车辆不足，请升级物流部",
                           "寻找城市次数不足",
                           "车库数量已达上限，请升级建设部",
                           "",
                           "金条兑换金钱",
                           "抱歉，你的金钱不足",
                           "暂时无法接取该任务",
                           "添加客服微信，领取福利",
                           "恭喜获得",
                           "版本更新补偿"};
    // The kinds are shown one after another without closing, so each call must also hide the pane
    // before it.
    for (int type = 0; type < WarningPopUpPanel::kPaneCount; ++type) {
        WarningPopUpPanel::Show(static_cast<WarningPopUpType>(type));
        Frame();
        for (int i = 0; i < WarningPopUpPanel::kPaneCount; ++i)
            EXPECT_EQ(Panel().paneList[i]->activeSelf(), i == type) << type;
        EXPECT_EQ(Panel().currentType, type);
        EXPECT_TRUE(Panel().closeButton->activeSelf()) << type;
        if (*texts[type]) {
            EXPECT_TRUE(UIDriver::ControlForText("关闭") != nullptr);
        }
        if (*texts[type]) {
            bool seen = false;
            // Searches the texts that are visible, so a right text in a hidden pane does not
            // count.
            for (const std::string& t : UIDriver::VisibleTexts()) seen = seen || t == texts[type];
            EXPECT_TRUE(seen) << type << " " << texts[type];
        }
    }
    // Closing hides the frame and the backdrop.
    ASSERT_TRUE(UIDriver::TapText("关闭")) << UIDriver::lastError();
    // Closing takes some time, and the frame and the backdrop are checked after it has ended.
    Seconds(1.0);
    EXPECT_FALSE(WarningPopUpPanel::isShow());
    EXPECT_FALSE(Panel().blackView->gameObject()->activeSelf());
}

}  // namespace warning_panes_test
