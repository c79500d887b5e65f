#pragma once
// Vivo_I_ImageProxy: the image interstitial's listener. Closing the image interstitial
// loads the next one; a failed load is only logged (the next load comes with
// the next close or the adapter's second preload).
#include "channels/app_side_class.h"

class Vivo_I_ImageProxy : public Channels::ChannelListenerProxy {
public:
    static inline const char* const Interface = "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAdListener";

    Vivo_I_ImageProxy();

    void onAdClose();
};
