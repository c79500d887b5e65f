#pragma once
// Delayed steps of a channel adapter: a retry after a failed load, a reload
// after an advert closed. Each step belongs to one advert kind ("banner",
// "reward", "interstitial", ...); a new step of a kind replaces the pending
// one, and a show or hide of a kind drops only that kind's pending step, so
// no advert call leaves another kind without its next load.
//
// Steps wait game time (the time scale stretches them) unless asked for real
// time, and run as routines on the adapter's object: they stop with it.
#include <functional>
#include <map>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

namespace Channels {

class ChannelRetries {
public:
    explicit ChannelRetries(Platform::Behaviour& owner) : owner_(owner) {}
    ChannelRetries(const ChannelRetries&) = delete;
    ChannelRetries& operator=(const ChannelRetries&) = delete;

    // Runs step after seconds; nothing (logged) while the owner's object is
    // inactive.
    void DelayDo(const std::string& kind, double seconds, std::function<void()> step, bool realTime = false);
    void Stop(const std::string& kind);
    void StopAll();
    bool Pending(const std::string& kind) const;

private:
    Platform::Coroutine Routine(std::string kind, double seconds, bool realTime, std::function<void()> step);
    Platform::Behaviour& owner_;
    std::map<std::string, Platform::CoroutineHandle> pending_;
};

}  // namespace Channels
