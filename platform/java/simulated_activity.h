#pragma once
// The app's Java side in this build: the current activity, the Android
// plumbing every app has (main looper, handlers, class objects, view groups,
// the system clock), and a slot for one simulated SDK that the app plugs in.
// Every call the game makes through the Java bridge (platform/java/
// java_object.h) lands here: it is recorded with its class or object, method
// name and arguments, and answered. Listener callbacks go to the game's
// proxies on the engine's main thread, in the frame phase after the updates,
// on real (unscaled) time: slowing the time scale does not stretch them.
//
// What this side answers by itself (names are matched on the short class
// name, so the app's package is free):
//
// | Java call                                               | Answer
// |---------------------------------------------------------|------------------------------------------------
// | any class: static field "currentActivity"               | the activity object
// | activity "runOnUiThread"(runnable)                      | runnable "run" in the next frame
// | activity "findViewById"(android.R.id.content)           | the content layout
// | new "android.widget.FrameLayout" / "LinearLayout"(ctx)  | a view group
// | "android.os.Looper" "getMainLooper"()                   | the main looper
// | new "android.os.Handler"(looper); "post"(runnable),     | runnable "run" in the next frame (or after the
// |   "postDelayed"(runnable, ms)                           | delay); answers true
// | "java.lang.Class" "forName"(name); "isInstance"(object) | a class object; whether the object is one
// | view "getParent"(); group "removeView"(view),           | the view group holding the view (or null); the
// |   "removeAllViews"(), "addView"(view)                   | view leaves it / joins it
// | "android.os.SystemClock" "elapsedRealtime"()            | real milliseconds since the run started (long)
// | any object "toString"(), "hashCode"(), "equals"(o)      | its text, id, identity
//
// Everything else goes first to the installed SDK (SimulatedJavaSdk), which
// knows the SDK's classes; what it does not answer is recorded and
// answered null with a log line.
//
// Records and the SDK's state start afresh with every Engine::Init (the SDK
// is made anew by the installed factory). The two events survive Init (the
// headless runner subscribes once).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/java/java_object.h"

namespace Platform {

// A simulated SDK: the classes of one vendor's Java side.
class SimulatedJavaSdk {
public:
    virtual ~SimulatedJavaSdk() = default;
    // Answers a call (target: the object of an instance call or field read,
    // null otherwise); nullopt leaves it to the generic side.
    virtual std::optional<JavaValue> Answer(const JavaCall& call, const JavaObject& target) = 0;
};

class SimulatedActivity {
public:
    // The current activity, "com.tarn.game.MainActivity" (the same object
    // for the whole process).
    static JavaObject Activity();
    // The activity's content layout (a view group; one per run).
    static JavaObject ContentLayout();

    // ---- the plugged-in SDK ----
    // Makes the SDK of every run from now on, and one for the current run
    // at once. A null factory removes it.
    using SdkFactory = std::function<std::shared_ptr<SimulatedJavaSdk>()>;
    static void InstallSdk(SdkFactory factory);
    // The current run's SDK, or null.
    static SimulatedJavaSdk* Sdk();

    // ---- what the game asked ----
    static const std::vector<JavaCall>& Calls();
    // Calls whose JavaCall::Is(name) holds: "login", "VideoClass.Show".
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

    // ---- for SDKs ----
    // A new object of the Java side; supers are further classes and
    // interfaces it is an instance of.
    static JavaObject NewObject(const std::string& className, std::vector<std::string> supers = {});
    // A new view (instance of android.view.View); a group is also a
    // ViewGroup that views can join.
    static JavaObject NewView(const std::string& className, bool group = false);
    // The view joins the group (leaving any other).
    static void AddToGroup(const JavaObject& group, const JavaObject& view);
    // The view sits in a view group.
    static bool InGroup(const JavaObject& view);
    // The fixed answer of a method without arguments ("getCode", "toString").
    static void SetAnswer(const JavaObject& object, const std::string& method, JavaValue value);
    // Calls a listener method now (on the main thread), recorded as a callback.
    static void Fire(const JavaObject& listener, const std::string& method, JavaArgs args = {});
    // The same realSeconds from now, at the earliest in the next frame.
    static void Deliver(const JavaObject& listener, const std::string& method, double realSeconds,
                        JavaArgs args = {});
    // Work on the main thread realSeconds from now (at the earliest in the next frame).
    static void After(double realSeconds, std::function<void()> work);
};

}  // namespace Platform
