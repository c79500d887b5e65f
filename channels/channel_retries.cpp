/*
 * Keeps at most one waiting coroutine per kind in pending_, keyed by the kind's name. DelayDo
 * replaces the entry, Stop cancels it, and Routine removes its own entry before it runs the step.
 */
#include "channels/channel_retries.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"

namespace Channels {

void ChannelRetries::DelayDo(const std::string& kind, double seconds, std::function<void()> step, bool realTime) {
    // Comes before the activity test, so a call on an inactive owner still cancels the older step.
    Stop(kind);
    if (!owner_.gameObject() || !owner_.gameObject()->activeInHierarchy()) {
        Platform::Debug::LogWarning("channel adapter " + owner_.name() + ": inactive; no delayed " + kind + " step");
        return;
    }
    pending_[kind] = owner_.StartCoroutine(Routine(kind, seconds, realTime, std::move(step)));
}

// StopAll passes a reference to the map's own key, so kind must not be read after the erase.
void ChannelRetries::Stop(const std::string& kind) {
    auto it = pending_.find(kind);
    if (it == pending_.end()) return;
    if (it->second.running()) owner_.StopCoroutine(it->second);
    pending_.erase(it);
}

void ChannelRetries::StopAll() {
    while (!pending_.empty()) Stop(pending_.begin()->first);
}

bool ChannelRetries::Pending(const std::string& kind) const {
    auto it = pending_.find(kind);
    return it != pending_.end() && it->second.running();
}

// Takes kind and step by value, as the coroutine outlives the DelayDo call.
Platform::Coroutine ChannelRetries::Routine(std::string kind, double seconds, bool realTime,
                                            std::function<void()> step) {
    if (realTime)
        co_await Platform::WaitForSecondsRealtime(seconds);
    else
        co_await Platform::WaitForSeconds(seconds);
    // Done waiting: the step's own failure may start the next one.
    pending_.erase(kind);
    if (step) step();
}

}  // namespace Channels
