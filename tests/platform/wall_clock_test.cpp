/*
 * Checks the clock in its three modes: pinned to a moment, following simulated time, and running
 * on the system time with an optional offset. The mode is static state shared by the whole
 * process, so each test selects one before it reads the time, and the fixture returns to the
 * system clock afterwards. Conversions between local parts and Unix seconds depend on the process
 * time zone, which the fixture sets first. The last test also drives the engine, because only its
 * steps move a following clock.
 */
#include "platform/core/wall_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

using Platform::LocalDateTime;
using Platform::WallClock;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // China keeps one offset all year, so local results are stable.
        setenv("TZ", "Asia/Shanghai", 1);
        // The C library takes over a changed TZ here, before the first conversion.
        tzset();
    }
    // A pinned or shifted clock would otherwise carry over into the next test.
    void TearDown() override { WallClock::UseSystem(); }
};

// 2021-03-05 22:15:30 in Shanghai (UTC+8).
constexpr int64_t kMarch5 = 1614953730;

TEST_F(WallClockTest, FixedClockGivesLocalParts) {
    WallClock::SetFixed(kMarch5);
    EXPECT_TRUE(WallClock::IsFixed());
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5);
    const LocalDateTime now = WallClock::Now();
    // The day of the year counts from 1: 31 + 28 + 5 = 64. The extra parentheses keep the macro
    // from splitting the initializer at its commas.
    EXPECT_EQ(now, (LocalDateTime{2021, 3, 5, 22, 15, 30, 5, 64}));  // a Friday, day 64
    EXPECT_EQ(WallClock::Hour(), 22);
    EXPECT_EQ(WallClock::DayOfYear(), 64);
}

TEST_F(WallClockTest, LocalAndUnixTimeRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t unix;
    } cases[] = {
        {1970, 1, 1, 8, 0, 0, 0},             // the epoch is 08:00 local
        {2020, 5, 1, 15, 30, 0, 1588318200},  // the in-game start date
        {2021, 12, 31, 23, 59, 59, 1640966399},
        {2024, 2, 29, 0, 0, 0, 1709136000},  // a leap day
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WallClock::FromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s), c.unix) << c.y << "-" << c.mo;
        const LocalDateTime t = WallClock::ToLocal(c.unix);
        EXPECT_EQ(t.year, c.y);
        EXPECT_EQ(t.month, c.mo);
        EXPECT_EQ(t.day, c.d);
        EXPECT_EQ(t.hour, c.h);
        EXPECT_EQ(t.minute, c.mi);
        EXPECT_EQ(t.second, c.s);
    }
    // 31 December closes a year of 365 days. In the leap year, 29 February is day 31 + 29 = 60.
    EXPECT_EQ(WallClock::ToLocal(1640966399).dayOfYear, 365);
    EXPECT_EQ(WallClock::ToLocal(1709136000).dayOfYear, 60);
}

TEST_F(WallClockTest, PartsOutOfRangeCarryOver) {
    // The time of day may be left out and then means midnight. Day 32 of January runs on into 1
    // February, just as hour 24 below runs on into the next year.
    EXPECT_EQ(WallClock::FromLocal(2021, 1, 32), WallClock::FromLocal(2021, 2, 1));
    EXPECT_EQ(WallClock::FromLocal(2021, 12, 31, 24, 0, 0), WallClock::FromLocal(2022, 1, 1));
}

TEST_F(WallClockTest, NextLocalMidnightCrossesMonthAndYear) {
    WallClock::SetFixed(kMarch5);
    EXPECT_EQ(WallClock::NextLocalMidnight(), WallClock::FromLocal(2021, 3, 6));
    // The result lies strictly after the current moment, so a clock standing on midnight gets the
    // one a full day later.
    WallClock::SetFixed(WallClock::FromLocal(2021, 12, 31, 0, 0, 0));  // at midnight itself: the next one
    EXPECT_EQ(WallClock::NextLocalMidnight(), WallClock::FromLocal(2022, 1, 1));
}

TEST_F(WallClockTest, AdvanceMovesThePinOrOffsetsTheSystemClock) {
    WallClock::SetFixed(kMarch5);
    WallClock::Advance(86400);
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5 + 86400);
    EXPECT_EQ(WallClock::Day(), 6);
    // Two days back from the 6th, not from the original pin: successive advances add up.
    WallClock::Advance(-86400 * 2);
    EXPECT_EQ(WallClock::Day(), 4);

    WallClock::UseSystem();
    EXPECT_FALSE(WallClock::IsFixed());
    const int64_t before = WallClock::UnixSeconds();
    WallClock::Advance(3600);
    const int64_t after = WallClock::UnixSeconds();
    EXPECT_GE(after - before, 3600);
    // The five spare seconds allow for real time passing between the two readings.
    EXPECT_LE(after - before, 3605);
    WallClock::UseSystem();  // drops the offset
    // Without the offset the reading falls back by about 3600 s. The 3000 leaves ample room for
    // time that has passed meanwhile.
    EXPECT_LT(WallClock::UnixSeconds(), after - 3000);
}

}  // namespace

#include "platform/core/engine.h"

namespace {

// A scripted run's clock: it starts at the date and moves a second for every
// simulated second, across engine restarts too.
TEST_F(WallClockTest, FollowingClockMovesWithSimulatedTime) {
    Platform::Engine::Init();
    WallClock::FollowSimulatedTime(kMarch5);
    EXPECT_TRUE(WallClock::IsFixed());
    // Only whole seconds show, so 59 steps of 1/60 s leave the reading unchanged and the 60th
    // moves it.
    for (int i = 0; i < 59; ++i) Platform::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5);  // 59/60 s
    Platform::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5 + 1);
    Platform::Time::SetTimeScale(0.0f);  // a paused game's clock still runs
    Platform::Engine::Advance(2.5);
    // 1 + 2.5 = 3.5 s of simulated time, read as 3 whole seconds.
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5 + 3);
    WallClock::Advance(60);
    // 22:15:30 plus 3 s and the 60 s jump is 22:16:33.
    EXPECT_EQ(WallClock::Minute(), 16);
    Platform::Engine::Init();  // the app starts again: the clock goes on
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5 + 63);
    Platform::Engine::Advance(1.0);
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5 + 64);
    Platform::Engine::Shutdown();
    // Pinning ends the following: the simulated second below no longer moves the clock.
    WallClock::SetFixed(kMarch5);
    Platform::Engine::Advance(1.0);
    EXPECT_EQ(WallClock::UnixSeconds(), kMarch5);
}

}  // namespace
