/*
 * Drives the OPPO adverts through one manager and a wrapper component per advert kind. Awake
 * collects ids and components, Start begins SDK initialisation, and the success callback has
 * LoadAllAds create the Java advert objects for all kinds but the splash, which is built when
 * shown. From then on the listeners steer the wrappers: they set the static ready flags, reload
 * after a close and schedule a retry after a failure. Show calls pass from the manager to the
 * wrapper, while account calls go to OppoBridgeManager.
 */
#include "channels/oppo_ad_sdk_manager.h"

#include <algorithm>

#include "channels/channel_ids.h"
#include "channels/oppo_bridge_manager.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "publisher/android_ad_tool.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_utils.h"

namespace {

using Platform::JavaArgs;
using Platform::JavaClass;
using Platform::JavaObject;

// The init and ready flags are static and would otherwise carry over from an earlier run, claiming
// adverts whose Java objects are gone.
const int kResetHook = Platform::Engine::AddInitHook([] {
    OppoADSDKManager::hasInit = false;
    OppoInterstitialAD::isReady = false;
    OppoInterstitialVideoAD::isReady = false;
    OppoRewardVideoAD::isReady = false;
});

const char* const kPkg = "com.heytap.msp.mobad.api.";

// The init parameters: a builder with debug off.
JavaObject InitParams() {
    JavaObject builder = JavaObject::New(std::string(kPkg) + "InitParams$Builder");
    builder.Call("setDebug", false);
    return builder.Call("build").AsObject();
}

// The splash parameters, no setting changed.
JavaObject SplashParams() {
    JavaObject builder = JavaObject::New(std::string(kPkg) + "params.SplashAdParams$Builder");
    return builder.Call("build").AsObject();
}

// Lets a listener reach its wrapper without holding a pointer to it. The result is null when the
// manager is gone or its object lacks the component, so callers test it.
template <class W>
W* Wrapper() {
    OppoADSDKManager* m = OppoADSDKManager::Instance.get();
    return m ? m->GetComponent<W>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- wrappers

void OppoAdWrapper::LoadAd() {
    // Init or SplashAd sets the Java object, so a request made before then ends with a warning
    // instead of a call on nothing.
    if (!sdkObject) {
        Platform::Debug::LogWarning(name() + ": no advert object yet (the SDK has not started); nothing loaded");
        return;
    }
    sdkObject.Call("loadAd");
}

void OppoAdWrapper::LoadAdDelayed(double realSeconds) {
    // The fixed key "load" puts all delayed loads of this wrapper under one name. The last
    // argument selects real time, so the wait does not follow the game's clock.
    retries_.DelayDo("load", realSeconds, [this] { LoadAd(); }, true);
}

void OppoAdWrapper::ShowWhenReady(bool ready) {
    if (!sdkObject) {
        Platform::Debug::LogWarning(name() + ": no advert object yet (the SDK has not started); nothing shown");
        return;
    }
    // With no ready advert a load is requested first, and showAd follows at once without waiting
    // for onAdReady.
    if (!ready) sdkObject.Call("loadAd");
    sdkObject.Call("showAd");
}

void OppoAdWrapper::DestroyAd() {
    if (sdkObject) sdkObject.Call("destroyAd");
}

// The listener is attached before the first load is scheduled, so the answer to that load has
// somewhere to go. This kind takes it through setAdListener; the video kinds take it in the
// constructor.
void OppoInterstitialAD::Init(const std::string& id) {
    sdkObject = JavaObject::New(std::string(kPkg) + "ad.InterstitialAd", BWUtils::GetActivity(), id);
    sdkObject.Call("setAdListener", std::make_shared<OppoInterstitialADListenerProxy>());
    LoadAdDelayed(1.0);
}

void OppoInterstitialVideoAD::Init(const std::string& id) {
    sdkObject = JavaObject::New(std::string(kPkg) + "ad.InterstitialVideoAd", BWUtils::GetActivity(), id,
                                std::make_shared<OppoInterstitialVideoADListenerProxy>());
    LoadAdDelayed(1.0);
}

void OppoRewardVideoAD::Init(const std::string& id) {
    // Kept in a member as well as passed to Java, because this listener carries state of its own:
    // whether the reward was earned.
    listener = std::make_shared<OppoRewardVideoADListenerProxy>();
    sdkObject = JavaObject::New(std::string(kPkg) + "ad.RewardVideoAd", BWUtils::GetActivity(), id, listener);
    LoadAdDelayed(1.0);
}

void OppoBannerAD::InitBannerAd(const std::string& id) {
    sdkObject = JavaObject::New(std::string(kPkg) + "ad.BannerAd", BWUtils::GetActivity(), id);
    sdkObject.Call("setAdListener", std::make_shared<OppoBannerADListenerProxy>());
    JavaObject view = sdkObject.Call("getAdView").AsObject();
    // Without a view there is nothing to place on the screen, so the setup stops before
    // AndroidADTool is involved.
    if (!view) {
        Platform::Debug::LogWarning("OppoBannerAD: the SDK gave no banner view");
        return;
    }
    AndroidADTool::AddBannerView(view);
    // The view is added once and hidden at once, so no banner appears until ShowBanner asks for
    // it. Later calls only toggle this view.
    AndroidADTool::HideBanner();
}

void OppoBannerAD::ShowBanner() {
    // Each show also requests a fresh advert. Before the SDK has started, LoadAd only warns.
    LoadAd();
    AndroidADTool::ShowBanner();
}

void OppoBannerAD::HideBanner() { AndroidADTool::HideBanner(); }

void OppoSplashAd::SplashAd(const std::string& portraitId, const std::string& landscapeId) {
    // Class and id are chosen by the same test and must stay paired: a landscape screen takes
    // LandSplashAd with landscapeId, otherwise SplashAd goes with portraitId.
    bool land = BWUtils::IsLandScreen();
    sdkObject = JavaObject::New(std::string(kPkg) + (land ? "ad.LandSplashAd" : "ad.SplashAd"), BWUtils::GetActivity(),
                                land ? landscapeId : portraitId, std::make_shared<OppoSplashADListenerProxy>(),
                                SplashParams());
}

// ---------------------------------------------------------------- manager

void OppoADSDKManager::Awake() {
    // Set before Init runs in Start, since the listeners and Wrapper find the manager through
    // Instance.
    Instance = this;
    RegisterAsCurrent();
    Channels::ChannelIds ids("OppoADSDKManager");
    appID = ids.Get("AppID");
    spashID = ids.Get("SplashID");
    spashLandID = ids.Get("SplashLandID");
    bannerID = ids.Get("BannerID");
    interstitialVideoID = ids.Get("InterstitialVideoID");
    interstitialID = ids.Get("InterstitialID");
    rewardVideoID = ids.Get("RewardVideoID");
    // Any of these may be null if the object lacks the component, which is why the methods below
    // test each pointer before use.
    splashAd = GetComponent<OppoSplashAd>();
    bannerAd = GetComponent<OppoBannerAD>();
    videoAD = GetComponent<OppoInterstitialVideoAD>();
    interstitialAD = GetComponent<OppoInterstitialAD>();
    rewardAD = GetComponent<OppoRewardVideoAD>();
}

void OppoADSDKManager::Start() { Init(); }

void OppoADSDKManager::Init() {
    JavaObject sdk = JavaClass(std::string(kPkg) + "MobAdManager").CallStatic("getInstance").AsObject();
    // One call at a time: the parameters, then the activity (arguments of one
    // call would be built in an order each compiler chooses).
    JavaObject params = InitParams();
    auto activity = BWUtils::GetActivity();
    // The outcome comes through the listener, so no advert object exists yet when this returns;
    // LoadAllAds runs only on success.
    sdk.Call("init", activity, appID, params, std::make_shared<OppoADInitListenerProxy>());
}

// Runs from the init success callback. Each Init creates its Java object and, except for the
// banner, schedules the first load one second later.
void OppoADSDKManager::LoadAllAds() {
    hasInit = true;
    if (videoAD) videoAD->Init(interstitialVideoID);
    if (interstitialAD) interstitialAD->Init(interstitialID);
    if (rewardAD) rewardAD->Init(rewardVideoID);
    if (bannerAd) bannerAd->InitBannerAd(bannerID);
}

bool OppoADSDKManager::CheckInit() const {
    if (!hasInit) Platform::Debug::LogWarning("请先初始化 SDK ！");
    return hasInit;
}

void OppoADSDKManager::ShowBanner() {
    if (bannerAd) bannerAd->ShowBanner();
}
void OppoADSDKManager::HideBanner() {
    if (bannerAd) bannerAd->HideBanner();
}
void OppoADSDKManager::ShowSpashAD() {
    if (splashAd) splashAd->SplashAd(spashID, spashLandID);
}
void OppoADSDKManager::ShowInterstitialAD() {
    if (interstitialAD) interstitialAD->Show();
}
void OppoADSDKManager::ShowVideoAD() {
    if (videoAD) videoAD->Show();
}
// Alternates the two interstitial kinds. Starting from 1, the first call shows the video and
// stores 0, the second shows the plain interstitial and stores 1. The type flips even when the
// wanted component is absent.
void OppoADSDKManager::ShowInterstitialADOneByOne() {
    if (interstitialType == 1)
        ShowVideoAD();
    else
        ShowInterstitialAD();
    interstitialType = interstitialType == 1 ? 0 : 1;
}
void OppoADSDKManager::ShowRewardAD() {
    if (rewardAD) rewardAD->Show();
}

// The account calls below do nothing when no bridge exists.
void OppoADSDKManager::Login() {
    if (auto* bridge = OppoBridgeManager::Instance.get()) bridge->DoLogin();
}
void OppoADSDKManager::Certification() {
    if (auto* bridge = OppoBridgeManager::Instance.get()) bridge->GetVerifiedInfo();
}
void OppoADSDKManager::Jump() {
    if (auto* bridge = OppoBridgeManager::Instance.get()) bridge->JumpLeisureSubject();
}
void OppoADSDKManager::ExitGame() {
    if (auto* bridge = OppoBridgeManager::Instance.get()) bridge->DoExit();
}

// ---------------------------------------------------------------- listeners

OppoADInitListenerProxy::OppoADInitListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.IInitListener", {"onFailed"}) {
    Handle("onSuccess", [](const JavaArgs&) {
        LogCall("onSuccess", {});
        // An answer that arrives after the manager is gone is logged and otherwise ignored.
        if (auto* m = OppoADSDKManager::Instance.get()) m->LoadAllAds();
    });
}

OppoBannerADListenerProxy::OppoBannerADListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.IBannerAdListener",
                                     {"onAdShow", "onAdFailed", "onAdReady", "onAdClick"}) {
    Handle("onAdClose", [](const JavaArgs&) {
        LogCall("onAdClose", {});
        BWADManager::BannerClose();
    });
}

