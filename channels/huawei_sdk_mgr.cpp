/*
 * Drives this channel's banner, interstitial and reward adverts through static calls to Java
 * classes, whose answers come back to the listener objects at the end. Start reads the position
 * ids and loads the reward and both interstitials ahead of time; a banner is loaded when it is to
 * be shown. The static steps find the ids and the retry timer through HuaweiSdkMgr::ins, so they
 * depend on a current adapter. Failed loads are repeated after 5 s, and the end of a reward or
 * banner goes to BWADManager.
 */
#include "channels/huawei_sdk_mgr.h"

#include <memory>

#include "channels/channel_ids.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefabs.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_utils.h"

namespace {

using Channels::AppSideClass;
using Platform::JavaArgs;

// The flags are static and outlive any adapter, so an init hook clears them; a value left from an
// earlier start in the same process would otherwise remain.
const int kResetHook = Platform::Engine::AddInitHook([] {
    HuaweiReward::isRewardReady = false;
    HuaweiReward::isRewardComp = false;
});

// Reads the chosen id from the current adapter at the moment of the call, or "" when there is
// none.
std::string Id(std::string HuaweiSdkMgr::*field) {
    HuaweiSdkMgr* m = HuaweiSdkMgr::ins.get();
    return m ? m->*field : std::string();
}

}  // namespace

void HuaweiSdkMgr::Awake() { RegisterAsCurrent(); }

void HuaweiSdkMgr::Start() {
    Channels::ChannelIds ids("HuaweiSdkMgr");
    bannerPosId = ids.Get("Banner");
    rewardPosId = ids.Get("Reward");
    interstitial_pic_PosId = ids.Get("Inter_pic");
    interstitial_video_PosId = ids.Get("Inter_video");
    // Must follow the four ids and precede the loads: each load reads its id through ins, and a
    // failed one needs ins for its retry.
    ins = this;
    HuaweiReward::LoadReward();
    HuaweiInterstitial::LoadInter_Video();
    HuaweiInterstitial::LoadInter_Pic();
}

void HuaweiSdkMgr::Login() { BWUtils::GetActivity().Call("Login"); }

void HuaweiSdkMgr::Exit() {
    if (!Platform::Prefabs::Instantiate(HuaWeiExitPanel::TemplatePath))
        Platform::Debug::LogError("HuaweiSdkMgr: no template \"" + std::string(HuaWeiExitPanel::TemplatePath) + "\"");
}

void HuaweiSdkMgr::ShowBanner() {
    // Drops a waiting retry, which would otherwise load a second banner after this one.
    retries_.Stop("banner");
    BWUtils::ActionRunRannable([] { HuaweiBanner::Load(); });
}

void HuaweiSdkMgr::HideBanner() {
    // Without this, a retry still waiting after a failed load would bring the banner back, since
    // onAdLoaded shows whatever has loaded.
    retries_.Stop("banner");
    BWUtils::ActionRunRannable([] { HuaweiBanner::Hide(); });
}

void HuaweiSdkMgr::Inter_Pic() { HuaweiInterstitial::ShowInter_Pic(); }
void HuaweiSdkMgr::Inter_Video() { HuaweiInterstitial::ShowInter_Video(); }
void HuaweiSdkMgr::Reward() { HuaweiReward::ShowReward(); }
bool HuaweiSdkMgr::IsRewardReady() const { return HuaweiReward::isRewardReady; }

// Lets listeners, which hold no adapter, schedule a step. With no current adapter the step is
// dropped.
void HuaweiSdkMgr::DelayDo(const std::string& kind, float seconds, std::function<void()> step) {
    if (HuaweiSdkMgr* m = ins.get()) m->retries_.DelayDo(kind, seconds, std::move(step));
}

void HuaWeiExitPanel::ExitButton() { Platform::Application::Quit(); }
// Destroys the panel instead of hiding it, as Exit makes a new one each time.
void HuaWeiExitPanel::CancelButton() { Destroy(gameObject()); }

// ---------------------------------------------------------------- steps

void HuaweiReward::LoadReward() {
    AppSideClass("RewardClass")
        .CallStatic("LoadReward", BWUtils::GetActivity(), Id(&HuaweiSdkMgr::rewardPosId),
                    std::make_shared<Xiaomi_RewardLoad_Proxy>());
}
void HuaweiReward::ShowReward() {
    // The show has its own listener, separate from the load's; the two share state through
    // isRewardReady and isRewardComp.
    AppSideClass("RewardClass")
        .CallStatic("ShowReward", BWUtils::GetActivity(), std::make_shared<Xiaomi_RewardShow_Proxy>());
}
void HuaweiBanner::Load() {
    AppSideClass("BannerClass")
        .CallStatic("LoadBanner", BWUtils::GetActivity(), Id(&HuaweiSdkMgr::bannerPosId),
                    std::make_shared<Xiaomi_Banner_Proxy>());
}
void HuaweiBanner::Hide() { AppSideClass("BannerClass").CallStatic("HideBanner"); }
void HuaweiInterstitial::LoadInter_Video() {
    AppSideClass("InterstitialClass")
        .CallStatic("LoadInter_video", BWUtils::GetActivity(), Id(&HuaweiSdkMgr::interstitial_video_PosId),
                    std::make_shared<Xiaomi_Inter_Video_Proxy>());
}
void HuaweiInterstitial::ShowInter_Video() {
    // No listener is passed here: a close is reported to the one given at load, which then
    // schedules the next load.
    AppSideClass("InterstitialClass").CallStatic("ShowInter_video", BWUtils::GetActivity());
}
void HuaweiInterstitial::LoadInter_Pic() {
    AppSideClass("InterstitialClass")
        .CallStatic("LoadInter_pic", BWUtils::GetActivity(), Id(&HuaweiSdkMgr::interstitial_pic_PosId),
                    std::make_shared<Xiaomi_Inter_Pic_Proxy>());
}
void HuaweiInterstitial::ShowInter_Pic() {
    AppSideClass("InterstitialClass").CallStatic("ShowInter_pic", BWUtils::GetActivity());
}

