#pragma once
// The house advert SDK: BrookwayAdsNative for its calls (empty on this
// platform: every call does nothing and every readiness query is false) and
// BrookwayAdsManager for its callbacks, raised by the native side through
// the receivers of the same names with a leading underscore.
#include <string>

#include "platform/core/event.h"

class BrookwayAdsNative {
public:
    enum class BWADAdSize { BWADAdSizeBanner = 0, BWADAdSizeLeaderboard = 1, BWADAdSizeSmartBannerPortrait = 2,
                            kBWADAdSizeSmartBannerLandscape = 3 };
    static void initBanner(const std::string&, BWADAdSize) {}
    static void initInterstitial(const std::string&) {}
    static void initInterstitialSplash(const std::string&) {}
    static void initInterstitialButton(const std::string&) {}
    static void setBannerHidden(bool) {}
    static bool isInterstitialReady() { return false; }
    static void presentInterstitial() {}
    static bool isInterstitialSplashReady() { return false; }
    static void presentInterstitialSplash() {}
    static bool isInterstitialButtonReady() { return false; }
    static void presentInterstitialButton(const std::string&) {}
};

class BrookwayAdsManager {
public:
#define BW_ADS_CALLBACK(name)                       \
    static inline Platform::Event<> name;           \
    static void _##name() { name.Invoke(); }
    BW_ADS_CALLBACK(adViewDidReceiveAd)
    BW_ADS_CALLBACK(adViewDidFailToReceiveAd)
    BW_ADS_CALLBACK(adViewWillLeaveApplication)
    BW_ADS_CALLBACK(interstitialDidReceiveAd)
    BW_ADS_CALLBACK(interstitialDidFailToReceiveAd)
    BW_ADS_CALLBACK(interstitialWillPresentScreen)
    BW_ADS_CALLBACK(interstitialWillDismissScreen)
    BW_ADS_CALLBACK(interstitialDidDismissScreen)
    BW_ADS_CALLBACK(interstitialWillLeaveApplication)
    BW_ADS_CALLBACK(interstitialSplashDidDismissScreen)
    BW_ADS_CALLBACK(interstitialButtonDidDismissScreen)
#undef BW_ADS_CALLBACK
};
