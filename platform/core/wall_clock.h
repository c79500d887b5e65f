#pragma once
// The wall clock: the device's real date and time in the process's local
// time zone, and the one place that reads the system clock.
//
// Tests pin it (SetFixed) and move it (Advance), so every real-time rule
// (day changes, hourly refreshes, countdowns) can be driven to the second;
// the headless runner starts it at a date and lets it follow simulated time
// (FollowSimulatedTime). The frame clocks of the engine (Platform::Time)
// never read it.
#include <cstdint>

namespace Platform {

// A local date-time: calendar parts as the local time zone reads them.
struct LocalDateTime {
    int year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59 (60 only on a leap second the system reports)
    int weekday = 4;    // 0 = Sunday .. 6 = Saturday
    int dayOfYear = 1;  // 1..366

    bool operator==(const LocalDateTime&) const = default;
};

class WallClock {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t UnixSeconds();

    // The current local date-time.
    static LocalDateTime Now();
    static int Year() { return Now().year; }
    static int Month() { return Now().month; }
    static int Day() { return Now().day; }
    static int Hour() { return Now().hour; }
    static int Minute() { return Now().minute; }
    static int Second() { return Now().second; }
    static int Weekday() { return Now().weekday; }
    static int DayOfYear() { return Now().dayOfYear; }

    // The local date-time of a Unix time.
    static LocalDateTime ToLocal(int64_t unixSeconds);
    // The Unix time of a local date-time. Parts out of their range carry
    // over (day 32 of January is 1 February, hour 24 the next day); an hour
    // that a daylight-saving change skips or repeats is resolved by the
    // system's rules.
    static int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int64_t FromLocal(const LocalDateTime& t) {
        return FromLocal(t.year, t.month, t.day, t.hour, t.minute, t.second);
    }

    // The Unix time of the next local midnight (today's date at 00:00:00
    // plus one day).
    static int64_t NextLocalMidnight();

    // Pins the clock at a Unix time: it stands still until moved.
    static void SetFixed(int64_t unixSeconds);
    // Starts the clock at a Unix time and moves it on with the engine's
    // simulated real time (Time::unscaledTime), a second for every simulated
    // second, whatever the frame rate: the clock of a scripted run.
    static void FollowSimulatedTime(int64_t unixSeconds);
    static bool IsFollowingSimulatedTime();
    // Moves the clock by whole seconds (may be negative): a pinned clock
    // moves its pin; the system clock gains an offset.
    static void Advance(int64_t seconds);
    // Back to the system clock, without offset.
    static void UseSystem();
    static bool IsFixed();
};

}  // namespace Platform
