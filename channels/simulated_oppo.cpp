// The Oppo channel's Java side: the heytap advert SDK and the game centre.
//
// | Java call                                               | Answer
// |---------------------------------------------------------|------------------------------------------------
// | MobAdManager "getInstance"(); "init"(activity, app id,  | the manager; after advertLoadDelay onSuccess
// |   params, listener)                                     | (onFailed(message) when initFails)
// | InitParams$Builder / SplashAdParams$Builder setters,    | the builder itself; "build": a parameter object
// |   "build"                                               |
// | new BannerAd(activity, id); "setAdListener"(l);         | the view; "loadAd": after bannerReadyDelay
// |   "getAdView"()                                         | onAdReady, onAdShow (or onAdFailed(code, msg));
// |                                                         | the player's close: onAdClose
// | new InterstitialAd(activity, id) + "setAdListener",     | "loadAd": after advertLoadDelay onAdReady (or
// |   new InterstitialVideoAd(activity, id, listener)       | onAdFailed(code, msg)); "showAd" of a loaded
// |                                                         | one: onAdShow, after interstitialShowTime
// |                                                         | (onVideoPlayComplete,) onAdClose
// | new RewardVideoAd(activity, id, listener)               | "loadAd": onAdSuccess (or onAdFailed(code, msg));
// |                                                         | "showAd" of a loaded one: onVideoPlayStart; at
// |                                                         | its end onVideoPlayComplete, onReward,
// |                                                         | onVideoPlayClose(position); closed early:
// |                                                         | onVideoPlayClose(position) only
// | new SplashAd / LandSplashAd(activity, id, listener, p)  | onAdShow, splashTime later onAdDismissed
// | GameCenterSDK "init"(secret, activity), "getInstance"() | recorded; the game centre
// | game centre "doLogin"(activity, callback)               | after loginDelay onSuccess(text) or
// |                                                         | onFailure(text, code)
// | game centre "doGetVerifiedInfo"(callback)               | after realNameDelay onSuccess(text) /
// |                                                         | onFailure(text, code)
// | game centre "jumpLeisureSubject"()                      | recorded
// | game centre "onExit"(activity, callback)                | the exit dialog: confirmed calls exitGame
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

// Answers the Java calls of the advert SDK and the game centre, sorted first by call kind and then
// by short class name and method. Constructing a banner, interstitial or reward advert makes an
// entry in ads_ under the new object's id, and later method calls find their advert through that
// id. For interstitials and reward videos a successful loadAd sets the entry's loaded flag, which
// showAd asks for, so load has to come before show. Callbacks hold their own copy of the listener,
// so an answer goes to the one set when loadAd or showAd was called.
class SimulatedOppo final : public SimulatedChannel {
public:
    // The splash rows name a constructor and no method, because building a splash object is what
    // starts it. The banner row names loadAd, since a banner reports onAdShow as soon as its load
    // succeeds and needs no showAd.
    SimulatedOppo()
        : SimulatedChannel("oppo", {{"SplashAd", "", "splash", JavaCallKind::Constructor},
                                    {"LandSplashAd", "", "splash", JavaCallKind::Constructor},
                                    {"BannerAd", "loadAd", "banner", JavaCallKind::Method},
                                    {"InterstitialAd", "showAd", "interstitial-image", JavaCallKind::Method},
                                    {"InterstitialVideoAd", "showAd", "interstitial-video", JavaCallKind::Method},
                                    {"RewardVideoAd", "showAd", "reward", JavaCallKind::Method}}) {}

protected:
    // An empty optional means this class has no answer for the call; an empty JavaValue is the
    // answer to a call that returns nothing.
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        switch (call.kind) {
            case JavaCallKind::StaticMethod:
                if (cls == "MobAdManager" && m == "getInstance") return Singleton("MobAdManager", call.className);
                if (cls == "GameCenterSDK" && m == "getInstance") return Singleton("GameCenter", call.className);
                if (cls == "GameCenterSDK" && m == "init") return JavaValue();
                return std::nullopt;
            case JavaCallKind::Constructor: return Construct(call, cls);
            case JavaCallKind::Method: return Method(call, target, cls);
            default: return std::nullopt;
        }
    }

