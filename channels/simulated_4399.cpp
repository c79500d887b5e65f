// The 4399 ad-union SDK on the Java side. Advert objects load themselves
// when they are made.
//
// | Java call                                              | Answer
// |--------------------------------------------------------|----------------------------------------------------
// | AdUnionSDK "init"(activity, app id, false, listener)   | after advertLoadDelay onSucceed (onFailed(message)
// |                                                        | when initFails)
// | new AdUnionBanner(activity, id, listener); "loadAd"()  | after bannerReadyDelay onBannerLoaded(view) (or
// |                                                        | onBannerFailed(message)); the player's close:
// |                                                        | onBannerClosed
// | new AdUnionInterstitial(activity, id, listener)        | onInterstitialLoaded (or onInterstitialLoadFailed);
// |                                                        | "show": interstitialShowTime later
// |                                                        | onInterstitialClosed
// | new AdUnionFullScreenVideo(activity, id, 2, listener)  | onVideoAdLoaded (or onVideoAdFailed); "isReady";
// |                                                        | "show": onVideoAdShow, later onVideoAdComplete(false),
// |                                                        | onVideoAdClosed
// | new AdUnionRewardVideo(activity, id, listener)         | onVideoAdLoaded (or onVideoAdFailed); "isReady";
// |                                                        | "show": onVideoAdShow; at its end onVideoAdComplete,
// |                                                        | onVideoAdClosed; closed early: onVideoAdClosed
// | new AdUnionSplash(); "loadSplashAd"(activity,          | onSplashExposure, splashTime later onSplashDismissed
// |   container, id, listener)                             |
#include <map>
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
using Platform::SimulatedActivity;

JavaArgs Message(const std::string& m) { return JavaArgs(1, JavaValue(m)); }

class Simulated4399 final : public SimulatedChannel {
public:
    // Each row ties a Java call to an advert kind. Splash and banner are listed by their load
    // calls, as they have no show call here; the other three by "show".
    Simulated4399()
        : SimulatedChannel("4399", {{"", "loadSplashAd", "splash"},
                                    {"AdUnionBanner", "loadAd", "banner"},
                                    {"AdUnionInterstitial", "show", "interstitial-image"},
                                    {"AdUnionFullScreenVideo", "show", "interstitial-video"},
                                    {"AdUnionRewardVideo", "show", "reward"}}) {}

protected:
    // Calls are sorted by kind: the static init, then constructors, then methods on objects made
    // here. An empty optional means this channel has no answer to the call.
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        if (call.kind == JavaCallKind::StaticMethod && cls == "AdUnionSDK" && m == "init") {
            JavaObject l = ArgObject(call, 3);
            // Read when init is called, so changing the setting during the delay does not alter
            // this outcome.
            bool fail = settings().initFails;
            After(settings().advertLoadDelay, [l, fail] {
                if (fail)
                    Fire(l, "onFailed", Message("init failed"));
                else
                    Fire(l, "onSucceed");
            });
            return JavaValue();
        }
        if (call.kind == JavaCallKind::Constructor) return Construct(call, cls);
        if (call.kind != JavaCallKind::Method) return std::nullopt;
        // Only objects recorded by Construct are answered; a method on another target falls
        // through.
        auto it = ads_.find(target.id());
        if (it == ads_.end()) return std::nullopt;
        Ad& ad = it->second;
        int64_t id = target.id();
        // The callbacks below capture this copy of the handle and need not look up the map entry
        // again.
        JavaObject l = ad.listener;
        if (m == "isReady") return JavaValue(ad.loaded);
        if (cls == "AdUnionBanner" && m == "loadAd") {
            // The banner view is made only on a successful load; a failure sends a message and no
            // view.
            Load(settings().bannerReadyDelay, settings().failBannerLoads,
                 [this, l] {
                     JavaObject view = SimulatedActivity::NewView("com.mob4399.adunion.BannerView", true);
                     // The close action is registered before the game hears of the banner, so it
                     // is in place when the view appears.
                     BannerLoaded([l] { Fire(l, "onBannerClosed"); });
                     JavaArgs args;
                     args.emplace_back(view);
                     Fire(l, "onBannerLoaded", std::move(args));
                 },
                 [l] { Fire(l, "onBannerFailed", Message("no banner to fill")); });
            return JavaValue();
        }
        if (cls == "AdUnionSplash" && m == "loadSplashAd") {
            // The splash constructor takes no listener, so the stored one is empty and the
            // listener comes from this call's fourth argument.
            JavaObject sl = ArgObject(call, 3);
            Deliver(sl, "onSplashExposure", settings().advertLoadDelay);
            // Both delays count from this call, so they are added up: with a load delay of 1 and a
            // splash time of 3, exposure comes at 1 and dismissal at 4.
            Deliver(sl, "onSplashDismissed", settings().advertLoadDelay + settings().splashTime);
            return JavaValue();
        }
        if (m == "show") {
            // When TakeLoaded refuses, the call is still answered but the listener hears nothing.
            if (!TakeLoaded(ad.loaded, cls)) return JavaValue();
            (void)id;
            if (cls == "AdUnionRewardVideo") {
                // Completion is fired before the close because the adapter decides on the reward
                // when the close arrives. The last action, for a video closed early, sends the
                // close alone.
                PlayReward([l] { Fire(l, "onVideoAdShow"); },
                           [l] {
                               Fire(l, "onVideoAdComplete");
                               Fire(l, "onVideoAdClosed");
                           },
                           [l] { Fire(l, "onVideoAdClosed"); });
            } else if (cls == "AdUnionFullScreenVideo") {
                PlayInterstitial([l] { Fire(l, "onVideoAdShow"); },
                                 [l] {
                                     // The full-screen completion carries a boolean, unlike the
                                     // rewarded one, which has no arguments.
                                     Fire(l, "onVideoAdComplete", JavaArgs(1, JavaValue(false)));
                                     Fire(l, "onVideoAdClosed");
                                 });
            } else {
                // The image interstitial's listener has no call for being shown, so the first
                // action is null and only the close is reported.
                PlayInterstitial(nullptr, [l] { Fire(l, "onInterstitialClosed"); });
            }
            return JavaValue();
        }
        return std::nullopt;
    }

