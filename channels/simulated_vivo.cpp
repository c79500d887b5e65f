// The Vivo channel's Java side:
//
// | Java call (arguments)                                   | Answer
// |---------------------------------------------------------|------------------------------------------------
// | activity "Init"(), "InitAD"(app id), "jumpLunTan"()     | recorded only
// | activity "loginVivoAccount"()                           | after loginDelay: login succeeded or refused
// | activity "fillRealName"()                               | after realNameDelay: certified or refused
// | activity "ExitGame"(exit callback)                      | opens the exit dialog: onExitConfirm /
// |                                                         | onExitCancel
// | BannerClass "LoadBannerAd"(activity, id, listener)      | after bannerReadyDelay: onAdReady(view), onAdShow;
// |                                                         | a failing load: onAdFailed(error); the player's
// |                                                         | close: onAdClose
// | InterstitialVideoClass "LoadVideoAd"(activity, id,      | after advertLoadDelay: onAdReady, or
// |   listener, media listener), "LoadImageAd"(activity,    | onAdFailed(error) for a failing load
// |   id, listener)                                         |
// | InterstitialVideoClass "ShowVideoAd" / "ShowImageAd"    | a loaded advert: onAdShow (media onVideoStart);
// |   (activity)                                            | after interstitialShowTime: (media
// |                                                         | onVideoCompletion), onAdClose. None: no answer
// | RewardVideoClass "LoadRewardVideo"(activity, id,        | after advertLoadDelay: onAdReady, or
// |   listener, media listener)                             | onAdFailed(error)
// | RewardVideoClass "ShowRewardVideo"(activity)            | the last loaded video: onAdShow, media
// |                                                         | onVideoStart; after rewardedPlayTime: media
// |                                                         | onVideoCompletion, then onAdClose; closed
// |                                                         | early: onAdClose only. None loaded: no answer
// | SplashActivity / LandSplashActivity "ShowSplash"        | after advertLoadDelay: onADPresent; splashTime
// |   (activity, id, listener)                              | later: onADDismissed
//
// Each load answers its own listener. A show plays the most recently loaded
// advert of its kind and uses it up.
#include <optional>

#include "channels/simulated_channel.h"
#include "platform/core/debug.h"

namespace Channels {
namespace {

using Platform::JavaCall;
using Platform::JavaCallKind;
using Platform::JavaObject;
using Platform::JavaValue;

const char* const kAdError = "com.vivo.mobilead.unified.base.VivoAdError";

struct Loaded {
    JavaObject listener;
    JavaObject media;
};

class SimulatedVivo final : public SimulatedChannel {
public:
    SimulatedVivo()
        : SimulatedChannel("vivo", {{"", "ShowSplash", "splash"},
                                    {"", "LoadBannerAd", "banner"},
                                    {"", "ShowImageAd", "interstitial-image"},
                                    {"", "ShowVideoAd", "interstitial-video"},
                                    {"", "ShowRewardVideo", "reward"}}) {}

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        if (call.kind == JavaCallKind::Method && target == Platform::SimulatedActivity::Activity()) {
            if (m == "Init" || m == "InitAD" || m == "jumpLunTan" || m == "finish") return JavaValue();
            if (m == "loginVivoAccount") {
                StartLogin(nullptr);
                return JavaValue();
            }
            if (m == "fillRealName") {
                StartRealName(nullptr);
                return JavaValue();
            }
            if (m == "ExitGame") {
                JavaObject cb = ArgObject(call, 0);
                OpenExitDialog([cb] { Fire(cb, "onExitConfirm"); }, [cb] { Fire(cb, "onExitCancel"); });
                return JavaValue();
            }
            return std::nullopt;
        }
        if (call.kind != JavaCallKind::StaticMethod) return std::nullopt;
        if (cls == "RewardVideoClass") {
            if (m == "LoadRewardVideo") {
                JavaObject listener = ArgObject(call, 2), media = ArgObject(call, 3);
                Load(settings().advertLoadDelay, settings().failRewardLoads,
                     [this, listener, media] {
                         reward_ = Loaded{listener, media};
                         SetRewardLoaded(true);
                         Fire(listener, "onAdReady");
                     },
                     [listener] { FireError(listener, "onAdFailed", kAdError, 40218, "no advert to fill"); });
                return JavaValue();
            }
            if (m == "ShowRewardVideo") {
                Loaded ad = reward_;
                PlayReward(
                    [ad] {
                        Fire(ad.listener, "onAdShow");
                        Fire(ad.media, "onVideoStart");
                    },
                    [ad] {
                        Fire(ad.media, "onVideoCompletion");
                        Fire(ad.listener, "onAdClose");
                    },
                    [ad] { Fire(ad.listener, "onAdClose"); });
                return JavaValue();
            }
        } else if (cls == "InterstitialVideoClass") {
            if (m == "LoadVideoAd" || m == "LoadImageAd") {
                bool video = m == "LoadVideoAd";
                JavaObject listener = ArgObject(call, 2), media = video ? ArgObject(call, 3) : JavaObject();
                Load(settings().advertLoadDelay, settings().failInterstitialLoads,
                     [this, video, listener, media] {
                         (video ? video_ : image_) = Loaded{listener, media};
                         Fire(listener, "onAdReady");
                     },
                     [listener] { FireError(listener, "onAdFailed", kAdError, 40218, "no advert to fill"); });
                return JavaValue();
            }
            if (m == "ShowVideoAd" || m == "ShowImageAd") {
                bool video = m == "ShowVideoAd";
                std::optional<Loaded> taken;
                if (!TakeLoaded(video ? video_ : image_, std::string(video ? "video" : "image") + " interstitial",
                                &taken))
                    return JavaValue();
                const Loaded ad = *taken;
                PlayInterstitial(
                    [ad, video] {
                        Fire(ad.listener, "onAdShow");
                        if (video) Fire(ad.media, "onVideoStart");
                    },
                    [ad, video] {
                        if (video) Fire(ad.media, "onVideoCompletion");
                        Fire(ad.listener, "onAdClose");
                    });
                return JavaValue();
            }
        } else if (cls == "BannerClass" && m == "LoadBannerAd") {
            JavaObject listener = ArgObject(call, 2);
            Load(settings().bannerReadyDelay, settings().failBannerLoads,
                 [this, listener] {
                     JavaObject view = Platform::SimulatedActivity::NewView(
                         "com.vivo.mobilead.unified.banner.VivoBannerView", true);
                     BannerLoaded([listener] { Fire(listener, "onAdClose"); });
                     Fire(listener, "onAdReady", Platform::JavaArgs(1, JavaValue(view)));
                     Fire(listener, "onAdShow");
                 },
                 [listener] { FireError(listener, "onAdFailed", kAdError, 40218, "no banner to fill"); });
            return JavaValue();
        } else if ((cls == "SplashActivity" || cls == "LandSplashActivity") && m == "ShowSplash") {
            JavaObject listener = ArgObject(call, 2);
            Deliver(listener, "onADPresent", settings().advertLoadDelay);
            Deliver(listener, "onADDismissed", settings().advertLoadDelay + settings().splashTime);
            return JavaValue();
        }
        return std::nullopt;
    }

private:
    Loaded reward_;
    std::optional<Loaded> video_, image_;
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulatedVivo() { return std::make_unique<SimulatedVivo>(); }

}  // namespace Channels
