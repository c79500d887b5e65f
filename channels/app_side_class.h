#pragma once
// How the store-channel adapters cross into the app's Java side:
//
// - activity calls: an instance method of the current activity
//   (BWUtils::GetActivity) by name with an ordered argument list;
// - static calls: a static method of an app-side class, named by the app's
//   package followed by the class name ("com.tarn.game.BannerClass"); the
//   arguments usually start with the activity, then the advert position id,
//   then listener objects;
// - listener objects: a native object implementing one Java interface; a new
//   one is made for each load or show request.
//
// Callbacks reach the listeners on the engine's main thread: the Java bridge
// hands every callback over before the proxy runs, so flags, delayed retries
// and reports to the facades are touched on the main thread only.
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "platform/java/java_object.h"

namespace Channels {

// The package of the app's player activity; the app-side classes of the
// channels ship in it.
inline const std::string kAppPackage = "com.tarn.game";

// An app-side class by its short name ("BannerClass").
Platform::JavaClass AppSideClass(const std::string& shortName);

// A listener of a channel SDK: methods with an effect run their handler;
// the methods that a listener only notes write a debug line with their own
// name (and an error's text); any other method does nothing.
class ChannelListenerProxy : public Platform::JavaProxy {
public:
    ChannelListenerProxy(std::string javaInterface, std::initializer_list<std::string> logOnly);

    Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override;

    // The text of an SDK error argument ("" for none).
    static std::string ErrorText(const Platform::JavaArgs& args);

protected:
    void Handle(const std::string& methodName, std::function<void(const Platform::JavaArgs&)> effect);
    // The debug line of a method ("onAdShow", "onAdFailed: <error>").
    static void LogCall(const std::string& methodName, const Platform::JavaArgs& args);

private:
    std::map<std::string, std::function<void(const Platform::JavaArgs&)>> effects_;
    std::set<std::string> logOnly_;
};

}  // namespace Channels
