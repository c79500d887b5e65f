/*
 * Plays the Java side for the bridge: it records each call, announces it and finds an answer.
 * DispatchJavaCall tries the sources in a fixed order: the current activity, the target's proxy,
 * its fixed answers, the installed SDK, and last the built-in answers for a few Android classes.
 * Callbacks go the other way: Deliver queues them for the main thread, and Fire records them and
 * invokes the proxy. Logs, ids, the looper, the layout and the SDK live in one state that is
 * replaced when the engine starts a new run, while the activity, the SDK factory and the two
 * events outlive it.
 */
#include "platform/java/simulated_activity.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/java/java_internal.h"

namespace Platform {
namespace {

using detail::JavaObjectState;
using detail::JavaRole;

const char* const kActivityClass = "com.tarn.game.MainActivity";
// Marks a view as a group: NewView puts this name among the supers, and AnswerMethod looks for it
// before it accepts addView and the removal calls.
const char* const kViewGroup = "android.view.ViewGroup";
// android.R.id.content: the activity's content layout.
constexpr int32_t kAndroidContentId = 0x01020002;

// Everything that belongs to a single run. The reset assigns a fresh SimState, so a field added
// here is reset with the rest.
struct SimState {
    std::vector<JavaCall> calls;
    std::vector<JavaCallback> callbacks;
    int64_t nextId = 2;  // 1 is the activity
    JavaObject layout;   // the activity's content layout
    JavaObject looper;
    std::shared_ptr<SimulatedJavaSdk> sdk;
    // SDKs replaced during the run: work they posted may still be queued.
    std::vector<std::shared_ptr<SimulatedJavaSdk>> retired;
};

SimState& RawSim() {
    static SimState s;
    return s;
}

// Kept outside SimState because the reset needs it afterwards to build the SDK of the new run.
SimulatedActivity::SdkFactory& Factory() {
    static SimulatedActivity::SdkFactory f;
    return f;
}

// The state, with its reset plugged into Engine::Init on first use.
SimState& Sim() {
    // The static initializer runs once, so the hook is added a single time however often Sim is
    // called.
    static const bool hooked = [] {
        Engine::AddInitHook([] {
            // The state is replaced before the factory runs, so objects an SDK creates while being
            // built take ids from the new run. Numbering starts again at 2, which makes ids unique
            // within a run but not across runs.
            RawSim() = SimState{};
            if (Factory()) RawSim().sdk = Factory()();
        });
        return true;
    }();
    (void)hooked;
    return RawSim();
}

// Held apart from SimState, so the reset leaves subscriptions in place.
Event<const JavaCall&>& CallEvent() {
    static Event<const JavaCall&> e;
    return e;
}
Event<const JavaCallback&>& CallbackEvent() {
    static Event<const JavaCallback&> e;
    return e;
}

// One activity serves the whole program. Fixed answers stored on it therefore carry over into
// later runs, unlike those on the content layout, which is made anew.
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

JavaObject NewOf(const std::string& className, JavaRole role) {
    return JavaObject(detail::NewJavaObjectState(className, role));
}

// A missing argument reads as null, which the As... readers turn into 0, an empty string or a null
// object, so the answers below need no count checks.
JavaValue Arg(const JavaCall& call, size_t i) { return i < call.args.size() ? call.args[i] : JavaValue(); }

JavaValue Unknown(const JavaCall& call) {
    Debug::Log("Java side: no answer for " + call.ToString() + "; null");
    return {};
}

// Built-in static methods. A known class with an unknown method also ends in Unknown.
JavaValue AnswerStatic(const JavaCall& call) {
    auto& s = Sim();
    const std::string& m = call.method;
    if (call.className == "android.os.Looper") {
        if (m == "getMainLooper" || m == "myLooper") {
            // Made once per run and then shared, so comparing two results of getMainLooper finds
            // the same object.
            if (!s.looper) s.looper = NewOf("android.os.Looper", JavaRole::Looper);
            return s.looper;
        }
    } else if (call.className == "java.lang.Class") {
        // Accepts any name without checking that such a class exists. The name is kept for
        // isInstance, and getName becomes a fixed answer, which the dispatcher finds before it
        // gets to AnswerMethod.
        if (m == "forName") {
            JavaObject c = NewOf("java.lang.Class", JavaRole::ClassObject);
            c.state()->describedClass = Arg(call, 0).AsString();
            c.state()->answers["getName"] = c.state()->describedClass;
            return c;
        }
    } else if (call.className == "android.os.SystemClock") {
        // Seconds of the run become whole milliseconds by rounding: 1.2346 s gives 1235, where
        // truncation would give 1234.
        if (m == "elapsedRealtime" || m == "uptimeMillis")
            return JavaValue::Long(static_cast<int64_t>(std::llround(Time::unscaledTime() * 1000.0)));
    }
    return Unknown(call);
}

// Needs a target that is not null, as the role is read at once. Methods tied to a role are tried
// first; what they leave falls through to toString, hashCode and equals, then to Unknown.
JavaValue AnswerMethod(const JavaCall& call, const std::shared_ptr<JavaObjectState>& target) {
    const std::string& m = call.method;
    JavaObject self(target);
    switch (target->role) {
        case JavaRole::Activity:
            if (m == "findViewById" && Arg(call, 0).AsInt() == kAndroidContentId) return SimulatedActivity::ContentLayout();
            // The runnable is queued even when the caller is already on the main thread, so it
            // runs in a later frame and not inside this call.
            if (m == "runOnUiThread") {
                SimulatedActivity::Deliver(Arg(call, 0).AsObject(), "run", 0.0);
                return {};
            }
            break;
        case JavaRole::Handler:
            if (m == "post") {
                SimulatedActivity::Deliver(Arg(call, 0).AsObject(), "run", 0.0);
                return true;
            }
            if (m == "postDelayed") {
                // Java passes the delay in milliseconds and Deliver takes seconds: 250 becomes
                // 0.25.
                SimulatedActivity::Deliver(Arg(call, 0).AsObject(), "run", Arg(call, 1).AsLong() / 1000.0);
                return true;
            }
            break;
        case JavaRole::ClassObject:
            if (m == "isInstance") {
                JavaObject o = Arg(call, 0).AsObject();
                // The null test comes first, so null is an instance of nothing and its missing
                // state is not touched.
                return o && o.state()->InstanceOf(target->describedClass);
            }
            break;
        case JavaRole::View:
            if (m == "getParent") return JavaObject(target->parent.lock());
            if (target->InstanceOf(kViewGroup)) {
                if (m == "addView") {
                    SimulatedActivity::AddToGroup(self, Arg(call, 0).AsObject());
                    return {};
                }
                if (m == "removeView") {
                    JavaObject child = Arg(call, 0).AsObject();
                    // Membership is decided by the child's parent link, so clearing it is enough
                    // and the entry in children may stay. A view that belongs to another group is
                    // left alone.
                    if (child && child.state()->parent.lock() == target) child.state()->parent.reset();
                    return {};
                }
                if (m == "removeAllViews") {
                    // The list can hold views that are gone or have since joined another group. If
                    // a view was added to group A and then to B, emptying A must not detach it
                    // from B, hence the parent check.
                    for (auto& weak : target->children)
                        if (auto child = weak.lock(); child && child->parent.lock() == target) child->parent.reset();
                    target->children.clear();
                    return {};
                }
            }
            break;
        default: break;
    }
    // The id is written in hexadecimal, as Java does with the hash code: id 26 gives the class
    // name followed by @1a. It is the same number that hashCode returns.
    if (m == "toString") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "@%llx", static_cast<unsigned long long>(target->id));
        return target->className + buf;
    }
    if (m == "hashCode") return static_cast<int32_t>(target->id);
    // Compares identity, meaning the shared state, not contents. A null argument gives false
    // because self is not null here.
    if (m == "equals") return Arg(call, 0).AsObject() == self;
    return Unknown(call);
}

}  // namespace

