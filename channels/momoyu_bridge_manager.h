#pragma once
// The Momoyu channel's adapter over the channel's game SDK wrapper (the Java
// class "com.momoyu.gamesdk.MomoyuSDK"). On wake it starts the SDK; adverts
// are asked for on demand (rewarded style 0, interstitial style 4) with the
// game's reward texts from the settings file. A rewarded video that
// completes reports RewardComplete; one that errors or is abandoned reports
// RewardUnFinishClose, so the video cover never waits forever.
#include <string>

#include "channels/app_side_class.h"
#include "platform/core/object.h"
#include "publisher/channel_adapter.h"

class MomoyuBridgeManager : public ChannelAdapter {
public:
    static inline Platform::Ref<MomoyuBridgeManager> Instance;
    static inline const char* const SdkClass = "com.momoyu.gamesdk.MomoyuSDK";

    void Awake() override;

    void Init();
    void InitSuccess(const std::string& deviceId, const std::string& installId, const std::string& userId);
    void RequestShowAd(int style);

    void ShowRewardAD() { RequestShowAd(0); }
    void ShowVideoAD() { RequestShowAd(4); }
    void ShowInterstitialAD() { RequestShowAd(4); }

    // ---- the contract ----
    void Login() override {}
    void Certification() override {}
    void Jump() override {}
    void ExitGame() override {}
    void ShowSplash() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitialImage() override { ShowInterstitialAD(); }
    void ShowInterstitialVideo() override { ShowVideoAD(); }
    void ShowReward() override { ShowRewardAD(); }
    bool IsRewardReady() const override { return true; }
};