private:
    // What has to be remembered about one advert object between calls. Only interstitial and
    // reward loads set loaded; a banner leaves it false.
    struct Ad {
        JavaObject listener;
        bool loaded = false;
    };

    // The map subscript inserts an empty object on the first request, and the reference lets the
    // new object be stored in place. Later requests with the same key get that same object, and
    // their className is then ignored.
    JavaValue Singleton(const std::string& key, const std::string& className) {
        JavaObject& o = singletons_[key];
        if (!o) o = SimulatedActivity::NewObject(className);
        return o;
    }

    // A class without a branch here still gets an object, but no ads_ entry, so Method finds no
    // advert for it.
    std::optional<JavaValue> Construct(const JavaCall& call, const std::string& cls) {
        JavaObject o = SimulatedActivity::NewObject(call.className);
        if (cls == "InitParams$Builder" || cls == "SplashAdParams$Builder") return JavaValue(o);
        // The listener is the third argument, after the activity and the advert id.
        if (cls == "InterstitialVideoAd") ads_[o.id()].listener = ArgObject(call, 2);
        if (cls == "RewardVideoAd") ads_[o.id()].listener = ArgObject(call, 2);
        // The bare subscript is needed: it creates the entry with an empty listener. Without it
        // the later setAdListener call would find no advert and go unanswered.
        if (cls == "InterstitialAd" || cls == "BannerAd") ads_[o.id()];
        if (cls == "SplashAd" || cls == "LandSplashAd") {
            JavaObject listener = ArgObject(call, 2);
            Deliver(listener, "onAdShow", settings().advertLoadDelay);
            // Both delays count from construction, so the load delay is added again here. With a
            // load delay of 1 and a splash time of 3, onAdShow is due at 1 and onAdDismissed at 4.
            Deliver(listener, "onAdDismissed", settings().advertLoadDelay + settings().splashTime);
        }
        return JavaValue(o);
    }

    std::optional<JavaValue> Method(const JavaCall& call, const JavaObject& target, const std::string& cls) {
        const std::string& m = call.method;
        if (cls.find("$Builder") != std::string::npos) {
            // The built object's class is the part before the dollar sign: InitParams$Builder
            // builds an InitParams. Values given to the setters are not carried over.
            if (m == "build") return JavaValue(SimulatedActivity::NewObject(call.className.substr(0, call.className.find('$'))));
            return JavaValue(target);  // setters chain
        }
        if (cls == "MobAdManager" && m == "init") {
            JavaObject listener = ArgObject(call, 3);
            // Read now and captured by value, so changing the setting during the delay does not
            // alter this answer.
            bool fail = settings().initFails;
            After(settings().advertLoadDelay, [listener, fail] {
                if (fail)
                    Fire(listener, "onFailed", JavaArgs(1, JavaValue(std::string("init failed"))));
                else
                    Fire(listener, "onSuccess");
            });
            return JavaValue();
        }
        // The singleton is created under the class name of the getInstance call, GameCenterSDK, so
        // both names are accepted. This must come before the ads_ lookup, where the game centre
        // has no entry.
        if (cls == "GameCenter" || cls == "GameCenterSDK") return GameCenter(call);
        auto it = ads_.find(target.id());
        if (it == ads_.end()) return std::nullopt;
        Ad& ad = it->second;
        int64_t id = target.id();
        if (m == "setAdListener") {
            ad.listener = ArgObject(call, 0);
            return JavaValue();
        }
        if (m == "getAdView") {
            // One view is made on first request and shared by every banner object of this channel.
            if (!bannerView_) bannerView_ = SimulatedActivity::NewView("com.heytap.msp.mobad.api.ad.BannerView", true);
            return JavaValue(bannerView_);
        }
        if (m == "destroyAd") return JavaValue();
        if (m == "loadAd") {
            JavaObject listener = ad.listener;
            if (cls == "BannerAd") {
                Load(settings().bannerReadyDelay, settings().failBannerLoads,
                     [this, listener] {
                         // The close callback is handed over before the listener is told anything,
                         // so it is already in place when the listener's own code runs.
                         BannerLoaded([listener] { Fire(listener, "onAdClose"); });
                         Fire(listener, "onAdReady");
                         Fire(listener, "onAdShow");
                     },
                     [listener] { Fire(listener, "onAdFailed", CodeAndMessage(10003, "no banner to fill")); });
                return JavaValue();
            }
            bool reward = cls == "RewardVideoAd";
            // Image and video interstitials share one failure setting; reward videos have their
            // own.
            Load(settings().advertLoadDelay, reward ? settings().failRewardLoads : settings().failInterstitialLoads,
                 [this, id, listener, reward] {
                     // The flag is set before the listener is called, so a listener that calls
                     // showAd straight from its ready callback finds the advert loaded.
                     ads_[id].loaded = true;
                     if (reward) SetRewardLoaded(true);
                     Fire(listener, reward ? "onAdSuccess" : "onAdReady");
                 },
                 [listener] { Fire(listener, "onAdFailed", CodeAndMessage(10003, "no advert to fill")); });
            return JavaValue();
        }
        if (m == "showAd") {
            // A show that is turned down still counts as an answered call, but the listener hears
            // nothing.
            if (!TakeLoaded(ad.loaded, cls)) return JavaValue();
            JavaObject listener = ad.listener;
            if (cls == "RewardVideoAd") {
                PlayReward([listener] { Fire(listener, "onVideoPlayStart"); },
                           [listener, this] {
                               // The reward comes before the close, so a listener that decides at
                               // onVideoPlayClose already knows of it. The early-close callback
                               // below sends no onReward, which is how the two endings differ.
                               Fire(listener, "onVideoPlayComplete");
                               Fire(listener, "onReward", JavaArgs(1, JavaValue(JavaObject())));
                               // The position is the play time times 1000, cut to a whole number:
                               // a rewardedPlayTime of 15 reports 15000. An early close reports a
                               // fixed 3000, however long the video ran.
                               Fire(listener, "onVideoPlayClose", JavaArgs(1, JavaValue::Long(
                                   static_cast<int64_t>(settings().rewardedPlayTime * 1000))));
                           },
                           [listener] { Fire(listener, "onVideoPlayClose", JavaArgs(1, JavaValue::Long(3000))); });
                return JavaValue();
            }
            bool video = cls == "InterstitialVideoAd";
            PlayInterstitial([listener] { Fire(listener, "onAdShow"); },
                             [listener, video] {
                                 // Both interstitial classes share this path; an image has no
                                 // playback to complete and reports only onAdClose.
                                 if (video) Fire(listener, "onVideoPlayComplete");
                                 Fire(listener, "onAdClose");
                             });
            return JavaValue();
        }
        return std::nullopt;
    }

    std::optional<JavaValue> GameCenter(const JavaCall& call) {
        const std::string& m = call.method;
        if (m == "doLogin" || m == "doGetVerifiedInfo") {
            // doLogin passes the activity first, so its callback is argument 1; doGetVerifiedInfo
            // passes the callback alone.
            JavaObject cb = ArgObject(call, m == "doLogin" ? 1 : 0);
            // Login and real-name check share this answer. Success carries one text; failure
            // carries the text first and then the code, the order onFailure takes them in.
            auto answer = [cb](bool ok) {
                JavaArgs args;
                if (ok) {
                    args.emplace_back(std::string("{\"ok\":true}"));
                    Fire(cb, "onSuccess", std::move(args));
                } else {
                    args.emplace_back(std::string("refused"));
                    args.emplace_back(1004);
                    Fire(cb, "onFailure", std::move(args));
                }
            };
            if (m == "doLogin")
                StartLogin(answer);
            else
                StartRealName(answer);
            return JavaValue();
        }
        if (m == "jumpLeisureSubject") return JavaValue();
        if (m == "onExit") {
            JavaObject cb = ArgObject(call, 1);
            // Only confirming reaches Java; no callback is given for a cancelled dialog.
            OpenExitDialog([cb] { Fire(cb, "exitGame"); }, nullptr);
            return JavaValue();
        }
        return std::nullopt;
    }

    // Keyed by the short key given to Singleton, not by the Java class name.
    std::map<std::string, JavaObject> singletons_;
    // Keyed by the Java object's id. Entries are not erased, so a load callback that arrives late
    // still finds its advert.
    std::map<int64_t, Ad> ads_;
    JavaObject bannerView_;
};

}  // namespace

// The class is local to this source, so this is the way for other code to create it; the caller
// owns the result.
std::unique_ptr<SimulatedChannel> MakeSimulatedOppo() { return std::make_unique<SimulatedOppo>(); }

}  // namespace Channels
