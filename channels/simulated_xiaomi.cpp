// The Xiaomi channel's Java side: the app-side BannerClass, InterstitialClass
// and RewardClass over the mimo advert SDK, and the activity's "Agree" and
// "ExitGame".
//
// | Java call                                         | Answer
// |---------------------------------------------------|------------------------------------------------------
// | activity "Agree"()                                | recorded
// | activity "ExitGame"()                             | the SDK's exit dialog: confirming quits the app
// | BannerClass "ReqAd"(id, load listener)            | after bannerReadyDelay onBannerAdLoadSuccess (or
// |                                                   | onAdLoadFailed(code, msg))
// | BannerClass "LoadAd"(activity, listener)          | onAdShow, onRenderSuccess; the player's close:
// |                                                   | onAdDismiss. "HideBannerView"(): hidden
// | InterstitialClass "LoadAd" / "LoadPicAd"(id, l)   | after advertLoadDelay onAdLoadSuccess (or
// |                                                   | onAdLoadFailed(code, msg))
// | InterstitialClass "ShowAd" / "ShowPicAd"(activity,| a loaded one: onAdShow, interstitialShowTime later
// |   listener)                                       | onAdClosed
// | RewardClass "LoadReward"(id, listener)            | onAdRequestSuccess, then onAdLoadSuccess (or
// |                                                   | onAdLoadFailed(code, msg))
// | RewardClass "ShowReward"(activity, listener)      | onAdPresent, onVideoStart; at its end
// |                                                   | onVideoComplete, onReward, onAdDismissed; closed
// |                                                   | early: onAdDismissed only
#include <optional>

#include "channels/simulated_channel.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"

