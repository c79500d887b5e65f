/*
 * Builds app-side Java classes from short names and routes Java listener callbacks to native
 * handlers by method name. A subclass registers its handlers first; a callback then runs its
 * handler, writes a log line or is ignored.
 */
#include "channels/app_side_class.h"

#include "platform/core/debug.h"

namespace Channels {

Platform::JavaClass AppSideClass(const std::string& shortName) {
    return Platform::JavaClass(kAppPackage + "." + shortName);
}

ChannelListenerProxy::ChannelListenerProxy(std::string javaInterface, std::initializer_list<std::string> logOnly)
    : Platform::JavaProxy(std::move(javaInterface)), logOnly_(logOnly) {}

// One handler per name: registering a name again replaces the earlier one.
void ChannelListenerProxy::Handle(const std::string& methodName,
                                  std::function<void(const Platform::JavaArgs&)> effect) {
    effects_[methodName] = std::move(effect);
}

Platform::JavaValue ChannelListenerProxy::Invoke(const std::string& methodName, const Platform::JavaArgs& args) {
    if (auto it = effects_.find(methodName); it != effects_.end()) {
        // Copied: an effect may make the next load, and with it new listeners.
        auto effect = it->second;
        // A handler takes precedence, so a name that is also in logOnly_ is logged only if the
        // handler does it.
        effect(args);
    } else if (logOnly_.count(methodName)) {
        LogCall(methodName, args);
    }
    return {};
}

// Reads the first argument only; a Java object is turned into text by its own toString.
std::string ChannelListenerProxy::ErrorText(const Platform::JavaArgs& args) {
    if (args.empty()) return "";
    const Platform::JavaValue& error = args.front();
    if (error.isObject()) return error.AsObject().Call("toString").AsString();
    return error.ToString();
}

void ChannelListenerProxy::LogCall(const std::string& methodName, const Platform::JavaArgs& args) {
    std::string error = ErrorText(args);
    // The match is case-sensitive, and other methods log their bare name even when they carry
    // arguments.
    bool isError = methodName.find("Fail") != std::string::npos || methodName.find("Error") != std::string::npos ||
                   methodName.find("NoAD") != std::string::npos;
    Platform::Debug::Log(isError && !error.empty() ? methodName + ": " + error : methodName);
}

}  // namespace Channels
