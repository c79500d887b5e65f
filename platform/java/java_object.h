#pragma once
// The app's Java side, as the game reaches it: classes and objects addressed
// by name, methods called by name with an ordered argument list, static
// fields, and proxies through which native objects implement Java interfaces.
//
//   JavaObject activity = JavaClass(playerClass).GetStatic("currentActivity").AsObject();
//   activity.Call("login");
//   JavaClass(pkg + ".VideoClass").CallStatic("Load", activity, id, listener);
//
// There is no virtual machine in this build: every call goes to the simulated
// Java side (platform/java/simulated_activity.h), which records it and answers
// as the SDK it plugs in would. A Java object is a reference: copies refer
// to the same object, and a default-made JavaObject is Java's null. Calls on
// null are logged and answered with null, never a crash.
//
// Java calls back into proxies on its own threads; the simulated side hands
// every callback to the engine's main thread first (Java::PostToMainThread),
// so a proxy's Invoke always runs on the main thread, between the updates and
// the late updates of a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform {

class JavaValue;
class JavaProxy;
using JavaArgs = std::vector<JavaValue>;

namespace detail {
struct JavaObjectState;
}

// A reference to a Java object (or null).
class JavaObject {
public:
    JavaObject() = default;

    // new className(args...).
    template <class... A>
    static JavaObject New(const std::string& className, A&&... args);
    static JavaObject NewWithArgs(const std::string& className, JavaArgs args);

    bool isNull() const { return !state_; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    // The object's Java class name ("" for null).
    const std::string& className() const;
    // A number that tells objects apart in logs (0 for null).
    int64_t id() const;
    // The native proxy this reference stands for, when it is one.
    std::shared_ptr<JavaProxy> proxy() const;

    // An instance method by name.
    template <class... A>
    JavaValue Call(const std::string& method, A&&... args) const;
    JavaValue CallWithArgs(const std::string& method, JavaArgs args) const;
    // An instance field.
    JavaValue Get(const std::string& field) const;

    // "VideoClass#4", "null": the short class name and the id.
    std::string Label() const;

    bool operator==(const JavaObject& o) const { return state_ == o.state_; }
    bool operator!=(const JavaObject& o) const { return state_ != o.state_; }

    // For the simulated Java side.
    explicit JavaObject(std::shared_ptr<detail::JavaObjectState> state) : state_(std::move(state)) {}
    const std::shared_ptr<detail::JavaObjectState>& state() const { return state_; }

private:
    std::shared_ptr<detail::JavaObjectState> state_;
};

enum class JavaType { Null, Bool, Int, Long, Float, Double, String, Object };

// One argument or result: null, boolean, int, long, float, double, string or
// an object reference (a proxy passed as an argument becomes the Java object
// that stands for it).
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : v_(v) {}
    // Integers of up to 32 bits are Java ints, wider ones Java longs.
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    JavaValue(I v) {
        if constexpr (sizeof(I) < 4 || (sizeof(I) == 4 && std::is_signed_v<I>))
            v_ = static_cast<int32_t>(v);
        else
            v_ = static_cast<int64_t>(v);
    }
    JavaValue(float v) : v_(v) {}
    JavaValue(double v) : v_(v) {}
    JavaValue(const char* v) {
        if (v) v_ = std::string(v);
    }
    JavaValue(std::string v) : v_(std::move(v)) {}
    JavaValue(std::string_view v) : v_(std::string(v)) {}
    JavaValue(JavaObject v) {
        if (v) v_ = std::move(v);
    }
    JavaValue(const std::shared_ptr<JavaProxy>& proxy);
    template <class P, std::enable_if_t<std::is_base_of_v<JavaProxy, P> && !std::is_same_v<P, JavaProxy>, int> = 0>
    JavaValue(const std::shared_ptr<P>& proxy) : JavaValue(std::static_pointer_cast<JavaProxy>(proxy)) {}

    // Explicit kinds where a literal would read otherwise.
    static JavaValue Long(int64_t v) {
        JavaValue r;
        r.v_ = v;
        return r;
    }
    static JavaValue Int(int32_t v) { return JavaValue(v); }

    JavaType type() const { return static_cast<JavaType>(v_.index()); }
    bool isNull() const { return type() == JavaType::Null; }
    bool isObject() const { return type() == JavaType::Object; }

