#pragma once
// The app's Java side in this build: the current activity and the store
// channel's SDK, simulated. Every call the game makes through the Java bridge
// (platform/java/java_object.h) lands here: it is recorded with its class or
// object, method name and arguments, and answered as the channel's SDK
// answers on a device. Listener callbacks go to the game's proxies on the
// engine's main thread, in the frame phase after the updates, on real
// (unscaled) time: a modal page that slows the time scale to 1e-5 does not
// stretch an advert.
//
// What the simulated side understands (names are matched on the short class
// name, so the app's package is free; every other call is recorded and
// answered null):
//
// | Java call (arguments)                                   | Answer
// |---------------------------------------------------------|------------------------------------------------
// | any class: static field "currentActivity"               | the activity object
// | activity "Init"(), "InitAD"(app id), "jumpLunTan"()     | recorded only
// | activity "loginVivoAccount"()                           | after loginDelay: login succeeded or failed
// |                                                         | (loginSucceeds; see login())
// | activity "fillRealName"()                               | after realNameDelay: certified or refused
// |                                                         | (realNameSucceeds; see realName())
// | activity "ExitGame"(exit callback)                      | opens the exit dialog; AnswerExit(true) calls
// |                                                         | onExitConfirm, AnswerExit(false) onExitCancel
// |                                                         | (or exitAnswer answers after exitDelay)
// | BannerClass "LoadBannerAd"(activity, id, listener)      | after bannerReadyDelay: onAdReady(view), onAdShow;
// |                                                         | a failing load: onAdFailed(error);
// |                                                         | CloseBanner(): onAdClose
// | InterstitialVideoClass "LoadVideoAd"(activity, id,      | after advertLoadDelay: onAdReady, or
// |   listener, media listener)                             | onAdFailed(error) for a failing load
// | InterstitialVideoClass "ShowVideoAd"(activity)          | a loaded video: onAdShow, media onVideoStart; after
// |                                                         | interstitialShowTime: media onVideoCompletion,
// |                                                         | onAdClose. Nothing loaded: no answer
// | InterstitialVideoClass "LoadImageAd"(activity, id,      | after advertLoadDelay: onAdReady, or
// |   listener)                                             | onAdFailed(error)
// | InterstitialVideoClass "ShowImageAd"(activity)          | a loaded image: onAdShow; after
// |                                                         | interstitialShowTime: onAdClose
// | RewardVideoClass "LoadRewardVideo"(activity, id,        | after advertLoadDelay: onAdReady, or
// |   listener, media listener)                             | onAdFailed(error) for a failing load
// | RewardVideoClass "ShowRewardVideo"(activity)            | the last loaded video: onAdShow, media
// |                                                         | onVideoStart; after rewardedPlayTime: media
// |                                                         | onVideoCompletion, then onAdClose;
// |                                                         | CloseVideoEarly(): onAdClose only.
// |                                                         | Nothing loaded: no answer
// | SplashActivity / LandSplashActivity "ShowSplash"        | after advertLoadDelay: onADPresent; splashTime
// |   (activity, id, listener)                              | later: onADDismissed
// | new AndroidADTool(); "AddBannerView"(view),             | the banner view joins the activity's layout, is
// |   "ShowBannerView"(), "HideBannerView"()                | shown, is hidden (bannerVisible())
// | "android.os.Looper" "getMainLooper"()                   | the main looper
// | new "android.os.Handler"(looper); "post"(runnable)      | runnable "run" in the next frame; answers true
// | "java.lang.Class" "forName"(name); "isInstance"(object) | a class object; whether the object is one
// | view "getParent"(); group "removeView"(view),           | the layout holding the view (or null); the view
// |   "removeAllViews"()                                    | leaves it
// | "android.os.SystemClock" "elapsedRealtime"()            | real milliseconds since the run started (long)
// | any object "toString"(), error "getCode"(), "getMsg"()  | its text; the error's code and message
//
// Each load answers its own listener. A show plays the most recently loaded
// advert of its kind and uses it up.
//
// State, records and settings start afresh with every Engine::Init; set the
// settings after it. The two events survive Init (the headless runner
// subscribes once).
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/java/java_object.h"

namespace Platform {

class SimulatedActivity {
public:
    // How the channel's SDK answers. Times are real seconds.
    struct Settings {
        double advertLoadDelay = 1.0;       // load request to onAdReady / onAdFailed
        double rewardedPlayTime = 15.0;     // show to completion and close
        double interstitialShowTime = 5.0;  // show to close
        double bannerReadyDelay = 0.5;      // load request to onAdReady(view)
        double splashTime = 3.0;            // present to dismissed
        // The next N loads of each kind fail (counted down as they fail).
        int failRewardLoads = 0;
        int failInterstitialLoads = 0;
        int failBannerLoads = 0;

        bool loginSucceeds = true;
        double loginDelay = 0.5;
        bool realNameSucceeds = true;
        double realNameDelay = 0.5;

        // Set: the exit dialog answers by itself after exitDelay
        // (true = confirmed). Unset: it waits for AnswerExit.
        std::optional<bool> exitAnswer;
        double exitDelay = 0.0;
    };
    static Settings& settings();

    // The current activity, "com.tarn.game.MainActivity" (the same object
    // for the whole process).
    static JavaObject Activity();

    // ---- what the game asked ----
    static const std::vector<JavaCall>& Calls();
    // Calls whose JavaCall::Is(name) holds: "loginVivoAccount",
    // "RewardVideoClass.ShowRewardVideo".
    static int CallCount(const std::string& name);
    // The latest such call, or null.
    static const JavaCall* LastCall(const std::string& name);
    // Callbacks delivered to proxies so far.
    static const std::vector<JavaCallback>& Callbacks();
    static int CallbackCount(const std::string& method);
    // Forgets the records (not the SDK state).
    static void Clear();

    // Raised on every call the game makes, before it is answered.
    static Event<const JavaCall&>& OnCall();
    // Raised on every callback, before the proxy runs it.
    static Event<const JavaCallback&>& OnCallback();

    // ---- the player's hand on the Java side ----
    // Closes the playing rewarded video before its end: onAdClose in the next
    // frame, no completion. False (and a log line) when none plays.
    static bool CloseVideoEarly();
    // Answers the open exit dialog in the next frame. False when none is open.
    static bool AnswerExit(bool confirm);
    // The player closes the banner: onAdClose to its listener. False when no
    // banner was loaded.
    static bool CloseBanner();

    // ---- SDK state ----
    enum class Result { None, Pending, Succeeded, Failed };
    static Result login();
    static Result realName();
    static bool exitDialogOpen();
    static bool rewardLoaded();     // a rewarded video waits to be shown
    static bool rewardPlaying();
    static bool bannerVisible();
};

}  // namespace Platform
