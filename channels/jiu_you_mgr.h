#pragma once
// The JiuYou channel's adapter over the app-side classes Banner, Insert,
// Reward and Splash (NGA advert SDK). At start it loads a rewarded video,
// asks for a banner and at once asks to hide it; failed banners and
// rewarded videos are asked for again 5 s of game time later.
#include <string>

#include "channels/app_side_class.h"
#include "channels/channel_retries.h"
#include "platform/core/object.h"
#include "platform/java/java_object.h"
#include "publisher/channel_adapter.h"

class JiuYouMgr : public ChannelAdapter {
public:
    static inline Platform::Ref<JiuYouMgr> ins;

    std::string appId, bannerPosId, rewardPosId, inter_VideoPosId, splashPosId;

    JiuYouMgr() : retries_(*this) {}
    JiuYouMgr(const JiuYouMgr&) = delete;

    void Awake() override { RegisterAsCurrent(); }
    void Start() override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInstitial_Video();
    void ShowSplash() override;
    void ShowRewardVideo();

    static void DelayDo(const std::string& kind, float seconds, std::function<void()> step);
    bool RetryPending(const std::string& kind) const { return retries_.Pending(kind); }

    // ---- the contract ----
    void Login() override {}
    void Certification() override {}
    void Jump() override {}
    void ExitGame() override {}
    void ShowInterstitialImage() override {}
    void ShowInterstitialVideo() override { ShowInstitial_Video(); }
    void ShowReward() override { ShowRewardVideo(); }
    bool IsRewardReady() const override;

private:
    Channels::ChannelRetries retries_;
};

struct JiuYouReward {
    static inline Platform::JavaObject ctr;
    static inline bool isRewardReady = false;
    static inline bool isRewardComp = false;
    static void Load();
    static void Show();
};
struct JiuYouBanner {
    static void ShowBanner();
    static void HideBanner();
};
struct JiuYouInsert {
    static void ShowVideo();
};
struct JiuYouSplash {
    static void Show();
};

class JiuYouBannerProxy : public Channels::ChannelListenerProxy {
public:
    JiuYouBannerProxy();
};
class JiuYouInterVideoProxy : public Channels::ChannelListenerProxy {
public:
    JiuYouInterVideoProxy();
};
class JiuYouRewardProxy : public Channels::ChannelListenerProxy {
public:
    JiuYouRewardProxy();
};