// ---------------------------------------------------------------- listeners

Xiaomi_Banner_Proxy::Xiaomi_Banner_Proxy()
    : Channels::ChannelListenerProxy("BannerClass$IBannerListener", {"onAdOpened", "onAdClicked", "onAdLeave"}) {
    // A loaded banner is shown at once, so HuaweiBanner::Load is in effect the show call.
    Handle("onAdLoaded", [](const JavaArgs&) {
        LogCall("onAdLoaded", {});
        AppSideClass("BannerClass").CallStatic("ShowBanner", BWUtils::GetActivity());
    });
    Handle("onAdFailed", [](const JavaArgs& args) {
        LogCall("onAdFailed", args);
        HuaweiSdkMgr::DelayDo("banner", 5.0f, [] { BWUtils::ActionRunRannable([] { HuaweiBanner::Load(); }); });
    });
    // Unlike the interstitials, a closed banner schedules no reload; the next ShowBanner loads
    // one.
    Handle("onAdClosed", [](const JavaArgs&) {
        LogCall("onAdClosed", {});
        BWADManager::BannerClose();
    });
}

namespace {
// Both interstitial kinds: a failure or a close loads that kind 5 s later.
void InterstitialHandlers(const std::function<void(const std::string&, std::function<void(const JavaArgs&)>)>& handle,
                          const std::string& kind, void (*load)()) {
    // The kind is also the retry key, so a waiting picture load and a waiting video load do not
    // replace each other.
    handle("onAdFailed", [kind, load](const JavaArgs&) { HuaweiSdkMgr::DelayDo(kind, 5.0f, load); });
    handle("onAdClosed", [kind, load](const JavaArgs&) { HuaweiSdkMgr::DelayDo(kind, 5.0f, load); });
}
}  // namespace

Xiaomi_Inter_Pic_Proxy::Xiaomi_Inter_Pic_Proxy() : Channels::ChannelListenerProxy("InterstitialClass$I_Interstitial", {}) {
    InterstitialHandlers(
        [this](const std::string& m, auto fn) {
            // The stored handler copies the name and function because it runs long after this
            // constructor has ended. Only failures are logged here, not closes.
            Handle(m, [m, fn](const JavaArgs& args) {
                if (m == "onAdFailed") LogCall(m, args);
                fn(args);
            });
        },
        "interstitial-pic", &HuaweiInterstitial::LoadInter_Pic);
}

Xiaomi_Inter_Video_Proxy::Xiaomi_Inter_Video_Proxy()
    : Channels::ChannelListenerProxy("InterstitialClass$I_Interstitial", {}) {
    InterstitialHandlers(
        [this](const std::string& m, auto fn) {
            Handle(m, [m, fn](const JavaArgs& args) {
                if (m == "onAdFailed") LogCall(m, args);
                fn(args);
            });
        },
        "interstitial-video", &HuaweiInterstitial::LoadInter_Video);
}

Xiaomi_RewardLoad_Proxy::Xiaomi_RewardLoad_Proxy() : Channels::ChannelListenerProxy("RewardClass$IRewardLoad", {}) {
    Handle("onRewardedLoaded", [](const JavaArgs&) {
        LogCall("onRewardedLoaded", {});
        HuaweiReward::isRewardReady = true;
    });
    Handle("onRewardAdFailedToLoad", [](const JavaArgs& args) {
        LogCall("onRewardAdFailedToLoad", args);
        HuaweiSdkMgr::DelayDo("reward", 5.0f, &HuaweiReward::LoadReward);
    });
}

Xiaomi_RewardShow_Proxy::Xiaomi_RewardShow_Proxy()
    : Channels::ChannelListenerProxy("RewardClass$IRewardShow", {"onRewardAdOpened"}) {
    // Only notes that the reward was earned; it is paid out when the advert closes.
    Handle("onRewarded", [](const JavaArgs&) {
        LogCall("onRewarded", {});
        HuaweiReward::isRewardComp = true;
    });
    Handle("onRewardAdClosed", [](const JavaArgs&) {
        LogCall("onRewardAdClosed", {});
        // Cleared before the new load, so that a load answer arriving early is not overwritten
        // with false.
        HuaweiReward::isRewardReady = false;
        HuaweiReward::LoadReward();
        if (HuaweiReward::isRewardComp)
            BWADManager::RewardComplete();
        else
            BWADManager::RewardUnFinishClose();
        // Cleared after the result is reported, so the next advert starts unearned: onRewarded
        // then a close gives RewardComplete, a close alone gives RewardUnFinishClose.
        HuaweiReward::isRewardComp = false;
    });
    Handle("onRewardAdFailedToShow", [](const JavaArgs& args) {
        LogCall("onRewardAdFailedToShow", args);
        // Not shown: the player's wait ends here, without a reward.
        HuaweiReward::isRewardReady = false;
        HuaweiReward::isRewardComp = false;
        // Requests a replacement before reporting the failure, so the next reward is already on
        // its way when BWADManager is told.
        HuaweiReward::LoadReward();
        BWADManager::RewardUnFinishClose();
    });
}
