/*
 * Opens and closes four small trip pages by calling their handlers directly, then checks the
 * player, the clock and the stored job. Each page is put together from bare objects holding just
 * the fields its test needs. The time scale is global, so three of the tests check that closing or
 * quitting sets it back to 1.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "trip/pause_panel_yrd.h"
#include "trip/truck_trigger_event_pane.h"
#include "trip_fixture.h"

namespace {

class SmallPages : public TestSupport::TripTest {};

TEST_F(SmallPages, TheSimplerArrivalPageSetsTheParkingChoice) {
    Player();
    auto* go = Platform::GameObject::Create("Arrive");
    auto* page = go->AddComponent<GoodsArrivePane>();
    page->button = Platform::GameObject::Create("Button", go->transform());
    page->pane = Platform::GameObject::Create("Pane", go->transform());
    // The fields were still unset when the component was added. Switching the object off and on
    // runs its enabling step again with the button and pane in place.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(page->button->activeSelf());
    EXPECT_FALSE(page->pane->activeSelf());
    page->ArriveButton();
    EXPECT_TRUE(page->pane->activeSelf());
    page->ParkingButton(2);
    EXPECT_EQ(Player()->parkingType, 2);
    EXPECT_EQ(Platform::AudioLog::Count("卸货区"), 1);
    EXPECT_FALSE(page->pane->activeSelf());
}

TEST_F(SmallPages, TheShopTipsRebuildTheirRows) {
    auto* go = Platform::GameObject::Create("ShopTips");
    auto* tips = go->AddComponent<GameShopTips>();
    auto* list = Platform::GameObject::Create("List", go->transform());
    tips->cloneRow = Platform::GameObject::Create("Row", list->transform());
    tips->cloneRow->AddComponent<Platform::Text>();
    tips->dataList = {"功能饮料", "修理箱"};
    tips->onShowList();
    // Showing the list twice must replace the rows, not add to them: two rows remain, where
    // keeping both sets would give four.
    tips->onShowList();
    Frame();
    ASSERT_EQ(tips->rows.size(), 2u);
    EXPECT_EQ(list->transform()->childCount(), 3);  // the clone and two rows
    EXPECT_EQ(tips->rows[1]->GetComponent<Platform::Text>()->text(), "修理箱");
    // Slowed by hand, so that onClose has something to restore.
    Platform::Time::SetTimeScale(1e-5f);
    tips->onClose();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    Seconds(0.6);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallPages, TheGoodsCardHoldsTheGameAlmostStill) {
    auto* go = Platform::GameObject::Create("GoodsCard");
    auto* card = go->AddComponent<GameLoadGoodTips>();
    card->miniMap = Platform::GameObject::Create("MiniMap");
    // Hidden beforehand, so that finding it active later proves onClose showed it.
    card->miniMap->SetActive(false);
    go->SetActive(false);
    card->onShow();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-6f);
    card->onClose();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(card->miniMap->activeSelf());
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallPages, TheOlderPausePageSavesTheJobWhenQuitting) {
    JobDataObject& job = StartJob();
    auto* go = Platform::GameObject::CreateWith<Platform::RectTransform>("Pause");
    auto* page = go->AddComponent<PausePanel>();
    page->downPane = static_cast<Platform::RectTransform*>(
        Platform::GameObject::CreateWith<Platform::RectTransform>("Down", go->transform())->transform());
    Frame();
    page->Show(nullptr);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-5f);
    Seconds(0.5);
    // Changed after the page opened, so quitting must store the job as it is now. The semicolons
    // in the search keep a value such as 142 from matching.
    job.jobTime = 42;
    page->QuitGameButton();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    // Quitting may destroy the page or merely hide it. The Ref tests false once the object is
    // gone, where the raw pointer would dangle.
    Platform::Ref<Platform::GameObject> pageRef = go;
    Seconds(0.5);
    EXPECT_TRUE(!pageRef || !pageRef->activeSelf());
    EXPECT_NE(Platform::PlayerPrefs::GetString("MissionJobData").find(";42;"), std::string::npos);
}

}  // namespace
