/*
 * Turns constructor, method and field requests into JavaCall records, passes them to
 * detail::DispatchJavaCall and hands back the answer as a JavaValue. Copies of a JavaObject share
 * one JavaObjectState, and the state of a proxy also holds the native object that callbacks reach.
 * The second half is a mutex-guarded queue in which any thread can leave work for the main thread.
 * Its drain is registered with the engine during static initialization; in a frame it takes out
 * the due work under the lock, then runs it with the lock released.
 */
#include "platform/java/java_object.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/java/java_internal.h"
#include "platform/core/time.h"

namespace Platform {

// ---------------------------------------------------------------- objects

namespace detail {
// Compares whole names and does not climb a class hierarchy, so supers has to list indirect base
// classes and interfaces as well.
bool JavaObjectState::InstanceOf(const std::string& name) const {
    if (name == className) return true;
    if (name == "java.lang.Object") return true;
    if (proxy && proxy->javaInterface() == name) return true;
    return std::find(supers.begin(), supers.end(), name) != supers.end();
}
}  // namespace detail

// A constructor call has no target, so objectId stays 0. An answer that is not an object turns
// into a null reference through AsObject.
JavaObject JavaObject::NewWithArgs(const std::string& className, JavaArgs args) {
    JavaCall call;
    call.kind = JavaCallKind::Constructor;
    call.className = className;
    call.method = "<init>";
    call.args = std::move(args);
    return detail::DispatchJavaCall(std::move(call), nullptr).AsObject();
}

// Returns a reference, so the null case needs a string that outlives the call, hence the static
// one.
const std::string& JavaObject::className() const {
    static const std::string empty;
    return state_ ? state_->className : empty;
}

int64_t JavaObject::id() const { return state_ ? state_->id : 0; }

std::shared_ptr<JavaProxy> JavaObject::proxy() const { return state_ ? state_->proxy : nullptr; }

// Passes state_ along as the target, so the dispatcher can reach the proxy, the fixed answers and
// the role, which the JavaCall itself does not carry.
JavaValue JavaObject::CallWithArgs(const std::string& method, JavaArgs args) const {
    if (!state_) {
        Debug::LogError("Java call " + method + " on a null object; answered null");
        return {};
    }
    JavaCall call;
    call.kind = JavaCallKind::Method;
    call.className = state_->className;
    call.objectId = state_->id;
    call.method = method;
    call.args = std::move(args);
    return detail::DispatchJavaCall(std::move(call), state_);
}

// Takes the same route as a method call but with no arguments, so a fixed answer stored under the
// field's name is found here too.
JavaValue JavaObject::Get(const std::string& field) const {
    if (!state_) {
        Debug::LogError("Java field " + field + " read on a null object; answered null");
        return {};
    }
    JavaCall call;
    call.kind = JavaCallKind::Field;
    call.className = state_->className;
    call.objectId = state_->id;
    call.method = field;
    return detail::DispatchJavaCall(std::move(call), state_);
}

std::string JavaObject::Label() const {
    if (!state_) return "null";
    return Java::ShortName(state_->className) + "#" + std::to_string(state_->id);
}

// ---------------------------------------------------------------- values

JavaValue::JavaValue(const std::shared_ptr<JavaProxy>& proxy) {
    // A null proxy leaves the variant in its first state, which type() reports as Null.
    if (proxy) v_ = proxy->AsJavaObject();
}

bool JavaValue::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return false;
}

// Narrowing keeps the low 32 bits of a long: 4294967301L, which is 2^32 + 5, reads as 5. Fractions
// are cut toward zero, so 2.9 reads as 2 and -2.9 as -2. A bool or a numeric string gives 0, not a
// conversion.
int32_t JavaValue::AsInt() const {
    switch (type()) {
        case JavaType::Int: return std::get<int32_t>(v_);
        case JavaType::Long: return static_cast<int32_t>(std::get<int64_t>(v_));
        case JavaType::Float: return static_cast<int32_t>(std::get<float>(v_));
        case JavaType::Double: return static_cast<int32_t>(std::get<double>(v_));
        default: return 0;
    }
}

int64_t JavaValue::AsLong() const {
    switch (type()) {
        case JavaType::Int: return std::get<int32_t>(v_);
        case JavaType::Long: return std::get<int64_t>(v_);
        case JavaType::Float: return static_cast<int64_t>(std::get<float>(v_));
        case JavaType::Double: return static_cast<int64_t>(std::get<double>(v_));
        default: return 0;
    }
}

// Going through double loses nothing for a stored float, since each float is exactly representable
// as a double.
float JavaValue::AsFloat() const { return static_cast<float>(AsDouble()); }