namespace {
// Interstitial listeners of both kinds: ready, a failure with a code
// retries 5 s of real time later, a close loads at once.
template <class W>
void InterstitialHandlers(Channels::ChannelListenerProxy& proxy,
                          const std::function<void(const std::string&, std::function<void(const JavaArgs&)>)>& handle) {
    (void)proxy;
    // The ready flag is static per kind, so it can be set without looking up the wrapper.
    handle("onAdReady", [](const JavaArgs&) { W::isReady = true; });
    handle("onAdFailed", [](const JavaArgs& args) {
        if (args.size() < 2) return;  // the failure with a message only is logged
        // A failure carrying a code and a message, two arguments, gets here and schedules one
        // load; if that fails too, its own callback schedules the next, so retries go on at
        // five-second intervals.
        if (W* w = Wrapper<W>()) w->LoadAdDelayed(5.0);
    });
    handle("onAdClose", [](const JavaArgs&) {
        if (W* w = Wrapper<W>()) w->LoadAd();
        W::isReady = false;
    });
}
}  // namespace

OppoInterstitialADListenerProxy::OppoInterstitialADListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.IInterstitialAdListener",
                                     {"onAdShow", "onAdClick"}) {
    // InterstitialHandlers supplies the behaviour, and this lambda registers each handler with
    // logging in front. It is passed in from the constructor, where the inherited Handle and
    // LogCall can be reached.
    InterstitialHandlers<OppoInterstitialAD>(*this, [this](const std::string& m, auto fn) {
        Handle(m, [m, fn](const JavaArgs& args) {
            LogCall(m, args);
            fn(args);
        });
    });
}