namespace detail {

// Ids rise by one with each object made in a run, so a change in the order of creation changes the
// numbers seen in logs.
std::shared_ptr<JavaObjectState> NewJavaObjectState(const std::string& className, JavaRole role) {
    auto s = std::make_shared<JavaObjectState>();
    s->id = Sim().nextId++;
    s->className = className;
    s->role = role;
    return s;
}

// Takes the call by value to stamp it with time and frame. The order of the checks below sets
// which source wins, so moving one changes the answers.
JavaValue DispatchJavaCall(JavaCall call, const std::shared_ptr<JavaObjectState>& target) {
    auto& s = Sim();
    call.realTime = Time::unscaledTime();
    call.frame = Time::frameCount();
    // Recorded before it is answered, so calls made while answering come later in the log.
    // Listeners get the local copy because a nested call may grow the vector and move its
    // elements.
    s.calls.push_back(call);
    CallEvent().Invoke(call);

    // Matches on the field name alone, whatever the class, and comes before the SDK, which
    // therefore cannot replace the activity.
    if (call.kind == JavaCallKind::StaticField && call.method == "currentActivity") return JavaObject(ActivityState());
    if (call.kind == JavaCallKind::Method && target && target->proxy) {
        // The game calling its own proxy through Java.
        try {
            // Runs at once inside the call and returns the proxy's own result. It is logged as a
            // call, not as a callback.
            return target->proxy->Invoke(call.method, call.args);
        } catch (const std::exception& ex) {
            Debug::LogError("exception in " + call.ToString() + ": " + ex.what());
            return {};
        }
    }
    // Fixed answers apply only without arguments and come before the SDK. The same name called
    // with arguments goes on to the SDK.
    if ((call.kind == JavaCallKind::Method || call.kind == JavaCallKind::Field) && target && call.args.empty()) {
        auto it = target->answers.find(call.method);
        if (it != target->answers.end()) return it->second;
    }
    // Keep the SDK alive while it answers: an answer may start a new run.
    if (std::shared_ptr<SimulatedJavaSdk> sdk = s.sdk) {
        try {
            // An empty result means the SDK does not know the call, which then goes on to the
            // built-in answers. An exception ends the search with null instead.
            if (auto answer = sdk->Answer(call, JavaObject(target))) return *answer;
        } catch (const std::exception& ex) {
            Debug::LogError("exception in the Java side answering " + call.ToString() + ": " + ex.what());
            return {};
        }
    }
    switch (call.kind) {
        case JavaCallKind::StaticField:
        case JavaCallKind::Field: return Unknown(call);
        case JavaCallKind::StaticMethod: return AnswerStatic(call);
        case JavaCallKind::Constructor:
            // The looper argument is ignored: whatever a handler posts goes to the main thread's
            // queue.
            if (call.className == "android.os.Handler") return NewOf(call.className, JavaRole::Handler);
            if (call.className == "android.widget.FrameLayout" || call.className == "android.widget.LinearLayout")
                return SimulatedActivity::NewView(call.className, true);
            // Any other class: an object that answers null.
            return NewOf(call.className, JavaRole::Generic);
        // The call must come with its target, as JavaObject::CallWithArgs provides.
        case JavaCallKind::Method: return AnswerMethod(call, target);
    }
    return {};
}

}  // namespace detail

