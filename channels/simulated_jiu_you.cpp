// The JiuYou channel's Java side: the app-side classes Banner, Insert,
// Reward and Splash over the NGA advert SDK. A ready advert is handed over
// as a controller object, which the show calls pass back.
//
// | Java call                                  | Answer
// |--------------------------------------------|------------------------------------------------------------
// | Banner "LoadBanner"(app id, id, listener)  | after bannerReadyDelay onReadyAd(controller) (or
// |                                            | onErrorAd(code, msg)); the player's close: onCloseAd
// | Banner "ShowBanner"(controller),           | shown, hidden
// |   "HideBanner"()                           |
// | Insert "LoadVideo"(app id, id, listener)   | onReadyAd(controller) (or onErrorAd(code, msg));
// |                                            | "ShowVideo"(controller): onShowAd, later onCloseAd
// | Reward "LoadAd"(app id, id, listener)      | onReadyAd(controller) (or onErrorAd(code, msg))
// | Reward "ShowAd"(controller)                | onShowAd; at its end onCompletedAd, onCloseAd; closed
// |                                            | early: onCloseAd only
// | Splash "Show"(app id, id)                  | recorded (the SDK removes the splash itself)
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

class SimulatedJiuYou final : public SimulatedChannel {
public:
    SimulatedJiuYou()
        : SimulatedChannel("jiuyou", {{"Splash", "Show", "splash"},
                                      {"Banner", "LoadBanner", "banner"},
                                      {"Insert", "LoadVideo", "interstitial-video"},
                                      {"Reward", "ShowAd", "reward"}}) {}

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject&) override {
        if (call.kind != JavaCallKind::StaticMethod) return std::nullopt;
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        if (cls == "Splash" && m == "Show") return JavaValue();
        if ((cls == "Banner" && m == "LoadBanner") || (cls == "Insert" && m == "LoadVideo") ||
            (cls == "Reward" && m == "LoadAd")) {
            JavaObject l = ArgObject(call, 2);
            bool banner = cls == "Banner", reward = cls == "Reward";
            int& failures = banner ? settings().failBannerLoads
                                   : reward ? settings().failRewardLoads : settings().failInterstitialLoads;
            Load(banner ? settings().bannerReadyDelay : settings().advertLoadDelay, failures,
                 [this, l, reward, cls] {
                     JavaObject ctr = SimulatedActivity::NewObject("cn.sirius.nga.properties.NGAdController");
                     listeners_[ctr.id()] = l;
                     if (reward) SetRewardLoaded(true);
                     Fire(l, "onReadyAd", JavaArgs(1, JavaValue(ctr)));
                 },
                 [l] { Fire(l, "onErrorAd", CodeAndMessage(5004, "no advert to fill")); });
            return JavaValue();
        }
        if (cls == "Banner" && m == "ShowBanner") {
            JavaObject l = ListenerOf(ArgObject(call, 0));
            SetBannerVisible(true);
            BannerLoaded([l] { Fire(l, "onCloseAd"); });
            return JavaValue();
        }
        if (cls == "Banner" && m == "HideBanner") {
            SetBannerVisible(false);
            return JavaValue();
        }
        if (cls == "Insert" && m == "ShowVideo") {
            JavaObject l = ListenerOf(ArgObject(call, 0));
            PlayInterstitial([l] { Fire(l, "onShowAd"); }, [l] { Fire(l, "onCloseAd"); });
            return JavaValue();
        }
        if (cls == "Reward" && m == "ShowAd") {
            JavaObject l = ListenerOf(ArgObject(call, 0));
            PlayReward([l] { Fire(l, "onShowAd"); },
                       [l] {
                           Fire(l, "onCompletedAd");
                           Fire(l, "onCloseAd");
                       },
                       [l] { Fire(l, "onCloseAd"); });
            return JavaValue();
        }
        return std::nullopt;
    }

private:
    JavaObject ListenerOf(const JavaObject& controller) const {
        auto it = listeners_.find(controller.id());
        return it == listeners_.end() ? JavaObject() : it->second;
    }
    std::map<int64_t, JavaObject> listeners_;
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulatedJiuYou() { return std::make_unique<SimulatedJiuYou>(); }

}  // namespace Channels
