// What each simulated channel reads as a request for an advert, by the
// kind of call, its class (short or full name) and its method.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "channels/simulated_channel.h"
#include "platform/java/java_object.h"

namespace simulated_advert_kinds_test {

using Channels::SimulatedChannel;
using Platform::JavaCall;
using Platform::JavaCallKind;

struct Case {
    std::unique_ptr<SimulatedChannel> (*make)();
    JavaCallKind kind;
    const char* className;
    const char* method;
    const char* advert;  // "" when it is no advert
};

TEST(SimulatedAdvertKinds, EachChannelNamesItsAdvertCalls) {
    const Case cases[] = {
        {Channels::MakeSimulatedXiaomi, JavaCallKind::StaticMethod, "com.bw.ad.InterstitialClass", "ShowPicAd",
         "interstitial-image"},
        {Channels::MakeSimulatedXiaomi, JavaCallKind::StaticMethod, "BannerClass", "ShowPicAd", ""},
        {Channels::MakeSimulatedHuawei, JavaCallKind::StaticMethod, "RewardClass", "ShowReward", "reward"},
        {Channels::MakeSimulatedJiuYou, JavaCallKind::StaticMethod, "Splash", "Show", "splash"},
        // Vivo's activity methods name the advert whatever the class.
        {Channels::MakeSimulatedVivo, JavaCallKind::Method, "com.bw.MainActivity", "ShowRewardVideo", "reward"},
        {Channels::MakeSimulatedVivo, JavaCallKind::Method, "Other", "ShowImageAd", "interstitial-image"},
        // Oppo: a splash is made by its constructor; the others are shown
        // by a method of the advert object, never by a static call.
        {Channels::MakeSimulatedOppo, JavaCallKind::Constructor, "com.heytap.msp.mobad.api.ad.LandSplashAd", "<init>",
         "splash"},
        {Channels::MakeSimulatedOppo, JavaCallKind::Method, "SplashAd", "showAd", ""},
        {Channels::MakeSimulatedOppo, JavaCallKind::Method, "InterstitialVideoAd", "showAd", "interstitial-video"},
        {Channels::MakeSimulatedOppo, JavaCallKind::StaticMethod, "RewardVideoAd", "showAd", ""},
        {Channels::MakeSimulatedOppo, JavaCallKind::Method, "BannerAd", "loadAd", "banner"},
        // 4399: any class's splash load; "show" of the three advert classes.
        {Channels::MakeSimulated4399, JavaCallKind::Method, "AdUnionSplash", "loadSplashAd", "splash"},
        {Channels::MakeSimulated4399, JavaCallKind::Method, "AdUnionFullScreenVideo", "show", "interstitial-video"},
        {Channels::MakeSimulated4399, JavaCallKind::Method, "AdUnionBanner", "show", ""},
        {Channels::MakeSimulatedGameBox, JavaCallKind::StaticMethod, "RewardClass", "ShowReward", ""},
    };
    for (const Case& c : cases) {
        auto channel = c.make();
        JavaCall call;
        call.kind = c.kind;
        call.className = c.className;
        call.method = c.method;
        EXPECT_EQ(channel->AdvertKind(call), c.advert) << channel->name() << " " << c.className << "." << c.method;
    }
}

}  // namespace simulated_advert_kinds_test
