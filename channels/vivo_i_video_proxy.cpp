/*
 * Keeps video interstitials coming: each close asks InterstitialAdClass for the next video, while
 * the other listed callbacks trigger no step here.
 */
#include "channels/vivo_i_video_proxy.h"

#include "channels/interstitial_ad_class.h"

Vivo_I_VideoProxy::Vivo_I_VideoProxy()
    : Channels::ChannelListenerProxy(Interface, {"onAdShow", "onAdFailed", "onAdReady", "onAdClick"}) {
    Handle("onAdClose", [this](const Platform::JavaArgs&) { onAdClose(); });
}

void Vivo_I_VideoProxy::onAdClose() {
    LogCall("onAdClose", {});
    InterstitialAdClass::LoadVideo();
}