double JavaValue::AsDouble() const {
    switch (type()) {
        case JavaType::Int: return std::get<int32_t>(v_);
        case JavaType::Long: return static_cast<double>(std::get<int64_t>(v_));
        case JavaType::Float: return std::get<float>(v_);
        case JavaType::Double: return std::get<double>(v_);
        default: return 0.0;
    }
}

std::string JavaValue::AsString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

JavaObject JavaValue::AsObject() const {
    if (auto* o = std::get_if<JavaObject>(&v_)) return *o;
    return {};
}

namespace {
// Without a precision, to_chars writes the fewest digits that read back as the same value of type
// F. The float 0.1f therefore gives 0.1, where widening it to double first would print a long tail
// of digits.
template <class F>
std::string ShortestText(F value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("?");
}
}  // namespace

// The suffixes keep most kinds apart, but a double has none: the double 2.0 and the int 2 both
// print as 2. Quotes inside a string are not escaped, so the text is for reading, not for parsing.
std::string JavaValue::ToString() const {
    switch (type()) {
        case JavaType::Null: return "null";
        case JavaType::Bool: return std::get<bool>(v_) ? "true" : "false";
        case JavaType::Int: return std::to_string(std::get<int32_t>(v_));
        case JavaType::Long: return std::to_string(std::get<int64_t>(v_)) + "L";
        case JavaType::Float: return ShortestText(std::get<float>(v_)) + "f";
        case JavaType::Double: return ShortestText(std::get<double>(v_));
        case JavaType::String: return "\"" + std::get<std::string>(v_) + "\"";
        case JavaType::Object: return std::get<JavaObject>(v_).Label();
    }
    return "null";
}

// ---------------------------------------------------------------- classes

JavaValue JavaClass::CallStaticWithArgs(const std::string& method, JavaArgs args) const {
    JavaCall call;
    call.kind = JavaCallKind::StaticMethod;
    call.className = name_;
    call.method = method;
    call.args = std::move(args);
    return detail::DispatchJavaCall(std::move(call), nullptr);
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    JavaCall call;
    call.kind = JavaCallKind::StaticField;
    call.className = name_;
    call.method = field;
    return detail::DispatchJavaCall(std::move(call), nullptr);
}

// ---------------------------------------------------------------- proxies

JavaProxy::JavaProxy(std::string javaInterface) : interface_(std::move(javaInterface)) {}
JavaProxy::~JavaProxy() = default;

// A handler's result cannot reach the caller, because handlers return void. A subclass that has to
// answer something must override this method.
JavaValue JavaProxy::Invoke(const std::string& methodName, const JavaArgs& args) {
    auto it = handlers_.find(methodName);
    if (it != handlers_.end() && it->second) it->second(args);
    return {};
}

// One handler is kept per name: a second call for the same name replaces the first, and an empty
// function makes Invoke do nothing.
void JavaProxy::On(const std::string& methodName, std::function<void(const JavaArgs&)> handler) {
    handlers_[methodName] = std::move(handler);
}

// The state owns the proxy while the proxy holds its state weakly, so the two form no ownership
// cycle. Once the last reference is gone, the next call here makes a new state with a new id.
JavaObject JavaProxy::AsJavaObject() {
    if (auto existing = reference_.lock()) return JavaObject(existing);
    auto state = detail::NewJavaObjectState(interface_, detail::JavaRole::Proxy);
    // The reference keeps the proxy alive; a proxy made without shared
    // ownership is referenced but not kept.
    state->proxy = std::shared_ptr<JavaProxy>(weak_from_this().lock());
    if (!state->proxy) {
        Debug::LogWarning("Java proxy for " + interface_ + " is not shared; make it with std::make_shared");
        // The empty deleter stops the state from destroying a proxy it does not own. The proxy's
        // owner must keep it alive for as long as the reference is in use.
        state->proxy = std::shared_ptr<JavaProxy>(this, [](JavaProxy*) {});
    }
    reference_ = state;
    return JavaObject(state);
}

// ---------------------------------------------------------------- records

namespace {
std::string ArgsText(const JavaArgs& args) {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].ToString();
    }
    return out + ")";
}
}  // namespace

// Splits at the last dot, since class names contain dots themselves. For method Load of
// com.a.VideoClass, the names Load, VideoClass.Load and com.a.VideoClass.Load match, while
// a.VideoClass.Load does not, as a partly qualified class equals neither form.
bool JavaCall::Is(const std::string& name) const {
    if (name == method) return true;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, method) != 0) return false;
    std::string cls = name.substr(0, dot);
    return cls == className || cls == Java::ShortName(className);
}

std::string JavaCall::ToString() const {
    std::string target = Java::ShortName(className);
    // Id 0 marks static calls and constructors, which are printed without a number.
    if (objectId) target += "#" + std::to_string(objectId);
    switch (kind) {
        case JavaCallKind::StaticMethod:
        case JavaCallKind::Method: return target + "." + method + ArgsText(args);
        case JavaCallKind::Constructor: return "new " + target + ArgsText(args);
        case JavaCallKind::StaticField:
        case JavaCallKind::Field: return target + "." + method;
    }
    return target;
}

