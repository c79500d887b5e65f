#pragma once
// The 4399 ad-union adapter. Each advert kind lives in a wrapper holding
// its SDK object; a wrapper is replaced by a new one (which loads itself)
// after its advert closed or failed, 5 s of game time later. The banner is
// made anew for every show. A show or hide of a kind drops only that kind's
// pending replacement.
#include <memory>
#include <string>

#include "channels/app_side_class.h"
#include "channels/channel_retries.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/java/java_object.h"
#include "publisher/channel_adapter.h"

struct AdUnionBanner {
    Platform::JavaObject banner;
    // Made on the UI thread.
    void Create(const std::string& id);
    void loadBanner();
};
struct AdUnionInterstitial {
    Platform::JavaObject interstitialAd;
    explicit AdUnionInterstitial(const std::string& id);
    void show();
};
struct AdUnionFullScreenVideo {
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    Platform::JavaObject videoAd;
    explicit AdUnionFullScreenVideo(const std::string& id);
    void show();
};
struct AdUnionRewardVideo {
    static inline Platform::JavaObject videoAd;  // the latest wrapper's SDK object
    static inline bool isComp = false;
    explicit AdUnionRewardVideo(const std::string& id);
    static bool isRewardReady();
    void show();
};
struct AdUnionSplash {
    Platform::JavaObject aUnionSplash;
    Platform::JavaObject container;
    explicit AdUnionSplash(const std::string& id);
};

class SDK_4399_Mgr : public ChannelAdapter {
public:
    static inline Platform::Ref<SDK_4399_Mgr> ins;

    std::string appId, bannerId, splash, inter_pic, inter_video, reward;
    std::shared_ptr<AdUnionBanner> banner;
    std::shared_ptr<AdUnionInterstitial> interstitial;
    std::shared_ptr<AdUnionRewardVideo> rewardVideo;
    std::shared_ptr<AdUnionFullScreenVideo> fullScreenVideo;
    std::shared_ptr<AdUnionSplash> splashAd;

    SDK_4399_Mgr() : retries_(*this) {}
    SDK_4399_Mgr(const SDK_4399_Mgr&) = delete;

    void Awake() override { RegisterAsCurrent(); }
    void Start() override;

    void LoadInterstitial();
    void LoadRewardVideo();
    void LoadFullScreenVideo();
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial();
    void ShowFullScreenVideo();
    void ShowRewardVideo();
    void ShowSplash() override;

    static void DelayDo(const std::string& kind, float seconds, std::function<void()> step);
    bool RetryPending(const std::string& kind) const { return retries_.Pending(kind); }

    // ---- the contract ----
    void Login() override {}
    void Certification() override {}
    void Jump() override {}
    void ExitGame() override;  // the exit panel
    void ShowInterstitialImage() override { ShowInterstitial(); }
    void ShowInterstitialVideo() override { ShowFullScreenVideo(); }
    void ShowReward() override { ShowRewardVideo(); }
    bool IsRewardReady() const override { return AdUnionRewardVideo::isRewardReady(); }

private:
    Channels::ChannelRetries retries_;
};

// The channel's exit panel ("ExitPanel"): "Exit" quits, "Cancel" closes it.
class ExitAppPanel : public Platform::Behaviour {
public:
    void ExitButton();
    void CancelButton();
};

// The ad-union context: the activity and its root layout.
namespace AdUnionContext {
Platform::JavaObject Activity();
Platform::JavaObject RootLayout();
void RunOnUiThread(std::function<void()> action);
}  // namespace AdUnionContext
