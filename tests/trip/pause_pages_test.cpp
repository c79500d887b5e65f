/*
 * Drives the pause page and the time-up page through their buttons. A shortcut on the pause page
 * is paid for with premium units or a video, after which the page fades out and the event hub
 * opens its ask page for that type. This is why the tests wait half a second between a press and
 * the checks on the hub. A paid shortcut stays stored until the ask page is answered. The balance,
 * the paid shortcuts and the time scale are reached through static calls, so an earlier step in a
 * test affects the later ones.
 */
#include "trip/pause_panel_yrd.h"

#include <gtest/gtest.h>

#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/channel_adapter.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "trip/trip_host.h"
#include "trip/truck_trigger_event_pane.h"
#include "trip_fixture.h"

namespace {

using Type = TruckEventTrigger::TriggerType;

// The one answer that matters here is whether a rewarded video is ready. ShowReward starts
// nothing, so the tests report the end of a video themselves through BWADManager.
class ReadyChannel : public ChannelAdapter {
public:
    bool ready = true;
    // Makes this the channel the game asks, so the tests control readiness through its flag.
    void Awake() override { RegisterAsCurrent(); }
    void Login() override {}
    void Certification() override {}
    void Jump() override {}
    void ExitGame() override {}
    void ShowSplash() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitialImage() override {}
    void ShowInterstitialVideo() override {}
    void ShowReward() override {}
    bool IsRewardReady() const override { return ready; }
};

class PausePages : public TestSupport::TripTest {
protected:
    PausePanelYRD* pause = nullptr;
    PauseEventVideoLayout* layout = nullptr;
    PauseEventTypeVideoButton* repair = nullptr;
    TruckTriggerEventPane* hub = nullptr;
    ReadyChannel* channel = nullptr;

    void SetUp() override {
        TripTest::SetUp();
        ::Scenes::BuildPublicCanvas();
        channel = Platform::GameObject::Create("Channel")->AddComponent<ReadyChannel>();
        GameCanvas* canvas = Display();
        auto* pauseGo = Platform::GameObject::Create("Pause", canvas->transform());
        // Off from the start, so an active page later on proves that PauseButton opened it.
        pauseGo->SetActive(false);
        pause = pauseGo->AddComponent<PausePanelYRD>();
        pause->canvasGroup = pauseGo->AddComponent<Platform::CanvasGroup>();
        auto* layoutGo = Platform::GameObject::Create("Shortcuts", pauseGo->transform());
        layout = layoutGo->AddComponent<PauseEventVideoLayout>();
        layout->videoButton = layoutGo->AddComponent<GameVideoButton>();
        repair = Platform::GameObject::Create("Repair", layoutGo->transform())->AddComponent<PauseEventTypeVideoButton>();
        // The type the hub must end up with after a shortcut is used.
        repair->eventType = Type::Fix;
        canvas->pausePanelYRD = pause;

        auto* hubGo = Platform::GameObject::Create("Events", canvas->transform());
        hub = hubGo->AddComponent<TruckTriggerEventPane>();
        hub->viodBtn = Platform::GameObject::Create("Skip", hubGo->transform());
        auto* info = Platform::GameObject::Create("Info", hubGo->transform());
        // Kept inactive, so its becoming active is the sign that the hub opened an event.
        info->SetActive(false);
        hub->infoPane = info->AddComponent<TruckTriggerEventInfoPane>();
        Player();
        Frame();
    }
};

TEST_F(PausePages, PauseHoldsTheTimeAndResumes) {
    Display()->gamePanel->PauseButton();
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    // Time is slowed to a hundred-thousandth and not set to zero, and IsStopTime still reports it
    // as stopped.
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-5f);
    EXPECT_TRUE(GameCanvas::IsStopTime());
    Seconds(0.5);
    pause->CloseButton();
    // The time scale is back at once, before any frame has run, while the page itself needs the
    // following half second to disappear.
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    Seconds(0.5);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(PausePages, PremiumShortcutNeedsTwoUnitsAndOpensTheAskPage) {
    // One short of the price of two, so the press must show the message and leave the balance
    // alone.
    CNPlayerDataManager::SetDiamonds(1);
    Display()->gamePanel->PauseButton();
    repair->CoinButton();
    EXPECT_TRUE(PopUpPanel::IsShow());
    EXPECT_EQ(Shown(PublicCanvas::Instance()->popUpPanel->showText), "抱歉，您的卡车币不足");
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1);
    // The message has to be closed before the next press, or it would still cover the page.
    PublicCanvas::Instance()->popUpPanel->CloseButton();

