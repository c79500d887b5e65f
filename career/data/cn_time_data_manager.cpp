/*
 * Keeps three separate clocks: real time from the wall clock, an in-game calendar computed as a
 * fixed start plus passed seconds, and counters of time and days played. The values are static and
 * live in PlayerPrefs, several with a cache that is filled on first read and written through on
 * each set. Start counts a new real day, and Update advances the play-time counters in 30 s steps
 * and triggers the analytics event when it is due. The in-game clock does not tick in Update; it
 * moves when SetTotalGameTimePass is called, and GameTimeText shows the result.
 */
#include "career/data/cn_time_data_manager.h"

#include "career/data/career_analytics.h"
#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_format.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

using Platform::Debug;
using Platform::PlayerPrefs;
using Platform::WallClock;

namespace {
Platform::Ref<CNTimeDataManager> instance;

// Caches; -1 (or -1.0) = not loaded.
int64_t totalGameTime = -1;
int64_t playerNextEventTime = -1;
int64_t realFirstGameTimeSpan = -1;
int64_t gameFirstTimeSpan = -1;
float totalGameTimePass = -1.0f;
// A fresh engine (a new run, a test) reads them from the store again.
const int kResetTimeCaches = Platform::Engine::AddInitHook([] {
    totalGameTime = playerNextEventTime = realFirstGameTimeSpan = gameFirstTimeSpan = -1;
    totalGameTimePass = -1.0f;
});

// Text that does not parse counts as 0. The getters cache that 0, so the error is logged once and
// not on each read.
int64_t ReadLongText(const char* key, const char* defaultText) {
    const std::string text = PlayerPrefs::GetString(key, defaultText);
    long long value = 0;
    if (!Platform::TryParseLong(text, value)) {
        Debug::LogError(std::string("CNTimeDataManager: ") + key + " \"" + text + "\" is not a number, read as 0");
        return 0;
    }
    return value;
}

// Cache and store change together, so a getter never has to go back to the store after a set. The
// decimal text keeps all 64 bits, where a float would round a Unix stamp.
void StoreLongText(int64_t& cache, const char* key, int64_t value) {
    cache = value;
    PlayerPrefs::SetString(key, std::to_string(value));
    PlayerPrefs::Save();
}
}  // namespace

CNTimeDataManager* CNTimeDataManager::Instance() { return instance.get(); }

void CNTimeDataManager::Awake() { instance = this; }

void CNTimeDataManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so destroying an older manager does not
    // unset a newer one that has already woken.
    if (instance.get() == this) instance.reset();
}

void CNTimeDataManager::Start() { CheckNewDay(); }

void CNTimeDataManager::Update() {
    // Unscaled time keeps counting when the game's time scale is changed or set to 0.
    timePass += Platform::Time::unscaledDeltaTime();
    // One step at most is taken per frame and the rest is carried over: 30.01 leaves 0.01, and a
    // 70 s frame leaves 40 for the next frames.
    if (timePass > 30.0f) {
        SetTotalGameTime(TotalGameTime() + 30);
        SetDayTotalGameTime(DayTotalGameTime() + 30.0f);
        timePass -= 30.0f;
        if (TotalGameTime() >= PlayerNextEventTime()) SetPlayerNextEventTime();
    }
}

// ---- real time ----

int64_t CNTimeDataManager::ConvertDateTimeToLong(const DateTime& dateTime) { return WallClock::FromLocal(dateTime); }
int64_t CNTimeDataManager::RealCurrentTimeSpan() { return WallClock::UnixSeconds(); }
CNTimeDataManager::DateTime CNTimeDataManager::ConvertLongToDateTime(int64_t stamp) {
    return WallClock::ToLocal(stamp);
}
int64_t CNTimeDataManager::NextDayZeroTimeSpan() { return WallClock::NextLocalMidnight(); }

int CNTimeDataManager::RealHoursOfYear() {
    const DateTime now = WallClock::Now();
    // Day 32 at 5 o'clock gives 773. The index falls back at New Year, so across years a larger
    // value does not mean a later hour.
    return now.dayOfYear * 24 + now.hour;
}

std::string CNTimeDataManager::RealHourCountDown() {
    const DateTime now = WallClock::Now();
    // Subtracting from 59 makes the text end at 00:00:00 in the last second of the hour: at
    // 14:20:15 it reads 00:39:44.
    return Platform::Format("{0:00}:{1:00}:{2:00}", 0, 59 - now.minute, 59 - now.second);
}

