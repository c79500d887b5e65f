/*
 * Asks the Java class BannerClass to load a banner at the adapter's position id; without a current
 * adapter it logs a warning and makes no call.
 */
#include "channels/banner_ad_class.h"

#include <memory>

#include "channels/app_side_class.h"
#include "channels/vivo_banner_ad_listener_proxy.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"
#include "publisher/bw_utils.h"

void BannerAdClass::Banner() {
    // Looked up on each call, so the id is that of the adapter current now.
    VivoSdkMgr* adapter = VivoSdkMgr::ins.get();
    if (!adapter) {
        Platform::Debug::LogWarning("BannerAdClass: no Vivo adapter; no banner loaded");
        return;
    }
    Channels::AppSideClass("BannerClass")
        .CallStatic("LoadBannerAd", BWUtils::GetActivity(), adapter->bannerADPosId,
                    std::make_shared<VivoBannerADListenerProxy>());
}
