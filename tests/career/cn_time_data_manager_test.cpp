/*
 * Checks three kinds of time: the in-game calendar, which is a fixed start date plus the stored
 * seconds passed, the counter of time played, and the texts and day changes taken from the real
 * clock. The static calls work without a manager in the scene. The play counter and the day check
 * need a manager component that is given frames, so those tests create one and step the engine.
 */
#include "career/data/cn_time_data_manager.h"

#include <gtest/gtest.h>

#include "career_hub_fixture.h"
#include "platform/text/text_format.h"
#include "platform/ui/text.h"

using namespace TestSupport;
using Platform::PlayerPrefs;
using Platform::WallClock;

namespace {

class CNTimeDataManagerTest : public CareerTest {
protected:
    // One bare time manager on its own object.
    CNTimeDataManager* MakeManager() { return Platform::GameObject::Create("Time")->AddComponent<CNTimeDataManager>(); }
    // Pads each part to two digits, so a whole date and time can be compared as one text.
    static std::string Stamp(const CNTimeDataManager::DateTime& t) {
        return Platform::Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", t.year, t.month, t.day, t.hour, t.minute,
                                t.second);
    }
};

TEST_F(CNTimeDataManagerTest, TheInGameCalendarStartsAtItsDate) {
    EXPECT_EQ(Stamp(CNTimeDataManager::GameTime()), "2020-05-01 15:30:00");
    // This is 07:30 UTC, so the calendar's 15:30 is counted eight hours ahead of UTC.
    EXPECT_EQ(CNTimeDataManager::GameFirstTimeSpan(), 1588318200);
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 0);
    // 400 days and 4 hours are 34574400 seconds. Floats of that size are 4 apart and this is a
    // multiple of 4, so it is held exactly: 1 May 2020 moves to 5 June 2021, and 15:30 to 19:30.
    CNTimeDataManager::SetTotalGameTimePass(86400.0f * 400 + 14400.0f);  // no second lost to the float
    EXPECT_EQ(Stamp(CNTimeDataManager::GameTime()), "2021-06-05 19:30:00");
}

// A target hour later than the current one stays on the same day; an equal or earlier one moves to
// the next. 15:45 seen from 15:30 has the same hour, so it lands on 2 May. Missing minutes and
// seconds count as 0.
TEST_F(CNTimeDataManagerTest, NextTimeOfDay) {
    struct Case {
        float pass;  // from 15:30
        const char* target;
        const char* result;
    } cases[] = {
        {0, "18:00", "2020-05-01 18:00:00"},
        {0, "8", "2020-05-02 08:00:00"},
        {0, "15:45", "2020-05-02 15:45:00"},        // the hour alone is compared
        {16200, "2:30:15", "2020-05-02 02:30:15"},  // from 20:00: the next 02:30
    };
    for (const auto& c : cases) {
        // Sets the start anew for each case, since the call below moves the in-game time itself.
        CNTimeDataManager::SetTotalGameTimePass(c.pass);
        CNTimeDataManager::ChangeGameTimeToNextDayTime(c.target);
        EXPECT_EQ(Stamp(CNTimeDataManager::GameTime()), c.result) << c.target;
    }
    // The time is still the one the last case left.
    CNTimeDataManager::ChangeGameTimeToNextDayTime("noon");  // unreadable: unchanged, logged
    EXPECT_EQ(Stamp(CNTimeDataManager::GameTime()), "2020-05-02 02:30:15");
}

TEST_F(CNTimeDataManagerTest, PlayTimeStepsEveryFullThirtySeconds) {
    CNTimeDataManager* time = MakeManager();
    EXPECT_EQ(CNTimeDataManager::Instance(), time);
    // 0.5 adds up without rounding, so the sum is exactly 30 and shows that a step needs more than
    // 30 seconds. The next half second makes 30.5, which adds 30 and leaves 0.5.
    for (int i = 0; i < 60; ++i) Platform::Engine::Step(0.5);  // exactly 30.0 s
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 0);
    Platform::Engine::Step(0.5);
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 30);
    EXPECT_FLOAT_EQ(time->timePass, 0.5f);
    // The first event is due at 0, so the first step reports it and sets the next one to 60.
    EXPECT_EQ(LinesWith("Analytics PlayerLifeTime 0分钟"), 1);
    EXPECT_EQ(CNTimeDataManager::PlayerNextEventTime(), 60);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("PlayerToPlayTotalGameTime"), "30");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerToPlayDayTotalGameTime"), 30.0f);

    // The time scale does not slow it; at most one step per frame.
    Platform::Time::SetTimeScale(1e-5f);
    // 0.5 + 70 gives 70.5, yet only one step is taken and 40.5 stays over. The frame of length 0
    // then takes the next step from that remainder.
    Platform::Engine::Step(70.0);
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 60);
    Platform::Engine::Step(0.0);
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 90);
}

