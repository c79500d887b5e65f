/*
 * Turns the banner SDK's callbacks into steps on the app's layout, the retry timer and the advert
 * facade. The constructor ties three callbacks to methods; the names in the base's list get no
 * step of their own here.
 */
#include "channels/vivo_banner_ad_listener_proxy.h"

#include "channels/banner_ad_class.h"
#include "channels/vivo_sdk_mgr.h"
#include "platform/core/debug.h"
#include "publisher/android_ad_tool.h"
#include "publisher/bw_ad_manager.h"

VivoBannerADListenerProxy::VivoBannerADListenerProxy()
    : Channels::ChannelListenerProxy(Interface, {"onAdShow", "onAdClick"}) {
    Handle("onAdReady", [this](const Platform::JavaArgs& args) { onAdReady(args); });
    Handle("onAdFailed", [this](const Platform::JavaArgs& args) { onAdFailed(args); });
    Handle("onAdClose", [this](const Platform::JavaArgs&) { onAdClose(); });
}

void VivoBannerADListenerProxy::onAdReady(const Platform::JavaArgs& args) {
    LogCall("onAdReady", {});
    // A call with no arguments gives an empty object, so it ends in the same warning as a null
    // view.
    Platform::JavaObject view = args.empty() ? Platform::JavaObject() : args.front().AsObject();
    if (!view) {
        Platform::Debug::LogWarning("VivoBannerADListenerProxy: banner ready without a view; nothing shown");
        return;
    }
    AndroidADTool::AddBannerView(view);
    AndroidADTool::ShowBanner();
}

void VivoBannerADListenerProxy::onAdFailed(const Platform::JavaArgs& args) {
    LogCall("onAdFailed", args);
    // The wait sits in the adapter's Banner slot, so ShowBanner and HideBanner can drop it.
    VivoSdkMgr::DelayDo(VivoSdkMgr::Retry::Banner, 5.0f, [] { BannerAdClass::Banner(); });
}

void VivoBannerADListenerProxy::onAdClose() {
    LogCall("onAdClose", {});
    BWADManager::BannerClose();
}