private:
    // What is kept per advert object, keyed by its id; a splash entry keeps both defaults.
    struct Ad {
        JavaObject listener;
        bool loaded = false;
    };

    std::optional<JavaValue> Construct(const JavaCall& call, const std::string& cls) {
        if (cls == "AdUnionSplash") {
            JavaObject o = SimulatedActivity::NewObject(call.className);
            // Indexing alone creates the entry, without which the later "loadSplashAd" would find
            // no target.
            ads_[o.id()];
            return JavaValue(o);
        }
        // The full-screen constructor has the orientation before its listener: (activity, id, 2,
        // listener) puts it at index 3, while (activity, id, listener) puts it at 2.
        size_t listenerAt = cls == "AdUnionFullScreenVideo" ? 3 : 2;
        // Unknown classes are turned away before an object is made or recorded.
        if (cls != "AdUnionBanner" && cls != "AdUnionInterstitial" && cls != "AdUnionFullScreenVideo" &&
            cls != "AdUnionRewardVideo")
            return std::nullopt;
        JavaObject o = SimulatedActivity::NewObject(call.className);
        JavaObject l = ArgObject(call, listenerAt);
        ads_[o.id()].listener = l;
        // The banner stays unloaded until its "loadAd" call.
        if (cls == "AdUnionBanner") return JavaValue(o);
        // The others load themselves.
        int64_t id = o.id();
        bool reward = cls == "AdUnionRewardVideo";
        bool inter = cls == "AdUnionInterstitial";
        // Image and full-screen interstitials share one failure setting; rewarded videos have
        // their own.
        Load(settings().advertLoadDelay, reward ? settings().failRewardLoads : settings().failInterstitialLoads,
             [this, id, l, reward, inter] {
                 // The flag is set before the listener is told, so "isReady" already answers true
                 // inside the loaded callback.
                 ads_[id].loaded = true;
                 if (reward) SetRewardLoaded(true);
                 Fire(l, inter ? "onInterstitialLoaded" : "onVideoAdLoaded");
             },
             [l, inter] {
                 Fire(l, inter ? "onInterstitialLoadFailed" : "onVideoAdFailed", Message("no advert to fill"));
             });
        return JavaValue(o);
    }

    // A std::map keeps references to its entries valid while others are added, so the entry
    // AnswerChannel holds survives the making of new adverts.
    std::map<int64_t, Ad> ads_;
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulated4399() { return std::make_unique<Simulated4399>(); }

}  // namespace Channels
