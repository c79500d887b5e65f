// The Huawei channel's Java side: the activity's "Login" and the app-side
// BannerClass, InterstitialClass and RewardClass with their own listener
// interfaces.
//
// | Java call                                          | Answer
// |----------------------------------------------------|------------------------------------------------------
// | activity "Login"()                                 | after loginDelay: signed in or refused
// | BannerClass "LoadBanner"(activity, id, listener)   | after bannerReadyDelay onAdLoaded (or onAdFailed(code));
// |                                                    | the player's close: onAdClosed
// | BannerClass "ShowBanner"(activity), "HideBanner"() | shown, hidden
// | InterstitialClass "LoadInter_video" /              | after advertLoadDelay onAdLoaded (or onAdFailed(code))
// |   "LoadInter_pic"(activity, id, listener)          |
// | InterstitialClass "ShowInter_video" /              | a loaded one: onAdOpened, onAdImpression,
// |   "ShowInter_pic"(activity)                        | interstitialShowTime later onAdClosed
// | RewardClass "LoadReward"(activity, id, listener)   | onRewardedLoaded (or onRewardAdFailedToLoad(code))
// | RewardClass "ShowReward"(activity, listener)       | onRewardAdOpened; at its end onRewarded(reward),
// |                                                    | onRewardAdClosed; closed early: onRewardAdClosed;
// |                                                    | nothing loaded: onRewardAdFailedToShow(code)
#include <optional>

#include "channels/simulated_channel.h"
#include "platform/core/debug.h"

namespace Channels {
namespace {

using Platform::JavaArgs;
using Platform::JavaCall;
using Platform::JavaCallKind;
using Platform::JavaObject;
using Platform::JavaValue;

// Each load stores its outcome and each show consumes it. Interstitials keep the load's listener
// in a slot per format, because their show call brings none; a rewarded video needs just the base
// class's flag, because its show call brings its own.
class SimulatedHuawei final : public SimulatedChannel {
public:
    // The banner is listed by its load call, the others by their show calls. No call kind is
    // given, so AdvertKind matches on class and method alone, and it does so whether or not an
    // advert is loaded.
    SimulatedHuawei()
        : SimulatedChannel("huawei", {{"BannerClass", "LoadBanner", "banner"},
                                      {"InterstitialClass", "ShowInter_pic", "interstitial-image"},
                                      {"InterstitialClass", "ShowInter_video", "interstitial-video"},
                                      {"RewardClass", "ShowReward", "reward"}}) {}

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        // Instance calls on the activity are settled here. Login is the one answered, and the rest
        // go to the generic side, so the code below deals with static methods alone.
        if (call.kind == JavaCallKind::Method && target == Platform::SimulatedActivity::Activity()) {
            if (m == "Login") {
                // No listener comes with this call, so the outcome shows only in login() and the
                // log.
                StartLogin(nullptr);
                return JavaValue();
            }
            return std::nullopt;
        }
        if (call.kind != JavaCallKind::StaticMethod) return std::nullopt;
        // The single argument shared by all failure callbacks below. The lambdas capture it by
        // copy because they run after this method has returned.
        JavaArgs code(1, JavaValue(3));
        if (cls == "BannerClass") {
            if (m == "LoadBanner") {
                JavaObject l = ArgObject(call, 2);
                Load(settings().bannerReadyDelay, settings().failBannerLoads,
                     [this, l] {
                         // Registered before onAdLoaded is fired, so the banner already counts as
                         // loaded when the listener runs. The close callback goes to the listener
                         // of the latest load.
                         BannerLoaded([l] { Fire(l, "onAdClosed"); });
                         Fire(l, "onAdLoaded");
                     },
                     [l, code] { Fire(l, "onAdFailed", code); });
                return JavaValue();
            }
            if (m == "ShowBanner" || m == "HideBanner") {
                // One expression serves both calls: true for ShowBanner, false for HideBanner.
                SetBannerVisible(m == "ShowBanner");
                return JavaValue();
            }
        } else if (cls == "InterstitialClass") {
            if (m == "LoadInter_video" || m == "LoadInter_pic") {
                // Worked out now and captured as a bool, since m refers to the call's own string,
                // which the delayed lambda must not rely on.
                bool pic = m == "LoadInter_pic";
                JavaObject l = ArgObject(call, 2);
                // Both formats draw on the same failure counter. With failInterstitialLoads at 1,
                // a picture load followed by a video load fails the picture and lets the video
                // through.
                Load(settings().advertLoadDelay, settings().failInterstitialLoads,
                     [this, l, pic] {
                         (pic ? pic_ : video_) = l;
                         // Fired after the slot is filled, so a listener that shows the advert
                         // straight from onAdLoaded finds it there.
                         Fire(l, "onAdLoaded");
                     },
                     [l, code] { Fire(l, "onAdFailed", code); });
                return JavaValue();
            }
            if (m == "ShowInter_video" || m == "ShowInter_pic") {
                JavaObject l;
                // Picks the slot by format, so a loaded video does not satisfy a picture show. On
                // success l receives the listener from the load and the slot is emptied, so each
                // show needs its own load; otherwise the miss is logged and no listener is called.
                if (!TakeLoaded(m == "ShowInter_pic" ? pic_ : video_, "interstitial", &l)) return JavaValue();
                PlayInterstitial(
                    [l] {
                        Fire(l, "onAdOpened");
                        Fire(l, "onAdImpression");
                    },
                    [l] { Fire(l, "onAdClosed"); });
                return JavaValue();
            }
        } else if (cls == "RewardClass") {
            if (m == "LoadReward") {
                JavaObject l = ArgObject(call, 2);
                Load(settings().advertLoadDelay, settings().failRewardLoads,
                     [this, l] {
                         // Set before onRewardedLoaded, so the listener may ask for the show at
                         // once.
                         SetRewardLoaded(true);
                         Fire(l, "onRewardedLoaded");
                     },
                     [l, code] { Fire(l, "onRewardAdFailedToLoad", code); });
                return JavaValue();
            }
            if (m == "ShowReward") {
                // The listener is argument 1 here but argument 2 in LoadReward, which also takes
                // an advert id.
                JavaObject l = ArgObject(call, 1);
                // Checked before PlayReward, which would only log the miss; the game's listener
                // has to hear of it through onRewardAdFailedToShow.
                if (!rewardLoaded()) {
                    Deliver(l, "onRewardAdFailedToShow", 0.0, code);
                    return JavaValue();
                }
                PlayReward([l] { Fire(l, "onRewardAdOpened"); },
                           [l] {
                               // The reward comes before the close, and its argument is a null
                               // object, so a listener gets no amount or type from it. An early
                               // close sends onRewardAdClosed alone, so onRewarded is what tells a
                               // finished video from an abandoned one.
                               Fire(l, "onRewarded", JavaArgs(1, JavaValue(JavaObject())));
                               Fire(l, "onRewardAdClosed");
                           },
                           [l] { Fire(l, "onRewardAdClosed"); });
                return JavaValue();
            }
        }
        // Reached by unknown classes and by unknown methods of the three known ones.
        return std::nullopt;
    }

private:
    // Listeners of the loaded interstitials, one per format. A filled slot means loaded, and
    // loading the same format again replaces its listener.
    JavaObject video_, pic_;
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulatedHuawei() { return std::make_unique<SimulatedHuawei>(); }

}  // namespace Channels
