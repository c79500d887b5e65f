/*
 * Records that the rewarded video played to its end. The flag is read by
 * VivoRewardADListenerProxy::onAdClose, so completion must arrive before the close to count.
 */
#include "channels/vivo_reward_media_ad_listener_proxy.h"

#include "channels/reward_ad_class.h"

VivoRewardMediaADListenerProxy::VivoRewardMediaADListenerProxy()
    : Channels::ChannelListenerProxy(Interface, {"onVideoStart", "onVideoPause", "onVideoPlay", "onVideoError"}) {
    Handle("onVideoCompletion", [this](const Platform::JavaArgs&) { onVideoCompletion(); });
}

void VivoRewardMediaADListenerProxy::onVideoCompletion() {
    LogCall("onVideoCompletion", {});
    RewardAdClass::isRewardComp = true;
}
