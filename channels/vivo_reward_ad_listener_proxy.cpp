/*
 * Follows one rewarded video from load to close through two flags shared on RewardAdClass. The
 * media listener sets isRewardComp, and the close here reads and resets it.
 */
#include "channels/vivo_reward_ad_listener_proxy.h"

#include "channels/reward_ad_class.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"
#include "publisher/bw_ad_manager.h"

VivoRewardADListenerProxy::VivoRewardADListenerProxy()
    : Channels::ChannelListenerProxy(Interface, {"onAdClick", "onAdShow"}) {
    Handle("onAdReady", [this](const Platform::JavaArgs&) { onAdReady(); });
    Handle("onAdFailed", [this](const Platform::JavaArgs& args) { onAdFailed(args); });
    Handle("onAdClose", [this](const Platform::JavaArgs&) { onAdClose(); });
}

void VivoRewardADListenerProxy::onAdReady() {
    LogCall("onAdReady", {});
    RewardAdClass::isRewardReady = true;
}

void VivoRewardADListenerProxy::onAdFailed(const Platform::JavaArgs& args) {
    LogCall("onAdFailed", args);
    VivoSdkMgr::DelayDo(VivoSdkMgr::Retry::Reward, 5.0f, [] { RewardAdClass::LoadReward(); });
}

void VivoRewardADListenerProxy::onAdClose() {
    LogCall("onAdClose", {});
    // The first close finds count at 1 and sets 2; a second finds 2 and returns, so one video is
    // never reported twice.
    if (count != 1) return;
    count = 2;
    Platform::Debug::Log("计数控制进入次数");
    // Cleared before the load, so that a ready callback from the new load is not overwritten.
    RewardAdClass::isRewardReady = false;
    RewardAdClass::LoadReward();
    if (RewardAdClass::isRewardComp)
        BWADManager::RewardComplete();
    else
        BWADManager::RewardUnFinishClose();
    RewardAdClass::isRewardComp = false;
}
