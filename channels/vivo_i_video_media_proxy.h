#pragma once
// Vivo_I_VideoMediaProxy: the video interstitial's media listener; it only
// notes what the video does.
#include "channels/app_side_class.h"

class Vivo_I_VideoMediaProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.mobilead.unified.base.callback.MediaListener";

    Vivo_I_VideoMediaProxy();
};
