/*
 * Tests the helpers that carry calls from the game to Java objects, using a simulated activity and
 * a simulated Vivo channel. Work for the UI thread is posted and runs with a later frame, so the
 * tests make the call, advance with Frame and then look at the result. The activity counts Java
 * calls by name, which shows what is cached and what is made anew.
 */
#include <gtest/gtest.h>

#include <memory>

#include "channels/simulated_channel.h"
#include "platform/java/simulated_activity.h"
#include "platform/core/screen.h"
#include "publisher/android_ad_tool.h"
#include "publisher/bw_id_manager.h"
#include "publisher/bw_utils.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace bw_utils_test {

class JavaBridgeHelpers : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // Installed ahead of the base SetUp, so the channel is already in place when the engine
        // starts.
        Channels::SimulatedChannel::Install(BWIDManager::ChannelType::Vivo);
        EngineTest::SetUp();
    }
    // A banner view in the activity's layout, as the channel's banner
    // listener receives it.
    JavaObject LoadedBannerView() {
        struct Listener : JavaProxy {
            Listener() : JavaProxy("com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener") {}
            JavaObject view;
            JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
                // Just this callback carries the view. The others are ignored, and the view stays
                // null if it never arrives, which is why a caller asserts on it.
                if (method == "onAdReady" && !args.empty()) view = args[0].AsObject();
                return {};
            }
        };
        auto listener = std::make_shared<Listener>();
        JavaClass("com.tarn.game.BannerClass").CallStatic("LoadBannerAd", BWUtils::GetActivity(), "banner", listener);
        // Gives the load time to report through the listener before the view is read.
        Seconds(1.0);
        return listener->view;
    }
};

TEST_F(JavaBridgeHelpers, WorkIsPostedToTheUIThreadThroughOneCachedHandler) {
    EXPECT_EQ(BWUtils::GetActivity(), SimulatedActivity::Activity());
    int runs = 0;
    BWUtils::ActionRunRannable([&] { ++runs; });
    BWUtils::ActionRunRannable([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "the post returns at once";
    Frame();
    EXPECT_EQ(runs, 2);
    // Two posts but one looper lookup: the second post reuses the handler made for the first.
    EXPECT_EQ(SimulatedActivity::CallCount("getMainLooper"), 1);
    EXPECT_EQ(SimulatedActivity::CallCount("post"), 2);

    Engine::Init();  // a new run makes its handler anew
    BWUtils::ActionRunRannable([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 3);
    // The count is 1 and not 2, so it began anew with the run, and the new run fetched the looper
    // once for its own handler.
    EXPECT_EQ(SimulatedActivity::CallCount("getMainLooper"), 1);
}

TEST_F(JavaBridgeHelpers, TheBannerToolAddsShowsAndHidesTheViewOnANewInstanceEachTime) {
    JavaObject view = LoadedBannerView();
    ASSERT_FALSE(view.isNull());
    // Drops what loading the view recorded, so the three constructions counted at the end belong
    // to the add, the show and the hide.
    SimulatedActivity::Clear();
    AndroidADTool::AddBannerView(view);
    AndroidADTool::ShowBanner();
    EXPECT_FALSE(Channels::SimulatedChannel::Current()->bannerVisible()) << "runs on the UI thread, later";
    Frame();
    EXPECT_TRUE(Channels::SimulatedChannel::Current()->bannerVisible());
    AndroidADTool::HideBanner();
    Frame();
    EXPECT_FALSE(Channels::SimulatedChannel::Current()->bannerVisible());
    EXPECT_EQ(SimulatedActivity::CallCount("AndroidADTool.<init>"), 3);
}

TEST_F(JavaBridgeHelpers, ViewsLeaveOnlyAViewGroupParent) {
    JavaObject view = LoadedBannerView();
    AndroidADTool::AddBannerView(view);
    Frame();
    ASSERT_FALSE(view.Call("getParent").isNull());
    BWUtils::RemoveFromSuperView(JavaObject());  // nothing for a null view
    BWUtils::RemoveAllViewsInViewGroup(view);     // a banner view is no view group
    // Posted work gets its chance to run here. Checking the parent without this frame would prove
    // nothing.
    Frame();
    ASSERT_FALSE(view.Call("getParent").isNull());

    BWUtils::RemoveFromSuperView(view);
    Frame();
    EXPECT_TRUE(view.Call("getParent").isNull());
    EXPECT_EQ(SimulatedActivity::CallCount("forName"), 1) << "the view-group class is looked up once";
}

TEST_F(JavaBridgeHelpers, SmallConversions) {
    // A null map gives no value at all, which a caller can tell apart from an empty dictionary.
    EXPECT_FALSE(BWUtils::ConvertJavaMapToDictionary(JavaObject()).has_value());
    Seconds(0.5);
    // The clock counts milliseconds, so 0.5 s should read about 500; the tolerance of 20 leaves
    // room for frame steps.
    EXPECT_NEAR(static_cast<double>(BWUtils::GetSystemClockElapsedRealtime()), 500.0, 20.0);
    Screen::SetResolution(1920, 1080);
    EXPECT_TRUE(BWUtils::IsLandScreen());
    Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(BWUtils::IsLandScreen());
}

}  // namespace bw_utils_test
