/*
 * Passes the Vivo adapter's position ids and fresh listener proxies to the app-side interstitial
 * class, which does the loading and showing. Loading needs a living adapter; showing passes only
 * the activity.
 */
#include "channels/interstitial_ad_class.h"

#include <memory>

#include "channels/app_side_class.h"
#include "channels/vivo_i_image_proxy.h"
#include "channels/vivo_i_video_media_proxy.h"
#include "channels/vivo_i_video_proxy.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"
#include "publisher/bw_utils.h"

namespace {
Platform::JavaClass InterstitialClass() { return Channels::AppSideClass("InterstitialVideoClass"); }
}  // namespace

void InterstitialAdClass::LoadVideo() {
    VivoSdkMgr* adapter = VivoSdkMgr::ins.get();
    // The position id lives on the adapter, so without one the load ends with a warning and the
    // Java side is not called.
    if (!adapter) {
        Platform::Debug::LogWarning("InterstitialAdClass: no Vivo adapter; no video interstitial loaded");
        return;
    }
    InterstitialClass().CallStatic("LoadVideoAd", BWUtils::GetActivity(), adapter->interstitialADPosID_Video,
                                   std::make_shared<Vivo_I_VideoProxy>(), std::make_shared<Vivo_I_VideoMediaProxy>());
}

void InterstitialAdClass::Video() { InterstitialClass().CallStatic("ShowVideoAd", BWUtils::GetActivity()); }

void InterstitialAdClass::LoadImage() {
    VivoSdkMgr* adapter = VivoSdkMgr::ins.get();
    if (!adapter) {
        Platform::Debug::LogWarning("InterstitialAdClass: no Vivo adapter; no image interstitial loaded");
        return;
    }
    // The image kind takes a single listener, while the video kind above also passes a media
    // listener.
    InterstitialClass().CallStatic("LoadImageAd", BWUtils::GetActivity(), adapter->interstitialADPosID_Image,
                                   std::make_shared<Vivo_I_ImageProxy>());
}

void InterstitialAdClass::Image() { InterstitialClass().CallStatic("ShowImageAd", BWUtils::GetActivity()); }
