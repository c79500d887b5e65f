#pragma once
// The Xiaomi channel's adapter, over the app-side BannerClass,
// InterstitialClass and RewardClass and the mimo SDK's listener interfaces.
// Adverts load only once privacy consent is stored: at wake when it is, and
// otherwise on the first frame that finds it stored (so a player who
// consents in this run gets adverts in this run). After an interstitial
// closes, the next one waits 30 s of game time.
//
// Failed loads and renders are retried 5 s of game time later; a show or
// hide of a kind drops only that kind's pending retry.
#include <string>

#include "channels/app_side_class.h"
#include "channels/channel_retries.h"
#include "platform/core/object.h"
#include "publisher/channel_adapter.h"

class XiaomiSDKMgr : public ChannelAdapter {
public:
    static inline Platform::Ref<XiaomiSDKMgr> ins;
    static inline float interstitialCD = 0.0f;

    std::string interstitialPosId, interstitialPicPosId, rewardPosId, bannerPosId;
    // AgreeWithPri ran in this run.
    bool agreed = false;

    XiaomiSDKMgr() : retries_(*this) {}
    XiaomiSDKMgr(const XiaomiSDKMgr&) = delete;

    void Awake() override;
    void Update() override;

    // Activity "Agree", then the loads of the video interstitial, the
    // rewarded video and the image interstitial.
    void AgreeWithPri();

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial();     // the video interstitial
    void ShowInterstitialPic();  // the image interstitial
    void ShowRewardVideo();
    void ExitGame() override;    // activity "ExitGame": the SDK's dialog

    // Runs step after seconds of game time on the live adapter.
    static void DelayDoFunc(const std::string& kind, float seconds, std::function<void()> step);
    bool RetryPending(const std::string& kind) const { return retries_.Pending(kind); }

    // ---- the contract ----
    void Login() override {}
    void Certification() override {}
    void Jump() override {}
    void ShowSplash() override {}
    void ShowInterstitialImage() override { ShowInterstitialPic(); }
    void ShowInterstitialVideo() override { ShowInterstitial(); }
    void ShowReward() override { ShowRewardVideo(); }
    bool IsRewardReady() const override;

private:
    Channels::ChannelRetries retries_;
};

struct Xiaomi_Reward {
    static inline bool isRewardReady = false;
    static inline bool isRewardComp = false;
    static void Load();
    static void Show();
};

struct Xiaomi_Banner {
    static void Show();
    static void Hide();
};

struct Xiaomi_Interstitial {
    static void Load();
    static void LoadPic();
    static void Show();
    static void ShowPic();
};

class Xiaomi_BannerLoad_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_BannerLoad_Proxy();
};
class Xiaomi_BannerInter_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_BannerInter_Proxy();
};
class Xiaomi_ILoad_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_ILoad_Proxy();
};
class Xiaomi_IListener_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_IListener_Proxy();
};
class Xiaomi_RLoad_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_RLoad_Proxy();
};
class Xiaomi_RListener_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_RListener_Proxy();
};
