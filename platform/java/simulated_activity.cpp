#include "platform/java/simulated_activity.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/java/java_internal.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

using detail::JavaObjectState;
using detail::JavaRole;
using Result = SimulatedActivity::Result;

const char* const kActivityClass = "com.tarn.game.MainActivity";
const char* const kAdErrorClass = "com.vivo.mobilead.unified.base.VivoAdError";
const char* const kBannerViewClass = "com.vivo.mobilead.unified.banner.VivoBannerView";
const char* const kLayoutClass = "android.widget.FrameLayout";

// One loaded advert: the listeners of the load that filled it.
struct LoadedAd {
    JavaObject listener;
    JavaObject media;
};

// An advert on screen.
struct PlayingAd {
    JavaObject listener;
    JavaObject media;
    uint64_t token = 0;
    bool active = false;
};

struct SimState {
    SimulatedActivity::Settings settings;
    std::vector<JavaCall> calls;
    std::vector<JavaCallback> callbacks;
    int64_t nextId = 2;  // 1 is the activity
    uint64_t nextToken = 0;

    Result login = Result::None;
    Result realName = Result::None;

    std::optional<LoadedAd> reward, videoInterstitial, imageInterstitial;
    PlayingAd rewardPlay, interstitialPlay;

    JavaObject bannerListener;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    JavaObject bannerView;  // the view handed to the banner tool
    JavaObject layout;      // the activity's content layout
    JavaObject looper;

    JavaObject exitCallback;
    bool exitOpen = false;
    uint64_t exitToken = 0;
};

SimState& RawSim() {
    static SimState s;
    return s;
}

// The state, with its reset plugged into Engine::Init on first use.
SimState& Sim() {
    static const bool hooked = [] {
        Engine::AddInitHook([] { RawSim() = SimState{}; });
        return true;
    }();
    (void)hooked;
    return RawSim();
}

Event<const JavaCall&>& CallEvent() {
    static Event<const JavaCall&> e;
    return e;
}
Event<const JavaCallback&>& CallbackEvent() {
    static Event<const JavaCallback&> e;
    return e;
}

std::shared_ptr<JavaObjectState> ActivityState() {
    static std::shared_ptr<JavaObjectState> activity = [] {
        auto s = std::make_shared<JavaObjectState>();
        s->id = 1;
        s->className = kActivityClass;
        s->role = JavaRole::Activity;
        s->supers = {"android.app.Activity", "android.content.Context"};
        return s;
    }();
    return activity;
}

JavaObject NewObject(const std::string& className, JavaRole role) {
    return JavaObject(detail::NewJavaObjectState(className, role));
}

JavaValue Arg(const JavaCall& call, size_t i) { return i < call.args.size() ? call.args[i] : JavaValue(); }

JavaObject MakeError(int code, const std::string& message) {
    JavaObject e = NewObject(kAdErrorClass, JavaRole::AdError);
    e.state()->answers["getCode"] = code;
    e.state()->answers["getMsg"] = message;
    e.state()->answers["toString"] =
        std::string("VivoAdError{code=") + std::to_string(code) + ", msg=" + message + "}";
    return e;
}

// ---- callbacks ----

// Calls a listener method now (on the main thread).
void Fire(const JavaObject& listener, const std::string& method, JavaArgs args = {}) {
    auto proxy = listener.proxy();
    if (!proxy) {
        Debug::LogWarning("Java side: no listener for " + method + " (" + listener.Label() + ")");
        return;
    }
    JavaCallback cb;
    cb.javaInterface = proxy->javaInterface();
    cb.objectId = listener.id();
    cb.method = method;
    cb.args = args;
    cb.realTime = Time::unscaledTime();
    cb.frame = Time::frameCount();
    Sim().callbacks.push_back(cb);
    CallbackEvent().Invoke(cb);
    try {
        proxy->Invoke(method, args);
    } catch (const std::exception& ex) {
        Debug::LogError("exception in " + cb.ToString() + ": " + ex.what());
    }
}

