/*
 * Runs Xiaomi adverts from consent to close. The adapter stores the position ids and starts the
 * first loads once the privacy terms are agreed; the step classes then call the Java side, each
 * time with a new listener. Those listeners drive what follows: a failure schedules a retry
 * through DelayDoFunc, a close loads the next advert, and static flags carry the reward state and
 * the interstitial cooldown between callbacks and the adapter.
 */
#include "channels/xiaomi_sdk_mgr.h"

#include <memory>

#include "channels/channel_ids.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_utils.h"
#include "publisher/privacy_pop_up.h"

namespace {

using Channels::AppSideClass;
using Platform::JavaArgs;

// These values are static and outlive any adapter object, so the hook returns them to their
// starting state: no cooldown, no video ready, none completed.
const int kResetHook = Platform::Engine::AddInitHook([] {
    XiaomiSDKMgr::interstitialCD = 0.0f;
    Xiaomi_Reward::isRewardReady = false;
    Xiaomi_Reward::isRewardComp = false;
});

// Reads one id through a pointer to member, so Id(&XiaomiSDKMgr::rewardPosId) gives the live
// adapter's rewardPosId. Without an adapter it returns an empty string instead of dereferencing
// null.
std::string Id(std::string XiaomiSDKMgr::*field) {
    XiaomiSDKMgr* m = XiaomiSDKMgr::ins.get();
    return m ? m->*field : std::string();
}

// Package prefix of the SDK's listener interfaces. Each proxy appends a nested Java name, with $
// between outer class and interface, giving for example
// "com.miui.zeus.mimo.sdk.BannerAd$BannerLoadListener".
const char* const kMimo = "com.miui.zeus.mimo.sdk.";

}  // namespace

void XiaomiSDKMgr::Awake() {
    // ins and all four ids must be set before AgreeWithPri, because the loads it starts fetch
    // their ids through ins.
    ins = this;
    RegisterAsCurrent();
    Channels::ChannelIds ids("XiaomiSDKMgr");
    interstitialPosId = ids.Get("Interstitial_Video");
    interstitialPicPosId = ids.Get("Interstitial_Image");
    rewardPosId = ids.Get("Reward");
    bannerPosId = ids.Get("Banner");
    if (PrivacyPopUp::HaveAgree()) AgreeWithPri();
}

void XiaomiSDKMgr::Update() {
    // Counts on below zero without harm, since the show calls only test whether it is above 0.
    interstitialCD -= Platform::Time::deltaTime();
    // Consent given in this run: the adverts start now.
    if (!agreed && PrivacyPopUp::HaveAgree()) AgreeWithPri();
}

void XiaomiSDKMgr::AgreeWithPri() {
    // Stops Update from running these first loads again on every later frame.
    agreed = true;
    BWUtils::GetActivity().Call("Agree");
    Xiaomi_Interstitial::Load();
    Xiaomi_Reward::Load();
    Xiaomi_Interstitial::LoadPic();
}

void XiaomiSDKMgr::ShowBanner() {
    // The new request replaces a waiting retry, which would otherwise ask for a second banner.
    retries_.Stop("banner");
    Xiaomi_Banner::Show();
}

void XiaomiSDKMgr::HideBanner() {
    // A retry left waiting would call Xiaomi_Banner::Show and bring the banner back after the
    // hide.
    retries_.Stop("banner");
    Xiaomi_Banner::Hide();
}

void XiaomiSDKMgr::ShowInterstitial() {
    // Refused while time remains: at 12.5 s left the call only logs, and a pending retry stays in
    // place. At exactly 0 the advert may show.
    if (interstitialCD > 0.0f) {
        Platform::Debug::Log("------------小米插屏CD中.....");
        return;
    }
    retries_.Stop("interstitial");
    Xiaomi_Interstitial::Show();
}

void XiaomiSDKMgr::ShowInterstitialPic() {
    // The same counter as for the video kind, so closing either one holds back both.
    if (interstitialCD > 0.0f) {
        Platform::Debug::Log("------------小米插屏CD中.....");
        return;
    }
    retries_.Stop("interstitial");
    Xiaomi_Interstitial::ShowPic();
}

