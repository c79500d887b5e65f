#pragma once
// BWAnalyst: the one door to the online parameters and the analytics events.
//
// Parameters: every reader passes its own default, which answers whenever
// the parameter store lacks the key or holds a text that does not read as
// the asked kind (the store stays empty in this game, so the defaults are
// the game's tuning).
//
// Events go to the channel's analytics service (AnalyticsService) unless the
// parameter "UMClose" reads 1. Counted events keep a running count per key
// ("UM" + key) and per key and local day ("UM" + key + "yyyy_MM_dd") in the
// key-value store, saved at once; the count is the label sent.
//
// The component, placed in the first scenes, starts the analytics service
// once the interface manager announces the record.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class BrookwayInterface;

class BWAnalyst : public Platform::Behaviour {
public:
    // ---- online parameters ----
    static int GetIntValue(const std::string& key, int defaultValue);
    static float GetFloatValue(const std::string& key, float defaultValue);
    static bool GetBolValue(const std::string& key, bool defaultValue);
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);

    // ---- analytics ----
    static void Event(const std::string& eventID, const std::string& label);
    static void EventAddTime(const std::string& key);
    static void EventAddTimeDay(const std::string& key);
    static void StartLevel(const std::string& name);
    static void FinishLevel(const std::string& name);
    static void FailLevel(const std::string& name);

    // The counter keys of an event key: "UM" + key, and "UM" + key + the
    // local date "yyyy_MM_dd" of today.
    static std::string CounterKey(const std::string& key);
    static std::string DayCounterKey(const std::string& key);

    // Raised with the event id of every event the analytics service receives
    // (through BWAnalyst or sent directly). Its handlers outlive engine runs.
    static inline Platform::Event<const std::string&> onEvent;

    void Start() override;

private:
    void HandleInterfaceFinish(const BrookwayInterface& record);
    static bool Closed();
};
