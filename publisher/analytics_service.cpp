/*
 * Keeps one run's analytics requests in a single shared state: each event or level report appends
 * an entry to one list, and the queries scan that list or return references into the state. Both
 * Event overloads record first and then raise BWAnalyst::onEvent, so a subscriber already finds
 * the event in the list. Level reports are recorded without raising it.
 */
#include "publisher/analytics_service.h"

#include "platform/core/engine.h"
#include "publisher/bw_analyst.h"

namespace {

struct ServiceState {
    bool started = false;
    std::string appKey;
    std::string channelId;
    std::vector<AnalyticsService::Sent> sent;
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
ServiceState& State() {
    static ServiceState state;
    return state;
}

const int kResetHook = Platform::Engine::AddInitHook([] { AnalyticsService::Reset(); });

void Record(AnalyticsService::Sent::Kind kind, const std::string& id, const std::string& label, bool hasLabel) {
    State().sent.push_back({kind, id, label, hasLabel});
}

}  // namespace

void AnalyticsService::Start(const std::string& appKey, const std::string& channelId) {
    State().started = true;
    State().appKey = appKey;
    State().channelId = channelId;
}

void AnalyticsService::Event(const std::string& eventId, const std::string& label) {
    Record(Sent::Kind::Event, eventId, label, true);
    BWAnalyst::onEvent.Invoke(eventId);
}

void AnalyticsService::Event(const std::string& eventId) {
    // hasLabel is what tells this entry from an event sent with an empty label.
    Record(Sent::Kind::Event, eventId, "", false);
    BWAnalyst::onEvent.Invoke(eventId);
}

void AnalyticsService::StartLevel(const std::string& level) { Record(Sent::Kind::LevelStart, level, "", false); }
void AnalyticsService::FinishLevel(const std::string& level) { Record(Sent::Kind::LevelFinish, level, "", false); }
void AnalyticsService::FailLevel(const std::string& level) { Record(Sent::Kind::LevelFail, level, "", false); }

bool AnalyticsService::started() { return State().started; }
const std::string& AnalyticsService::appKey() { return State().appKey; }
const std::string& AnalyticsService::channelId() { return State().channelId; }
const std::vector<AnalyticsService::Sent>& AnalyticsService::sent() { return State().sent; }

int AnalyticsService::EventCount(const std::string& eventId) {
    int count = 0;
    // The comparison adds 0 or 1, and the kind test leaves out a level of the same name: Event
    // "a", LevelStart "a", Event "a" gives 2.
    for (const auto& s : State().sent) count += s.kind == Sent::Kind::Event && s.id == eventId;
    return count;
}

std::string AnalyticsService::LastLabel(const std::string& eventId) {
    const auto& sent = State().sent;
    // Read from the back, so the latest event decides: if it had no label the result is "", even
    // when an earlier one carried a label.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->kind == Sent::Kind::Event && it->id == eventId) return it->label;
    return "";
}

void AnalyticsService::Reset() { State() = ServiceState{}; }
