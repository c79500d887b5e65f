/*
 * Names the splash callbacks it accepts and ties no game step to them.
 */
#include "channels/vivo_splash_ad_listener_proxy.h"

VivoSplashADListenerProxy::VivoSplashADListenerProxy()
    : Channels::ChannelListenerProxy(Interface, {"onADPresent", "onNoAD", "onADClicked", "onADDismissed"}) {}
