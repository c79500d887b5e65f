#pragma once
// VivoBannerADListenerProxy: the banner listener of one load. A ready banner
// view joins the app's layout and is shown; a failed load asks again 5 s of
// game time later; the player's close is reported to the advert facade.
#include "channels/app_side_class.h"

class VivoBannerADListenerProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener";

    VivoBannerADListenerProxy();

    void onAdReady(const Platform::JavaArgs& args);
    void onAdFailed(const Platform::JavaArgs& args);
    void onAdClose();
};