    CNPlayerDataManager::SetDiamonds(2);
    repair->CoinButton();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 0);
    Seconds(0.5);  // the pause page fades out first
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_TRUE(hub->infoPane->gameObject()->activeSelf());
    EXPECT_EQ(hub->currentType, Type::Fix);
    // The chosen type is cleared once the ask page has been opened, so the layout does not keep an
    // old choice.
    EXPECT_EQ(layout->currentEventType, Type::None);
}

TEST_F(PausePages, APaidShortcutIsStoredWithItsPriceAndOpensAgainAfterARestart) {
    StartJob();
    // Five units make each charge visible: 5 - 2 = 3 after the first press, still 3 after the
    // repeated one, and 3 - 2 = 1 after the shortcut was declined.
    CNPlayerDataManager::SetDiamonds(5);
    Display()->gamePanel->PauseButton();
    repair->CoinButton();
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 3);
    EXPECT_TRUE(TruckTriggerEventPane::ShortcutPaid(Type::Fix));
    Seconds(0.5);
    ASSERT_TRUE(hub->infoPane->gameObject()->activeSelf());

    // The trip stops before the ask page is answered; the trip built again
    // opens the page at once, and the shortcut pressed again is not charged.
    Platform::PlayerPrefs::Reload();
    hub->infoPane->gameObject()->SetActive(false);
    // Destroyed at once and not at the end of a frame, so the page opened below can only come from
    // the new hub.
    Platform::Object::DestroyImmediate(hub->gameObject());
    auto* hubGo = Platform::GameObject::Create("Events", Display()->transform());
    // The new hub is told nothing about the event; it has to find the paid shortcut on its own.
    hub = hubGo->AddComponent<TruckTriggerEventPane>();
    hub->viodBtn = Platform::GameObject::Create("Skip", hubGo->transform());
    auto* info = Platform::GameObject::Create("Info", hubGo->transform());
    info->SetActive(false);
    hub->infoPane = info->AddComponent<TruckTriggerEventInfoPane>();
    // This frame alone must open the page, as no button has been pressed since the rebuild.
    Frame();
    EXPECT_TRUE(hub->infoPane->gameObject()->activeSelf());
    EXPECT_EQ(hub->currentType, Type::Fix);
    // Closed without an answer, so the shortcut still counts as paid when it is pressed again.
    hub->infoPane->gameObject()->SetActive(false);
    Display()->gamePanel->PauseButton();
    repair->CoinButton();
    Seconds(0.5);
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 3);
    EXPECT_TRUE(hub->infoPane->gameObject()->activeSelf());

    // Declined on the ask page: used up, the next one is paid for.
    hub->infoPane->CancleButton();
    EXPECT_FALSE(TruckTriggerEventPane::ShortcutPaid(Type::Fix));
    Display()->gamePanel->PauseButton();
    repair->CoinButton();
    // Only one more charge of two: the cancel ended the old payment, so this press is a new
    // purchase.
    EXPECT_EQ(CNPlayerDataManager::Diamonds(), 1);
}

