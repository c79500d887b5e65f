#pragma once
// The house full-screen advert: up to 100 image adverts from the online
// parameters imageKey + n and linkKey + n, one shown at a time on the
// canvas at least "BWADWaitTime" minutes apart ("BWADNextADTime" in the
// key-value store). Nothing in the game shows it; the units' images are
// downloaded when the units are made.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class BWScreenADUnit : public Platform::Behaviour {
public:
    std::string imageUrl, linkUrl;
    int ID = 0;
    std::string texture;  // the downloaded image; empty until loaded
    bool loaded = false;

    void Init(const std::string& imageURL, const std::string& linkURL);

private:
    Platform::Coroutine GetURLImage();
};

class BWScreenADCanvas : public Platform::Behaviour {
public:
    Platform::Ref<BWScreenADUnit> currentADUnit;
    std::string shownImage;  // what the advert image shows

    void Show(BWScreenADUnit* unit);
    void Close();
    void TouchAD();
};

class BWScreenAD : public Platform::Behaviour {
public:
    static inline Platform::Ref<BWScreenAD> Instance;
    static inline const char* const NextTimeKey = "BWADNextADTime";

    Platform::Ref<BWScreenADCanvas> canvas;
    std::vector<Platform::Ref<BWScreenADUnit>> adList;
    std::string imageKey = "BWADImageUrl";
    std::string linkKey = "BWADLineUrl";

    void Awake() override { Instance = this; }

    void Init();
    static void ShowAD();
    void ToShowAD();
    static int64_t NextADTime();
    static void SetNextADTime(int64_t seconds);
};

class GDTBridgeManager : public Platform::Behaviour {
public:
    static inline Platform::Ref<GDTBridgeManager> Instance;
    static std::string appid();
    static std::string intersititialFullScreenVideoPosId();
    static std::string rewardVideoPosId();
    bool started = false;

    void Awake() override { Instance = this; }
    void Start() override { StartCoroutine(StartRoutine()); }
    void InitSDK() {}
    void LoadAD() {}
    void LoadRewardVideoAD() {}
    void LoadFullScreenVideoAd() { ++fullScreenLoads; }
    void ShowRewardVideoAd() {}
    void ShowFullScreenVideoAd() {}
    bool RewardIsLoaded() const { return false; }
    bool FullScreenIsLoaded() const { return false; }
    void LoadFullScreenVideoAdDelay(float delayTime);
    int fullScreenLoads = 0;

private:
    Platform::Coroutine StartRoutine();
    Platform::Coroutine Delayed(float delayTime);
};

class ADBUManagerBridge : public Platform::Behaviour {
public:
    static inline Platform::Ref<ADBUManagerBridge> Instance;
    static inline std::string appID;
    std::string bannerID, splashID, intersititialID, videoID, rewardID;
    static inline Platform::Event<> onInterstitialClosed;
    static inline Platform::Event<> onInterstitialNotFinishClosed;

    void Awake() override { Instance = this; }
    bool IsRewardReady() const { return false; }
    void InterstitialFinish();
    void InterstitialNotFinish();
    void InitLoadAD() { StartCoroutine(InitRoutine()); }
    static void callbackmethod(bool success, const std::string& message);

private:
    Platform::Coroutine InitRoutine();
};
