/*
 * Runs the 4399 ad-union adverts. Start reads the ids and initialises the SDK, and its success
 * makes the first interstitial, rewarded and full-screen wrappers, whose constructors start the
 * loading. Listener callbacks hold no wrapper: they go back through the static ins to the
 * manager's Load and Show methods, which replace the wrapper, mostly after a delay kept per advert
 * kind. Shows are passed to the UI thread with their own copy of the Java handle. The rewarded
 * video's SDK object and completion flag are static, so they carry over from one wrapper to the
 * next.
 */
#include "channels/sdk_4399_mgr.h"

#include "channels/channel_ids.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/prefabs.h"
#include "publisher/android_ad_tool.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/bw_utils.h"

namespace {

using Channels::ChannelListenerProxy;
using Platform::JavaArgs;
using Platform::JavaClass;
using Platform::JavaObject;

// Drops the Java handle and the completion mark of an earlier run, which would otherwise make
// isRewardReady ask an old object.
const int kResetHook = Platform::Engine::AddInitHook([] {
    AdUnionRewardVideo::videoAd = JavaObject();
    AdUnionRewardVideo::isComp = false;
});

const std::string kPkg = "com.mob4399.adunion.";

// A listener of the ad-union SDK: the handlers named, every other method a
// debug line, the silent ones nothing.
class Listener : public ChannelListenerProxy {
public:
    Listener(const std::string& iface, std::initializer_list<std::string> logOnly) : ChannelListenerProxy(kPkg + "listener." + iface, logOnly) {}
    // A null fn leaves just the log line, and silent removes that too: On("onInterstitialClicked",
    // nullptr, true) handles the call and does nothing.
    void On(const std::string& m, std::function<void(const JavaArgs&)> fn, bool silent = false) {
        Handle(m, [m, fn, silent](const JavaArgs& args) {
            if (!silent) LogCall(m, args);
            if (fn) fn(args);
        });
    }
};

// Null before Start has set ins, so callers test it at the moment they run, not when the callback
// is made.
SDK_4399_Mgr* Mgr() { return SDK_4399_Mgr::ins.get(); }

}  // namespace

namespace AdUnionContext {
JavaObject Activity() { return BWUtils::GetActivity(); }
JavaObject RootLayout() { return Activity().Call("findViewById", 0x01020002).AsObject(); }
void RunOnUiThread(std::function<void()> action) { BWUtils::ActionRunRannable(std::move(action)); }
}  // namespace AdUnionContext

// ---------------------------------------------------------------- wrappers

void AdUnionBanner::Create(const std::string& id) {
    auto l = std::make_shared<Listener>("OnAuBannerAdListener", std::initializer_list<std::string>{"onBannerClicked"});
    JavaObject root = AdUnionContext::RootLayout();
    // The callback may arrive off the UI thread, and Android views must be changed on it, so
    // adding and showing are posted together in that order.
    l->On("onBannerLoaded", [root](const JavaArgs& args) {
        JavaObject view = args.empty() ? JavaObject() : args[0].AsObject();
        (void)root;  // the banner tool adds the view to the same layout
        AdUnionContext::RunOnUiThread([view] {
            AndroidADTool::AddBannerView(view);
            AndroidADTool::ShowBanner();
        });
    });
    // The retry goes through ShowBanner and so builds a whole new banner; a HideBanner within the
    // 5 s cancels it.
    l->On("onBannerFailed", [](const JavaArgs&) { SDK_4399_Mgr::DelayDo("banner", 5.0f, [] { if (Mgr()) Mgr()->ShowBanner(); }); });
    l->On("onBannerClosed", [](const JavaArgs&) {
        AndroidADTool::HideBanner();
        BWADManager::BannerClose();
    });
    // Making the banner does not load it; loadBanner has to follow.
    banner = JavaObject::New(kPkg + "AdUnionBanner", AdUnionContext::Activity(), id, l);
}

void AdUnionBanner::loadBanner() {
    if (banner) banner.Call("loadAd");
}

AdUnionInterstitial::AdUnionInterstitial(const std::string& id) {
    auto l = std::make_shared<Listener>("OnAuInterstitialAdListener", std::initializer_list<std::string>{});
    // Failure and close share this step, so the next interstitial is made 5 s after either. It
    // captures nothing and finds the manager when the delay ends, as the wrapper may be gone by
    // then.
    auto again = [](const JavaArgs&) { SDK_4399_Mgr::DelayDo("interstitial", 5.0f, [] { if (Mgr()) Mgr()->LoadInterstitial(); }); };
    l->On("onInterstitialLoadFailed", again);
    l->On("onInterstitialClosed", again, true);
    l->On("onInterstitialLoaded", nullptr);
    l->On("onInterstitialClicked", nullptr, true);
    interstitialAd = JavaObject::New(kPkg + "AdUnionInterstitial", AdUnionContext::Activity(), id, l);
}

