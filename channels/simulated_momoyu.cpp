// The Momoyu channel's game SDK wrapper, reached as the Java class
// "com.momoyu.gamesdk.MomoyuSDK".
//
// | Java call                                           | Answer
// |-----------------------------------------------------|------------------------------------------------------
// | "getSdkVersion"()                                   | "3.2.0"
// | "init"(success listener, failure listener)          | after loginDelay onSuccess(device id, install id,
// |                                                     | user id) (onFail(code, message) when initFails)
// | "getAbConfig"(key, default)                         | the default
// | "setHeaderInfo"(key, value), "getSsid"()            | recorded; a fixed ssid
// | "showAd"(reward type, name, amount, style, tip,     | style 0 (rewarded): after rewardedPlayTime
// |   error listener, success listener)                 | onSuccess(type, name, amount, style, tip); closed
// |                                                     | early or a failing load: onError(code, message).
// |                                                     | Style 4 (interstitial): after interstitialShowTime
// |                                                     | onSuccess
#include <optional>

#include "channels/simulated_channel.h"

namespace Channels {
namespace {

using Platform::JavaArgs;
using Platform::JavaCall;
using Platform::JavaCallKind;
using Platform::JavaObject;
using Platform::JavaValue;

class SimulatedMomoyu final : public SimulatedChannel {
public:
    SimulatedMomoyu() : SimulatedChannel("momoyu") {}

    std::string AdvertKind(const JavaCall& call) const override {
        if (call.method != "showAd" || call.args.size() < 4) return "";
        return call.args[3].AsInt() == 0 ? "reward" : "interstitial-video";
    }

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject&) override {
        if (call.kind != JavaCallKind::StaticMethod || Platform::Java::ShortName(call.className) != "MomoyuSDK")
            return std::nullopt;
        const std::string& m = call.method;
        if (m == "getSdkVersion") return JavaValue("3.2.0");
        if (m == "getAbConfig") return Arg(call, 1);
        if (m == "getSsid") return JavaValue("ssid-0001");
        if (m == "setHeaderInfo") return JavaValue();
        if (m == "init") {
            JavaObject ok = ArgObject(call, 0), fail = ArgObject(call, 1);
            bool fails = settings().initFails;
            StartLogin([ok, fail, fails](bool) {
                if (fails) {
                    Fire(fail, "onFail", CodeAndMessage(-1, "init failed"));
                    return;
                }
                JavaArgs ids;
                ids.emplace_back("device-0001");
                ids.emplace_back("install-0001");
                ids.emplace_back("user-0001");
                Fire(ok, "onSuccess", std::move(ids));
            });
            return JavaValue();
        }
        if (m == "showAd") {
            JavaArgs reward(call.args.begin(), call.args.begin() + std::min<size_t>(5, call.args.size()));
            JavaObject error = ArgObject(call, 5), success = ArgObject(call, 6);
            if (Arg(call, 3).AsInt() != 0) {
                PlayInterstitial(nullptr, [success, reward] { Fire(success, "onSuccess", reward); });
                return JavaValue();
            }
            // The wrapper loads on demand: a failing load errors at once.
            if (TakeFailure(settings().failRewardLoads)) {
                Deliver(error, "onError", settings().advertLoadDelay, CodeAndMessage(40001, "no advert to fill"));
                return JavaValue();
            }
            SetRewardLoaded(true);
            PlayReward(nullptr, [success, reward] { Fire(success, "onSuccess", reward); },
                       [error] { Fire(error, "onError", CodeAndMessage(40005, "closed before its end")); });
            return JavaValue();
        }
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulatedMomoyu() { return std::make_unique<SimulatedMomoyu>(); }

}  // namespace Channels
