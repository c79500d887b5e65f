/*
 * Passes the splash request to the Java side with the activity, the position id held by the live
 * adapter and a new listener. The adapter is checked first, since without it there is no id to
 * read.
 */
#include "channels/splash_ad_class.h"

#include <memory>

#include "channels/app_side_class.h"
#include "channels/vivo_sdk_mgr.h"
#include "channels/vivo_splash_ad_listener_proxy.h"
#include "platform/core/debug.h"
#include "publisher/bw_utils.h"

void SplashAdClass::Splash() {
    VivoSdkMgr* adapter = VivoSdkMgr::ins.get();
    if (!adapter) {
        Platform::Debug::LogWarning("SplashAdClass: no Vivo adapter; no splash shown");
        return;
    }
    const char* splashClass = BWUtils::IsLandScreen() ? "LandSplashActivity" : "SplashActivity";
    Channels::AppSideClass(splashClass)
        .CallStatic("ShowSplash", BWUtils::GetActivity(), adapter->splashADPosId,
                    std::make_shared<VivoSplashADListenerProxy>());
}
