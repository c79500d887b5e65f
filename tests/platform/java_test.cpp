/*
 * Runs the Java bridge against a simulated activity and checks both directions of it. Calls
 * through JavaClass and JavaObject are recorded in order by SimulatedActivity and answered by it,
 * with null for what it does not know. In the other direction, runnables and work from other
 * threads wait in a queue until a later Frame() runs them on the main thread. The record of calls
 * is static and shared, so a test clears it before counting.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/java/java_object.h"
#include "platform/java/simulated_activity.h"
#include "support/engine_fixture.h"
#include "support/recording_proxy.h"

using namespace Platform;

namespace {

const char* const kPlayerClass = "com.unity3d.player.UnityPlayer";
const char* const kRewardListener = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
const char* const kMediaListener = "com.vivo.mobilead.unified.base.callback.MediaListener";

using TestSupport::RecordingProxy;

class JavaBridgeTest : public TestSupport::EngineTest {
protected:
    JavaObject activity;
    // GoogleTest builds a new fixture for each test, so both proxies start without recorded hits.
    std::shared_ptr<RecordingProxy> listener = std::make_shared<RecordingProxy>(kRewardListener);
    std::shared_ptr<RecordingProxy> media = std::make_shared<RecordingProxy>(kMediaListener);

    // This override replaces the base SetUp, so it has to call it itself, ahead of the first Java
    // lookup.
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
    // Kept in a named handler because Remove below needs the same one that was added.
    Handler<const JavaCall&> print([&](const JavaCall& c) { printed.push_back(c.ToString()); });
    SimulatedActivity::OnCall().Add(print);

    // Drops what SetUp recorded: reading a static field counts as a call too, and calls[0] must be
    // InitAD.
    SimulatedActivity::Clear();
    activity.Call("InitAD", "app-1");
    LoadReward();
    // One argument for each plain kind. An integer literal goes over as Int, so a Java long has to
    // be asked for with JavaValue::Long.
    activity.Call("report", 7, JavaValue::Long(9), 1.5f, 2.25, true, nullptr);
    // Taken off before the ASSERTs below, which can leave the test early: the handler writes to
    // the local vector.
    SimulatedActivity::OnCall().Remove(print);

    const auto& calls = SimulatedActivity::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, JavaCallKind::Method);
    EXPECT_EQ(calls[0].objectId, activity.id());
    EXPECT_EQ(calls[0].method, "InitAD");
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].AsString(), "app-1");

    // A static call is identified by its class name, where the method call above is identified by
    // the id of its object.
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

    // A count can be asked for by method alone, by short class name and method, or by full class
    // name and method. A class that is given has to match: BannerClass finds nothing although
    // LoadRewardVideo was called.
    EXPECT_EQ(SimulatedActivity::CallCount("InitAD"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("RewardVideoClass.LoadRewardVideo"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("com.tarn.game.RewardVideoClass.LoadRewardVideo"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("BannerClass.LoadRewardVideo"), 0);

    ASSERT_EQ(printed.size(), 3u);
    // An object prints as its short class name, # and id. Strings are quoted, and the suffixes L
    // and f tell long and float from int and double.
    EXPECT_EQ(printed[0], "MainActivity#1.InitAD(\"app-1\")");
    EXPECT_EQ(printed[2], "MainActivity#1.report(7, 9L, 1.5f, 2.25, true, null)");
    // Compared only up to the listener's #, since the id that follows is not fixed by this test.
    EXPECT_NE(printed[1].find("RewardVideoClass.LoadRewardVideo(MainActivity#1, \"reward-pos\", "
                              "UnifiedVivoRewardVideoAdListener#"),
              std::string::npos)
        << printed[1];
}



// Posts a runnable from its Update, once.
class Poster : public Behaviour {
public:
    std::shared_ptr<JavaProxy> runnable;
    JavaObject handler;
    // The frame of the post, or -1 before it; Update also uses it as the guard against posting
    // twice.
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
    // The answer true means that the runnable was queued; it has not run before Frame() is called.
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
    // Leaves room for the post, the run one frame later and one more frame in which a second run
    // would show.
    Frame(3);
    ASSERT_EQ(runnable->Count("run"), 1);
    EXPECT_EQ(runnable->hits[0].frame, poster->postedIn + 1);

    // Work handed over from a Java thread runs on the main thread.
    std::thread::id ranOn;
    std::thread javaThread([&] { Java::PostToMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    // After the join the work is sure to be queued, and the count of 1 shows that the Java thread
    // handed it over without running it. ranOn is then written during Frame() on this thread, so
    // the two threads do not race for it.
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
    // A class nobody knows can still be constructed: the object carries its class name, and its
    // methods answer null.
    JavaObject made = JavaObject::New("com.example.Widget", "x");
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.className(), "com.example.Widget");
    EXPECT_TRUE(made.Call("frob").isNull());
    EXPECT_EQ(SimulatedActivity::CallCount("noSuchMethod"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("Widget.frob"), 1);
    // The method call, the static call, the field read, the construction and frob: field reads and
    // constructions are recorded as well.
    EXPECT_EQ(SimulatedActivity::Calls().size(), 5u);

    // Java's null: logged, answered null.
    JavaObject none;
    EXPECT_TRUE(none.Call("anything").isNull());
    EXPECT_TRUE(Debug::HistoryContains("null object"));
    // A callback to a missing listener is dropped with a warning.
    SimulatedActivity::Deliver(JavaObject(), "onAdReady", 0.5);
    Seconds(1.0);
    EXPECT_TRUE(Debug::HistoryContains("no listener for onAdReady"));
}



}  // namespace