std::string JavaCallback::ToString() const {
    return Java::ShortName(javaInterface) + "." + method + ArgsText(args);
}

// ---------------------------------------------------------------- main thread

namespace {

// Slack in seconds for rounding in the clock: work due at 0.5 already runs when the time reads
// 0.4999995.
constexpr double kTimeEpsilon = 1e-6;

// One queued piece of work. The defaults, due at 0.0 and after frame -1, hold nothing back, so
// work that keeps them runs at the next drain.
struct MainWork {
    double due = 0.0;
    long afterFrame = -1;  // runs in a frame later than this one
    uint64_t seq = 0;
    std::function<void()> fn;
};

// The mutex guards all the fields once threads are posting. seq keeps counting across runs, so it
// still gives the posting order after items is cleared.
struct MainQueue {
    std::mutex mutex;
    std::vector<MainWork> items;
    uint64_t seq = 0;
    std::thread::id mainThread;
};

// A function-local static is built on first use, so the static initializer of kQueuePlugged can
// rely on it whatever the initialization order.
MainQueue& RawQueue() {
    static MainQueue q;
    return q;
}

// Runs the work that is due in this frame. Callbacks run after the lock is released because they
// may post again, and Enqueue locks the same mutex, which is not recursive.
void DrainMainQueue() {
    auto& q = RawQueue();
    double now = Time::unscaledTime();
    long frame = Time::frameCount();
    std::vector<MainWork> due;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.mainThread = std::this_thread::get_id();
        // The predicate is true for work that stays, so the due items gather at the back, where
        // they are moved out and erased. Both conditions must hold to run: a later frame than the
        // posting one, and the due time reached.
        auto keep = std::stable_partition(q.items.begin(), q.items.end(), [&](const MainWork& w) {
            return !(frame > w.afterFrame && now + kTimeEpsilon >= w.due);
        });
        due.assign(std::make_move_iterator(keep), std::make_move_iterator(q.items.end()));
        q.items.erase(keep, q.items.end());
    }
    // Untimed work has due 0.0 and so goes ahead of timed work, even if it was posted later. Equal
    // times fall back to the posting number.
    std::sort(due.begin(), due.end(), [](const MainWork& a, const MainWork& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& w : due) {
        // The due items have already left the queue, so an exception that escaped here would lose
        // all those after the failing one.
        try {
            if (w.fn) w.fn();
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("exception in a Java callback: ") + ex.what());
        } catch (...) {
            Debug::LogError("exception in a Java callback");
        }
    }
}

// The queue's drain is plugged into the frame at program start (on the
// main thread); a new run drops work left from the previous one.
const bool kQueuePlugged = [] {
    // Recorded here so that work posted before the first drain is already recognized as coming
    // from the main thread.
    RawQueue().mainThread = std::this_thread::get_id();
    Engine::AddSystem(EnginePhase::MainThreadCalls, [] { DrainMainQueue(); });
    Engine::AddInitHook([] {
        auto& q = RawQueue();
        std::lock_guard<std::mutex> lock(q.mutex);
        q.items.clear();
    });
    return true;
}();

MainQueue& Queue() {
    (void)kQueuePlugged;
    return RawQueue();
}

// seq is assigned under the lock, so its order is the order in which posts entered the queue,
// across threads.
void Enqueue(double delay, std::function<void()> work, bool timed) {
    auto& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    MainWork w;
    w.fn = std::move(work);
    w.seq = ++q.seq;
    // Frame and clock are read on the main thread only. Work from another thread keeps the
    // defaults, so a delay given there has no effect.
    if (std::this_thread::get_id() == q.mainThread) {
        w.afterFrame = Time::frameCount();
        // With a delay of 0.5 at time 3.0 in frame 180, the work is due at 3.5 and no earlier than
        // frame 181. A negative delay counts as 0.
        w.due = timed ? Time::unscaledTime() + std::max(0.0, delay) : 0.0;
    }
    q.items.push_back(std::move(w));
}

}  // namespace

namespace Java {

void PostToMainThread(std::function<void()> work) { Enqueue(0.0, std::move(work), false); }

void PostToMainThreadAfter(double realSeconds, std::function<void()> work) {
    Enqueue(realSeconds, std::move(work), true);
}

// Work the drain has taken out is no longer counted, even while it is still waiting its turn in
// that drain.
size_t PendingMainThreadWork() {
    auto& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.items.size();
}

// A name without a dot comes back whole.
std::string ShortName(const std::string& className) {
    size_t dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

}  // namespace Java

}  // namespace Platform
