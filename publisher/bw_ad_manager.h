#pragma once
// BWADManager: the static advert facade through which the whole game asks
// for adverts: the banner, the splash advert once per run, interstitials that
// alternate between an image and a video advert, and rewarded videos. Every
// request goes to the build's channel adapter (publisher/channel_adapter.h)
// and does nothing while there is none; the adapter's listeners report back
// through RewardComplete, RewardUnFinishClose and BannerClose.
//
// The state is static and lives for the run (a new engine run starts it
// afresh); the component only counts the two cool-downs down, by the
// frame's scaled time, while it exists.
//
// BWADBannerShow marks a screen on which the banner may stand: the banner is
// shown while at least one marked screen is enabled and hidden when none is.
// FakeBanner, FakeHide and DummyBanner are stand-alone banner-like
// components for review mode and placeholders.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

class BWADManager : public Platform::Behaviour {
public:
    // The facade's component, set on wake.
    static BWADManager* Instance();

    // Raised when a rewarded video completed / closed early. Reports with no
    // subscriber do nothing.
    static inline Platform::Event<> onRewardComplete;
    static inline Platform::Event<> onRewardUnFinish;

    static inline int bannerCloseTimes = 0;       // banner closes by the player in this run
    static inline bool firstShowSpashAD = true;   // the splash advert has not been requested yet
    static inline bool bannerIsShow = false;      // the facade believes the banner is shown
    static inline float bannerCloseCD = 0.0f;     // banner cool-down after a close (seconds)
    static inline float InterstitialCD = 0.0f;    // interstitial time cool-down (seconds)
    static inline int InterstitialShowCD = 0;     // interstitial count cool-down
    static inline int interstitialType = 0;       // 0: the next interstitial is an image, 1: a video

    // The cool-down maxima of the build; all 0, so no cool-down holds.
    static inline float bannerCloseMaxCD = 0.0f;
    static inline float InterstitialMaxCD = 0.0f;
    static inline int InterstitialMaxShowCD = 0;

    // ---- requests ----
    static void ShowBanner();
    static void HideBanner();
    static void ShowSpashAD();
    // The splash advert, only on the first call of the run.
    static void ShowSpashADOneTime();
    // The alternating interstitial, within the cool-downs.
    static void ShowInterstitialAD();
    static void ShowInterstitialImageAD();
    static void ShowInterstitialVideoAD();
    // The adapter's flag that a rewarded video is loaded; false without one.
    static bool IsRewardReady();
    static void ShowRewardAD();

    // ---- reports of the channel adapter ----
    static void RewardComplete();
    static void RewardUnFinishClose();
    // The player closed the banner.
    static void BannerClose();

    // Every value back to its start (done by each new engine run).
    static void ResetForRun();

    void Awake() override;
    void Update() override;

private:
    static inline Platform::Ref<BWADManager> instance_;
};

class BWADBannerShow : public Platform::Behaviour {
public:
    // The enabled marked screens, each at most once.
    static const std::vector<Platform::Ref<BWADBannerShow>>& showList();

    // Shows the banner when a marked screen is enabled.
    static void CheckShowBanner();
    // Hides the banner when no marked screen is enabled.
    static void CheckHideBanner();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The delayed checks, 0.1 s of scaled time after an enable or disable.
    void DelayShowCheck();
    void DelayHideCheck();
    void Leave();
};

// A house banner shown only in review mode, its image changing every 20 s of
// scaled time; a touch opens the store page.
class FakeBanner : public Platform::Behaviour {
public:
    // The fixed store product page (a setting).
    static inline std::string storePageUrl = "https://apps.apple.com/cn/app/id0000000000";

    std::vector<std::shared_ptr<Platform::Sprite>> spriteList;  // two slots, scene data
    Platform::Ref<Platform::Image> image;
    int spriteID = 0;

    void Start() override;
    // The next slot (wrapping), then again 20 s later.
    void ChangeSprite();
    // Bound to the banner's touch.
    void TouchBanner();
};

// Deactivates its object in review mode.
class FakeHide : public Platform::Behaviour {
public:
    void Start() override;
};

// A placeholder banner cycling its images every interval seconds.
class DummyBanner : public Platform::Behaviour {
public:
    // The publisher's page it opens (a setting: the interface server's "/q3/index.html").
    static inline std::string pageUrl = "http://api.example.com/q3/index.html";

    std::vector<std::shared_ptr<Platform::Sprite>> sprites;  // scene data
    float interval = 5.0f;                                   // scene data
    int idx = 0;
    Platform::Ref<Platform::Image> image;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    // Bound to the banner's touch.
    void OnClick();

private:
    void ShowCurrent();
};