void AdUnionInterstitial::show() {
    // The task gets its own handle because the wrapper may be replaced before the UI thread runs
    // it.
    JavaObject ad = interstitialAd;
    AdUnionContext::RunOnUiThread([ad] {
        if (ad) ad.Call("show");
    });
}

AdUnionFullScreenVideo::AdUnionFullScreenVideo(const std::string& id) {
    auto l = std::make_shared<Listener>("OnAuFullScreenVideoAdListener",
                                        std::initializer_list<std::string>{"onVideoAdLoaded", "onVideoAdShow",
                                                                           "onAdVideoBarClick", "onVideoAdComplete"});
    auto again = [](const JavaArgs&) { SDK_4399_Mgr::DelayDo("fullscreen", 5.0f, [] { if (Mgr()) Mgr()->LoadFullScreenVideo(); }); };
    l->On("onVideoAdFailed", again);
    l->On("onVideoAdClosed", again);
    videoAd = JavaObject::New(kPkg + "AdUnionFullScreenVideo", AdUnionContext::Activity(), id, HORIZONTAL, l);
}

void AdUnionFullScreenVideo::show() {
    JavaObject ad = videoAd;
    AdUnionContext::RunOnUiThread([ad] {
        // Readiness is asked on the UI thread right before showing; a video that is not ready is
        // skipped without a message.
        if (ad && ad.Call("isReady").AsBool()) ad.Call("show");
    });
}

AdUnionRewardVideo::AdUnionRewardVideo(const std::string& id) {
    auto l = std::make_shared<Listener>("OnAuRewardVideoAdListener",
                                        std::initializer_list<std::string>{"onVideoAdLoaded", "onVideoAdShow",
                                                                           "onVideoAdClicked"});
    // Completion arrives before the close, so it is only remembered here and reported when the
    // video closes.
    l->On("onVideoAdComplete", [](const JavaArgs&) { isComp = true; });
    // The next video is loaded at once, without the 5 s wait used after a failure. The new
    // wrapper's constructor leaves isComp alone, so the result is still there to report: watched
    // to the end gives RewardComplete, closed early gives RewardUnFinishClose. The reset
    // afterwards keeps one video's completion from counting for the next.
    l->On("onVideoAdClosed", [](const JavaArgs&) {
        if (Mgr()) Mgr()->LoadRewardVideo();
        if (isComp)
            BWADManager::RewardComplete();
        else
            BWADManager::RewardUnFinishClose();
        isComp = false;
    });
    l->On("onVideoAdFailed", [](const JavaArgs&) { SDK_4399_Mgr::DelayDo("reward", 5.0f, [] { if (Mgr()) Mgr()->LoadRewardVideo(); }); });
    // From here on isRewardReady asks the new object, whichever wrapper the caller holds.
    videoAd = JavaObject::New(kPkg + "AdUnionRewardVideo", AdUnionContext::Activity(), id, l);
}

bool AdUnionRewardVideo::isRewardReady() { return videoAd && videoAd.Call("isReady").AsBool(); }

void AdUnionRewardVideo::show() {
    // The static handle can be replaced by a later load, so the task keeps the object that was
    // current when show was called.
    JavaObject ad = videoAd;
    AdUnionContext::RunOnUiThread([ad] {
        if (ad && ad.Call("isReady").AsBool()) ad.Call("show");
    });
}

AdUnionSplash::AdUnionSplash(const std::string& id) {
    auto l = std::make_shared<Listener>("OnAuSplashAdListener", std::initializer_list<std::string>{});
    auto self = this;
    (void)self;
    JavaObject root = AdUnionContext::RootLayout();
    container = JavaObject::New("android.widget.FrameLayout", AdUnionContext::Activity());
    JavaObject frame = container;
    // Dismissal, failure and click all take the container off the layout, so no empty frame stays
    // over the game. Android ignores the removal of a view that is no longer a child, so a click
    // followed by a dismissal does no harm.
    auto remove = [root, frame](const JavaArgs&) {
        AdUnionContext::RunOnUiThread([root, frame] {
            if (root) root.Call("removeView", frame);
        });
    };
    l->On("onSplashDismissed", remove);
    l->On("onSplashLoadFailed", remove);
    l->On("onSplashClicked", remove);
    l->On("onSplashExposure", nullptr);
    aUnionSplash = JavaObject::New(kPkg + "AdUnionSplash");
    JavaObject splashObject = aUnionSplash;
    // The container joins the layout before the load starts, so the splash has an attached frame
    // to draw in. The SDK object is made without arguments and gets activity, container, id and
    // listener here.
    AdUnionContext::RunOnUiThread([root, frame, splashObject, id, l] {
        if (root) root.Call("addView", frame);
        splashObject.Call("loadSplashAd", AdUnionContext::Activity(), frame, id, l);
    });
}

