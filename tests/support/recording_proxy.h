#pragma once
// A Java listener that notes every method the Java side calls, with when and
// on which thread.
#include <string>
#include <thread>
#include <vector>

#include "platform/core/time.h"
#include "platform/java/java_object.h"

namespace TestSupport {

// A listener that notes every method the Java side calls, with when and on
// which thread.
class RecordingProxy : public Platform::JavaProxy {
public:
    using Platform::JavaProxy::JavaProxy;
    struct Hit {
        std::string method;
        Platform::JavaArgs args;
        double realTime;
        long frame;
        std::thread::id thread;
    };
    std::vector<Hit> hits;

    Platform::JavaValue Invoke(const std::string& method, const Platform::JavaArgs& args) override {
        hits.push_back({method, args, Platform::Time::unscaledTime(), Platform::Time::frameCount(), std::this_thread::get_id()});
        return {};
    }
    const Hit* Find(const std::string& method) const {
        for (auto& h : hits)
            if (h.method == method) return &h;
        return nullptr;
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (auto& h : hits) n += h.method == method;
        return n;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.method);
        return out;
    }
};

}  // namespace TestSupport
