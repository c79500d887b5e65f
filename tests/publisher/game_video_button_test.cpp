/*
 * Follows a rewarded video from the button press to the report that ends it. A press with a video
 * ready sets videoWait, raises the cover and slows time, and the adapter here just counts the
 * request. The test then plays the channel's part by calling RewardComplete or
 * RewardUnFinishClose, which enabled buttons hear. They take the cover away, but a reward is
 * passed on through videoSuccess only by a button that was waiting when the video completed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/video_round_popup.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/channel_adapter.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace game_video_button_test {

// A channel whose rewarded video is always loaded; the test reports the end.
class ReadyAdapter : public ChannelAdapter {
public:
    bool rewardReady = true;
    // Counts requests and reports no ending, so a test can place the completion, the early close
    // or a stray report where it needs them.
    int rewardShows = 0;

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
    void ShowReward() override { ++rewardShows; }
    bool IsRewardReady() const override { return rewardReady; }
};

// A panel holding a button and counting the rewards it grants, subscribed
// while enabled as the game's panels are.
class RewardPanel : public Behaviour {
public:
    Ref<GameVideoButton> videoButton;
    int rewards = 0;
    void OnEnable() override { videoButton->videoSuccess.Add(this, &RewardPanel::Grant); }
    // Removes the same object and method pair that OnEnable added. Without this, switching the
    // panel off and on would leave two subscriptions and grant two rewards for one video.
    void OnDisable() override { videoButton->videoSuccess.Remove(this, &RewardPanel::Grant); }
    void Grant() { ++rewards; }
};

class RewardedVideoButton : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ::Scenes::BuildPublicCanvas();
        adapter = GameObject::Create("Channel")->AddComponent<ReadyAdapter>();
        // Two panels are enabled together, so that a report meant for one is also heard by a
        // button that did not ask.
        shop = MakePanel("ShopPanel");
        gift = MakePanel("GiftPanel");
        Frame();
    }
    RewardPanel* MakePanel(const std::string& name) {
        GameObject* panel = GameObject::Create(name);
        // The panel stays inactive while it is put together, because OnEnable goes through
        // videoButton and that reference is set further down.
        panel->SetActive(false);
        GameObject* button = GameObject::Create("VideoButton", panel->transform());
        auto* p = panel->AddComponent<RewardPanel>();
        p->videoButton = button->AddComponent<GameVideoButton>();
        panel->SetActive(true);
        return p;
    }
    // Reads through the canvas, so it must not be called after a test has destroyed it.
    bool CoverShown() const { return canvas->videoRoundPopup->gameObject()->activeSelf(); }
    static bool Shows(const std::string& text) {
        auto texts = UIDriver::VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    PublicCanvas* canvas = nullptr;
    ReadyAdapter* adapter = nullptr;
    RewardPanel* shop = nullptr;
    RewardPanel* gift = nullptr;
};

TEST_F(RewardedVideoButton, NoVideoLoadedAnswersWithTheLoadingPopupOnly) {
    adapter->rewardReady = false;
    shop->videoButton->VideoButton();
    Seconds(0.5);
    EXPECT_TRUE(Shows("视频正在加载中，请稍后再试"));
    EXPECT_TRUE(Shows("确定"));
    // A refused press must leave nothing behind that a later report could act on: no request, no
    // waiting mark, no cover and an unchanged time scale.
    EXPECT_EQ(adapter->rewardShows, 0);
    EXPECT_FALSE(shop->videoButton->videoWait);
    EXPECT_FALSE(CoverShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RewardedVideoButton, OnlyTheButtonThatAskedIsRewardedAndEveryReportHidesTheCover) {
    shop->videoButton->VideoButton();
    EXPECT_EQ(adapter->rewardShows, 1);
    EXPECT_TRUE(shop->videoButton->videoWait);
    EXPECT_TRUE(CoverShown());
    // The video slows the game to a ten-thousandth of its speed and does not stop it at 0.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-4f);

    BWADManager::RewardComplete();
    EXPECT_EQ(shop->rewards, 1);
    EXPECT_EQ(gift->rewards, 0) << "the other button heard the report but did not ask";
    EXPECT_FALSE(shop->videoButton->videoWait);
    EXPECT_FALSE(CoverShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // A video closed early: the cover goes, no reward.
    gift->videoButton->VideoButton();
    BWADManager::RewardUnFinishClose();
    EXPECT_FALSE(gift->videoButton->videoWait);
    EXPECT_FALSE(CoverShown());
    BWADManager::RewardComplete();  // a late, stray report
    EXPECT_EQ(gift->rewards, 0);
    EXPECT_EQ(shop->rewards, 1);

    // A video nobody's button started (the pause page's): no reward, and the
    // enabled buttons still take the cover away.
    VideoRoundPopup::Show();
    BWADManager::ShowRewardAD();
    BWADManager::RewardComplete();
    // The 1 is the reward the shop earned at the start of this test; nothing has been added since.
    EXPECT_EQ(shop->rewards + gift->rewards, 1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RewardedVideoButton, DisablingThePanelHidesTheCoverAndForfeitsTheReward) {
    shop->videoButton->VideoButton();
    ASSERT_TRUE(CoverShown());
    // The button sits under the panel and is disabled along with it, which has to end the wait and
    // restore the clock without a report from the channel.
    shop->gameObject()->SetActive(false);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(shop->videoButton->videoWait);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // This report comes while the button is disabled and the next one after it is enabled again.
    // Neither grants a reward, because the waiting mark was cleared when the panel closed.
    BWADManager::RewardComplete();
    shop->gameObject()->SetActive(true);
    BWADManager::RewardComplete();
    EXPECT_EQ(shop->rewards, 0) << "the report of the forfeited video finds the button idle";
}

TEST_F(RewardedVideoButton, ModalPageTimeScaleSurvivesTheVideoAndThePanelsClosing) {
    // The page's 1e-5 is lower than the video's 1e-4, so the press raises the scale for a while.
    // The report must then bring back 1e-5; setting the scale to 1 would let the game run under
    // the open page.
    Time::SetTimeScale(1e-5f);  // a modal page slowed the game
    shop->videoButton->VideoButton();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-4f);
    // Lets frames pass under the video's scale, so the page's scale has to be remembered across
    // them.
    Seconds(2.0);
    BWADManager::RewardComplete();
    EXPECT_EQ(shop->rewards, 1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f) << "the page still stands";

    // A panel closing with no cover up leaves the page's clock alone too.
    gift->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);

    // So does a video closed early under the page.
    shop->videoButton->VideoButton();
    BWADManager::RewardUnFinishClose();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);
    EXPECT_EQ(shop->rewards, 1);
}

TEST_F(RewardedVideoButton, WithoutACanvasOrAnAdapterNothingBreaks) {
    Object::DestroyImmediate(canvas->gameObject());
    shop->videoButton->VideoButton();  // covered by nothing, still asks the channel
    EXPECT_EQ(adapter->rewardShows, 1);
    BWADManager::RewardComplete();
    EXPECT_EQ(shop->rewards, 1);

    // Now neither canvas nor adapter is left. The press has to take the path for no loaded video
    // and leave the time scale at 1.
    Object::DestroyImmediate(adapter->gameObject());
    shop->videoButton->VideoButton();
    EXPECT_FALSE(shop->videoButton->videoWait) << "no adapter: no video is ready";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace game_video_button_test
