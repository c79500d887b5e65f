#include <gtest/gtest.h>

#include <thread>

#include "platform/java/java_object.h"
#include "platform/java/simulated_activity.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

const char* const kPlayerClass = "com.unity3d.player.UnityPlayer";
const char* const kRewardListener = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
const char* const kMediaListener = "com.vivo.mobilead.unified.base.callback.MediaListener";

// A listener that notes every method the Java side calls, with when and on
// which thread.
class RecordingProxy : public JavaProxy {
public:
    using JavaProxy::JavaProxy;
    struct Hit {
        std::string method;
        JavaArgs args;
        double realTime;
        long frame;
        std::thread::id thread;
    };
    std::vector<Hit> hits;

    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
        hits.push_back({method, args, Time::unscaledTime(), Time::frameCount(), std::this_thread::get_id()});
        return {};
    }
    const Hit* Find(const std::string& method) const {
        for (auto& h : hits)
            if (h.method == method) return &h;
        return nullptr;
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (auto& h : hits) n += h.method == method;
        return n;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.method);
        return out;
    }
};

class JavaBridgeTest : public TestSupport::EngineTest {
protected:
    JavaObject activity;
    std::shared_ptr<RecordingProxy> listener = std::make_shared<RecordingProxy>(kRewardListener);
    std::shared_ptr<RecordingProxy> media = std::make_shared<RecordingProxy>(kMediaListener);

    void SetUp() override {
        EngineTest::SetUp();
        activity = JavaClass(kPlayerClass).GetStatic("currentActivity").AsObject();
    }
    void LoadReward() {
        JavaClass("com.tarn.game.RewardVideoClass").CallStatic("LoadRewardVideo", activity, "reward-pos", listener, media);
    }
    void ShowReward() { JavaClass("com.tarn.game.RewardVideoClass").CallStatic("ShowRewardVideo", activity); }
};

TEST_F(JavaBridgeTest, CallsAreRecordedWithTheirTargetsAndArguments) {
    ASSERT_FALSE(activity.isNull());
    EXPECT_EQ(activity, SimulatedActivity::Activity());

    std::vector<std::string> printed;
    Handler<const JavaCall&> print([&](const JavaCall& c) { printed.push_back(c.ToString()); });
    SimulatedActivity::OnCall().Add(print);

    SimulatedActivity::Clear();
    activity.Call("InitAD", "app-1");
    LoadReward();
    activity.Call("report", 7, JavaValue::Long(9), 1.5f, 2.25, true, nullptr);
    SimulatedActivity::OnCall().Remove(print);

    const auto& calls = SimulatedActivity::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, JavaCallKind::Method);
    EXPECT_EQ(calls[0].objectId, activity.id());
    EXPECT_EQ(calls[0].method, "InitAD");
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].AsString(), "app-1");

    EXPECT_EQ(calls[1].kind, JavaCallKind::StaticMethod);
    EXPECT_EQ(calls[1].className, "com.tarn.game.RewardVideoClass");
    ASSERT_EQ(calls[1].args.size(), 4u);
    EXPECT_EQ(calls[1].args[0].AsObject(), activity);
    EXPECT_EQ(calls[1].args[1].AsString(), "reward-pos");
    // A proxy passed twice is the same Java object, standing for the proxy.
    EXPECT_EQ(calls[1].args[2].AsObject().proxy(), listener);
    EXPECT_EQ(calls[1].args[2].AsObject(), listener->AsJavaObject());
    EXPECT_EQ(calls[1].args[3].AsObject().proxy(), media);

    std::vector<JavaType> kinds;
    for (auto& a : calls[2].args) kinds.push_back(a.type());
    EXPECT_EQ(kinds, (std::vector<JavaType>{JavaType::Int, JavaType::Long, JavaType::Float, JavaType::Double,
                                            JavaType::Bool, JavaType::Null}));

    EXPECT_EQ(SimulatedActivity::CallCount("InitAD"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("RewardVideoClass.LoadRewardVideo"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("com.tarn.game.RewardVideoClass.LoadRewardVideo"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("BannerClass.LoadRewardVideo"), 0);

    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0], "MainActivity#1.InitAD(\"app-1\")");
    EXPECT_EQ(printed[2], "MainActivity#1.report(7, 9L, 1.5f, 2.25, true, null)");
    EXPECT_NE(printed[1].find("RewardVideoClass.LoadRewardVideo(MainActivity#1, \"reward-pos\", "
                              "UnifiedVivoRewardVideoAdListener#"),
              std::string::npos)
        << printed[1];
}

