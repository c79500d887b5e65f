/*
 * Turns the texts of the online parameter store into typed values and passes analytics calls on to
 * the service. The readers share one path: fetch the text, try to convert it, else give back the
 * caller's default. The event and level calls depend on that path too, since each first reads
 * "UMClose". Counted events raise a number in PlayerPrefs and then go out through Event. The
 * service's own start is separate: Start subscribes to the interface manager, and the handler
 * chooses the key once the record arrives.
 */
#include "publisher/bw_analyst.h"

#include <cctype>
#include <cstdio>

#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/wall_clock.h"
#include "publisher/analytics_service.h"
#include "publisher/brookway_interface.h"
#include "publisher/bw_id_manager.h"
#include "publisher/bw_online_config.h"
#include "publisher/interface_manager.h"
#include "publisher/service_config.h"

namespace {

// The casts to unsigned char are needed because std::isspace is undefined for negative char
// values. A text of blanks only gives "", as begin runs up to end.
std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // The loop stops at the shorter text, so both must have ended here; otherwise "Tru" would
    // equal "True".
    return i == a.size() && !b[i];
}

}  // namespace

// ---- online parameters ----

int BWAnalyst::GetIntValue(const std::string& key, int defaultValue) {
    std::string text = BWOnlineConfig::GetConfigParam(key);
    int value = 0;
    // A missing key and an empty text look the same here. A stored "0" is a real value and comes
    // back as 0, not as the default.
    if (text.empty() || !Platform::TryParseInt(text, value)) return defaultValue;
    return value;
}

float BWAnalyst::GetFloatValue(const std::string& key, float defaultValue) {
    std::string text = BWOnlineConfig::GetConfigParam(key);
    float value = 0.0f;
    if (text.empty() || !Platform::TryParseFloat(text, value)) return defaultValue;
    return value;
}

bool BWAnalyst::GetBolValue(const std::string& key, bool defaultValue) {
    // Only the two words count, in any case and with blanks around them: " true " reads as true,
    // while "1" falls through to the default.
    std::string text = Trimmed(BWOnlineConfig::GetConfigParam(key));
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return defaultValue;
}

std::string BWAnalyst::GetStringValue(const std::string& key, const std::string& defaultValue) {
    std::string text = BWOnlineConfig::GetConfigParam(key);
    // A stored empty text cannot override a default that is not empty.
    return text.empty() ? defaultValue : text;
}

// ---- analytics ----

bool BWAnalyst::Closed() { return GetIntValue("UMClose", 0) == 1; }

void BWAnalyst::Event(const std::string& eventID, const std::string& label) {
    if (Closed()) return;
    AnalyticsService::Event(eventID, label);
}

std::string BWAnalyst::CounterKey(const std::string& key) { return "UM" + key; }

std::string BWAnalyst::DayCounterKey(const std::string& key) {
    Platform::LocalDateTime now = Platform::WallClock::Now();
    char date[32];
    // Zero padding keeps the date at a fixed width: key "Login" on 5 March 2024 gives
    // "UMLogin2024_03_05". A new day means a new key, so the day's count starts from 0 again.
    std::snprintf(date, sizeof date, "%04d_%02d_%02d", now.year, now.month, now.day);
    return "UM" + key + date;
}

namespace {

// The count is saved before Event checks "UMClose", so it rises even while sending is closed; the
// label is the number of calls, not of events sent. The first call sends "1".
void CountAndSend(const std::string& counterKey, const std::string& eventID) {
    int count = Platform::PlayerPrefs::GetInt(counterKey, 0) + 1;
    Platform::PlayerPrefs::SetInt(counterKey, count);
    Platform::PlayerPrefs::Save();
    BWAnalyst::Event(eventID, std::to_string(count));
}

}  // namespace

void BWAnalyst::EventAddTime(const std::string& key) { CountAndSend(CounterKey(key), key); }

void BWAnalyst::EventAddTimeDay(const std::string& key) { CountAndSend(DayCounterKey(key), key); }

void BWAnalyst::StartLevel(const std::string& name) {
    if (!Closed()) AnalyticsService::StartLevel(name);
}
void BWAnalyst::FinishLevel(const std::string& name) {
    if (!Closed()) AnalyticsService::FinishLevel(name);
}
void BWAnalyst::FailLevel(const std::string& name) {
    if (!Closed()) AnalyticsService::FailLevel(name);
}

// ---- the analytics service's start ----

void BWAnalyst::Start() {
    // The manager must exist when Start runs; without it no handler is added and this component
    // does not start the service.
    if (InterfaceManager* manager = InterfaceManager::Instance())
        manager->onInterfaceFinish.Add(this, &BWAnalyst::HandleInterfaceFinish);
}

void BWAnalyst::HandleInterfaceFinish(const BrookwayInterface& record) {
    const std::string channel = BWIDManager::ChannelID();
    // Status 0 uses the key of the identifier file and returns before the oversea check, so that
    // check matters only for other statuses.
    if (record.market_reviwed_status == 0) {
        const std::string key = BWIDManager::UmengID();
        AnalyticsService::Start(key, channel);
        Platform::Debug::Log("****UM:" + key + " ChannelID:" + channel);
        return;
    }
    if (ServiceConfig::IsOverSea) return;
    // The record's own code is used only while the publisher's service is in use; otherwise the
    // key again comes from the identifier file.
    const std::string key = InterfaceManager::isUseBWService ? record.umeng_code : BWIDManager::UmengID();
    AnalyticsService::Start(key, channel);
    Platform::Debug::Log("****UMOL:" + key + " ChannelID:" + channel);
}
