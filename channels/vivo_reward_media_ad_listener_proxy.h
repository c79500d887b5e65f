#pragma once
// VivoRewardMediaADListenerProxy: the rewarded video's media listener; its
// completion marks the video as watched to its end.
#include "channels/app_side_class.h"

class VivoRewardMediaADListenerProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.mobilead.unified.base.callback.MediaListener";

    VivoRewardMediaADListenerProxy();

    void onVideoCompletion();
};
