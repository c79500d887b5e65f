// The adapters of the Oppo, Xiaomi, Huawei, 4399, JiuYou and Momoyu channels
// and the game box's anti-addiction manager against their simulated Java
// sides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channels/hykb_anti_manager.h"
#include "channels/jiu_you_mgr.h"
#include "channels/oppo_ad_sdk_manager.h"
#include "channels/oppo_bridge_manager.h"
#include "channels/sdk_4399_mgr.h"
#include "channels/simulated_channel.h"
#include "channels/xiaomi_sdk_mgr.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/java/simulated_activity.h"
#include "platform/storage/player_prefs.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"
#include "publisher/game_settings.h"
#include "publisher/privacy_pop_up.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;
using Type = BWIDManager::ChannelType;
using Sim = SimulatedActivity;

namespace channel_adapters_test {

// Collects what an adapter reports through BWADManager as one string, so that both the number and
// the order of reports can be compared. Tests steer the simulated side through its settings and
// read back the recorded Java calls.
class ChannelAdapterTest : public TestSupport::EngineTest {
protected:
    // The channel type is static and outlives the test, so it is set back to a fixed value for
    // whatever runs next.
    void TearDown() override {
        BWIDManager::channelType = static_cast<int>(Type::Vivo);
        EngineTest::TearDown();
    }
    // The app as that channel's build, its channel object made.
    GameObject* Use(Type type, bool consent = true,
                    const std::function<void(Channels::SimulatedChannel::Settings&)>& tune = nullptr) {
        // The order matters. The simulated channel must be installed before tune can change its
        // settings. Tuning, consent and the report handlers must be in place before the adapter is
        // made, because an adapter may start loading in its first frame, and a setting changed
        // later would miss that load.
        BWIDManager::channelType = static_cast<int>(type);
        Channels::SimulatedChannel::Install(type);
        Engine::Init();
        if (tune) tune(Chan()->settings());
        PlayerPrefs::Reload();
        if (consent) PrivacyPopUp::SetHaveAgree(1);
        complete.Add(done);
        unfinished.Add(notDone);
        BWADManager::onRewardComplete.Add(complete);
        BWADManager::onRewardUnFinish.Add(unfinished);
        GameObject* go = ChannelAdapter::TemplatesFor(static_cast<int>(type)).adapter.Instantiate(nullptr);
        Frame();
        return go;
    }
    // Asks for the current channel on each call, so it is usable only after Install.
    Channels::SimulatedChannel* Chan() { return Channels::SimulatedChannel::Current(); }
    // The facade's reports in order: "C" completed, "U" not finished.
    std::string reports;
    // The handlers write into this fixture's string and reach the facade through the two events
    // below, which Use connects.
    Handler<> done{[this] { reports += "C"; }};
    Handler<> notDone{[this] { reports += "U"; }};
    Event<> complete, unfinished;
    TestSupport::TempDir dir{"tg-channels-"};
};

TEST_F(ChannelAdapterTest, OppoRewardReportsCompletionThenNotFinishedAndAnEarlyCloseOnlyNotFinished) {
    Use(Type::Oppo);
    Seconds(3.5);  // the SDK started, the first loads went out 1 s of real time later
    ASSERT_TRUE(BWADManager::IsRewardReady());
    const JavaCall* init = Sim::LastCall("InitParams$Builder.setDebug");
    ASSERT_NE(init, nullptr);
    EXPECT_FALSE(init->args.at(0).AsBool()) << "debug off";

    // The video lasts 3 s and the test runs 3.5 s, so it plays to its end and closes. On this
    // channel that gives two reports, "C" and then "U".
    Chan()->settings().rewardedPlayTime = 3.0;
    BWADManager::ShowRewardAD();
    Seconds(3.5);
    EXPECT_EQ(reports, "CU");
    // Time for the next video to load before it is asked for again.
    Seconds(1.5);
    ASSERT_TRUE(BWADManager::IsRewardReady());
    BWADManager::ShowRewardAD();
    Seconds(1.0);
    ASSERT_TRUE(Chan()->CloseVideoEarly());
    Frame(2);
    // Closing early adds a single "U" to the earlier "CU".
    EXPECT_EQ(reports, "CUU");

    // The interstitial alternation starts with the image one.
    auto* mgr = OppoADSDKManager::Instance.get();
    // Clears the recorded calls so that the first entry below is the first interstitial and not a
    // call from the videos.
    Sim::Clear();
    mgr->ShowInterstitialADOneByOne();
    mgr->ShowInterstitialADOneByOne();
    ASSERT_EQ(Sim::CallCount("showAd"), 2);
    EXPECT_EQ(Java::ShortName(Sim::Calls()[0].className), "InterstitialAd");
}

TEST_F(ChannelAdapterTest, OppoOnlyTheLoginsOwnSuccessOpensTheGame) {
    BWIDManager::channelType = static_cast<int>(Type::Oppo);
    Channels::SimulatedChannel::Install(Type::Oppo);
    Engine::Init();
    // Set before the adapter is made, so that no login can succeed before the test allows it.
    Chan()->settings().loginSucceeds = false;
    ChannelAdapter::TemplatesFor(static_cast<int>(Type::Oppo)).adapter.Instantiate(nullptr);
    auto* bridge = OppoBridgeManager::Instance.get();
    ASSERT_NE(bridge, nullptr);
    bridge->DoLogin();
    Seconds(1.2);
    EXPECT_NE(GameObject::Find("OppoLoginPopUp"), nullptr) << "shown 1 s after start without a login";
    // A successful answer to a different request must not be taken for a login: the flag stays
    // false and the pop-up stays open.
    bridge->GetVerifiedInfo();  // succeeds
    Seconds(1.0);
    EXPECT_FALSE(OppoBridgeManager::hasLogin);
    EXPECT_NE(GameObject::Find("OppoLoginPopUp"), nullptr);
    // Removed, it is made again within a frame.
    Object::DestroyImmediate(GameObject::Find("OppoLoginPopUp"));
    Frame(2);
    EXPECT_NE(GameObject::Find("OppoLoginPopUp"), nullptr);
    Chan()->settings().loginSucceeds = true;
    bridge->DoLogin();
    // Covers the delayed login answer; the two frames after it let the pop-up disappear.
    Seconds(0.6);
    Frame(2);
    EXPECT_TRUE(OppoBridgeManager::hasLogin);
    EXPECT_EQ(GameObject::Find("OppoLoginPopUp"), nullptr);
}

TEST_F(ChannelAdapterTest, XiaomiLoadsOnceConsentArrivesAndPausesInterstitials) {
    // Starts without consent, so two seconds pass in which neither the agreement nor a load may
    // reach the Java side.
    Use(Type::Xiaomi, false);
    Seconds(2.0);
    EXPECT_EQ(Sim::CallCount("Agree"), 0) << "nothing without consent";
    EXPECT_EQ(Sim::CallCount("RewardClass.LoadReward"), 0);
    PrivacyPopUp::SetHaveAgree(1);  // the player consents in this run
    // One frame is enough, so consent given during the run takes effect without a restart. The
    // counts of one also rule out a repeated start.
    Frame();
    EXPECT_EQ(Sim::CallCount("Agree"), 1);
    EXPECT_EQ(Sim::CallCount("RewardClass.LoadReward"), 1);
    Seconds(1.5);
    EXPECT_TRUE(BWADManager::IsRewardReady());

    auto* mgr = XiaomiSDKMgr::ins.get();
    Chan()->settings().interstitialShowTime = 1.0;
    mgr->ShowInterstitial();
    Seconds(1.5);  // shown and closed
    // ShowInterstitial may use the video or the image kind, so both are added up.
    int shows = Sim::CallCount("InterstitialClass.ShowAd") + Sim::CallCount("InterstitialClass.ShowPicAd");
    EXPECT_EQ(shows, 1);
    // The pause runs from the close, about 0.5 s before this line. After these 20 s the request is
    // still refused and logged; after 10 s more about 30.5 s have passed and it goes through.
    Seconds(20.0);
    mgr->ShowInterstitialPic();
    Frame(2);
    EXPECT_TRUE(Debug::HistoryContains("------------小米插屏CD中....."));
    Seconds(10.0);
    mgr->ShowInterstitialPic();
    Frame(2);
    // Counted since the start of the test, so a value of one also proves that the refused request
    // made no show call.
    EXPECT_EQ(Sim::CallCount("InterstitialClass.ShowPicAd"), 1) << "30 s after the close";

    // A failed image load retries the video interstitial.
    Seconds(1.5);  // the shown one closed
    // Just one load fails. The image load uses it up, and the retry then goes to the video kind,
    // which is why each kind is loaded once.
    Chan()->settings().failInterstitialLoads = 1;
    Sim::Clear();
    Xiaomi_Interstitial::LoadPic();
    Seconds(6.5);
    EXPECT_EQ(Sim::CallCount("InterstitialClass.LoadAd"), 1);
    EXPECT_EQ(Sim::CallCount("InterstitialClass.LoadPicAd"), 1);
}

TEST_F(ChannelAdapterTest, HuaweiReportsAVideoThatCannotBeShownSoTheCoverEnds) {
    // A hundred failures are more than the retries in this test can use up, so no video becomes
    // ready until the setting is put back to zero.
    Use(Type::Huawei, true, [](auto& s) { s.failRewardLoads = 100; });
    const JavaCall* reward = Sim::LastCall("RewardClass.LoadReward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->args.at(1).AsString(), "fake-hw-reward-0000");
    EXPECT_EQ(Sim::LastCall("LoadInter_pic")->args.at(1).AsString(), "fake-hw-interstitial-pic-0000");
    EXPECT_EQ(Sim::LastCall("LoadInter_video")->args.at(1).AsString(), "fake-hw-interstitial-video-0000");
    Seconds(1.5);
    // The request itself must answer with "U" when nothing is loaded; otherwise whoever waits for
    // the result would get no report.
    BWADManager::ShowRewardAD();  // asked without a loaded video
    Frame(2);
    EXPECT_EQ(reports, "U");

    // Completed and closed early.
    Chan()->settings().failRewardLoads = 0;
    Chan()->settings().rewardedPlayTime = 2.0;
    // Long enough for the retry that is already waiting to come round and for its load to finish.
    Seconds(7.5);  // the pending retry loads
    ASSERT_TRUE(BWADManager::IsRewardReady());
    BWADManager::ShowRewardAD();
    Seconds(2.5);
    // A completed video gives just "C" here, unlike the Oppo adapter, which adds a "U" when it
    // closes.
    EXPECT_EQ(reports, "UC");
    EXPECT_FALSE(BWADManager::IsRewardReady()) << "until the next load succeeds";
}

TEST_F(ChannelAdapterTest, Sdk4399ReplacesAFailedBannerFiveSecondsLaterAndReportsVideos) {
    Use(Type::_4399);
    // Set after the adapter exists but before a banner is asked for, so it is the first banner
    // that fails.
    Chan()->settings().failBannerLoads = 1;
    Chan()->settings().rewardedPlayTime = 2.0;
    Seconds(2.5);
    BWADManager::ShowBanner();
    Seconds(1.0);  // made and loaded on the UI thread; failed
    // The constructor call is accepted under either recorded name; together they must show a
    // single banner object.
    EXPECT_EQ(Sim::CallCount("new AdUnionBanner") + Sim::CallCount("AdUnionBanner.<init>"), 1);
    EXPECT_TRUE(SDK_4399_Mgr::ins->RetryPending("banner"));
    // A video is started while the banner's retry is waiting. The retry must survive it, which
    // shows that retries are kept per kind.
    BWADManager::ShowRewardAD();  // another kind does not drop the banner's retry
    EXPECT_TRUE(SDK_4399_Mgr::ins->RetryPending("banner"));
    // Passes the five-second wait and also the 2 s video, so the new banner and the "C" can be
    // checked together.
    Seconds(5.5);
    EXPECT_EQ(Sim::CallCount("AdUnionBanner.<init>"), 2) << "a brand-new banner object";
    EXPECT_TRUE(Chan()->bannerVisible());
    EXPECT_EQ(reports, "C");
    Seconds(1.5);
    BWADManager::ShowRewardAD();
    Seconds(0.5);
    ASSERT_TRUE(Chan()->CloseVideoEarly());
    Frame(2);
    EXPECT_EQ(reports, "CU");
}

TEST_F(ChannelAdapterTest, JiuYouAsksForTheBannerAndHidesItAtStartAndRefusesAnUnloadedVideo) {
    // Use runs one frame, and both the banner load and the hide must already have been called by
    // then.
    Use(Type::JiuYou);
    ASSERT_GE(Sim::Calls().size(), 2u);
    EXPECT_EQ(Sim::CallCount("Banner.LoadBanner"), 1);
    EXPECT_EQ(Sim::CallCount("Banner.HideBanner"), 1);
    // Asked before the load has finished, so the request is refused and logged. A second later the
    // video is ready.
    BWADManager::ShowRewardAD();
    EXPECT_TRUE(Debug::HistoryContains("广告未加载"));
    Seconds(1.0);
    EXPECT_EQ(Sim::CallCount("Banner.ShowBanner"), 1) << "the later ready callback still shows it";
    EXPECT_TRUE(BWADManager::IsRewardReady());
}

TEST_F(ChannelAdapterTest, MomoyuReportsAFailedOrAbandonedVideoAndUsesTheGamesTexts) {
    Use(Type::MuoMuoYu);
    Chan()->settings().rewardedPlayTime = 2.0;
    BWADManager::ShowRewardAD();
    const JavaCall* show = Sim::LastCall("MomoyuSDK.showAd");
    ASSERT_NE(show, nullptr);
    // Argument 1 is the reward's name and argument 4 its tip. Both must come from the game's
    // settings, and the name must differ from the sample text checked below.
    EXPECT_EQ(show->args.at(1).AsString(), GameSettings::Text("momoyu.rewardName"));
    EXPECT_EQ(show->args.at(4).AsString(), GameSettings::Text("momoyu.rewardTip"));
    EXPECT_NE(show->args.at(1).AsString(), "我是奖励名称");
    Seconds(2.5);
    EXPECT_EQ(reports, "C");
    BWADManager::ShowRewardAD();
    Seconds(0.5);
    ASSERT_TRUE(Chan()->CloseVideoEarly());
    Frame(2);
    // Abandoning the video and failing to load it, as tried next, both end in "U", so the caller
    // gets an answer in either case.
    EXPECT_EQ(reports, "CU");
    Chan()->settings().failRewardLoads = 1;
    BWADManager::ShowRewardAD();
    Seconds(1.5);
    EXPECT_EQ(reports, "CUU");
    BWADManager::ShowInterstitialVideoAD();
    // Six seconds give the interstitial time to run, so a report that came late would also be
    // noticed.
    Seconds(6.0);
    EXPECT_EQ(reports, "CUU") << "interstitials report nothing";
    EXPECT_EQ(Sim::LastCall("getAbConfig")->args.at(0).AsString(), GameSettings::Text("momoyu.abTestKey"));
}

TEST_F(ChannelAdapterTest, TheGameBoxEndsPlayThroughItsLaunchActivityAndDebugsOnlyInADebugBuild) {
    // Set before CreateSDK so that the debug choice is already fixed when the SDK starts.
    HykbAntiManager::debugBuild = false;
    BWIDManager::channelType = static_cast<int>(Type::HaoYouKuaiBao);
    Channels::SimulatedChannel::Install(Type::HaoYouKuaiBao);
    Engine::Init();
    // Schedules a second callback 30 s later. The first second therefore shows normal play, and
    // the later callback must end it.
    Chan()->settings().fcmLaterCode = 2005;
    Chan()->settings().fcmLaterDelay = 30.0;
    HykbAntiManager* mgr = HykbAntiManager::CreateSDK(nullptr);
    ASSERT_NE(mgr, nullptr);
    Seconds(1.0);
    EXPECT_EQ(Sim::CallCount("UnionFcmSDK.setDebug"), 0);
    EXPECT_EQ(Sim::CallCount("getUser"), 1) << "code 100";
    EXPECT_EQ(Sim::LastCall("setGameId")->args.at(0).AsString(), GameSettings::Text("gameBox.gameId"));
    EXPECT_FALSE(Application::isQuitting());
    Seconds(30.0);
    // The activity is finished and the launch activity's exit is called once each, and the
    // application is quitting as well.
    EXPECT_EQ(Sim::CallCount("finish"), 1);
    EXPECT_EQ(Sim::CallCount("LaunchActivity.exit"), 1);
    EXPECT_TRUE(Application::isQuitting());
    // Destroying the manager must release the SDK; the immediate form makes that countable without
    // another frame.
    Object::DestroyImmediate(mgr->gameObject());
    EXPECT_EQ(Sim::CallCount("releaseSDK"), 1);

    HykbAntiManager::debugBuild = true;
    // The engine is started afresh for the debug half, because the first half ended with the
    // application quitting.
    Engine::Init();
    HykbAntiManager::CreateSDK(nullptr);
    Frame(2);
    EXPECT_EQ(Sim::CallCount("UnionFcmSDK.setDebug"), 1);
    // Here the player leaves with the key, without any callback from the SDK, and play ends
    // through the same launch activity exit.
    Input::InjectKeyPress(KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(Sim::CallCount("LaunchActivity.exit"), 1);
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace channel_adapters_test