// Calls a listener method later: realSeconds from now, at the earliest in
// the next frame.
void Deliver(const JavaObject& listener, const std::string& method, double realSeconds, JavaArgs args = {}) {
    Java::PostToMainThreadAfter(realSeconds,
                                [listener, method, args = std::move(args)] { Fire(listener, method, args); });
}

void After(double realSeconds, std::function<void()> fn) { Java::PostToMainThreadAfter(realSeconds, std::move(fn)); }

bool TakeFailure(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

// ---- adverts ----

// A load of one advert kind: after the load delay the listener hears
// onAdReady (and the advert waits in its slot) or onAdFailed.
void LoadAdvert(std::optional<LoadedAd> SimState::*slot, int SimulatedActivity::Settings::*failures,
                JavaObject listener, JavaObject media) {
    auto& s = Sim();
    bool fail = TakeFailure(s.settings.*failures);
    After(s.settings.advertLoadDelay, [slot, fail, listener, media] {
        if (fail) {
            Fire(listener, "onAdFailed", {MakeError(40218, "no advert to fill")});
            return;
        }
        Sim().*slot = LoadedAd{listener, media};
        Fire(listener, "onAdReady");
    });
}

void ShowRewardVideo() {
    auto& s = Sim();
    if (s.rewardPlay.active) {
        Debug::LogWarning("Java side: a rewarded video is already playing");
        return;
    }
    if (!s.reward) {
        Debug::LogWarning("Java side: no rewarded video loaded; nothing shown");
        return;
    }
    LoadedAd ad = *s.reward;
    s.reward.reset();
    uint64_t token = ++s.nextToken;
    s.rewardPlay = PlayingAd{ad.listener, ad.media, token, true};
    Deliver(ad.listener, "onAdShow", 0.0);
    Deliver(ad.media, "onVideoStart", 0.0);
    After(s.settings.rewardedPlayTime, [token] {
        auto& play = Sim().rewardPlay;
        if (!play.active || play.token != token) return;  // closed early
        play.active = false;
        PlayingAd done = play;
        Fire(done.media, "onVideoCompletion");
        Fire(done.listener, "onAdClose");
    });
}

void ShowInterstitial(std::optional<LoadedAd> SimState::*slot, bool video) {
    auto& s = Sim();
    if (!(s.*slot)) {
        Debug::LogWarning(std::string("Java side: no ") + (video ? "video" : "image") +
                          " interstitial loaded; nothing shown");
        return;
    }
    LoadedAd ad = *(s.*slot);
    (s.*slot).reset();
    uint64_t token = ++s.nextToken;
    s.interstitialPlay = PlayingAd{ad.listener, ad.media, token, true};
    Deliver(ad.listener, "onAdShow", 0.0);
    if (video) Deliver(ad.media, "onVideoStart", 0.0);
    After(s.settings.interstitialShowTime, [token, video] {
        auto& play = Sim().interstitialPlay;
        if (!play.active || play.token != token) return;
        play.active = false;
        PlayingAd done = play;
        if (video) Fire(done.media, "onVideoCompletion");
        Fire(done.listener, "onAdClose");
    });
}

void LoadBanner(JavaObject listener) {
    auto& s = Sim();
    s.bannerListener = listener;
    bool fail = TakeFailure(s.settings.failBannerLoads);
    After(s.settings.bannerReadyDelay, [fail, listener] {
        if (fail) {
            Fire(listener, "onAdFailed", {MakeError(40218, "no banner to fill")});
            return;
        }
        JavaObject view = NewObject(kBannerViewClass, JavaRole::View);
        view.state()->supers = {"android.widget.FrameLayout", "android.view.ViewGroup", "android.view.View"};
        Sim().bannerLoaded = true;
        Fire(listener, "onAdReady", {view});
        Fire(listener, "onAdShow");
    });
}

JavaObject Layout() {
    auto& s = Sim();
    if (!s.layout) {
        s.layout = NewObject(kLayoutClass, JavaRole::Layout);
        s.layout.state()->supers = {"android.view.ViewGroup", "android.view.View"};
    }
    return s.layout;
}

// ---- the exit dialog ----

void OpenExitDialog(JavaObject callback) {
    auto& s = Sim();
    s.exitCallback = callback;
    s.exitOpen = true;
    uint64_t token = ++s.exitToken;
    if (s.settings.exitAnswer) {
        bool confirm = *s.settings.exitAnswer;
        After(s.settings.exitDelay, [token, confirm] {
            auto& st = Sim();
            if (!st.exitOpen || st.exitToken != token) return;
            st.exitOpen = false;
            Fire(st.exitCallback, confirm ? "onExitConfirm" : "onExitCancel");
        });
    }
}

// ---- answers by target ----

JavaValue Unknown(const JavaCall& call) {
    Debug::Log("Java side: no answer for " + call.ToString() + "; null");
    return {};
}

JavaValue AnswerActivity(const JavaCall& call) {
    auto& s = Sim();
    const std::string& m = call.method;
    if (m == "Init" || m == "InitAD" || m == "jumpLunTan" || m == "finish") return {};
    if (m == "loginVivoAccount") {
        s.login = Result::Pending;
        After(s.settings.loginDelay, [] {
            auto& st = Sim();
            st.login = st.settings.loginSucceeds ? Result::Succeeded : Result::Failed;
            Debug::Log(std::string("Java side: channel login ") +
                       (st.login == Result::Succeeded ? "succeeded" : "failed"));
        });
        return {};
    }
    if (m == "fillRealName") {
        s.realName = Result::Pending;
        After(s.settings.realNameDelay, [] {
            auto& st = Sim();
            st.realName = st.settings.realNameSucceeds ? Result::Succeeded : Result::Failed;
            Debug::Log(std::string("Java side: real-name form ") +
                       (st.realName == Result::Succeeded ? "certified" : "refused"));
        });
        return {};
    }
    if (m == "ExitGame") {
        OpenExitDialog(Arg(call, 0).AsObject());
        return {};
    }
    if (m == "runOnUiThread") {
        Deliver(Arg(call, 0).AsObject(), "run", 0.0);
        return {};
    }
    return Unknown(call);
}

JavaValue AnswerStatic(const JavaCall& call) {
    auto& s = Sim();
    const std::string cls = Java::ShortName(call.className);
    const std::string& m = call.method;
    if (cls == "RewardVideoClass") {
        if (m == "LoadRewardVideo") {
            LoadAdvert(&SimState::reward, &SimulatedActivity::Settings::failRewardLoads, Arg(call, 2).AsObject(),
                       Arg(call, 3).AsObject());
            return {};
        }
        if (m == "ShowRewardVideo") {
            ShowRewardVideo();
            return {};
        }
    } else if (cls == "InterstitialVideoClass") {
        if (m == "LoadVideoAd") {
            LoadAdvert(&SimState::videoInterstitial, &SimulatedActivity::Settings::failInterstitialLoads,
                       Arg(call, 2).AsObject(), Arg(call, 3).AsObject());
            return {};
        }
        if (m == "LoadImageAd") {
            LoadAdvert(&SimState::imageInterstitial, &SimulatedActivity::Settings::failInterstitialLoads,
                       Arg(call, 2).AsObject(), JavaObject());
            return {};
        }
        if (m == "ShowVideoAd") {
            ShowInterstitial(&SimState::videoInterstitial, true);
            return {};
        }
        if (m == "ShowImageAd") {
            ShowInterstitial(&SimState::imageInterstitial, false);
            return {};
        }
    } else if (cls == "BannerClass") {
        if (m == "LoadBannerAd") {
            LoadBanner(Arg(call, 2).AsObject());
            return {};
        }
    } else if (cls == "SplashActivity" || cls == "LandSplashActivity") {
        if (m == "ShowSplash") {
            JavaObject listener = Arg(call, 2).AsObject();
            Deliver(listener, "onADPresent", s.settings.advertLoadDelay);
            Deliver(listener, "onADDismissed", s.settings.advertLoadDelay + s.settings.splashTime);
            return {};
        }
    } else if (call.className == "android.os.Looper") {
        if (m == "getMainLooper" || m == "myLooper") {
            if (!s.looper) s.looper = NewObject("android.os.Looper", JavaRole::Looper);
            return s.looper;
        }
    } else if (call.className == "java.lang.Class") {
        if (m == "forName") {
            JavaObject c = NewObject("java.lang.Class", JavaRole::ClassObject);
            c.state()->describedClass = Arg(call, 0).AsString();
            c.state()->answers["getName"] = c.state()->describedClass;
            return c;
        }
    } else if (call.className == "android.os.SystemClock") {
        if (m == "elapsedRealtime" || m == "uptimeMillis")
            return JavaValue::Long(static_cast<int64_t>(std::llround(Time::unscaledTime() * 1000.0)));
    }
    return Unknown(call);
}

JavaValue AnswerConstructor(const JavaCall& call) {
    const std::string cls = Java::ShortName(call.className);
    if (cls == "AndroidADTool") return NewObject(call.className, JavaRole::AdTool);
    if (call.className == "android.os.Handler") return NewObject(call.className, JavaRole::Handler);
    // Any other class: an object that answers null.
    return NewObject(call.className, JavaRole::Generic);
}

JavaValue AnswerMethod(const JavaCall& call, const std::shared_ptr<JavaObjectState>& target) {
    auto& s = Sim();
    const std::string& m = call.method;
    JavaObject self(target);

    if (target->proxy) {
        // The game calling its own proxy through Java.
        try {
            return target->proxy->Invoke(m, call.args);
        } catch (const std::exception& ex) {
            Debug::LogError("exception in " + call.ToString() + ": " + ex.what());
            return {};
        }
    }
    if (call.args.empty()) {
        auto it = target->answers.find(m);
        if (it != target->answers.end()) return it->second;
    }
    switch (target->role) {
        case JavaRole::Activity: return AnswerActivity(call);
        case JavaRole::Handler:
            if (m == "post") {
                Deliver(Arg(call, 0).AsObject(), "run", 0.0);
                return true;
            }
            if (m == "postDelayed") {
                Deliver(Arg(call, 0).AsObject(), "run", Arg(call, 1).AsLong() / 1000.0);
                return true;
            }
            break;
        case JavaRole::ClassObject:
            if (m == "isInstance") {
                JavaObject o = Arg(call, 0).AsObject();
                return o && o.state()->InstanceOf(target->describedClass);
            }
            break;
        case JavaRole::AdTool:
            if (m == "AddBannerView") {
                JavaObject view = Arg(call, 0).AsObject();
                if (!view) {
                    Debug::LogWarning("Java side: AddBannerView without a view");
                    return {};
                }
                s.bannerView = view;
                view.state()->parent = Layout().state();
                return {};
            }
            if (m == "ShowBannerView") {
                s.bannerVisible = static_cast<bool>(s.bannerView) && !s.bannerView.state()->parent.expired();
                return {};
            }
            if (m == "HideBannerView") {
                s.bannerVisible = false;
                return {};
            }
            break;
        case JavaRole::Layout:
        case JavaRole::View:
            if (m == "getParent") return JavaObject(target->parent.lock());
            if (m == "removeView" || m == "removeAllViews") {
                JavaObject child = m == "removeView" ? Arg(call, 0).AsObject() : s.bannerView;
                if (child && child.state()->parent.lock() == target) {
                    child.state()->parent.reset();
                    if (child == s.bannerView) s.bannerVisible = false;
                }
                return {};
            }
            break;
        default: break;
    }
    if (m == "toString") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "@%llx", static_cast<unsigned long long>(target->id));
        return target->className + buf;
    }
    if (m == "hashCode") return static_cast<int32_t>(target->id);
    if (m == "equals") return Arg(call, 0).AsObject() == self;
    return Unknown(call);
}

}  // namespace