std::string CNTimeDataManager::RealDayCountDown() {
    const DateTime now = WallClock::Now();
    // Works the same way up to 23:59:59: at 22:10:30 it reads 01:49:29.
    return Platform::Format("{0:00}:{1:00}:{2:00}", 23 - now.hour, 59 - now.minute, 59 - now.second);
}

std::string CNTimeDataManager::SecondToStringHM(int64_t seconds) {
    // Leftover seconds are dropped, and hours do not wrap into days: 90000 gives 25 hours and 00
    // minutes.
    return Platform::Format("{0:00}时{1:00}分", seconds / 3600, seconds % 3600 / 60);
}

std::string CNTimeDataManager::SecondToStringMS(int64_t seconds) {
    // Minutes do not wrap into hours: 3725 gives 62 minutes and 05 seconds.
    return Platform::Format("{0:00}分{1:00}秒", seconds / 60, seconds % 60);
}

std::string CNTimeDataManager::SecondToStringHMS(int64_t seconds) {
    return Platform::Format("{0:00}时{1:00}分{2:00}秒", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int64_t CNTimeDataManager::RealFirstGameTimeSpan() {
    if (realFirstGameTimeSpan == -1) {
        // No stored text means this is the first read, so the current time becomes the stamp. The
        // reset also fills the cache, which makes the return below valid in both branches.
        if (PlayerPrefs::GetString("FirstGameTimeSpan", "").empty())
            ResetFirstGameTimeSpan();
        else
            realFirstGameTimeSpan = ReadLongText("FirstGameTimeSpan", "");
    }
    return realFirstGameTimeSpan;
}

void CNTimeDataManager::ResetFirstGameTimeSpan() {
    StoreLongText(realFirstGameTimeSpan, "FirstGameTimeSpan", RealCurrentTimeSpan());
}

// ---- in-game calendar ----

int64_t CNTimeDataManager::GameFirstTimeSpan() {
    // These numbers repeat GameStartDate, which is not parsed here, so change both together.
    // Converting from local time here and back to local time in GameTime shows the same start hour
    // in any time zone.
    if (gameFirstTimeSpan == -1) gameFirstTimeSpan = WallClock::FromLocal(2020, 5, 1, 15, 30, 0);
    return gameFirstTimeSpan;
}

float CNTimeDataManager::TotalGameTimePass() {
    if (totalGameTimePass == -1.0f) totalGameTimePass = PlayerPrefs::GetFloat("TotalGameTimePass", 0.0f);
    return totalGameTimePass;
}

void CNTimeDataManager::SetTotalGameTimePass(float value) {
    totalGameTimePass = value;
    PlayerPrefs::SetFloat("TotalGameTimePass", value);
    PlayerPrefs::Save();
}

int64_t CNTimeDataManager::GameTimeSpan() {
    // Whole seconds, summed in double precision so the start stamp keeps
    // every second.
    return static_cast<int64_t>(static_cast<double>(GameFirstTimeSpan()) + static_cast<double>(TotalGameTimePass()));
}

CNTimeDataManager::DateTime CNTimeDataManager::GameTime() { return ConvertLongToDateTime(GameTimeSpan()); }

void CNTimeDataManager::ChangeGameTimeToNextDayTime(int hour, int minute, int second) {
    const DateTime g = GameTime();
    // Only the hour is compared: at 15:30 a target of 16:00 falls on the same day, while 15:45
    // falls on the next. This way the clock does not move back.
    const int day = g.hour >= hour ? g.day + 1 : g.day;
    // The day can run past the end of the month, as 32 after 31 May, so this relies on FromLocal
    // carrying it into the next month.
    const int64_t target = WallClock::FromLocal(g.year, g.month, day, hour, minute, second);
    // The clock is start plus passed seconds, so it is moved by adding the gap: from 15:30:00 to
    // 08:00:00 the next day adds 59400.
    SetTotalGameTimePass(TotalGameTimePass() + static_cast<float>(target - GameTimeSpan()));
}

void CNTimeDataManager::ChangeGameTimeToNextDayTime(const std::string& text) {
    const auto parts = DesignTable::Split(text, ':');
    int values[3] = {0, 0, 0};
    // Parts left out stay 0 and parts after the third are ignored, so "8" means 08:00:00. All
    // parts are read before the clock is touched, so one bad part changes nothing.
    for (size_t i = 0; i < parts.size() && i < 3; ++i) {
        bool ok = false;
        values[i] = DesignTable::Int(parts[i], ok);
        if (!ok) {
            Debug::LogError("CNTimeDataManager: \"" + text + "\" is not a time of day, clock unchanged");
            return;
        }
    }
    ChangeGameTimeToNextDayTime(values[0], values[1], values[2]);
}

// ---- play time ----

int64_t CNTimeDataManager::TotalGameTime() {
    if (totalGameTime == -1) totalGameTime = ReadLongText("PlayerToPlayTotalGameTime", "0");
    return totalGameTime;
}

void CNTimeDataManager::SetTotalGameTime(int64_t value) {
    StoreLongText(totalGameTime, "PlayerToPlayTotalGameTime", value);
}

int64_t CNTimeDataManager::TotalGameHours() { return TotalGameTime() / 3600; }

int64_t CNTimeDataManager::PlayerNextEventTime() {
    if (playerNextEventTime == -1) playerNextEventTime = ReadLongText("PlayerNextEventLifeTime", "0");
    return playerNextEventTime;
}

void CNTimeDataManager::SetPlayerNextEventTime(int64_t value) {
    StoreLongText(playerNextEventTime, "PlayerNextEventLifeTime", value);
}

void CNTimeDataManager::SetPlayerNextEventTime() {
    // This is the time the event was due, not the time counted so far, so labels fall on even
    // marks: 120 is sent as 2 minutes, 5400 as 1.5 hours.
    const int64_t n = PlayerNextEventTime();
    const std::string label = n >= 3600 ? Platform::Format("{0:0.0}小时", static_cast<float>(n) / 3600.0f)
                                        : Platform::Format("{0}分钟", n / 60);
    CareerAnalyticsEvent("PlayerLifeTime", label);
    // Events are a minute apart below one hour and half an hour apart from then on. The next one
    // is set from the due time, so a counter that is far ahead catches up by one event per 30 s
    // step. With nothing stored the first step sends 0 and schedules 60.
    SetPlayerNextEventTime(n >= 3600 ? n + 1800 : n + 60);
}

// Has no cache, unlike the total: each call reads the store.
float CNTimeDataManager::DayTotalGameTime() { return PlayerPrefs::GetFloat("PlayerToPlayDayTotalGameTime", 0.0f); }

void CNTimeDataManager::SetDayTotalGameTime(float value) {
    PlayerPrefs::SetFloat("PlayerToPlayDayTotalGameTime", value);
    PlayerPrefs::Save();
}

int CNTimeDataManager::DayTotalGameHours() { return static_cast<int>(DayTotalGameTime() / 3600.0f); }

int CNTimeDataManager::LastSetTimeDay() { return PlayerPrefs::GetInt("LastTimeManagerSetTimeDay", -1); }

void CNTimeDataManager::SetLastSetTimeDay(int value) {
    PlayerPrefs::SetInt("LastTimeManagerSetTimeDay", value);
    PlayerPrefs::Save();
}

int CNTimeDataManager::TotalGameDay() { return PlayerPrefs::GetInt("PlayerToPlayTotalDay", 0); }

void CNTimeDataManager::SetTotalGameDay(int value) {
    PlayerPrefs::SetInt("PlayerToPlayTotalDay", value);
    PlayerPrefs::Save();
}

void CNTimeDataManager::CheckNewDay() {
    const int day = WallClock::DayOfYear();
    // The stored day starts as -1, which matches no real day, so the very first start counts as
    // day 1. Further starts on the same day stop here and keep the day's play time.
    if (day == LastSetTimeDay()) return;
    SetLastSetTimeDay(day);
    SetTotalGameDay(TotalGameDay() + 1);
    SetDayTotalGameTime(0.0f);
}

// ---- the in-game time label ----

void GameTimeText::Awake() { text = GetComponent<Platform::Text>(); }

void GameTimeText::Update() {
    // Without a Text component the label does nothing. Otherwise the text is rebuilt each frame,
    // so a jump of the in-game clock shows without any notice to the label.
    if (!text) return;
    const auto g = CNTimeDataManager::GameTime();
    text->SetText(frontText + Platform::Format("{0:00}月{1:00}日{2:00}时{3:00}分", g.month, g.day, g.hour, g.minute));
}
