/*
 * Gives the current Unix time from the system clock plus an offset, from a pinned second, or from
 * a pinned second that moves on with the engine's unscaled time. One shared state holds the mode,
 * and the setters switch it. A frame-end system and an init hook carry a following clock from one
 * engine run to the next. Calendar conversions use the C library's local time zone.
 */
#include "platform/core/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Platform {
namespace {
struct ClockState {
    bool fixed = false;
    bool follow = false;        // fixed, and moved on by simulated time
    int64_t fixedSeconds = 0;
    double followSince = 0.0;   // the engine's unscaled time at the pin
    double lastSeen = 0.0;      // the engine's unscaled time at the last frame's end
    int64_t offset = 0;
};
ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t WallClock::UnixSeconds() {
    const auto& s = State();
    if (s.follow) {
        const double elapsed = std::max(0.0, Time::unscaledTime() - s.followSince);
        // The small addition keeps rounding in summed frame times from losing a second: an elapsed
        // 2.9999999999 counts as 3.
        return s.fixedSeconds + static_cast<int64_t>(std::floor(elapsed + 1e-9));
    }
    return s.fixed ? s.fixedSeconds : SystemSeconds() + s.offset;
}

namespace {
// A new engine run starts its clocks at zero: a following clock goes on
// from where the last frame left it.
const int kSeenSystem = Engine::AddSystem(EnginePhase::FrameEnd, [] { State().lastSeen = Time::unscaledTime(); });
const int kRebaseHook = Engine::AddInitHook([] {
    auto& s = State();
    // Whole elapsed seconds are folded into the pin before the times are zeroed. Followed since
    // 2.0 and last seen at 7.5, the clock gains 5, and the half second is dropped.
    if (s.follow) s.fixedSeconds += static_cast<int64_t>(std::floor(std::max(0.0, s.lastSeen - s.followSince) + 1e-9));
    s.followSince = 0.0;
    s.lastSeen = 0.0;
});
}  // namespace

LocalDateTime WallClock::Now() { return ToLocal(UnixSeconds()); }

LocalDateTime WallClock::ToLocal(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime out;
    // The C library counts years from 1900 and months and days of the year from 0. Weekdays keep
    // its numbering, with Sunday as 0.
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.weekday = tm.tm_wday;
    out.dayOfYear = tm.tm_yday + 1;
    return out;
}

int64_t WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving applies.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

int64_t WallClock::NextLocalMidnight() {
    const LocalDateTime now = Now();
    // mktime carries an overflowing day, so 32 December becomes 1 January. Going by the calendar
    // also copes with days of 23 or 25 hours, where adding 86400 seconds would miss midnight.
    return FromLocal(now.year, now.month, now.day + 1, 0, 0, 0);
}

void WallClock::SetFixed(int64_t unixSeconds) {
    auto& s = State();
    s.fixed = true;
    s.follow = false;
    s.fixedSeconds = unixSeconds;
    s.offset = 0;
}

void WallClock::FollowSimulatedTime(int64_t unixSeconds) {
    (void)kRebaseHook;
    (void)kSeenSystem;
    auto& s = State();
    s.fixed = true;
    s.follow = true;
    s.fixedSeconds = unixSeconds;
    s.followSince = Time::unscaledTime();
    // Starts equal to followSince, so an Init before the first frame ends adds nothing.
    s.lastSeen = s.followSince;
    s.offset = 0;
}

bool WallClock::IsFollowingSimulatedTime() { return State().follow; }

// Moves whichever base is in use, and a negative number goes back. The system offset lasts until
// UseSystem or a new pin clears it.
void WallClock::Advance(int64_t seconds) {
    auto& s = State();
    if (s.fixed)
        s.fixedSeconds += seconds;
    else
        s.offset += seconds;
}

void WallClock::UseSystem() {
    auto& s = State();
    s.fixed = false;
    s.follow = false;
    s.offset = 0;
}

bool WallClock::IsFixed() { return State().fixed; }

}  // namespace Platform