namespace detail {

std::shared_ptr<JavaObjectState> NewJavaObjectState(const std::string& className, JavaRole role) {
    auto s = std::make_shared<JavaObjectState>();
    s->id = Sim().nextId++;
    s->className = className;
    s->role = role;
    return s;
}

JavaValue DispatchJavaCall(JavaCall call, const std::shared_ptr<JavaObjectState>& target) {
    auto& s = Sim();
    call.realTime = Time::unscaledTime();
    call.frame = Time::frameCount();
    s.calls.push_back(call);
    CallEvent().Invoke(call);

    switch (call.kind) {
        case JavaCallKind::StaticField:
            if (call.method == "currentActivity") return JavaObject(ActivityState());
            return Unknown(call);
        case JavaCallKind::Field:
            if (auto it = target->answers.find(call.method); it != target->answers.end()) return it->second;
            return Unknown(call);
        case JavaCallKind::StaticMethod: return AnswerStatic(call);
        case JavaCallKind::Constructor: return AnswerConstructor(call);
        case JavaCallKind::Method: return AnswerMethod(call, target);
    }
    return {};
}

}  // namespace detail

// ---------------------------------------------------------------- public

SimulatedActivity::Settings& SimulatedActivity::settings() { return Sim().settings; }

JavaObject SimulatedActivity::Activity() { return JavaObject(ActivityState()); }

