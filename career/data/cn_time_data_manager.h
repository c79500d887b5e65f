#pragma once
// The career's time service: real-time stamps in whole Unix seconds with
// their countdown texts and hour and day indices; the in-game calendar,
// which starts at a fixed date and moves only when the game moves it; the
// play-time and play-day counters; and the play-time analytics event.
//
// Real time comes from Platform::WallClock (local time zone); the play-time
// step counts unscaled frame time.
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/wall_clock.h"

class CNTimeDataManager : public Platform::Behaviour {
public:
    using DateTime = Platform::LocalDateTime;

    // Set on wake (this manager keeps its own instance).
    static CNTimeDataManager* Instance();

    // ---- real time ----
    // Unix seconds of a local date-time (fraction dropped).
    static int64_t ConvertDateTimeToLong(const DateTime& dateTime);
    static int64_t RealCurrentTimeSpan();
    static DateTime ConvertLongToDateTime(int64_t stamp);
    // Unix time of the next local midnight.
    static int64_t NextDayZeroTimeSpan();
    // Real day of the year × 24 + real hour: the hour index of the hourly
    // refreshes.
    static int RealHoursOfYear();
    // "00:mm:ss" counting down to the next full hour.
    static std::string RealHourCountDown();
    // "hh:mm:ss" counting down to the next midnight.
    static std::string RealDayCountDown();
    static std::string SecondToStringHM(int64_t seconds);   // "02时01分"
    static std::string SecondToStringMS(int64_t seconds);   // "02分05秒"
    static std::string SecondToStringHMS(int64_t seconds);  // "02时01分05秒"
    // Unix seconds of the first read ("FirstGameTimeSpan").
    static int64_t RealFirstGameTimeSpan();
    static void ResetFirstGameTimeSpan();

    // ---- in-game calendar ----
    // The in-game start date, local time.
    static constexpr const char* GameStartDate = "2020-05-01 15:30:00";
    static int64_t GameFirstTimeSpan();
    // In-game seconds passed since the start date ("TotalGameTimePass").
    static float TotalGameTimePass();
    static void SetTotalGameTimePass(float value);
    static int64_t GameTimeSpan();
    static DateTime GameTime();
    // In-game seconds per second of a bus-line task's driving.
    static constexpr int GameTimeScale = 10;
    // Moves the in-game clock forward to the next h:m:s.
    static void ChangeGameTimeToNextDayTime(int hour, int minute, int second);
    // "h", "h:m" or "h:m:s".
    static void ChangeGameTimeToNextDayTime(const std::string& text);

    // ---- play time ----
    // Seconds of play counted in 30 s steps over all runs.
    static int64_t TotalGameTime();
    static void SetTotalGameTime(int64_t value);
    static int64_t TotalGameHours();
    // Counted play time at which the next play-time event is due.
    static int64_t PlayerNextEventTime();
    static void SetPlayerNextEventTime(int64_t value);
    // Sends the play-time event for the due time and schedules the next.
    static void SetPlayerNextEventTime();
    // Seconds of play counted on the current real day.
    static float DayTotalGameTime();
    static void SetDayTotalGameTime(float value);
    static int DayTotalGameHours();
    // Real day of the year of the last day change; -1 before the first.
    static int LastSetTimeDay();
    static void SetLastSetTimeDay(int value);
    // Real days on which the game was started.
    static int TotalGameDay();
    static void SetTotalGameDay(int value);

    // Counts a new real day (by day of the year).
    static void CheckNewDay();

    // Unscaled seconds since the last play-time step.
    float timePass = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The in-game time label: prefix followed by the in-game date-time as
// "MM月dd日HH时mm分".
namespace Platform {
class Text;
}
class GameTimeText : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Text> text;
    std::string frontText = "游戏内时间：";

    void Awake() override;
    void Update() override;
};
