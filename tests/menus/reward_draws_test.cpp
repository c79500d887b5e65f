// The lottery reel and the luck draw in the real menu scene: what a spin or
// a draw costs, what it pays, and that the two are stored together.
#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "customisation/focus_part.h"
#include "customisation/shop/lottery_data_manager.h"
#include "menus/menu_canvas.h"
#include "menus/shop/lottery_pop_up.h"
#include "menus/shop/luck_draw_panel.h"
#include "menus/shop/reward_panels.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/text.h"
#include "publisher/game_video_button.h"
#include "support/menu_scene_fixture.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"

namespace reward_draws_test {

using namespace TestSupport;

class RewardDrawsTest : public MenuSceneTest {
protected:
    LotteryPopUp* OpenLottery() {
        LotteryPopUp* popup = LotteryPopUp::Create(Menu().transform()->root());
        Frame(3);
        return popup;
    }
    // What the player owns, in one figure per currency.
    struct Wallet {
        int money, diamonds;
        bool operator==(const Wallet& o) const { return money == o.money && diamonds == o.diamonds; }
    };
    static Wallet Now() { return {CNPlayerDataManager::Money(), CNPlayerDataManager::Diamonds()}; }
    static Wallet After(Wallet w, const LotteryItemData& prize) {
        if (prize.itemType() == LotteryItemType::Money) w.money += prize.count;
        if (prize.itemType() == LotteryItemType::Diamond) w.diamonds += prize.count;
        return w;
    }
    static LuckDrawPanel& Luck() { return *PublicCanvas::Instance()->luckDrawpanel; }
    static std::string Text(const Platform::Ref<Platform::Text>& t) { return t ? t->text() : ""; }
};

// Three saved spins, each paying the prize the reel stops on; then only the
// video spin is offered, and it leaves the count at 0.
TEST_F(RewardDrawsTest, ThreeSavedSpinsThenAVideoSpinEachPayTheirPrize) {
    LoadMenu();
    LotteryPopUp* popup = OpenLottery();
    ASSERT_TRUE(popup);
    EXPECT_EQ(LotteryPopUp::Create(Menu().transform()->root()), nullptr);  // one at a time
    EXPECT_EQ(Text(popup->leaveTimeText), "3");
    for (int spin = 0; spin < 4; ++spin) {
        const Wallet before = Now();
        const LotteryItemData prize = popup->roundPane->targetItem->itemData;
        if (spin < 3) {
            ASSERT_TRUE(popup->lotteryButton->activeInHierarchy()) << spin;
            popup->LotteryButton();
        } else {
            ASSERT_TRUE(popup->videoButton->gameObject()->activeInHierarchy());
            EXPECT_FALSE(popup->lotteryButton->activeInHierarchy());
            popup->VideoSuccess();
        }
        Frame(1);
        // Paid at once, before the reel stops.
        EXPECT_TRUE(Now() == After(before, prize)) << spin;
        popup->LotteryButton();  // refused while the reel runs
        Seconds(2.5);
        EXPECT_EQ(LotteryDataManager::PlayerLotteryTime(), std::max(0, 2 - spin));
        EXPECT_EQ(Text(popup->prizeText), "恭喜获得 " + LotteryPopUp::PrizeName(prize));
        EXPECT_EQ(popup->roundPane->currentItem->itemData.showName, prize.showName);
    }
    EXPECT_EQ(Count("VideoLottery"), 1);
}

// Closed in the middle of the reel's run: the spin is spent and its prize
// kept; with no prize left, a spin says so and spends nothing.
TEST_F(RewardDrawsTest, AClosedSpinKeepsItsPrizeAndAnEmptyTableSpendsNothing) {
    LoadMenu();
    LotteryPopUp* popup = OpenLottery();
    const Wallet before = Now();
    const LotteryItemData prize = popup->roundPane->targetItem->itemData;
    popup->LotteryButton();
    Seconds(0.5);
    popup->CloseButton();
    Frame(2);
    EXPECT_FALSE(LotteryPopUp::Instance());
    EXPECT_EQ(LotteryDataManager::PlayerLotteryTime(), 2);
    EXPECT_TRUE(Now() == After(before, prize));

    LotteryDataManager::Instance()->itemList.clear();
    popup = OpenLottery();
    ASSERT_TRUE(popup);
    popup->LotteryButton();
    Frame(2);
    EXPECT_TRUE(Shown(OneButton()));
    EXPECT_EQ(Text(OneButton()->showText), "奖池已空，暂时无法抽奖");
    EXPECT_EQ(LotteryDataManager::PlayerLotteryTime(), 2);
}

// The shipped decal prize unlocks its decal for the paint shop once.
TEST_F(RewardDrawsTest, AWonDecalIsUnlockedAndLeavesTheDraw) {
    LoadMenu();
    LotteryDataManager& data = *LotteryDataManager::Instance();
    auto decal = std::find_if(data.itemList.begin(), data.itemList.end(),
                              [](const LotteryItemData& i) { return i.itemType() == LotteryItemType::Decal; });
    ASSERT_NE(decal, data.itemList.end());
    const std::string id = decal->showName;
    Platform::PlayerPrefs::Together([&] { decal->GetReward(); });
    EXPECT_TRUE(Platform::PlayerPrefs::GetInt(id + "IsUnlock", 0) != 0);
    for (const auto& item : data.itemList) EXPECT_NE(item.showName, id);
    data.ReadData();  // a later start leaves it out as well
    for (const auto& item : data.itemList) EXPECT_NE(item.showName, id);
}

// The first draw of a player pays the first row; the prize, the day's count
// and the first-draw flag are stored at once, before the reel stops.
TEST_F(RewardDrawsTest, TheLuckDrawsFirstDrawPaysTheFirstRowAtOnce) {
    LoadMenu();
    PublicCanvas::Instance()->onShowLuckDraw<LuckDrawPanel>();
    Frame(2);
    LuckDrawPanel& panel = Luck();
    EXPECT_EQ(Text(panel.countText), "剩余次数: 3/3");
    ASSERT_EQ(panel.luckList.size(), 15u);
    const LuckDrawData first = panel.luckList[0];
    const int item = ItemConfig::getItemId(first.name);
    const int held = CNPlayerDataManager::GetItemNum(item);
    panel.VideoSuccess();
    Frame(1);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(item), held + first.num);
    EXPECT_EQ(CNPlayerDataManager::LuckFirst(), 1);
    EXPECT_EQ(CNPlayerDataManager::LuckAwardCount(), 1);
    EXPECT_EQ(Text(panel.countText), "剩余次数: 2/3");
    Seconds(5.5);
    EXPECT_TRUE(panel.unitClone1->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(panel.unitClone1->numText), "X" + std::to_string(first.num));
    EXPECT_TRUE(panel.claimButton->activeInHierarchy());
    EXPECT_TRUE(panel.videoButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(Count("VideoLuckBoard"), 1);

    // Closing with draws left asks first; confirming slides the panel away.
    panel.onClose();
    Frame(1);
    ASSERT_TRUE(Shown(TwoButton()));
    TwoButton()->OKButton();
    Seconds(1.0);
    EXPECT_FALSE(panel.gameObject()->activeInHierarchy());
}

// A drawn group whose only row is spent for today: nothing is paid and the
// draw is given back.
TEST_F(RewardDrawsTest, ADrawWithNoCandidateLeftPaysNothingAndKeepsTheDraw) {
    LoadMenu();
    Platform::PlayerPrefs::SetInt("LuckFirst", 1);
    PublicCanvas::Instance()->onShowLuckDraw<LuckDrawPanel>();
    Frame(2);
    LuckDrawPanel& panel = Luck();
    LuckDrawData spent;
    spent.name = "星选券";
    spent.num = 1;
    spent.gailv = 10;
    spent.isDay = 1;
    spent.dayList = {0};
    panel.luckList = {spent};
    panel.sortArray = {10};
    panel.maxNum = 10;
    const int held = CNPlayerDataManager::GetItemNum(ItemConfig::getItemId("星选券"));
    panel.VideoSuccess();
    Frame(1);
    EXPECT_EQ(panel.choujiangCount, 3);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(ItemConfig::getItemId("星选券")), held);
    EXPECT_EQ(CNPlayerDataManager::LuckAwardCount(), 0);
    EXPECT_TRUE(Shown(OneButton()));
}

}  // namespace reward_draws_test

