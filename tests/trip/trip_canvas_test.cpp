/*
 * Plays a trip on the built canvas as a player sees it: buttons are pressed by their shown text,
 * and the checks compare the texts on screen with the stored state. Each test starts a job and
 * builds the trip canvas before it runs any frames. No trigger area is driven into; the tests
 * write the player's event or goods flag and let the pages follow.
 */
#include "scenes/trip_canvas_prefab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/data/cn_player_data_manager.h"
#include "platform/ui/ui_driver.h"
#include "scenes/public_canvas_prefab.h"
#include "trip/truck_trigger_event_pane.h"
#include "trip_fixture.h"

namespace {

class TripCanvas : public TestSupport::TripTest {
protected:
    // Only a whole text matches: "+1570" is not found inside a longer line.
    static bool Shows(const std::string& text) {
        auto texts = Platform::UIDriver::VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool Tap(const std::string& text) {
        const bool ok = Platform::UIDriver::TapText(text);
        EXPECT_TRUE(ok) << text << ": " << Platform::UIDriver::lastError();
        return ok;
    }
};

TEST_F(TripCanvas, ADeliveryRunsThroughThePagesByTaps) {
    ::Scenes::BuildPublicCanvas();
    JobDataObject& job = StartJob();
    ::Scenes::BuildTripCanvas();
    Player();
    // From zero, the total at the end is the reward alone.
    CNPlayerDataManager::SetMoney(0);
    Frame();

    Player()->currentEvent = TruckEventTrigger::TriggerType::Load;
    Frame();
    ASSERT_TRUE(Tap("装货"));
    Frame();
    EXPECT_TRUE(Shows("是否进行装货？"));
    Seconds(6);
    // Six seconds outlast only the ask page's countdown; the goods come at the end of the timed
    // page after it.
    EXPECT_TRUE(Player()->isLoadGoods == false);
    Seconds(21);
    EXPECT_TRUE(Player()->isLoadGoods);
    EXPECT_TRUE(job.isGoodsLoad);

    Player()->currentEvent = TruckEventTrigger::TriggerType::GoodsArrave;
    Frame();
    ASSERT_TRUE(Tap("到达"));
    Frame();
    EXPECT_TRUE(Shows("请选择入库方式"));
    ASSERT_TRUE(Tap("确定"));  // the first choice, skip parking
    Frame();
    EXPECT_TRUE(Shows("是否进行卸货？"));
    Seconds(6 + 21);
    EXPECT_TRUE(Shows("任务完成"));
    Seconds(6);
    EXPECT_TRUE(Shows("+1570"));
    // Any one of the three offers will do.
    EXPECT_TRUE(Shows("5倍奖励") || Shows("3倍奖励") || Shows("2倍奖励"));
    EXPECT_EQ(CNPlayerDataManager::Money(), 1570);
    EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);
}

TEST_F(TripCanvas, TheRadioButtonOpensTheStationListAndAnOfflineStreamFallsBackToTheIdleState) {
    StartJob();
    ::Scenes::BuildTripCanvas();
    Player();
    Frame();
    EXPECT_FALSE(Shows("频道"));
    ASSERT_TRUE(Tap("电台"));
    Frame();
    EXPECT_TRUE(Shows("频道"));
    ASSERT_TRUE(Tap("开/关"));
    Frame();
    EXPECT_TRUE(Shows("上海交通广播")) << "the shipped station list";
    Seconds(15);  // no network here: the stream fails
    EXPECT_FALSE(Shows("正在接收"));
    EXPECT_FALSE(Shows("播放中"));
    ASSERT_TRUE(Tap("电台"));  // the display's button closes the panel again
    Frame();
    EXPECT_FALSE(Shows("频道"));
}

TEST_F(TripCanvas, TheDashboardShowsTheGaugesOfTheTrip) {
    StartJob();
    ::Scenes::BuildTripCanvas();
    // Written straight to the player, so the gauge is tested without the loading pages.
    Player()->isLoadGoods = false;
    Seconds(1);
    EXPECT_TRUE(Shows("油量"));
    EXPECT_TRUE(Shows("精力"));
    EXPECT_FALSE(Shows("货物")) << "the goods gauge waits for loaded goods";
    Player()->isLoadGoods = true;
    Seconds(1);
    EXPECT_TRUE(Shows("货物"));
}

}  // namespace