const std::vector<JavaCall>& SimulatedActivity::Calls() { return Sim().calls; }

int SimulatedActivity::CallCount(const std::string& name) {
    int n = 0;
    for (auto& c : Sim().calls)
        if (c.Is(name)) ++n;
    return n;
}

const JavaCall* SimulatedActivity::LastCall(const std::string& name) {
    auto& calls = Sim().calls;
    for (size_t i = calls.size(); i-- > 0;)
        if (calls[i].Is(name)) return &calls[i];
    return nullptr;
}

const std::vector<JavaCallback>& SimulatedActivity::Callbacks() { return Sim().callbacks; }

int SimulatedActivity::CallbackCount(const std::string& method) {
    int n = 0;
    for (auto& c : Sim().callbacks)
        if (c.method == method || Java::ShortName(c.javaInterface) + "." + c.method == method) ++n;
    return n;
}

void SimulatedActivity::Clear() {
    Sim().calls.clear();
    Sim().callbacks.clear();
}

Event<const JavaCall&>& SimulatedActivity::OnCall() { return CallEvent(); }
Event<const JavaCallback&>& SimulatedActivity::OnCallback() { return CallbackEvent(); }

bool SimulatedActivity::CloseVideoEarly() {
    auto& play = Sim().rewardPlay;
    if (!play.active) {
        Debug::LogWarning("Java side: no rewarded video is playing to close");
        return false;
    }
    play.active = false;
    Deliver(play.listener, "onAdClose", 0.0);
    return true;
}

bool SimulatedActivity::AnswerExit(bool confirm) {
    auto& s = Sim();
    if (!s.exitOpen) {
        Debug::LogWarning("Java side: no exit dialog is open to answer");
        return false;
    }
    s.exitOpen = false;
    Deliver(s.exitCallback, confirm ? "onExitConfirm" : "onExitCancel", 0.0);
    return true;
}

bool SimulatedActivity::CloseBanner() {
    auto& s = Sim();
    if (!s.bannerLoaded) {
        Debug::LogWarning("Java side: no banner to close");
        return false;
    }
    s.bannerLoaded = false;
    s.bannerVisible = false;
    Deliver(s.bannerListener, "onAdClose", 0.0);
    return true;
}

SimulatedActivity::Result SimulatedActivity::login() { return Sim().login; }
SimulatedActivity::Result SimulatedActivity::realName() { return Sim().realName; }
bool SimulatedActivity::exitDialogOpen() { return Sim().exitOpen; }
bool SimulatedActivity::rewardLoaded() { return Sim().reward.has_value(); }
bool SimulatedActivity::rewardPlaying() { return Sim().rewardPlay.active; }
bool SimulatedActivity::bannerVisible() { return Sim().bannerVisible; }

}  // namespace Platform
