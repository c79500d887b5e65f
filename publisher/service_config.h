#pragma once
// ServiceConfig: the publisher layer's fixed service values. Every id here is
// a setting of the build; the ones shipped are placeholders that no service
// accepts.
#include <string>

class ServiceConfig {
public:
    // The overseas reporting paths of the analytics and advert layers stay off.
    static constexpr bool IsOverSea = false;

    // Analytics app key and channel (defaults of the interface record's
    // umeng_code and umeng_Channel).
    static inline const std::string UmengID = "000000000000000000000000";
    static inline const std::string UmengChannel = "AppStore";

    // Advert network ids that seed the interface record's defaults.
    static inline const std::string MogoIDiPhone = "mogo-iphone-placeholder";
    static inline const std::string MogoIDiPad = "mogo-ipad-placeholder";
    static inline const std::string AdMobBannerID = "admob-banner-placeholder";
    static inline const std::string AdMobInterstitialID = "admob-interstitial-placeholder";
    static inline const std::string FacebookBannerID = "facebook-banner-placeholder";
    static inline const std::string FacebookInterstitialID = "facebook-interstitial-placeholder";
    static inline const std::string EngineAdsAppID = "engine-ads-placeholder";

    // The app as the publisher's servers know it: bundle identifier, version
    // and store app id, sent by the dormant record, parameter and store
    // requests.
    static inline const std::string AppBundleID = "com.tarn.game.truckbus";
    static inline const std::string AppVersion = "1.0.0";
    static inline const std::string AppStoreID = "0000000000";
};
