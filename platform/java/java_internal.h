#pragma once
// Inside the Java bridge: what a Java object is on the simulated side, and the
// one entry point through which every call reaches that side.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/java/java_object.h"

namespace Platform::detail {

// What an object is to the simulated Java side.
enum class JavaRole {
    Generic,      // made by name; answers null
    Proxy,        // stands for a native JavaProxy
    Activity,     // the app's current activity
    Looper,       // the main looper
    Handler,      // a handler on the main looper
    ClassObject,  // a java.lang.Class
    View,         // a view, or a view group that views join
};

struct JavaObjectState {
    int64_t id = 0;
    std::string className;
    JavaRole role = JavaRole::Generic;
    // Further classes and interfaces the object is an instance of.
    std::vector<std::string> supers;
    // Class objects: the class they stand for.
    std::string describedClass;
    std::shared_ptr<JavaProxy> proxy;
    // Fixed answers to methods without arguments (getters, toString).
    std::map<std::string, JavaValue> answers;
    // Views: the view group holding them.
    std::weak_ptr<JavaObjectState> parent;
    // View groups: the views that joined it (those still holding it as
    // their parent are its children).
    std::vector<std::weak_ptr<JavaObjectState>> children;

    bool InstanceOf(const std::string& name) const;
};

// A new object of the simulated side, with the next id.
std::shared_ptr<JavaObjectState> NewJavaObjectState(const std::string& className, JavaRole role);

// Records the call and answers it (the simulated activity). target is the
// object of an instance call or field read, null otherwise.
JavaValue DispatchJavaCall(JavaCall call, const std::shared_ptr<JavaObjectState>& target);

}  // namespace Platform::detail
