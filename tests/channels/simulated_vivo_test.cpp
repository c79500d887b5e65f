/*
 * Drives the simulated Vivo channel through the kind of Java calls a game makes, and checks which
 * callbacks come back, in what order, when and on which thread. A test sets delays and failures on
 * the channel's settings, calls in through a Java class or the activity, then runs frames until
 * the recording proxies hold the answers. Closing an advert or answering a dialog stands for the
 * player's part; its callback arrives with a later frame, not inside the call.
 */
#include <gtest/gtest.h>

#include <thread>

#include "channels/simulated_channel.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/java/java_object.h"
#include "platform/java/simulated_activity.h"
#include "publisher/bw_id_manager.h"
#include "support/engine_fixture.h"
#include "support/recording_proxy.h"

using namespace Platform;

namespace simulated_vivo_test {

using TestSupport::RecordingProxy;

const char* const kPlayerClass = "com.unity3d.player.UnityPlayer";
const char* const kRewardListener = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
const char* const kMediaListener = "com.vivo.mobilead.unified.base.callback.MediaListener";

class SimulatedVivo : public TestSupport::EngineTest {
protected:
    JavaObject activity;
    std::shared_ptr<RecordingProxy> listener = std::make_shared<RecordingProxy>(kRewardListener);
    std::shared_ptr<RecordingProxy> media = std::make_shared<RecordingProxy>(kMediaListener);

    // The channel type is chosen before the base set-up and the activity is looked up after it.
    // The advert calls below pass that activity as their first argument.
    void SetUp() override {
        Channels::SimulatedChannel::Install(BWIDManager::ChannelType::Vivo);
        EngineTest::SetUp();
        activity = JavaClass(kPlayerClass).GetStatic("currentActivity").AsObject();
    }
    // Looked up on each use instead of being kept, because a new engine run replaces the channel
    // object and a stored pointer would go stale.
    static Channels::SimulatedChannel* Sim() { return Channels::SimulatedChannel::Current(); }
    // Both proxies are reused for each load in a test, so their hits add up over several loads and
    // shows.
    void LoadReward() {
        JavaClass("com.tarn.game.RewardVideoClass").CallStatic("LoadRewardVideo", activity, "reward-pos", listener, media);
    }
    void ShowReward() { JavaClass("com.tarn.game.RewardVideoClass").CallStatic("ShowRewardVideo", activity); }
};

TEST_F(SimulatedVivo, RewardedVideoAnswersOnTheMainThreadOnRealTimeUnderASlowedClock) {
    Sim()->settings().advertLoadDelay = 1.0;
    Sim()->settings().rewardedPlayTime = 3.0;
    // At this scale a real second adds only 0.00001 s of game time, so a delay counted on the
    // scaled clock would not run out within this test.
    Time::SetTimeScale(1e-5f);
    const auto mainThread = std::this_thread::get_id();

    double loadAt = Time::unscaledTime();
    LoadReward();
    Seconds(0.9);
    EXPECT_TRUE(listener->hits.empty());
    EXPECT_FALSE(Sim()->rewardLoaded());
    Seconds(0.2);
    ASSERT_NE(listener->Find("onAdReady"), nullptr);
    // An answer is handed over on a frame, so it may come up to one frame after the exact delay;
    // 1e-9 allows for rounding.
    EXPECT_NEAR(listener->Find("onAdReady")->realTime - loadAt, 1.0, kFrame + 1e-9);
    EXPECT_TRUE(Sim()->rewardLoaded());

    ShowReward();
    double showAt = Time::unscaledTime();
    // The channel counts the video as playing from the call itself; the listeners hear of it a
    // frame later.
    EXPECT_TRUE(Sim()->rewardPlaying());
    Frame();
    EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"onAdReady", "onAdShow"}));
    EXPECT_EQ(media->Methods(), (std::vector<std::string>{"onVideoStart"}));
    // One frame plus 2.9 s falls short of the 3.0 s play time; the next 0.2 s passes it.
    Seconds(2.9);
    EXPECT_EQ(listener->Count("onAdClose"), 0);
    Seconds(0.2);
    ASSERT_EQ(listener->Count("onAdClose"), 1);
    ASSERT_EQ(media->Count("onVideoCompletion"), 1);
    EXPECT_NEAR(listener->Find("onAdClose")->realTime - showAt, 3.0, kFrame + 1e-9);
    // Completion comes first, in the same frame as the close.
    EXPECT_EQ(media->Find("onVideoCompletion")->frame, listener->Find("onAdClose")->frame);
    // Equal frame numbers cannot tell which callback ran first, so the order is read from the
    // activity's log, which spans both proxies.
    auto& cbs = SimulatedActivity::Callbacks();
    EXPECT_EQ(cbs[cbs.size() - 2].method, "onVideoCompletion");
    EXPECT_EQ(cbs.back().method, "onAdClose");

    for (auto* p : {listener.get(), media.get()})
        for (auto& h : p->hits) EXPECT_EQ(h.thread, mainThread) << h.method;
    EXPECT_FALSE(Sim()->rewardPlaying());
    EXPECT_FALSE(Sim()->rewardLoaded());

    // The video was used up: showing again answers nothing.
    ShowReward();
    // Longer than the 3 s play time, so a wrongly started second video would have shown itself by
    // now.
    Seconds(4.0);
    EXPECT_EQ(listener->Count("onAdShow"), 1);
}

