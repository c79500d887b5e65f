/*
 * Starts the Momoyu SDK on wake and turns each advert request into one showAd call with its own
 * pair of listeners. Awake sets Instance before Init, because the init success callback finds the
 * manager through it. The advert callbacks need no manager: they report rewarded results straight
 * to BWADManager.
 */
#include "channels/momoyu_bridge_manager.h"

#include <memory>

#include "platform/core/debug.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/game_settings.h"

namespace {

using Platform::JavaArgs;
using Platform::JavaClass;

// A listener for a Java interface of which one method matters: iface is appended to the SDK's
// package name, and fn handles the named method.
class Callback : public Channels::ChannelListenerProxy {
public:
    Callback(const std::string& iface, const std::string& method, std::function<void(const JavaArgs&)> fn)
        : Channels::ChannelListenerProxy("com.momoyu.gamesdk." + iface, {}) {
        Handle(method, std::move(fn));
    }
};

std::string S(const JavaArgs& a, size_t i) { return i < a.size() ? a[i].AsString() : ""; }
int I(const JavaArgs& a, size_t i) { return i < a.size() ? a[i].AsInt() : 0; }

}  // namespace

void MomoyuBridgeManager::Awake() {
    Instance = this;
    RegisterAsCurrent();
    Init();
}

void MomoyuBridgeManager::Init() {
    JavaClass sdk(SdkClass);
    Platform::Debug::Log("CurrentSdkVersion : " + sdk.CallStatic("getSdkVersion").AsString());
    auto ok = std::make_shared<Callback>("InitSuccessListener", "onSuccess", [](const JavaArgs& a) {
        // Instance is looked up when the answer arrives, so a success after the manager is gone is
        // ignored.
        if (MomoyuBridgeManager* m = Instance.get()) m->InitSuccess(S(a, 0), S(a, 1), S(a, 2));
    });
    auto fail = std::make_shared<Callback>("InitFailListener", "onFail", [](const JavaArgs& a) {
        Platform::Debug::Log("Init Fail errCode = " + std::to_string(I(a, 0)) + ", errMessage = " + S(a, 1));
    });
    sdk.CallStatic("init", ok, fail);
}

void MomoyuBridgeManager::InitSuccess(const std::string& deviceId, const std::string& installId,
                                      const std::string& userId) {
    JavaClass sdk(SdkClass);
    Platform::Debug::Log("SDK Init Success");
    Platform::Debug::Log("device id " + deviceId + ", install id " + installId + ", user id " + userId);
    std::string ab = sdk.CallStatic("getAbConfig", GameSettings::Text("momoyu.abTestKey"),
                                    GameSettings::Text("momoyu.abTestDefault"))
                         .AsString();
    Platform::Debug::Log("AbConfig:" + ab);
    sdk.CallStatic("setHeaderInfo", GameSettings::Text("momoyu.headerKey"), GameSettings::Text("momoyu.headerValue"));
    Platform::Debug::Log("onIdLoaded ssid" + sdk.CallStatic("getSsid").AsString());
}

void MomoyuBridgeManager::RequestShowAd(int style) {
    // The style is captured by value because the listener outlives this call. A failed style 4
    // request is only logged, since no reward wait belongs to it.
    auto error = std::make_shared<Callback>("AdErrorListener", "onError", [style](const JavaArgs& a) {
        Platform::Debug::Log("展示广告失败，code = " + std::to_string(I(a, 0)) + " msg = " + S(a, 1));
        // The player's wait for a rewarded video ends here, without a reward.
        if (style == 0) BWADManager::RewardUnFinishClose();
    });
    auto success = std::make_shared<Callback>("AdSuccessListener", "onSuccess", [](const JavaArgs& a) {
        Platform::Debug::Log("reward type " + std::to_string(I(a, 0)) + ", name " + S(a, 1) + ", amount " +
                             std::to_string(I(a, 2)) + ", style " + std::to_string(I(a, 3)) + ", tip " + S(a, 4));
        // The style is taken from the callback's fourth argument, so a success for style 4 gives
        // no reward.
        if (I(a, 3) == 0) BWADManager::RewardComplete();
    });
    JavaClass(SdkClass).CallStatic("showAd", 1, GameSettings::Text("momoyu.rewardName"), 1, style,
                                   GameSettings::Text("momoyu.rewardTip"), error, success);
}