TEST_F(JavaBridgeTest, RewardedVideoAnswersOnTheMainThreadOnRealTimeUnderASlowedClock) {
    SimulatedActivity::settings().advertLoadDelay = 1.0;
    SimulatedActivity::settings().rewardedPlayTime = 3.0;
    Time::SetTimeScale(1e-5f);
    const auto mainThread = std::this_thread::get_id();

    double loadAt = Time::unscaledTime();
    LoadReward();
    Seconds(0.9);
    EXPECT_TRUE(listener->hits.empty());
    EXPECT_FALSE(SimulatedActivity::rewardLoaded());
    Seconds(0.2);
    ASSERT_NE(listener->Find("onAdReady"), nullptr);
    EXPECT_NEAR(listener->Find("onAdReady")->realTime - loadAt, 1.0, kFrame + 1e-9);
    EXPECT_TRUE(SimulatedActivity::rewardLoaded());

    ShowReward();
    double showAt = Time::unscaledTime();
    EXPECT_TRUE(SimulatedActivity::rewardPlaying());
    Frame();
    EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"onAdReady", "onAdShow"}));
    EXPECT_EQ(media->Methods(), (std::vector<std::string>{"onVideoStart"}));
    Seconds(2.9);
    EXPECT_EQ(listener->Count("onAdClose"), 0);
    Seconds(0.2);
    ASSERT_EQ(listener->Count("onAdClose"), 1);
    ASSERT_EQ(media->Count("onVideoCompletion"), 1);
    EXPECT_NEAR(listener->Find("onAdClose")->realTime - showAt, 3.0, kFrame + 1e-9);
    // Completion comes first, in the same frame as the close.
    EXPECT_EQ(media->Find("onVideoCompletion")->frame, listener->Find("onAdClose")->frame);
    auto& cbs = SimulatedActivity::Callbacks();
    EXPECT_EQ(cbs[cbs.size() - 2].method, "onVideoCompletion");
    EXPECT_EQ(cbs.back().method, "onAdClose");

    for (auto* p : {listener.get(), media.get()})
        for (auto& h : p->hits) EXPECT_EQ(h.thread, mainThread) << h.method;
    EXPECT_FALSE(SimulatedActivity::rewardPlaying());
    EXPECT_FALSE(SimulatedActivity::rewardLoaded());

    // The video was used up: showing again answers nothing.
    ShowReward();
    Seconds(4.0);
    EXPECT_EQ(listener->Count("onAdShow"), 1);
}

TEST_F(JavaBridgeTest, AnEarlyCloseGivesACloseWithoutCompletion) {
    SimulatedActivity::settings().rewardedPlayTime = 3.0;
    LoadReward();
    Seconds(1.5);
    ShowReward();
    Seconds(1.0);
    EXPECT_TRUE(SimulatedActivity::CloseVideoEarly());
    EXPECT_EQ(listener->Count("onAdClose"), 0);  // in the next frame
    Frame();
    EXPECT_EQ(listener->Count("onAdClose"), 1);
    Seconds(4.0);
    EXPECT_EQ(listener->Count("onAdClose"), 1);
    EXPECT_EQ(media->Count("onVideoCompletion"), 0);
    EXPECT_FALSE(SimulatedActivity::CloseVideoEarly());
}

// Posts a runnable from its Update, once.
class Poster : public Behaviour {
public:
    std::shared_ptr<JavaProxy> runnable;
    JavaObject handler;
    long postedIn = -1;
    void Update() override {
        if (postedIn >= 0) return;
        postedIn = Time::frameCount();
        handler.Call("post", runnable);
    }
};