TEST_F(SimulatedVivo, AnEarlyCloseGivesACloseWithoutCompletion) {
    Sim()->settings().rewardedPlayTime = 3.0;
    LoadReward();
    // The load delay keeps its default here, which has to be under 1.5 s for the show to find a
    // video.
    Seconds(1.5);
    ShowReward();
    Seconds(1.0);
    EXPECT_TRUE(Sim()->CloseVideoEarly());
    EXPECT_EQ(listener->Count("onAdClose"), 0);  // in the next frame
    Frame();
    EXPECT_EQ(listener->Count("onAdClose"), 1);
    // Runs past the moment the video would have ended by itself: the early close must also cancel
    // that end, or a second close would arrive.
    Seconds(4.0);
    EXPECT_EQ(listener->Count("onAdClose"), 1);
    EXPECT_EQ(media->Count("onVideoCompletion"), 0);
    EXPECT_FALSE(Sim()->CloseVideoEarly());
}

TEST_F(SimulatedVivo, ExitDialogBannerAndFailedLoads) {
    // The exit dialog waits for the player.
    auto exit = std::make_shared<RecordingProxy>("com.vivo.unionsdk.open.VivoExitCallback");
    activity.Call("ExitGame", exit);
    Seconds(1.0);
    EXPECT_TRUE(Sim()->exitDialogOpen());
    EXPECT_TRUE(exit->hits.empty());
    EXPECT_TRUE(Sim()->AnswerExit(false));
    Frame();
    EXPECT_EQ(exit->Methods(), (std::vector<std::string>{"onExitCancel"}));
    // The answer used up the dialog, so there is nothing left to confirm.
    EXPECT_FALSE(Sim()->AnswerExit(true));

    // A banner whose first load fails.
    Sim()->settings().failBannerLoads = 1;
    auto banner = std::make_shared<RecordingProxy>("com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener");
    JavaClass banners("com.tarn.game.BannerClass");
    banners.CallStatic("LoadBannerAd", activity, "banner-pos", banner);
    Seconds(1.0);
    ASSERT_EQ(banner->Count("onAdFailed"), 1);
    JavaObject error = banner->Find("onAdFailed")->args.at(0).AsObject();
    EXPECT_NE(error.Call("getCode").AsInt(), 0);
    EXPECT_FALSE(error.Call("getMsg").AsString().empty());

    banners.CallStatic("LoadBannerAd", activity, "banner-pos", banner);
    Seconds(1.0);
    ASSERT_EQ(banner->Count("onAdReady"), 1);
    JavaObject view = banner->Find("onAdReady")->args.at(0).AsObject();
    ASSERT_FALSE(view.isNull());
    JavaObject tool = JavaObject::New("com.tarn.game.AndroidADTool");
    tool.Call("AddBannerView", view);
    tool.Call("ShowBannerView");
    EXPECT_TRUE(Sim()->bannerVisible());
    // Asks through reflection, as Java code would, whether the added view now sits inside a
    // ViewGroup.
    JavaObject viewGroup = JavaClass("java.lang.Class").CallStatic("forName", "android.view.ViewGroup").AsObject();
    EXPECT_TRUE(viewGroup.Call("isInstance", view.Call("getParent")).AsBool());

    EXPECT_TRUE(Sim()->CloseBanner());
    Frame();
    EXPECT_EQ(banner->Count("onAdClose"), 1);
    EXPECT_FALSE(Sim()->bannerVisible());
}

TEST_F(SimulatedVivo, LoginAndANewRunStartAfresh) {
    Sim()->settings().loginDelay = 0.5;
    activity.Call("loginVivoAccount");
    EXPECT_EQ(Sim()->login(), Channels::SimulatedChannel::Result::Pending);
    Seconds(0.6);
    EXPECT_EQ(Sim()->login(), Channels::SimulatedChannel::Result::Succeeded);

    Sim()->settings().advertLoadDelay = 0.5;
    Sim()->settings().failRewardLoads = 3;
    // Leaves a load under way, due in 0.5 s, so the restart has a pending answer to drop.
    LoadReward();
    Engine::Init();
    EXPECT_EQ(Sim()->settings().failRewardLoads, 0) << "a new run makes the channel anew";
    EXPECT_EQ(Sim()->login(), Channels::SimulatedChannel::Result::None);
    EXPECT_TRUE(SimulatedActivity::Calls().empty());
    Seconds(1.0);
    EXPECT_TRUE(listener->hits.empty());  // the old run's answer was dropped
    EXPECT_EQ(JavaClass(kPlayerClass).GetStatic("currentActivity").AsObject(), activity);
}

}  // namespace simulated_vivo_test