namespace reward_draws_test {

// The showroom's part hotspots: faded out on the hub, they follow their
// anchors once shown, and a tap flies the focus camera to the part, which a
// drag of the showroom ends.
TEST_F(RewardDrawsTest, AShownHotspotFocusesItsPartUntilTheShowroomIsDragged) {
    LoadMenu();
    Seconds(1.0);
    FocusPartBoard* board = FocusPartBoard::Instance();
    ASSERT_TRUE(board);
    auto texts = Platform::UIDriver::VisibleTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "前盖"), 0);
    board->SetShow(true);
    Seconds(2.0);
    texts = Platform::UIDriver::VisibleTexts();
    for (const char* part : {"前盖", "车门", "前轮"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), part), 1) << part;

    // A hotspot in the open takes the tap; one the body hides does not.
    FocusPartUIUnit* open = nullptr;
    for (Platform::Transform* child : board->transform()->children()) {
        auto* spot = child->gameObject()->GetComponent<FocusPartUIUnit>();
        if (!spot || !child->gameObject()->activeSelf() || !spot->partUnit) continue;
        EXPECT_EQ(spot->canvasGroup->interactable(), spot->partUnit->canShow);
        if (spot->partUnit->canShow && spot->canvasGroup->alpha() > 0.5f) open = spot;
    }
    ASSERT_TRUE(open);
    FocusPartType chosen = FocusPartType::Count;
    Platform::Handler<FocusPartType> listen{[&](FocusPartType t) { chosen = t; }};
    FocusPartUIUnit::FocusPartSelect.Add(listen);
    const bool tapped = Platform::UIDriver::Tap(open->gameObject());
    FocusPartUIUnit::FocusPartSelect.Remove(listen);
    ASSERT_TRUE(tapped) << Platform::UIDriver::lastError();
    EXPECT_EQ(chosen, open->partUnit->partType);
    FocusRotateCameraController* controller = FocusRotateCameraController::Instance();
    ASSERT_TRUE(controller && controller->targetPoint);
    EXPECT_EQ(controller->targetPoint->gameObject()->name(), "FocusCameraPoint");
    Seconds(3.0);
    EXPECT_LT(Platform::Vector3::Distance(controller->rotateCamera->transform()->position(),
                                          controller->targetPoint->position()),
              0.1f);
    FocusRotateCameraBoard::AddDrag({2.0f, 0.0f});
    Frame(2);
    EXPECT_FALSE(controller->targetPoint);
    EXPECT_TRUE(controller->rotateCamera->enabled());
}

}  // namespace reward_draws_test
