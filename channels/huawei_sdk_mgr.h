#pragma once
// The Huawei channel's adapter: the account login (activity "Login"), its
// own exit panel (the template "ExitPanel"), and adverts through the
// app-side BannerClass, InterstitialClass and RewardClass with their own
// listener interfaces (the listener classes carry the Xiaomi prefix of the
// code they were copied from; they serve this adapter only).
//
// Failed loads retry 5 s of game time later and a closed interstitial
// reloads its kind 5 s later; a show or hide of a kind drops only that
// kind's pending step. A rewarded video that cannot be shown is reported to
// the facade as closed before its end, so its cover does not wait forever.
#include <string>

#include "channels/app_side_class.h"
#include "channels/channel_retries.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "publisher/channel_adapter.h"

class HuaweiSdkMgr : public ChannelAdapter {
public:
    static inline Platform::Ref<HuaweiSdkMgr> ins;

    std::string bannerPosId, rewardPosId, interstitial_pic_PosId, interstitial_video_PosId;

    HuaweiSdkMgr() : retries_(*this) {}
    HuaweiSdkMgr(const HuaweiSdkMgr&) = delete;

    void Awake() override;
    void Start() override;

    void Login() override;
    void Exit();
    void ShowBanner() override;
    void HideBanner() override;
    void Inter_Pic();
    void Inter_Video();
    void Reward();

    static void DelayDo(const std::string& kind, float seconds, std::function<void()> step);
    bool RetryPending(const std::string& kind) const { return retries_.Pending(kind); }

    // ---- the contract ----
    void Certification() override {}
    void Jump() override {}
    void ExitGame() override { Exit(); }
    void ShowSplash() override {}
    void ShowInterstitialImage() override { Inter_Pic(); }
    void ShowInterstitialVideo() override { Inter_Video(); }
    void ShowReward() override { Reward(); }
    bool IsRewardReady() const override;

private:
    Channels::ChannelRetries retries_;
};

struct HuaweiReward {
    static inline bool isRewardReady = false;
    static inline bool isRewardComp = false;
    static void LoadReward();
    static void ShowReward();
};
struct HuaweiBanner {
    static void Load();
    static void Hide();
};
struct HuaweiInterstitial {
    static void LoadInter_Video();
    static void ShowInter_Video();
    static void LoadInter_Pic();
    static void ShowInter_Pic();
};

// The exit panel: "Exit" quits the app, "Cancel" closes the panel.
class HuaWeiExitPanel : public Platform::Behaviour {
public:
    static inline const char* const TemplatePath = "ExitPanel";
    void ExitButton();
    void CancelButton();
};

class Xiaomi_Banner_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_Banner_Proxy();
};
class Xiaomi_Inter_Pic_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_Inter_Pic_Proxy();
};
class Xiaomi_Inter_Video_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_Inter_Video_Proxy();
};
class Xiaomi_RewardLoad_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_RewardLoad_Proxy();
};
class Xiaomi_RewardShow_Proxy : public Channels::ChannelListenerProxy {
public:
    Xiaomi_RewardShow_Proxy();
};