TEST_F(JavaBridgeTest, PostedRunnablesRunInTheNextFrame) {
    auto runnable = std::make_shared<RecordingProxy>("java.lang.Runnable");
    JavaObject looper = JavaClass("android.os.Looper").CallStatic("getMainLooper").AsObject();
    ASSERT_FALSE(looper.isNull());
    JavaObject handler = JavaObject::New("android.os.Handler", looper);

    // Posted between frames.
    long before = Time::frameCount();
    EXPECT_TRUE(handler.Call("post", runnable).AsBool());
    EXPECT_TRUE(runnable->hits.empty());
    Frame();
    ASSERT_EQ(runnable->Count("run"), 1);
    EXPECT_EQ(runnable->hits[0].frame, before + 1);

    // Posted inside a frame: not in that frame.
    runnable->hits.clear();
    auto* poster = GameObject::Create("poster")->AddComponent<Poster>();
    poster->runnable = runnable;
    poster->handler = handler;
    Frame(3);
    ASSERT_EQ(runnable->Count("run"), 1);
    EXPECT_EQ(runnable->hits[0].frame, poster->postedIn + 1);

    // Work handed over from a Java thread runs on the main thread.
    std::thread::id ranOn;
    std::thread javaThread([&] { Java::PostToMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    javaThread.join();
    EXPECT_EQ(Java::PendingMainThreadWork(), 1u);
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JavaBridgeTest, UnknownCallsAreAnsweredNull) {
    SimulatedActivity::Clear();
    EXPECT_TRUE(activity.Call("noSuchMethod", 3).isNull());
    EXPECT_TRUE(JavaClass("com.example.Nothing").CallStatic("run").isNull());
    EXPECT_TRUE(JavaClass("com.example.Nothing").GetStatic("FIELD").isNull());
    JavaObject made = JavaObject::New("com.example.Widget", "x");
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.className(), "com.example.Widget");
    EXPECT_TRUE(made.Call("frob").isNull());
    EXPECT_EQ(SimulatedActivity::CallCount("noSuchMethod"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("Widget.frob"), 1);
    EXPECT_EQ(SimulatedActivity::Calls().size(), 5u);

    // Java's null: logged, answered null.
    JavaObject none;
    EXPECT_TRUE(none.Call("anything").isNull());
    EXPECT_TRUE(Debug::HistoryContains("null object"));
    // Listeners missing from a load: the answer is dropped with a warning.
    JavaClass("RewardVideoClass").CallStatic("LoadRewardVideo", activity);
    Seconds(2.0);
    EXPECT_TRUE(Debug::HistoryContains("no listener for onAdReady"));
}

TEST_F(JavaBridgeTest, ExitDialogBannerAndFailedLoads) {
    // The exit dialog waits for the player.
    auto exit = std::make_shared<RecordingProxy>("com.vivo.unionsdk.open.VivoExitCallback");
    activity.Call("ExitGame", exit);
    Seconds(1.0);
    EXPECT_TRUE(SimulatedActivity::exitDialogOpen());
    EXPECT_TRUE(exit->hits.empty());
    EXPECT_TRUE(SimulatedActivity::AnswerExit(false));
    Frame();
    EXPECT_EQ(exit->Methods(), (std::vector<std::string>{"onExitCancel"}));
    EXPECT_FALSE(SimulatedActivity::AnswerExit(true));

    // A banner whose first load fails.
    SimulatedActivity::settings().failBannerLoads = 1;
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
    EXPECT_TRUE(SimulatedActivity::bannerVisible());
    JavaObject viewGroup = JavaClass("java.lang.Class").CallStatic("forName", "android.view.ViewGroup").AsObject();
    EXPECT_TRUE(viewGroup.Call("isInstance", view.Call("getParent")).AsBool());

    EXPECT_TRUE(SimulatedActivity::CloseBanner());
    Frame();
    EXPECT_EQ(banner->Count("onAdClose"), 1);
    EXPECT_FALSE(SimulatedActivity::bannerVisible());
}

TEST_F(JavaBridgeTest, LoginAndANewRunStartAfresh) {
    SimulatedActivity::settings().loginDelay = 0.5;
    activity.Call("loginVivoAccount");
    EXPECT_EQ(SimulatedActivity::login(), SimulatedActivity::Result::Pending);
    Seconds(0.6);
    EXPECT_EQ(SimulatedActivity::login(), SimulatedActivity::Result::Succeeded);

    SimulatedActivity::settings().advertLoadDelay = 0.5;
    SimulatedActivity::settings().failRewardLoads = 3;
    LoadReward();
    Engine::Init();
    EXPECT_EQ(SimulatedActivity::settings().failRewardLoads, 0);
    EXPECT_EQ(SimulatedActivity::login(), SimulatedActivity::Result::None);
    EXPECT_TRUE(SimulatedActivity::Calls().empty());
    Seconds(1.0);
    EXPECT_TRUE(listener->hits.empty());  // the old run's answer was dropped
    EXPECT_EQ(JavaClass(kPlayerClass).GetStatic("currentActivity").AsObject(), activity);
}

}  // namespace
