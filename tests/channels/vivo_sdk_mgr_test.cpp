/*
 * Checks the Vivo adapter from the game's side down to Java and back. Calls enter through
 * BWADManager, BWChannelManager or a video button, the adapter turns them into Java calls, and the
 * simulated channel answers its listeners after a delay. The tests read the log of Java calls, the
 * shared reward flags and the facade's events. Making the adapter already starts the SDK and the
 * first loads, so settings meant for those loads must be in place before CreateAdapter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channels/reward_ad_class.h"
#include "channels/simulated_channel.h"
#include "channels/vivo_jump_button.h"
#include "channels/vivo_reward_ad_listener_proxy.h"
#include "channels/vivo_sdk_mgr.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/video_round_popup.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/java/simulated_activity.h"
#include "platform/core/resources.h"
#include "platform/core/screen.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_channel_manager.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"
#include "publisher/game_video_button.h"
#include "scenes/public_canvas_prefab.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace vivo_sdk_mgr_test {

using Sim = SimulatedActivity;
inline Channels::SimulatedChannel* Chan() { return Channels::SimulatedChannel::Current(); }

// Written as short class name, dot, method: the form that Methods() builds for static calls and
// that the call log is searched by.
const char* const kLoadReward = "RewardVideoClass.LoadRewardVideo";
const char* const kLoadVideo = "InterstitialVideoClass.LoadVideoAd";
const char* const kLoadImage = "InterstitialVideoClass.LoadImageAd";
const char* const kLoadBanner = "BannerClass.LoadBannerAd";

// No adapter is made in set-up, so a test can first prepare failures, resources or scene objects,
// or run with no adapter at all.
class VivoAdapter : public TestSupport::EngineTest {
protected:
    // The channel object as the start-up manager makes it: from the build's
    // registered template.
    VivoSdkMgr* CreateAdapter() {
        ChannelTemplate sdk = ChannelAdapter::TemplatesFor(static_cast<int>(BWIDManager::ChannelType::Vivo)).adapter;
        // An EXPECT, because an ASSERT cannot leave a function that returns a value. A copy that
        // comes back null is passed on as a null adapter for the test to check.
        EXPECT_TRUE(sdk);
        GameObject* copy = sdk.Instantiate(nullptr);
        return copy ? copy->GetComponent<VivoSdkMgr>() : nullptr;
    }
    // The game's calls into Java, without the activity look-up, as "Class.method" / "method".
    static std::vector<std::string> Methods() {
        std::vector<std::string> out;
        for (const JavaCall& c : Sim::Calls()) {
            if (c.kind == JavaCallKind::StaticField) continue;
            // A static LoadBannerAd on com.tarn.game.BannerClass becomes
            // "BannerClass.LoadBannerAd", while a call on the activity object stays a bare
            // "loginVivoAccount".
            out.push_back(c.kind == JavaCallKind::StaticMethod ? Java::ShortName(c.className) + "." + c.method
                                                                : c.method);
        }
        return out;
    }
    static std::string Arg(const char* call, size_t i) {
        const JavaCall* c = Sim::LastCall(call);
        return c && i < c->args.size() ? c->args[i].AsString() : "<none>";
    }
};

TEST_F(VivoAdapter, WakeInitialisesTheChannelAndPreloadsTwice) {
    VivoSdkMgr* adapter = CreateAdapter();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(VivoSdkMgr::ins.get(), adapter);
    EXPECT_EQ(ChannelAdapter::Current(), adapter);
    EXPECT_EQ(adapter->gameObject()->name(), "VivoSdkMgr");
    EXPECT_TRUE(adapter->gameObject()->isPersistent()) << "a channel object standing alone is kept";

    // The list is exact: the SDK is set up before any advert is asked for, and neither banner nor
    // splash is loaded at the wake.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Init", "InitAD", kLoadVideo, kLoadImage, kLoadReward}));
    EXPECT_EQ(Arg("InitAD", 0), "00000000");
    EXPECT_EQ(Arg(kLoadVideo, 1), "fake-vivo-interstitial-video-0000");
    EXPECT_EQ(Arg(kLoadImage, 1), "fake-vivo-interstitial-image-0000");
    EXPECT_EQ(Arg(kLoadReward, 1), "fake-vivo-reward-0000");
    const JavaCall* load = Sim::LastCall(kLoadReward);
    // Activity, position id, reward listener and media listener, in that order.
    ASSERT_EQ(load->args.size(), 4u);
    EXPECT_EQ(load->args[0].AsObject(), Sim::Activity());
    EXPECT_EQ(load->args[2].AsObject().className(), VivoRewardADListenerProxy::Interface);
    EXPECT_EQ(adapter->bannerADPosId, "fake-vivo-banner-0000");
    EXPECT_EQ(adapter->splashADPosId, "fake-vivo-splash-0000");

    Seconds(1.5);
    EXPECT_TRUE(RewardAdClass::isRewardReady);
    EXPECT_TRUE(BWADManager::IsRewardReady());

    // The second preload: once, 30 s of game time after the wake.
    Sim::Clear();
    // With the 1.5 s above this makes 29.9 s since the wake, just short of the second preload; the
    // next 0.2 s passes 30 s. The preload runs even though a video is already loaded.
    Seconds(28.4);
    EXPECT_TRUE(Methods().empty());
    Seconds(0.2);
    EXPECT_EQ(Methods(), (std::vector<std::string>{kLoadVideo, kLoadImage, kLoadReward}));
    EXPECT_TRUE(Debug::HistoryContains("*************LoadADSecend"));
    // Another minute adds no load to the one counted since the clear, so the preload does not
    // repeat.
    Seconds(60.0);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 1);
}

TEST_F(VivoAdapter, MissingKeyEndsTheStartUpThere) {
    auto record = std::make_shared<TextAsset>();
    record->text = R"({"Vivo": {"AppID": "app-7", "Splash": "s", "Banner": "b", "Interstitial_Video": "v",
                                "Interstitial_Image": "i"}})";
    // Must be registered before the adapter wakes, since the wake reads it, and is taken out right
    // after so that it does not outlast this test.
    Resources::Register("Android/Vivo", record);
    CreateAdapter();
    Resources::Unregister("Android/Vivo");
    // The interstitial ids are present, yet those adverts are not loaded either: the missing
    // reward id stops the wake before its first load.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Init", "InitAD"}));
    EXPECT_EQ(Arg("InitAD", 0), "app-7");
    EXPECT_TRUE(Debug::HistoryContains("\"Reward\""));
    // Runs past the 30 s mark at which the second preload would come.
    Seconds(31.0);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 0) << "no second preload either";
    EXPECT_NE(ChannelAdapter::Current(), nullptr) << "the adapter still serves the channel calls";
}

TEST_F(VivoAdapter, FailedRewardLoadIsRetriedEveryFiveSecondsOfGameTime) {
    // Set before the adapter exists, because the wake itself makes the first load. Loads one and
    // two fail, the third succeeds.
    Chan()->settings().failRewardLoads = 2;
    CreateAdapter();
    EXPECT_EQ(Sim::CallCount(kLoadReward), 1);
    Seconds(1.1);  // the first load failed
    EXPECT_FALSE(RewardAdClass::isRewardReady);
    // The load failed about 1.0 s after the wake, so its retry is due at about 6.0 s; this stops
    // at 5.9 s and the next step reaches 6.1 s.
    Seconds(4.8);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 1);
    Seconds(0.2);  // 5 s after the failure
    EXPECT_EQ(Sim::CallCount(kLoadReward), 2);
    // The second failure comes 1 s later; a modal page then slows the clock
    // and the retry with it.
    Seconds(1.1);
    // About 0.2 s of the 5 s wait is gone. At half speed the other 4.8 s take 9.6 real seconds:
    // 9.0 is too short, and 1.2 more is enough. A retry on real time would have fired during the 9
    // s.
    Time::SetTimeScale(0.5f);
    Seconds(9.0);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 2);
    Seconds(1.2);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 3);
    Time::SetTimeScale(1.0f);
    Seconds(1.1);
    EXPECT_TRUE(RewardAdClass::isRewardReady) << "the third load succeeded";
    // Longer than one retry wait, while the whole test stays under 30 s of game time, so the
    // second preload cannot add a load to the count.
    Seconds(6.0);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 3) << "no retry after a success";
}

TEST_F(VivoAdapter, BannerCallsDropOnlyTheirOwnRetry) {
    Chan()->settings().failRewardLoads = 1;
    // Covers the first three banner loads of this test; the fourth is the first to succeed.
    Chan()->settings().failBannerLoads = 3;
    VivoSdkMgr* adapter = CreateAdapter();
    BWADManager::ShowBanner();
    Seconds(1.1);  // both loads failed, both retries wait
    EXPECT_TRUE(adapter->RetryPending(VivoSdkMgr::Retry::Banner));
    EXPECT_TRUE(adapter->RetryPending(VivoSdkMgr::Retry::Reward));

    // Hiding drops the banner retry, never the rewarded video's.
    BWADManager::HideBanner();
    EXPECT_FALSE(adapter->RetryPending(VivoSdkMgr::Retry::Banner));
    EXPECT_TRUE(adapter->RetryPending(VivoSdkMgr::Retry::Reward));
    // Both waits would have ended by now, so the unchanged banner count shows that hiding
    // cancelled its retry and did not just delay it.
    Seconds(5.0);  // the reward retry fires; the banner's does not
    EXPECT_EQ(Sim::CallCount(kLoadReward), 2);
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 1);
    Seconds(1.1);
    EXPECT_TRUE(BWADManager::IsRewardReady());

    // A banner that keeps failing is retried every 5 s until a show drops it.
    BWADManager::ShowBanner();
    Seconds(0.6);
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 2);
    Seconds(5.0);
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 3);
    Seconds(2.0);
    EXPECT_TRUE(adapter->RetryPending(VivoSdkMgr::Retry::Banner));
    // Called on the adapter directly: the facade believes the banner is already shown and would
    // not pass a second show on.
    adapter->ShowBanner();  // a show within the 5 s loads afresh instead
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 4);
    // The dropped retry had at most 5 s left, so it would have raised the count to five within
    // this time.
    Seconds(5.0);
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 4);
    EXPECT_TRUE(Chan()->bannerVisible()) << "the fourth load came through and was shown";
}

TEST_F(VivoAdapter, BannerShowsItsViewAndReportsThePlayersClose) {
    CreateAdapter();
    BWADManager::ShowBanner();
    Seconds(0.6);
    EXPECT_TRUE(Chan()->bannerVisible());
    ASSERT_TRUE(Chan()->CloseBanner());
    Frame(2);
    EXPECT_EQ(BWADManager::bannerCloseTimes, 1);
    BWADManager::ShowBanner();
    EXPECT_EQ(Sim::CallCount(kLoadBanner), 1) << "the facade still believes the banner shown";
    // The player's close did not reset the facade's idea of a shown banner, so this hide still
    // goes through to Java.
    BWADManager::HideBanner();
    Frame(2);
    EXPECT_EQ(Sim::CallCount("AndroidADTool.HideBannerView"), 1);
}

TEST_F(VivoAdapter, RewardedVideoPaysOnlyTheButtonThatAskedAndOnlyOnce) {
    PublicCanvas* canvas = ::Scenes::BuildPublicCanvas();
    GameObject::Create("BWADManager")->AddComponent<BWADManager>();
    auto* button = GameObject::Create("VideoButton")->AddComponent<GameVideoButton>();
    auto* other = GameObject::Create("OtherButton")->AddComponent<GameVideoButton>();
    int paid = 0, otherPaid = 0;
    button->videoSuccess.Add(Handler<>([&] { ++paid; }));
    other->videoSuccess.Add(Handler<>([&] { ++otherPaid; }));
    CreateAdapter();
    Frame();

    // The press must do nothing lasting: no show call reaches Java, and the same button can ask
    // again once a video is loaded.
    button->VideoButton();  // nothing loaded yet
    EXPECT_EQ(Sim::CallCount("RewardVideoClass.ShowRewardVideo"), 0);
    Seconds(1.1);
    ASSERT_TRUE(BWADManager::IsRewardReady());

    // A value other than 1 shows that the end of the video brings back the scale found before it,
    // not simply normal speed.
    Time::SetTimeScale(1e-5f);  // the panel's page slowed the game
    button->VideoButton();
    EXPECT_EQ(Sim::CallCount("RewardVideoClass.ShowRewardVideo"), 1);
    EXPECT_TRUE(canvas->videoRoundPopup->gameObject()->activeSelf());
    Seconds(15.1);  // the video plays on real time, to its end
    EXPECT_EQ(paid, 1);
    // Both buttons listen for a finished video, so the payment has to be tied to the one that was
    // pressed.
    EXPECT_EQ(otherPaid, 0);
    EXPECT_FALSE(canvas->videoRoundPopup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1e-5f);
    EXPECT_FALSE(RewardAdClass::isRewardReady) << "not ready from the close until the next load";
    // Cleared at the close, or the next video would count as finished even when the player leaves
    // it early.
    EXPECT_FALSE(RewardAdClass::isRewardComp);
    EXPECT_TRUE(Debug::HistoryContains("计数控制进入次数"));
    EXPECT_EQ(Sim::CallCount(kLoadReward), 2) << "the close loads the next video";

    // Normal speed again, so the second half can check that this scale too is back after an early
    // close.
    Time::SetTimeScale(1.0f);
    Seconds(1.1);
    ASSERT_TRUE(RewardAdClass::isRewardReady);

    // Closed early: the not-finished report only.
    int unfinished = 0;
    BWADManager::onRewardUnFinish.Add(Handler<>([&] { ++unfinished; }));
    other->VideoButton();
    Seconds(3.0);
    ASSERT_TRUE(Chan()->CloseVideoEarly());
    Frame(2);
    EXPECT_EQ(unfinished, 1);
    // The total is still the single payment from the first video: the early close paid neither
    // button.
    EXPECT_EQ(paid + otherPaid, 1);
    EXPECT_FALSE(canvas->videoRoundPopup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(VivoAdapter, SecondCloseOnTheSameRewardListenerIsIgnored) {
    CreateAdapter();
    Seconds(1.1);
    int complete = 0, unfinished = 0;
    BWADManager::onRewardComplete.Add(Handler<>([&] { ++complete; }));
    BWADManager::onRewardUnFinish.Add(Handler<>([&] { ++unfinished; }));
    // Takes the listener out of the recorded load call, so the closes below arrive on the very
    // object that was handed to Java.
    auto listener = Sim::LastCall(kLoadReward)->args[2].AsObject().proxy();
    ASSERT_NE(listener, nullptr);

    // Set by hand in place of a played video; the first close reads it and reports a completed
    // reward.
    RewardAdClass::isRewardComp = true;  // the media listener saw the end
    listener->Invoke("onAdClose", {});
    listener->Invoke("onAdClose", {});
    // Raised again to show that a late close is ignored because of the listener's own count, not
    // just because the flag was down.
    RewardAdClass::isRewardComp = true;
    listener->Invoke("onAdClose", {});
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(unfinished, 0);
    EXPECT_EQ(Sim::CallCount(kLoadReward), 2) << "one next load, from the first close";
    EXPECT_EQ(std::static_pointer_cast<VivoRewardADListenerProxy>(listener)->count, 2);
}

TEST_F(VivoAdapter, SplashFollowsTheScreensShape) {
    CreateAdapter();
    Screen::SetResolution(1920, 1080);
    BWADManager::ShowSpashAD();
    EXPECT_EQ(Sim::CallCount("LandSplashActivity.ShowSplash"), 1);
    EXPECT_EQ(Arg("LandSplashActivity.ShowSplash", 1), "fake-vivo-splash-0000");
    // The same adapter now picks the other activity, so the shape is read at each show and not
    // once at the wake: wider than high gives LandSplashActivity, higher than wide gives
    // SplashActivity.
    Screen::SetResolution(1080, 1920);
    BWADManager::ShowSpashAD();
    EXPECT_EQ(Sim::CallCount("SplashActivity.ShowSplash"), 1);
}

TEST_F(VivoAdapter, InterstitialCloseLoadsTheNextOfItsKind) {
    CreateAdapter();
    Seconds(1.1);
    BWADManager::ShowInterstitialAD();  // image first
    EXPECT_EQ(Sim::CallCount("InterstitialVideoClass.ShowImageAd"), 1);
    // Long enough for the simulated interstitial to play out and close. The close reloads the
    // image only, as the video count still being 1 shows.
    Seconds(5.1);
    EXPECT_EQ(Sim::CallCount(kLoadImage), 2);
    EXPECT_EQ(Sim::CallCount(kLoadVideo), 1);
    BWADManager::ShowInterstitialAD();
    EXPECT_EQ(Sim::CallCount("InterstitialVideoClass.ShowVideoAd"), 1);
    Seconds(5.1);
    EXPECT_EQ(Sim::CallCount(kLoadVideo), 2);

    // A failed interstitial load is only logged: no retry.
    Chan()->settings().failInterstitialLoads = 1;
    // The kinds take turns, image, video, image, so this third show is an image, and the load that
    // follows its close is the one set to fail.
    BWADManager::ShowInterstitialAD();
    Seconds(5.1);  // closed; the next image load fails
    Seconds(1.1);
    int loads = Sim::CallCount(kLoadImage);
    // Twice the 5 s retry wait used for banners and rewarded videos. It ends about 27.5 s after
    // the wake, before the second preload at 30 s would load an image and spoil the count.
    Seconds(10.0);
    EXPECT_EQ(Sim::CallCount(kLoadImage), loads);
    EXPECT_TRUE(Debug::HistoryContains("onAdFailed"));
}

TEST_F(VivoAdapter, ChannelCallsAndTheExitDialog) {
    CreateAdapter();
    // Drops the calls made by the wake, so the list below holds only the three channel calls.
    Sim::Clear();
    BWChannelManager::Login();
    BWChannelManager::Certification();
    BWChannelManager::Jump();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"loginVivoAccount", "fillRealName", "jumpLunTan"}));

    BWChannelManager::Exit();
    ASSERT_TRUE(Chan()->exitDialogOpen());
    Chan()->AnswerExit(false);
    Frame(2);
    EXPECT_FALSE(Application::isQuitting());
    // Asks again after a cancel: the dialog must open afresh, and only the confirmed answer quits
    // the application.
    BWChannelManager::Exit();
    Chan()->AnswerExit(true);
    Frame(2);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(VivoAdapter, WithoutAnAdapterTheForumButtonHidesAndNothingReachesJava) {
    ChannelTemplate jump = ChannelAdapter::TemplatesFor(static_cast<int>(BWIDManager::ChannelType::Vivo)).jumpButton;
    GameObject* button = jump.Instantiate(nullptr);
    ASSERT_NE(button, nullptr);
    Sim::Clear();
    // With no adapter to take them, these calls must pass quietly, neither failing nor touching
    // Java.
    BWADManager::ShowBanner();
    BWADManager::ShowInterstitialAD();
    BWADManager::ShowRewardAD();
    BWChannelManager::Jump();
    Frame();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(Sim::Calls().empty());
    EXPECT_FALSE(BWADManager::IsRewardReady());

    // With the adapter the button stays and opens the forum page.
    CreateAdapter();
    // A second copy is needed because the first has already hidden itself; this one finds an
    // adapter in place.
    GameObject* second = jump.Instantiate(nullptr);
    Frame();
    ASSERT_TRUE(second->activeSelf());
    second->GetComponent<VivoJumpButton>()->JumpButton();
    EXPECT_EQ(Sim::CallCount("jumpLunTan"), 1);
}

}  // namespace vivo_sdk_mgr_test