void XiaomiSDKMgr::ShowRewardVideo() {
    retries_.Stop("reward");
    Xiaomi_Reward::Show();
}

void XiaomiSDKMgr::ExitGame() { BWUtils::GetActivity().Call("ExitGame"); }

bool XiaomiSDKMgr::IsRewardReady() const { return Xiaomi_Reward::isRewardReady; }

void XiaomiSDKMgr::DelayDoFunc(const std::string& kind, float seconds, std::function<void()> step) {
    // Without a live adapter the step is dropped, as there is no object to hold the wait.
    if (XiaomiSDKMgr* m = ins.get()) m->retries_.DelayDo(kind, seconds, std::move(step));
}

// ---------------------------------------------------------------- steps

void Xiaomi_Reward::Load() {
    AppSideClass("RewardClass").CallStatic("LoadReward", Id(&XiaomiSDKMgr::rewardPosId), std::make_shared<Xiaomi_RLoad_Proxy>());
}
void Xiaomi_Reward::Show() {
    AppSideClass("RewardClass").CallStatic("ShowReward", BWUtils::GetActivity(), std::make_shared<Xiaomi_RListener_Proxy>());
}
void Xiaomi_Banner::Show() {
    // The id is read when the action runs, not when Show is called. ReqAd only requests the
    // banner; Xiaomi_BannerLoad_Proxy makes the second call, LoadAd, once the request succeeds.
    BWUtils::ActionRunRannable([] {
        AppSideClass("BannerClass").CallStatic("ReqAd", Id(&XiaomiSDKMgr::bannerPosId), std::make_shared<Xiaomi_BannerLoad_Proxy>());
    });
}
void Xiaomi_Banner::Hide() {
    BWUtils::ActionRunRannable([] { AppSideClass("BannerClass").CallStatic("HideBannerView"); });
}
void Xiaomi_Interstitial::Load() {
    AppSideClass("InterstitialClass")
        .CallStatic("LoadAd", Id(&XiaomiSDKMgr::interstitialPosId), std::make_shared<Xiaomi_ILoad_Proxy>());
}
void Xiaomi_Interstitial::LoadPic() {
    AppSideClass("InterstitialClass")
        .CallStatic("LoadPicAd", Id(&XiaomiSDKMgr::interstitialPicPosId), std::make_shared<Xiaomi_ILoad_Proxy>());
}
void Xiaomi_Interstitial::Show() {
    // The listener is created inside the action, so each show has its own.
    BWUtils::ActionRunRannable([] {
        AppSideClass("InterstitialClass").CallStatic("ShowAd", BWUtils::GetActivity(), std::make_shared<Xiaomi_IListener_Proxy>());
    });
}
void Xiaomi_Interstitial::ShowPic() {
    BWUtils::ActionRunRannable([] {
        AppSideClass("InterstitialClass")
            .CallStatic("ShowPicAd", BWUtils::GetActivity(), std::make_shared<Xiaomi_IListener_Proxy>());
    });
}

// ---------------------------------------------------------------- listeners

Xiaomi_BannerLoad_Proxy::Xiaomi_BannerLoad_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "BannerAd$BannerLoadListener", {}) {
    // Second stage of a banner: the loaded advert is handed the activity and a new interaction
    // listener, which reports rendering and dismissal.
    Handle("onBannerAdLoadSuccess", [](const JavaArgs&) {
        LogCall("onBannerAdLoadSuccess", {});
        AppSideClass("BannerClass").CallStatic("LoadAd", BWUtils::GetActivity(), std::make_shared<Xiaomi_BannerInter_Proxy>());
    });
    Handle("onAdLoadFailed", [](const JavaArgs& args) {
        LogCall("onAdLoadFailed", args);
        XiaomiSDKMgr::DelayDoFunc("banner", 5.0f, [] { Xiaomi_Banner::Show(); });
    });
}

