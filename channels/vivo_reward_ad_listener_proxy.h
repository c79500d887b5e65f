#pragma once
// VivoRewardADListenerProxy: the rewarded-video listener of one load.
// onAdReady marks a video ready; onAdFailed loads again 5 s of game time
// later; the first onAdClose clears the readiness, loads the next video and
// reports the end of this one to the advert facade (completed or not);
// later closes on the same listener change nothing.
#include "channels/app_side_class.h"

class VivoRewardADListenerProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";

    // 1 when made; 2 after the first close.
    int count = 1;

    VivoRewardADListenerProxy();

    void onAdReady();
    void onAdFailed(const Platform::JavaArgs& args);
    void onAdClose();
};