    // Reads with Java's widening between numbers; a value of another kind
    // reads as false, 0 or "".
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    // The text of a string value ("" otherwise; see ToString for display).
    std::string AsString() const;
    // The object of an object value (null otherwise).
    JavaObject AsObject() const;

    // For logs and traces: null, true, 5, 5L, 1.5, "text", Label of an object.
    std::string ToString() const;

    bool operator==(const JavaValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObject> v_;
};

// A Java class by its full name ("android.os.Looper").
class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    template <class... A>
    JavaValue CallStatic(const std::string& method, A&&... args) const {
        return CallStaticWithArgs(method, JavaArgs{JavaValue(std::forward<A>(args))...});
    }
    JavaValue CallStaticWithArgs(const std::string& method, JavaArgs args) const;
    JavaValue GetStatic(const std::string& field) const;
    template <class... A>
    JavaObject New(A&&... args) const {
        return JavaObject::NewWithArgs(name_, JavaArgs{JavaValue(std::forward<A>(args))...});
    }

private:
    std::string name_;
};

// A native object implementing one Java interface, named by its full name
// ("com.example.sdk.VideoListener"). The
// Java side calls the interface's methods by name with their arguments; a
// method the class does not handle does nothing and answers null.
//
// Make proxies with std::make_shared and pass them as arguments; the Java
// side keeps them alive while it holds them.
class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
public:
    explicit JavaProxy(std::string javaInterface);
    virtual ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& javaInterface() const { return interface_; }

    // One method call from the Java side. The default runs the handler given
    // to On for that method name, else does nothing; answers null.
    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args);

    // The Java reference that stands for this proxy (the same object for as
    // long as anything holds it).
    JavaObject AsJavaObject();

protected:
    // Handler for one method name, for subclasses that prefer a table to an
    // Invoke override.
    void On(const std::string& methodName, std::function<void(const JavaArgs&)> handler);

private:
    std::string interface_;
    std::map<std::string, std::function<void(const JavaArgs&)>> handlers_;
    std::weak_ptr<detail::JavaObjectState> reference_;
};

// One call the game made into the Java side.
enum class JavaCallKind { StaticMethod, Method, Constructor, StaticField, Field };

struct JavaCall {
    JavaCallKind kind = JavaCallKind::Method;
    std::string className;  // the class named, or the target object's class
    int64_t objectId = 0;   // the target object (0 for static calls and constructors)
    std::string method;     // method or field name; "<init>" for a constructor
    JavaArgs args;
    double realTime = 0.0;  // unscaled seconds since the run started
    long frame = 0;

    // True when name is the method name, or "Class.method" with the short or
    // the full class name.
    bool Is(const std::string& name) const;
    // "VideoClass.Load(MainActivity#1, \"id\", VideoListener#5)".
    std::string ToString() const;
};

// One callback the Java side delivered to a proxy.
struct JavaCallback {
    std::string javaInterface;
    int64_t objectId = 0;  // the proxy's Java object
    std::string method;
    JavaArgs args;
    double realTime = 0.0;
    long frame = 0;

    // "VideoListener.onReady()".
    std::string ToString() const;
};

namespace Java {
// Hands work to the engine's main thread; safe from any thread. Work posted
// on the main thread runs in the next frame, in the frame phase after the
// updates (EnginePhase::MainThreadCalls), in the order posted.
void PostToMainThread(std::function<void()> work);
// The same, not before the given unscaled seconds have passed (at the
// earliest in the next frame). Main thread only.
void PostToMainThreadAfter(double realSeconds, std::function<void()> work);
// Work waiting for the main thread.
size_t PendingMainThreadWork();
// The last part of a dotted Java name ("com.a.VideoClass" -> "VideoClass").
std::string ShortName(const std::string& className);
}  // namespace Java

// ---- templates ----
template <class... A>
JavaObject JavaObject::New(const std::string& className, A&&... args) {
    return NewWithArgs(className, JavaArgs{JavaValue(std::forward<A>(args))...});
}

template <class... A>
JavaValue JavaObject::Call(const std::string& method, A&&... args) const {
    return CallWithArgs(method, JavaArgs{JavaValue(std::forward<A>(args))...});
}

}  // namespace Platform