OppoInterstitialVideoADListenerProxy::OppoInterstitialVideoADListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.IInterstitialVideoAdListener",
                                     {"onVideoPlayComplete", "onAdShow", "onAdClick"}) {
    InterstitialHandlers<OppoInterstitialVideoAD>(*this, [this](const std::string& m, auto fn) {
        // Name and function are copied into the handler because it runs long after this
        // constructor has returned.
        Handle(m, [m, fn](const JavaArgs& args) {
            LogCall(m, args);
            fn(args);
        });
    });
}

OppoRewardVideoADListenerProxy::OppoRewardVideoADListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.IRewardVideoAdListener",
                                     {"onAdClick", "onVideoPlayStart", "onVideoPlayComplete", "onVideoPlayError",
                                      "onLandingPageOpen"}) {
    Handle("onAdSuccess", [](const JavaArgs&) {
        LogCall("onAdSuccess", {});
        // This interface signals a loaded advert with onAdSuccess, where the interstitial ones use
        // onAdReady.
        OppoRewardVideoAD::isReady = true;
    });
    Handle("onAdFailed", [](const JavaArgs& args) {
        LogCall("onAdFailed", args);
        if (args.size() < 2) return;
        if (auto* w = Wrapper<OppoRewardVideoAD>()) w->LoadAdDelayed(5.0);
    });
    Handle("onReward", [this](const JavaArgs&) {
        LogCall("onReward", {});
        // The reward is only noted here and is paid out when onVideoPlayClose arrives, so the game
        // hears of it once the video is off the screen.
        isComplete = true;
    });
    Handle("onVideoPlayClose", [this](const JavaArgs& args) {
        LogCall("onVideoPlayClose", args);
        if (isComplete) {
            BWADManager::RewardComplete();
            // Cleared once reported, because the same listener serves later videos and an old mark
            // would reward the next one.
            isComplete = false;
        }
        if (auto* w = Wrapper<OppoRewardVideoAD>()) w->LoadAd();
        OppoRewardVideoAD::isReady = false;
        BWADManager::RewardUnFinishClose();
    });
    Handle("onLandingPageClose", [this](const JavaArgs&) {
        LogCall("onLandingPageClose", {});
        isComplete = false;
        if (auto* w = Wrapper<OppoRewardVideoAD>()) w->LoadAd();
        OppoRewardVideoAD::isReady = false;
    });
}

OppoSplashADListenerProxy::OppoSplashADListenerProxy()
    : Channels::ChannelListenerProxy("com.heytap.msp.mobad.api.listener.ISplashAdListener",
                                     {"onAdShow", "onAdFailed", "onAdClick"}) {
    Handle("onAdDismissed", [](const JavaArgs&) {
        LogCall("onAdDismissed", {});
        // A splash object serves one showing: it is released here, and the next SplashAd call
        // builds a new one.
        if (auto* s = Wrapper<OppoSplashAd>()) s->DestroyAd();
    });
}