TEST_F(PausePages, VideoShortcutGrantsWhenTheVideoCompletes) {
    Display()->gamePanel->PauseButton();
    channel->ready = false;
    repair->TouchButton();
    EXPECT_TRUE(PopUpPanel::IsShow());
    // With no video to show, the layout must not start waiting for a result.
    EXPECT_FALSE(layout->videoWait);
    PublicCanvas::Instance()->popUpPanel->CloseButton();

    channel->ready = true;
    repair->TouchButton();
    EXPECT_TRUE(layout->videoWait);
    // Reports the video as watched to the end; this report, and not the press, is what grants the
    // shortcut.
    BWADManager::RewardComplete();
    Seconds(0.5);
    EXPECT_TRUE(hub->infoPane->gameObject()->activeSelf());
    EXPECT_EQ(hub->currentType, Type::Fix);

    // A video closed early grants nothing.
    hub->infoPane->CancleButton();
    Display()->gamePanel->PauseButton();
    repair->TouchButton();
    BWADManager::RewardUnFinishClose();
    // As long a wait as after the completed video, so a page that is still closed was refused and
    // is not merely late.
    Seconds(0.5);
    EXPECT_FALSE(hub->infoPane->gameObject()->activeSelf());
}

TEST_F(PausePages, GivingUpADeliveryKeepsTheJobAndSendsNoTaskEnd) {
    StartJob();
    Display()->gamePanel->PauseButton();
    pause->GiveUpButton();
    // Gives the page time to fade out, so a job dropped at the end of the fade would be noticed
    // too.
    Seconds(0.5);
    EXPECT_NE(JobsDataManager::CurrentJobData(), nullptr);
    EXPECT_EQ(AnalyticsService::EventCount("TaskEnd"), 0);
}

TEST_F(PausePages, TimeUpAddsTwoHoursOrLosesTheTrip) {
    auto* upGo = Platform::GameObject::Create("TimeUp", Display()->transform());
    upGo->SetActive(false);
    auto* up = upGo->AddComponent<JobTimeUpPane>();
    Display()->gamePanel->jobTimeUpPane = up;
    struct BusLine : TripBusLine {
        // ReduceTaskTime stops at zero, so a final value of 0 means the page took off at least
        // these 1000.
        float spent = 1000;
        bool resultOpen = false;
        bool TaskCurrent() override { return false; }  // the page's own behaviour, not the bus clock's
        void SaveTask() override {}
        void ClearTask() override {}
        void ReduceTaskTime(float s) override { spent = std::max(0.0f, spent - s); }
        void PassengersLoaded(bool) override {}
        void OpenRubbish() override {}
        void CloseRubbish() override {}
        float TimeLeft() override { return 60; }
        void AddTaskTime(float) override {}
        void ShowResult(bool) override {}
        bool ResultPageOpen() override { return resultOpen; }
    } bus;
    // Binds the address of a local, so it must be unbound before the test returns. The checks in
    // between are EXPECTs, which carry on after a failure and still reach the Unbind.
    Platform::Bindings::Bind<TripBusLine>(&bus);
    const float& spent = bus.spent;

    up->Show();
    EXPECT_TRUE(upGo->activeSelf());
    EXPECT_TRUE(GameCanvas::IsStopTime());
    Frame();
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1e-5f);
    // One unit is enough here, unlike the two a pause shortcut costs.
    CNPlayerDataManager::SetDiamonds(1);
    up->CoinButton();
    EXPECT_FLOAT_EQ(spent, 0);
    EXPECT_FALSE(upGo->activeSelf());
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);

    // With the result page open nothing happens; a cancel loses the trip.
    bus.resultOpen = true;
    up->Show();
    EXPECT_FALSE(upGo->activeSelf());
    bus.resultOpen = false;
    up->Show();
    up->CancleButton();
    EXPECT_TRUE(Display()->goodsOverPanel->gameObject()->activeSelf());
    // The page opened by the cancel serves more than one outcome, so the flag is checked as well.
    EXPECT_FALSE(Display()->goodsOverPanel->isWin);
    Platform::Bindings::Unbind<TripBusLine>();
}

}  // namespace