Xiaomi_BannerInter_Proxy::Xiaomi_BannerInter_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "BannerAd$BannerInteractionListener",
                                     {"onAdClick", "onAdShow", "onRenderSuccess"}) {
    Handle("onAdDismiss", [](const JavaArgs&) {
        LogCall("onAdDismiss", {});
        BWADManager::BannerClose();
    });
    Handle("onRenderFail", [](const JavaArgs& args) {
        LogCall("onRenderFail", args);
        // A banner that loaded but failed to render starts over from the request. It waits under
        // the same "banner" kind as a failed load, so ShowBanner and HideBanner drop either.
        XiaomiSDKMgr::DelayDoFunc("banner", 5.0f, [] { Xiaomi_Banner::Show(); });
    });
}

// Serves both the video and the picture load, so both share the "interstitial" retry kind.
Xiaomi_ILoad_Proxy::Xiaomi_ILoad_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "InterstitialAd$InterstitialAdLoadListener",
                                     {"onAdLoadSuccess"}) {
    Handle("onAdLoadFailed", [](const JavaArgs& args) {
        LogCall("onAdLoadFailed", args);
        // Whichever kind failed, the video interstitial is loaded again.
        XiaomiSDKMgr::DelayDoFunc("interstitial", 5.0f, [] { Xiaomi_Interstitial::Load(); });
    });
}

Xiaomi_IListener_Proxy::Xiaomi_IListener_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "InterstitialAd$InterstitialAdInteractionListener",
                                     {"onAdClick", "onAdShow", "onRenderFail", "onVideoStart", "onVideoPause",
                                      "onVideoResume", "onVideoEnd"}) {
    Handle("onAdClosed", [](const JavaArgs&) {
        LogCall("onAdClosed", {});
        Xiaomi_Interstitial::Load();
        // Set, not added: a close with 20 s left gives 30 s again, not 50. Update then counts it
        // down by frame time.
        XiaomiSDKMgr::interstitialCD = 30.0f;
    });
}

Xiaomi_RLoad_Proxy::Xiaomi_RLoad_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "RewardVideoAd$RewardVideoLoadListener",
                                     {"onAdRequestSuccess"}) {
    Handle("onAdLoadSuccess", [](const JavaArgs&) {
        LogCall("onAdLoadSuccess", {});
        // Only a successful load raises this flag, which IsRewardReady returns; the dismissal
        // lowers it.
        Xiaomi_Reward::isRewardReady = true;
    });
    Handle("onAdLoadFailed", [](const JavaArgs& args) {
        LogCall("onAdLoadFailed", args);
        XiaomiSDKMgr::DelayDoFunc("reward", 5.0f, [] { Xiaomi_Reward::Load(); });
    });
}

Xiaomi_RListener_Proxy::Xiaomi_RListener_Proxy()
    : Channels::ChannelListenerProxy(std::string(kMimo) + "RewardVideoAd$RewardVideoInteractionListener",
                                     {"onAdPresent", "onAdClick", "onAdFailed", "onVideoStart", "onVideoPause",
                                      "onPicAdEnd", "onReward"}) {
    Handle("onVideoComplete", [](const JavaArgs&) {
        LogCall("onVideoComplete", {});
        // Remembered until onAdDismissed, which decides between a completed and an unfinished
        // video by this flag alone.
        Xiaomi_Reward::isRewardComp = true;
    });
    Handle("onAdDismissed", [](const JavaArgs&) {
        LogCall("onAdDismissed", {});
        // Lowered before the next load, so that a success reported by that load is not wiped out.
        Xiaomi_Reward::isRewardReady = false;
        Xiaomi_Reward::Load();
        if (Xiaomi_Reward::isRewardComp)
            BWADManager::RewardComplete();
        else
            BWADManager::RewardUnFinishClose();
        // Reset only after the report has read it; left true, it would make the next video count
        // as completed even if closed early. For example, completion then dismissal reports
        // RewardComplete, and a following dismissal without completion reports
        // RewardUnFinishClose.
        Xiaomi_Reward::isRewardComp = false;
    });
}
