#pragma once
// VivoSdkMgr: the channel adapter of the Vivo store, the build's channel. It
// sits on the channel object that the SDK start-up manager creates from its
// template; on wake it registers itself, initialises the channel SDK and its
// adverts from the channel's position record (the identifier file's "Vivo"
// object: "AppID", "Splash", "Banner", "Interstitial_Video",
// "Interstitial_Image", "Reward"), preloads a video interstitial, an image
// interstitial and a rewarded video, and repeats those three loads once 30 s
// of game time later.
//
// Failed banner and rewarded-video loads are retried every 5 s of game time
// (routines on the adapter, so a modal page's slowed clock stretches them).
// A banner show or hide drops a pending banner retry; no other advert call
// drops a retry of either kind, so neither a banner call nor a splash,
// interstitial or reward request can leave the game without a rewarded
// video (or a banner screen without its banner).
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "publisher/channel_adapter.h"

class VivoSdkMgr : public ChannelAdapter {
public:
    // The live adapter: set on wake; reads null once its object is gone.
    static inline Platform::Ref<VivoSdkMgr> ins;

    // The advert position ids, read at start-up.
    std::string splashADPosId;
    std::string bannerADPosId;
    std::string interstitialADPosID_Video;
    std::string interstitialADPosID_Image;
    std::string rewardADPosID;

    VivoSdkMgr() = default;
    // A copy keeps the ids; its retries are its own (none yet).
    VivoSdkMgr(const VivoSdkMgr& other)
        : ChannelAdapter(other),
          splashADPosId(other.splashADPosId),
          bannerADPosId(other.bannerADPosId),
          interstitialADPosID_Video(other.interstitialADPosID_Video),
          interstitialADPosID_Image(other.interstitialADPosID_Image),
          rewardADPosID(other.rewardADPosID) {}

    // ---- start-up ----
    void Awake() override;
    // Activity "Init".
    void Init();
    // Reads the position record, activity "InitAD" with the app id, stores
    // the ids, preloads and schedules the second preload. A missing key ends
    // it there (logged).
    void InitAD();
    // The second preload.
    void LoadADRepet();

    // ---- channel ----
    void Login() override;       // activity "loginVivoAccount"
    void Conf();                 // activity "fillRealName"
    void Jump() override;        // activity "jumpLunTan"
    void ExitGame() override;    // activity "ExitGame" with a new exit callback

    // ---- adverts ----
    void ShowSplash() override;
    void ShowBanner() override;
    void HideBanner() override;
    void I_Image();
    void I_Video();
    void Reward();
    bool IsRewardADReady() const;

    // ---- the contract's names for the same steps ----
    void Certification() override { Conf(); }
    void ShowInterstitialImage() override { I_Image(); }
    void ShowInterstitialVideo() override { I_Video(); }
    void ShowReward() override { Reward(); }
    bool IsRewardReady() const override { return IsRewardADReady(); }

    // ---- delayed retries ----
    enum class Retry { Banner, Reward };
    // On the live adapter (nothing without one): runs load after the given
    // seconds of game time. A retry of a kind replaces the pending one of
    // that kind.
    static void DelayDo(Retry kind, float seconds, std::function<void()> load);
    // Drops the pending retry of a kind.
    void StopRetry(Retry kind);
    bool RetryPending(Retry kind) const;

private:
    Platform::Coroutine DelayRoutine(Retry kind, double seconds, std::function<void()> load);
    Platform::CoroutineHandle& RetrySlot(Retry kind);
    Platform::CoroutineHandle bannerRetry_;
    Platform::CoroutineHandle rewardRetry_;
};
