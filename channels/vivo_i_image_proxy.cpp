/*
 * Keeps image interstitials coming: each close asks InterstitialAdClass for the next image, while
 * the other listed callbacks trigger no step here.
 */
#include "channels/vivo_i_image_proxy.h"

#include "channels/interstitial_ad_class.h"

Vivo_I_ImageProxy::Vivo_I_ImageProxy()
    : Channels::ChannelListenerProxy(Interface, {"onAdShow", "onAdFailed", "onAdReady", "onAdClick"}) {
    Handle("onAdClose", [this](const Platform::JavaArgs&) { onAdClose(); });
}

void Vivo_I_ImageProxy::onAdClose() {
    LogCall("onAdClose", {});
    InterstitialAdClass::LoadImage();
}