namespace Channels {
namespace {

using Platform::JavaArgs;
using Platform::JavaCall;
using Platform::JavaCallKind;
using Platform::JavaObject;
using Platform::JavaValue;

// Answers the activity's own calls and the static calls of the banner, interstitial and reward
// classes. The adverts here are not objects with ids: an interstitial is known only by its kind,
// through one flag for video and one for pictures, which a load sets and a show asks for. Load and
// show each bring their own listener, and each answers only the one it was given. Reward readiness
// is passed to the base class with SetRewardLoaded, and the base class also runs the delays and
// the playing.
class SimulatedXiaomi final : public SimulatedChannel {
public:
    // The banner row names the request, ReqAd, and not LoadAd, which puts the banner on screen.
    SimulatedXiaomi()
        : SimulatedChannel("xiaomi", {{"BannerClass", "ReqAd", "banner"},
                                      {"InterstitialClass", "ShowPicAd", "interstitial-image"},
                                      {"InterstitialClass", "ShowAd", "interstitial-video"},
                                      {"RewardClass", "ShowReward", "reward"}}) {}

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        // Activity calls are recognised by the target object, not by class name. They are settled
        // here, so an unknown activity method never reaches the advert classes below.
        if (call.kind == JavaCallKind::Method && target == Platform::SimulatedActivity::Activity()) {
            if (m == "Agree") return JavaValue();
            if (m == "ExitGame") {
                // Confirming quits the application directly, as ExitGame brings no listener to
                // tell. Cancelling has no callback.
                OpenExitDialog([] { Platform::Application::Quit(); }, nullptr);
                return JavaValue();
            }
            return std::nullopt;
        }
        if (call.kind != JavaCallKind::StaticMethod) return std::nullopt;
        if (cls == "BannerClass") {
            if (m == "ReqAd") {
                JavaObject l = ArgObject(call, 1);
                // This only reports whether a banner could be filled; nothing becomes visible
                // until LoadAd.
                Load(settings().bannerReadyDelay, settings().failBannerLoads,
                     [l] { Fire(l, "onBannerAdLoadSuccess"); },
                     [l] { Fire(l, "onAdLoadFailed", CodeAndMessage(-300, "no banner to fill")); });
                return JavaValue();
            }
            if (m == "LoadAd") {
                JavaObject l = ArgObject(call, 1);
                SetBannerVisible(true);
                // The dismiss answer goes to the listener of LoadAd, not to the one that ReqAd was
                // given.
                BannerLoaded([l] { Fire(l, "onAdDismiss"); });
                // Both answers are due without delay, since the waiting was already done in ReqAd.
                Deliver(l, "onAdShow", 0.0);
                Deliver(l, "onRenderSuccess", 0.0);
                return JavaValue();
            }
            if (m == "HideBannerView") {
                // Hiding sends no onAdDismiss from here; that answer belongs to the close callback
                // given to BannerLoaded.
                SetBannerVisible(false);
                return JavaValue();
            }
        } else if (cls == "InterstitialClass") {
            if (m == "LoadAd" || m == "LoadPicAd") {
                // Chooses which flag a successful load sets. After LoadPicAd alone, ShowPicAd has
                // an advert to show while ShowAd does not.
                bool pic = m == "LoadPicAd";
                JavaObject l = ArgObject(call, 1);
                Load(settings().advertLoadDelay, settings().failInterstitialLoads,
                     [this, l, pic] {
                         (pic ? picLoaded_ : videoLoaded_) = true;
                         // Called after the flag is set, so a listener may show the advert
                         // straight from this callback.
                         Fire(l, "onAdLoadSuccess");
                     },
                     [l] { Fire(l, "onAdLoadFailed", CodeAndMessage(-300, "no advert to fill")); });
                return JavaValue();
            }
            if (m == "ShowAd" || m == "ShowPicAd") {
                // Without a loaded advert of the matching kind the call is answered, but its
                // listener hears nothing.
                if (!TakeLoaded(m == "ShowPicAd" ? picLoaded_ : videoLoaded_, "interstitial")) return JavaValue();
                JavaObject l = ArgObject(call, 1);
                PlayInterstitial([l] { Fire(l, "onAdShow"); }, [l] { Fire(l, "onAdClosed"); });
                return JavaValue();
            }
        } else if (cls == "RewardClass") {
            if (m == "LoadReward") {
                JavaObject l = ArgObject(call, 1);
                // Reports the request, not the advert, so it is sent before the outcome is known.
                // A failing load therefore gives onAdRequestSuccess and later onAdLoadFailed.
                Deliver(l, "onAdRequestSuccess", 0.0);
                Load(settings().advertLoadDelay, settings().failRewardLoads,
                     [this, l] {
                         // Readiness is recorded before the listener hears of it, so a ShowReward
                         // made from onAdLoadSuccess comes after the record.
                         SetRewardLoaded(true);
                         Fire(l, "onAdLoadSuccess");
                     },
                     [l] { Fire(l, "onAdLoadFailed", CodeAndMessage(-300, "no advert to fill")); });
                return JavaValue();
            }
            if (m == "ShowReward") {
                JavaObject l = ArgObject(call, 1);
                // No flag is checked here, unlike for interstitials; the call goes straight to
                // PlayReward with three callbacks, for the start, the full end and the early
                // close.
                PlayReward(
                    [l] {
                        Fire(l, "onAdPresent");
                        Fire(l, "onVideoStart");
                    },
                    [l] {
                        Fire(l, "onVideoComplete");
                        // Sent only when the video plays to its end, and before onAdDismissed, so
                        // the listener knows of the reward by the time the advert closes. An early
                        // close sends onAdDismissed alone.
                        Fire(l, "onReward");
                        Fire(l, "onAdDismissed");
                    },
                    [l] { Fire(l, "onAdDismissed"); });
                return JavaValue();
            }
        }
        return std::nullopt;
    }

private:
    // Flags, not counts: two loads of the same kind in a row leave one advert ready, not two.
    bool videoLoaded_ = false, picLoaded_ = false;
};

}  // namespace

// Hands ownership to the caller, who sees only the base class.
std::unique_ptr<SimulatedChannel> MakeSimulatedXiaomi() { return std::make_unique<SimulatedXiaomi>(); }

}  // namespace Channels
