#pragma once
// AnalyticsService: the channel's analytics service as the game reaches it.
// The service itself lies outside the game; this sink accepts its four
// requests (start, events with and without a label, level reports), keeps
// them for the run and raises BWAnalyst::onEvent for every event, so that
// tests and the headless runner see what was sent.
#include <string>
#include <vector>

class AnalyticsService {
public:
    struct Sent {
        enum class Kind { Event, LevelStart, LevelFinish, LevelFail };
        Kind kind = Kind::Event;
        std::string id;  // the event id or the level name
        std::string label;
        bool hasLabel = false;
    };

    static void Start(const std::string& appKey, const std::string& channelId);
    static void Event(const std::string& eventId, const std::string& label);
    static void Event(const std::string& eventId);
    static void StartLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    static void FailLevel(const std::string& level);

    // ---- what the service was asked in this run ----
    static bool started();
    static const std::string& appKey();
    static const std::string& channelId();
    static const std::vector<Sent>& sent();
    // Events sent with this id.
    static int EventCount(const std::string& eventId);
    // The label of the latest event with this id ("" when none).
    static std::string LastLabel(const std::string& eventId);
    // Forgets everything (also done at every engine start).
    static void Reset();
};