// ---------------------------------------------------------------- manager

void SDK_4399_Mgr::Start() {
    Channels::ChannelIds ids("SDK_4399_Mgr");
    appId = ids.Get("AppId");
    bannerId = ids.Get("Banner");
    splash = ids.Get("Splash");
    inter_pic = ids.Get("Inter_pic");
    inter_video = ids.Get("Inter_video");
    reward = ids.Get("Reward");
    // Set before the SDK is initialised, because onSucceed reaches the manager through it.
    ins = this;
    auto l = std::make_shared<Listener>("OnAuInitListener", std::initializer_list<std::string>{});
    // No wrapper exists before this success, which is why the show methods test their pointers
    // first.
    l->On("onSucceed", [](const JavaArgs&) {
        if (SDK_4399_Mgr* m = Mgr()) {
            m->LoadInterstitial();
            m->LoadRewardVideo();
            m->LoadFullScreenVideo();
        }
    });
    l->On("onFailed", nullptr, true);
    JavaClass(kPkg + "AdUnionSDK").CallStatic("init", AdUnionContext::Activity(), appId, false, l);
}

// Assigning drops the old wrapper; the new one loads from its constructor, so nothing else has to
// be called.
void SDK_4399_Mgr::LoadInterstitial() { interstitial = std::make_shared<AdUnionInterstitial>(inter_pic); }
void SDK_4399_Mgr::LoadRewardVideo() { rewardVideo = std::make_shared<AdUnionRewardVideo>(reward); }
void SDK_4399_Mgr::LoadFullScreenVideo() { fullScreenVideo = std::make_shared<AdUnionFullScreenVideo>(inter_video); }

void SDK_4399_Mgr::ShowBanner() {
    // Without this, a retry still waiting from a failed banner would build a second one after this
    // show.
    retries_.Stop("banner");
    auto b = std::make_shared<AdUnionBanner>();
    banner = b;
    std::string id = bannerId;
    // The shared pointer keeps the wrapper alive until both tasks have run, even if another show
    // replaces it. Loading is posted from inside the first task, so it comes after Create has made
    // the SDK object.
    AdUnionContext::RunOnUiThread([b, id] {
        b->Create(id);
        AdUnionContext::RunOnUiThread([b] { b->loadBanner(); });
    });
}

void SDK_4399_Mgr::HideBanner() {
    // Otherwise a failed load would bring the banner back up to 5 s after it was hidden.
    retries_.Stop("banner");
    AndroidADTool::HideBanner();
}

void SDK_4399_Mgr::ShowInterstitial() {
    retries_.Stop("interstitial");
    if (interstitial)
        interstitial->show();
    else
        Platform::Debug::LogWarning("SDK_4399_Mgr: no interstitial yet (the SDK has not started)");
}

void SDK_4399_Mgr::ShowFullScreenVideo() {
    retries_.Stop("fullscreen");
    if (fullScreenVideo) fullScreenVideo->show();
}

void SDK_4399_Mgr::ShowRewardVideo() {
    retries_.Stop("reward");
    if (rewardVideo) rewardVideo->show();
}

void SDK_4399_Mgr::ShowSplash() { splashAd = std::make_shared<AdUnionSplash>(splash); }

void SDK_4399_Mgr::ExitGame() {
    if (!Platform::Prefabs::Instantiate("ExitPanel")) Platform::Debug::LogError("SDK_4399_Mgr: no template \"ExitPanel\"");
}

// Each kind waits under its own name, so stopping "banner" leaves a pending "reward" alone.
// Without a manager the step is dropped.
void SDK_4399_Mgr::DelayDo(const std::string& kind, float seconds, std::function<void()> step) {
    if (SDK_4399_Mgr* m = ins.get()) m->retries_.DelayDo(kind, seconds, std::move(step));
}

void ExitAppPanel::ExitButton() { Platform::Application::Quit(); }
void ExitAppPanel::CancelButton() { Destroy(gameObject()); }
