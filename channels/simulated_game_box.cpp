// The game box's anti-addiction SDK on the Java side.
//
// | Java call                                              | Answer
// |--------------------------------------------------------|-------------------------------------------------
// | new UnionFcmParam$Builder(); its setters; "build"      | the builder itself; a parameter object
// | UnionFcmSDK "initSDK"(activity, params, listener)      | after loginDelay onFcm(fcmStartCode, message);
// |                                                        | with fcmLaterCode set, fcmLaterDelay later
// |                                                        | onFcm(fcmLaterCode, message)
// | UnionFcmSDK "setDebug"(flag), "releaseSDK"()           | recorded
// | UnionFcmSDK "getUser"()                                | a user object
// | LaunchActivity static field "launchActivity"; "exit"() | the launch activity; recorded
#include <optional>

#include "channels/simulated_channel.h"

namespace Channels {
namespace {

using Platform::JavaArgs;
using Platform::JavaCall;
using Platform::JavaCallKind;
using Platform::JavaObject;
using Platform::JavaValue;
using Platform::SimulatedActivity;

// Builds the two arguments of onFcm, the code and a text for it. Codes 2005 and 100 have texts of
// their own; any other code carries "fcm".
JavaArgs Fcm(int code) {
    JavaArgs a;
    a.emplace_back(code);
    a.emplace_back(std::string(code == 2005 ? "防沉迷：游戏时间已到" : code == 100 ? "实名用户" : "fcm"));
    return a;
}

// Passes no advert table, so AdvertKind gives "" for its calls.
class SimulatedGameBox final : public SimulatedChannel {
public:
    SimulatedGameBox() : SimulatedChannel("gamebox") {}

protected:
    std::optional<JavaValue> AnswerChannel(const JavaCall& call, const JavaObject& target) override {
        const std::string cls = Platform::Java::ShortName(call.className);
        const std::string& m = call.method;
        // Setters return the builder they were called on, which keeps chained calls working.
        // "build" makes a new object that carries none of the values set before.
        if (cls == "UnionFcmParam$Builder") {
            if (call.kind == JavaCallKind::Constructor) return JavaValue(SimulatedActivity::NewObject(call.className));
            if (call.kind == JavaCallKind::Method)
                return m == "build" ? JavaValue(SimulatedActivity::NewObject("com.m3839.union.fcm.UnionFcmParam"))
                                    : JavaValue(target);
        }
        if (cls == "UnionFcmSDK" && call.kind == JavaCallKind::StaticMethod) {
            if (m == "initSDK") {
                JavaObject l = ArgObject(call, 2);
                // The codes and the later delay are copied at initSDK, so changing them while the
                // start is pending has no effect on this listener.
                int first = settings().fcmStartCode;
                std::optional<int> later = settings().fcmLaterCode;
                double laterDelay = settings().fcmLaterDelay;
                // Borrows the login timer for the SDK's start, so login() also moves through
                // Pending to its result. The flag is ignored: the listener gets fcmStartCode even
                // when loginSucceeds is false.
                StartLogin([l, first, later, laterDelay](bool) {
                    Fire(l, "onFcm", Fcm(first));
                    // Counted from the first report, not from initSDK. With the default delays of
                    // 0.5 and 60 s, the second code arrives about 60.5 s after the call.
                    if (later) Deliver(l, "onFcm", laterDelay, Fcm(*later));
                });
                return JavaValue();
            }
            if (m == "getUser") return JavaValue(SimulatedActivity::NewObject("com.m3839.union.fcm.UnionUser"));
            // Covers every other static method of this class too; the empty value marks it as
            // handled, so it does not go on to the generic side.
            return JavaValue();  // setDebug, releaseSDK
        }
        if (cls == "LaunchActivity") {
            if (call.kind == JavaCallKind::StaticField && m == "launchActivity") {
                // Created on the first read and kept, so later reads return the same object and
                // comparisons by identity hold.
                if (!launch_) launch_ = SimulatedActivity::NewObject(call.className, {"android.app.Activity"});
                return JavaValue(launch_);
            }
            if (call.kind == JavaCallKind::StaticMethod && m == "exit") return JavaValue();
        }
        // Answered here with no effect, so a finish of the main activity is not passed on.
        if (call.kind == JavaCallKind::Method && target == SimulatedActivity::Activity() && m == "finish")
            return JavaValue();
        return std::nullopt;
    }

private:
    // Empty until the static field is first read.
    JavaObject launch_;
};

}  // namespace

std::unique_ptr<SimulatedChannel> MakeSimulatedGameBox() { return std::make_unique<SimulatedGameBox>(); }

}  // namespace Channels