// ---------------------------------------------------------------- public

JavaObject SimulatedActivity::Activity() { return JavaObject(ActivityState()); }

// Made when first asked for in a run, so its id depends on what was created before it.
JavaObject SimulatedActivity::ContentLayout() {
    auto& s = Sim();
    if (!s.layout) s.layout = NewView("android.widget.FrameLayout", true);
    return s.layout;
}

// Stores the factory for the resets to come and also builds an SDK right away. An empty factory
// leaves no SDK, so calls go straight to the built-in answers.
void SimulatedActivity::InstallSdk(SdkFactory factory) {
    Factory() = std::move(factory);
    auto& s = Sim();
    // Queued work may still refer to the old SDK, so it stays alive here until the reset replaces
    // the state.
    if (s.sdk) s.retired.push_back(s.sdk);
    s.sdk = Factory() ? Factory()() : nullptr;
}

// The pointer does not own the SDK and is null when none is installed. A reset of the run ends its
// life.
SimulatedJavaSdk* SimulatedActivity::Sdk() { return Sim().sdk.get(); }

const std::vector<JavaCall>& SimulatedActivity::Calls() { return Sim().calls; }

int SimulatedActivity::CallCount(const std::string& name) {
    int n = 0;
    for (auto& c : Sim().calls)
        if (c.Is(name)) ++n;
    return n;
}