// 600 + 30 makes 630, short of the stored 660, so no event is sent.
TEST_F(CNTimeDataManagerTest, PlayTimeContinuesFromTheStoredValue) {
    PlayerPrefs::SetString("PlayerToPlayTotalGameTime", "600");
    PlayerPrefs::SetString("PlayerNextEventLifeTime", "660");
    MakeManager();
    Platform::Engine::Step(31.0);
    EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 630);
    EXPECT_EQ(LinesWith("PlayerLifeTime"), 0);  // not due yet
}

// The overload with an argument stores when the event is due; the one without reports that time
// and moves it on. Below an hour the label is in minutes and the step is 60 seconds, from 3600 on
// it is in hours and the step is 1800: 3540 leads to 3600, and 3600 to 5400.
TEST_F(CNTimeDataManagerTest, PlayTimeEventLabels) {
    struct Case {
        int64_t due;
        const char* label;
        int64_t next;
    } cases[] = {
        {0, "0分钟", 60},
        {3540, "59分钟", 3600},
        {3600, "1.0小时", 5400},
        {5400, "1.5小时", 7200},
    };
    for (const auto& c : cases) {
        CNTimeDataManager::SetPlayerNextEventTime(c.due);
        CNTimeDataManager::SetPlayerNextEventTime();
        EXPECT_EQ(Platform::Debug::History().back(), std::string("Analytics PlayerLifeTime ") + c.label);
        EXPECT_EQ(CNTimeDataManager::PlayerNextEventTime(), c.next);
    }
}

TEST_F(CNTimeDataManagerTest, RealTimeTexts) {
    // 22:15:30 on 5 March 2021 (day 64).
    EXPECT_EQ(CNTimeDataManager::RealDayCountDown(), "01:44:29");
    EXPECT_EQ(CNTimeDataManager::RealHourCountDown(), "00:44:29");
    EXPECT_EQ(CNTimeDataManager::RealHoursOfYear(), 64 * 24 + 22);
    EXPECT_EQ(CNTimeDataManager::RealCurrentTimeSpan(), kMarch5Evening);
    EXPECT_EQ(CNTimeDataManager::NextDayZeroTimeSpan(), WallClock::FromLocal(2021, 3, 6));
    EXPECT_EQ(CNTimeDataManager::SecondToStringHM(7260), "02时01分");
    EXPECT_EQ(CNTimeDataManager::SecondToStringMS(125), "02分05秒");
    // Hours are not wrapped at a day: 90061 is 25 hours, 1 minute and 1 second.
    EXPECT_EQ(CNTimeDataManager::SecondToStringHMS(90061), "25时01分01秒");
    EXPECT_EQ(CNTimeDataManager::RealFirstGameTimeSpan(), kMarch5Evening);
    WallClock::Advance(100);
    EXPECT_EQ(CNTimeDataManager::RealFirstGameTimeSpan(), kMarch5Evening);  // kept from the first read
}

// A start counts as a new day when the day of the year differs from the stored one. 1 January 2023
// follows 1 January 2022 here, both day 1, so the total stays at 4 and the play time is kept.
TEST_F(CNTimeDataManagerTest, DayChangesCountByDayOfTheYear) {
    struct Step {
        int y, m, d;
        int totalDays;
        bool reset;  // today's play time set back to 0
    } steps[] = {
        {2021, 3, 5, 1, true},  {2021, 3, 5, 1, false},   // a second start the same day
        {2021, 3, 6, 2, true},  {2021, 12, 31, 3, true},  // day 365
        {2022, 1, 1, 4, true},                            // day 1 after the year's end
        {2023, 1, 1, 4, false},                           // the same day of another year
    };
    for (const auto& s : steps) {
        WallClock::SetFixed(WallClock::FromLocal(s.y, s.m, s.d, 12, 0, 0));
        // A marker set before the manager exists: it reads 0 afterwards if the day check reset it,
        // and 500 if not.
        CNTimeDataManager::SetDayTotalGameTime(500.0f);
        MakeManager();
        Frame();  // Start runs the day check
        EXPECT_EQ(CNTimeDataManager::TotalGameDay(), s.totalDays) << s.y << "-" << s.m << "-" << s.d;
        EXPECT_FLOAT_EQ(CNTimeDataManager::DayTotalGameTime(), s.reset ? 0.0f : 500.0f) << s.m << "-" << s.d;
    }
    EXPECT_EQ(CNTimeDataManager::LastSetTimeDay(), 1);
}

// The label component writes into the Text on the same object, so both are added before the frame.
// The year is not shown.
TEST_F(CNTimeDataManagerTest, TheLabelShowsTheInGameTime) {
    Platform::GameObject* label = Platform::GameObject::Create("GameTime");
    label->AddComponent<Platform::Text>();
    label->AddComponent<GameTimeText>();
    Frame();
    EXPECT_EQ(label->GetComponent<Platform::Text>()->text(), "游戏内时间：05月01日15时30分");
}

}  // namespace
