#pragma once
// VivoSplashADListenerProxy: the splash advert's listener; it only notes what
// the splash does.
#include "channels/app_side_class.h"

class VivoSplashADListenerProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.ad.splash.SplashAdListener";

    VivoSplashADListenerProxy();
};
