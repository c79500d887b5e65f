/*
 * Loads and shows Vivo rewarded videos through static calls on the app-side Java class. LoadReward
 * has to come first, and Reward checks no flag itself, so callers look at isRewardReady before
 * calling it.
 */
#include "channels/reward_ad_class.h"

#include <memory>

#include "channels/app_side_class.h"
#include "channels/vivo_reward_ad_listener_proxy.h"
#include "channels/vivo_reward_media_ad_listener_proxy.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "publisher/bw_utils.h"

namespace {

const int kResetHook = Platform::Engine::AddInitHook([] {
    RewardAdClass::isRewardReady = false;
    RewardAdClass::isRewardComp = false;
});

}  // namespace

void RewardAdClass::LoadReward() {
    // The position id comes from the adapter, so without one there is nothing to ask the Java side
    // for.
    VivoSdkMgr* adapter = VivoSdkMgr::ins.get();
    if (!adapter) {
        Platform::Debug::LogWarning("RewardAdClass: no Vivo adapter; no rewarded video loaded");
        return;
    }
    Channels::AppSideClass("RewardVideoClass")
        .CallStatic("LoadRewardVideo", BWUtils::GetActivity(), adapter->rewardADPosID,
                    std::make_shared<VivoRewardADListenerProxy>(), std::make_shared<VivoRewardMediaADListenerProxy>());
}

void RewardAdClass::Reward() {
    Channels::AppSideClass("RewardVideoClass").CallStatic("ShowRewardVideo", BWUtils::GetActivity());
}
