#pragma once
// BWRunnable: a native object that the Java side runs as a
// "java.lang.Runnable"; its run calls the virtual Run. Made with
// std::make_shared and posted through BWUtils::RunInMainThread.
#include <string>

#include "platform/java/java_object.h"

class BWRunnable : public Platform::JavaProxy {
public:
    BWRunnable() : Platform::JavaProxy("java.lang.Runnable") {}

    virtual void Run() = 0;

    Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override {
        if (methodName == "run") Run();
        return {};
    }
};
