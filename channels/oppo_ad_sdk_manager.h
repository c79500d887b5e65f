#pragma once
// The Oppo channel's advert side: OppoADSDKManager over the heytap advert
// SDK, with one wrapper component per advert kind on its object (splash,
// banner, image and video interstitials, rewarded video), each holding its
// SDK object. The manager is the channel adapter of an Oppo build; its
// login, real-name, store-page and exit operations go to the game-centre
// side (OppoBridgeManager, channels/oppo_bridge_manager.h).
//
// Start-up: on wake the ids are read from the channel's position record
// ("AppID", "SplashID", "SplashLandID", "BannerID", "InterstitialVideoID",
// "InterstitialID", "RewardVideoID"); at start the SDK is initialised (debug
// off); on its success the video interstitial, the image interstitial and
// the rewarded video are made (each loads 1 s of real time later) and the
// banner view is prepared and hidden. Failed loads (reported with a code)
// are retried 5 s of real time later on the wrapper.
//
// Rewarded video: onReward marks the reward granted; onVideoPlayClose
// reports RewardComplete when it is marked, then in every case
// RewardUnFinishClose, and loads the next video at once; coming back from
// the landing page drops the mark.
#include <memory>
#include <string>

#include "channels/app_side_class.h"
#include "channels/channel_retries.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/java/java_object.h"
#include "publisher/channel_adapter.h"

// One advert kind's SDK object.
class OppoAdWrapper : public Platform::Behaviour {
public:
    OppoAdWrapper() : retries_(*this) {}
    OppoAdWrapper(const OppoAdWrapper&) = delete;

    Platform::JavaObject sdkObject;

    // "loadAd" now, or after realSeconds (a routine on this wrapper).
    void LoadAd();
    void LoadAdDelayed(double realSeconds);
    // "loadAd" first when not ready, then "showAd"; nothing (logged) before
    // the SDK object exists.
    void ShowWhenReady(bool ready);
    void DestroyAd();
    bool LoadPending() const { return retries_.Pending("load"); }

protected:
    Channels::ChannelRetries retries_;
};

class OppoInterstitialAD : public OppoAdWrapper {
public:
    static inline bool isReady = false;
    void Init(const std::string& id);
    void Show() { ShowWhenReady(isReady); }
};

class OppoInterstitialVideoAD : public OppoAdWrapper {
public:
    static inline bool isReady = false;
    void Init(const std::string& id);
    void Show() { ShowWhenReady(isReady); }
};

class OppoRewardVideoADListenerProxy;

class OppoRewardVideoAD : public OppoAdWrapper {
public:
    static inline bool isReady = false;
    // The one listener of all videos of this wrapper.
    std::shared_ptr<OppoRewardVideoADListenerProxy> listener;
    void Init(const std::string& id);
    void Show() { ShowWhenReady(isReady); }
};

class OppoBannerAD : public OppoAdWrapper {
public:
    // Makes the SDK object, adds its view to the app's layout and hides it.
    void InitBannerAd(const std::string& id);
    void ShowBanner();
    void HideBanner();
};

class OppoSplashAd : public OppoAdWrapper {
public:
    // Making the SDK object shows the splash.
    void SplashAd(const std::string& portraitId, const std::string& landscapeId);
};

class OppoADSDKManager : public ChannelAdapter {
public:
    static inline Platform::Ref<OppoADSDKManager> Instance;
    static inline bool hasInit = false;

    Platform::Ref<OppoSplashAd> splashAd;
    Platform::Ref<OppoBannerAD> bannerAd;
    Platform::Ref<OppoInterstitialVideoAD> videoAD;
    Platform::Ref<OppoInterstitialAD> interstitialAD;
    Platform::Ref<OppoRewardVideoAD> rewardAD;

    std::string appID, spashID, spashLandID, bannerID, interstitialVideoID, interstitialID, rewardVideoID;
    int interstitialType = 0;  // 0: the image interstitial comes next, 1: the video one

    void Awake() override;
    void Start() override;

    void Init();
    // After the SDK's successful initialisation.
    void LoadAllAds();
    bool CheckInit() const;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowSpashAD();
    void ShowInterstitialAD();
    void ShowVideoAD();
    void ShowInterstitialADOneByOne();
    void ShowRewardAD();

    // ---- the contract ----
    void Login() override;
    void Certification() override;
    void Jump() override;
    void ExitGame() override;
    void ShowSplash() override { ShowSpashAD(); }
    void ShowInterstitialImage() override { ShowInterstitialAD(); }
    void ShowInterstitialVideo() override { ShowVideoAD(); }
    void ShowReward() override { ShowRewardAD(); }
    bool IsRewardReady() const override { return OppoRewardVideoAD::isReady; }
};

// ---- listeners ----

class OppoADInitListenerProxy : public Channels::ChannelListenerProxy {
public:
    OppoADInitListenerProxy();
};

class OppoBannerADListenerProxy : public Channels::ChannelListenerProxy {
public:
    OppoBannerADListenerProxy();
};

class OppoInterstitialADListenerProxy : public Channels::ChannelListenerProxy {
public:
    OppoInterstitialADListenerProxy();
};

class OppoInterstitialVideoADListenerProxy : public Channels::ChannelListenerProxy {
public:
    OppoInterstitialVideoADListenerProxy();
};

class OppoRewardVideoADListenerProxy : public Channels::ChannelListenerProxy {
public:
    // The reward of the video being shown was granted.
    bool isComplete = false;
    OppoRewardVideoADListenerProxy();
};

class OppoSplashADListenerProxy : public Channels::ChannelListenerProxy {
public:
    OppoSplashADListenerProxy();
};