// Searches from the newest call back. The decrement happens inside the test, so the unsigned index
// stops after 0 and an empty log returns null. The pointer holds only until the log next changes,
// since a new call may move the elements.
const JavaCall* SimulatedActivity::LastCall(const std::string& name) {
    auto& calls = Sim().calls;
    for (size_t i = calls.size(); i-- > 0;)
        if (calls[i].Is(name)) return &calls[i];
    return nullptr;
}

const std::vector<JavaCallback>& SimulatedActivity::Callbacks() { return Sim().callbacks; }

// Accepts onReady or VideoListener.onReady. Unlike JavaCall::Is, it does not match an interface
// given by its full dotted name.
int SimulatedActivity::CallbackCount(const std::string& method) {
    int n = 0;
    for (auto& c : Sim().callbacks)
        if (c.method == method || Java::ShortName(c.javaInterface) + "." + c.method == method) ++n;
    return n;
}

// Empties the two logs but leaves ids, layout and SDK as they are, so counting can start afresh in
// the middle of a run.
void SimulatedActivity::Clear() {
    Sim().calls.clear();
    Sim().callbacks.clear();
}

Event<const JavaCall&>& SimulatedActivity::OnCall() { return CallEvent(); }
Event<const JavaCallback&>& SimulatedActivity::OnCallback() { return CallbackEvent(); }

JavaObject SimulatedActivity::NewObject(const std::string& className, std::vector<std::string> supers) {
    JavaObject o = NewOf(className, JavaRole::Generic);
    o.state()->supers = std::move(supers);
    return o;
}

// The group flag, not the class name, decides whether the view takes children.
JavaObject SimulatedActivity::NewView(const std::string& className, bool group) {
    JavaObject v = NewOf(className, JavaRole::View);
    v.state()->supers = {"android.view.View"};
    if (group) v.state()->supers.push_back(kViewGroup);
    return v;
}

// Both links are weak, so neither the group nor the view keeps the other alive. Setting the parent
// takes the view out of an earlier group in effect, although that group's list still mentions it.
void SimulatedActivity::AddToGroup(const JavaObject& group, const JavaObject& view) {
    if (!group || !view) return;
    view.state()->parent = group.state();
    group.state()->children.push_back(view.state());
}

// Also turns false when the group itself is gone, without any removeView.
bool SimulatedActivity::InGroup(const JavaObject& view) { return view && !view.state()->parent.expired(); }

// Replaces an earlier answer of the same name and ignores a null object.
void SimulatedActivity::SetAnswer(const JavaObject& object, const std::string& method, JavaValue value) {
    if (object) object.state()->answers[method] = std::move(value);
}

// Calls the listener immediately, on the calling thread; Deliver is the way to defer it. The local
// shared pointer keeps the proxy alive even if the handler drops the last other reference to it.
void SimulatedActivity::Fire(const JavaObject& listener, const std::string& method, JavaArgs args) {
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
    // Logged before the handler runs, so callbacks fired from inside it follow in order, and one
    // that throws is still counted.
    Sim().callbacks.push_back(cb);
    CallbackEvent().Invoke(cb);
    try {
        proxy->Invoke(method, args);
    } catch (const std::exception& ex) {
        Debug::LogError("exception in " + cb.ToString() + ": " + ex.what());
    }
}

// The closure holds its own copy of the listener, which keeps a shared proxy alive until the
// callback has run. Time and frame are stamped when it fires, not here.
void SimulatedActivity::Deliver(const JavaObject& listener, const std::string& method, double realSeconds,
                                JavaArgs args) {
    Java::PostToMainThreadAfter(realSeconds,
                                [listener, method, args = std::move(args)] { Fire(listener, method, args); });
}

// Runs plain work with no entry in the callback log. It shares Deliver's queue, so work due at the
// same time runs in the order posted.
void SimulatedActivity::After(double realSeconds, std::function<void()> work) {
    Java::PostToMainThreadAfter(realSeconds, std::move(work));
}

}  // namespace Platform
