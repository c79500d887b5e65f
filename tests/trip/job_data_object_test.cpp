/*
 * Follows a job from order to end: SetJob derives its definition and stores it, SaveData and
 * LoadData carry it across an engine restart, and FinishJob or GiveUpJob clears it. The state
 * lives in two PlayerPrefs strings, the run record in MissionJobData and the order in
 * PlayerTaskDataString, and the tests read or plant these directly. Most tests reach the job
 * through the JobsDataManager that Job() creates on demand, while a few use a JobDataObject of
 * their own.
 */
#include "trip/job_data_object.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/data/cn_daily_mission_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/tc_world.h"
#include "framework/utilities/design_table.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/wall_clock.h"
#include "trip/jobs_data_manager.h"
#include "vehicle/data_manager.h"

using Platform::PlayerPrefs;
using Platform::Vector3;
using TestSupport::TCTables;

namespace {

// Holds cities, distances between cities, stations and distances between stations, in that order.
// A station id starts with its city's id, so 12_1 to 15_3 is measured between the cities (137.8)
// and 12_1 to 12_2 between the stations (42.5).
const TCTables kWorld{
    "12;甲城;京;;;0;\n15;乙城;津;;;0;\n",
    "甲城;乙城;137.8\n",
    "12_1;甲一站;是\n12_2;甲二站;是\n15_3;乙三站;是\n",
    "甲一站;甲二站;42.5\n",
};

class JobDataObjectTest : public TestSupport::TCWorldTest {
protected:
    void SetUp() override {
        TCWorldTest::SetUp();
        // The two vehicles differ in their pay figures, 200 and 10 against 300 and 12, so a reward
        // shows which of them it was worked out from.
        AddVehicle("1", TCCarType::Truck, 2, 500, 200, 10, true);
        AddVehicle("2", TCCarType::Truck, 2, 500, 300, 12, true);
        TCVehicleCatalogue::SetSelectTruckID("2");
        Build(kWorld);
    }
    // Creates the manager only when none exists, so after an engine restart the next call loads
    // the stored job again. The reference belongs to that manager and must not be used past a
    // shutdown.
    JobDataObject& Job() {
        if (!JobsDataManager::Instance()) {
            Platform::GameObject::Create("Jobs")->AddComponent<JobsDataManager>();
            Frame();  // start: load the stored job
        }
        return *JobsDataManager::Instance()->jobDataObject;
    }
    // Splits the stored run record. Field 0 is the job's key, 2 its time, 15 the passengers' mood
    // and 16 the distance driven.
    static std::vector<std::string> Record() { return DesignTable::Split(PlayerPrefs::GetString("MissionJobData"), ';'); }
    // The in-game clock put at a local time of day.
    static void SetGameClock(int day, int hour, int minute) {
        const int64_t at = Platform::WallClock::FromLocal(2020, 5, day, hour, minute, 0);
        // The game clock is kept as time passed since GameFirstTimeSpan, so that start is taken
        // off the wanted moment.
        CNTimeDataManager::SetTotalGameTimePass(static_cast<float>(at - CNTimeDataManager::GameFirstTimeSpan()));
    }
};

TEST_F(JobDataObjectTest, SetJobStoresTheRunRecordAndTheOrderAtOnce) {
    Job().SetJob(Order("7:12_1:15_3:1"));
    const auto record = Record();
    ASSERT_EQ(record.size(), 17u);
    // The key joins start, destination and the isMain flag. A trip between cities names each
    // station with its city in brackets.
    EXPECT_EQ(record[0], "甲一站(甲城)乙三站(乙城)False");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerTaskDataString"), "7:12_1:15_3:1");
    EXPECT_EQ(PlayerPrefs::GetString("MissionJobData"),
              "甲一站(甲城)乙三站(乙城)False;;0;100;False;0:0:0;0:0:0;0;0;0;0;0;0;0;0;100;0");

    const auto& def = *Job().jobsData;
    EXPECT_FALSE(def.isMain);
    EXPECT_EQ(def.fromCity, "甲一站(甲城)");
    EXPECT_EQ(def.toCityID, 15);
    // Only whole kilometres are paid: 137.8 counts as 137, giving 200 + 1370 = 1570. The selected
    // vehicle would have given 300 + 12 * 137 = 1944.
    EXPECT_FLOAT_EQ(def.reward, 200 + 10 * 137);  // the reference vehicle's pay, not the selected one's
    EXPECT_FLOAT_EQ(def.distence, 137.8f);
    // This is 30 percent of the 1570 reward.
    EXPECT_EQ(def.giveUpMoney, 471);
    EXPECT_EQ(def.truckID, 1);  // catalogue index of vehicle "2"
    // 240 seconds are allowed per kilometre, here on the full 137.8, and the product is cut to
    // whole seconds.
    EXPECT_FLOAT_EQ(def.jobNeedTime, static_cast<float>(static_cast<int>(137.8f * 240)));
    EXPECT_EQ(JobsDataManager::CurrentJobData(), &Job());
}

TEST_F(JobDataObjectTest, TheJobSurvivesANewEngineInstance) {
    Job().SetJob(Order("7:12_1:12_2:2"));
    JobDataObject& job = Job();
    // The numbered fields get values that differ from each other, so two fields swapped between
    // saving and loading would show. The fractions are exact in binary and survive the way through
    // text unchanged.
    job.truckID = "2";
    job.jobTime = 12.5f;
    job.goodsHealth = 81.25f;
    job.isGoodsLoad = true;
    job.playerPosition = Vector3(1.5f, -2.0f, 300.25f);
    job.playerAngle = Vector3(0, 270.5f, 0);
    job.penaltyTimes = 2;
    job.penaltyMoney = 400;
    job.lastNavStartChunckID = 31;
    job.lastNavStartLinkIdx = 1;
    job.lastNavEndChunckId = 77;
    job.lastNavEndLinkId = 3;
    job.toolBoothID = 9;
    job.totalTime = 640.75f;
    job.passengerHappyValue = 55.5f;
    job.runDistance = 1234.5f;
    job.SaveData();
    const std::string record = PlayerPrefs::GetString("MissionJobData");

    // From here the job reference above is dead. Whatever the new instance knows has to come from
    // the stored preferences.
    Platform::Engine::Shutdown();
    Platform::Engine::Init();
    PlayerPrefs::Reload();
    Build(kWorld);
    JobDataObject& again = Job();
    // Within one city the station names stand alone, without the city in brackets.
    EXPECT_EQ(again.jobKey, "甲一站甲二站False");
    ASSERT_NE(again.taskData, nullptr);
    EXPECT_EQ(again.taskData->DataToString(), "7:12_1:12_2:2");
    ASSERT_NE(again.jobsData, nullptr);
    EXPECT_FLOAT_EQ(again.jobsData->distence, 42.5f);
    EXPECT_EQ(again.truckID, "2");
    EXPECT_EQ(again.truckName(), "车2");
    EXPECT_FLOAT_EQ(again.jobTime, 12.5f);
    EXPECT_FLOAT_EQ(again.goodsHealth, 81.25f);
    EXPECT_TRUE(again.isGoodsLoad);
    EXPECT_EQ(again.playerPosition, Vector3(1.5f, -2.0f, 300.25f));
    EXPECT_EQ(again.playerAngle, Vector3(0, 270.5f, 0));
    EXPECT_EQ(again.penaltyTimes, 2);
    EXPECT_EQ(again.penaltyMoney, 400);
    EXPECT_EQ(again.lastNavStartChunckID, 31);
    EXPECT_EQ(again.lastNavStartLinkIdx, 1);
    EXPECT_EQ(again.lastNavEndChunckId, 77);
    EXPECT_EQ(again.lastNavEndLinkId, 3);
    EXPECT_EQ(again.toolBoothID, 9);
    EXPECT_FLOAT_EQ(again.totalTime, 640.75f);
    EXPECT_FLOAT_EQ(again.passengerHappyValue, 55.5f);
    EXPECT_FLOAT_EQ(again.runDistance, 1234.5f);
    // The saved pose is not (0,0,0), so the job counts as one already under way.
    EXPECT_FALSE(JobsDataManager::IsNewJob());
    again.SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("MissionJobData"), record);  // written back as read
}

TEST_F(JobDataObjectTest, RunRecordsOfFewerFieldsLeaveTheRestAsTheyAre) {
    struct Case {
        const char* record;
        const char* key;
        float mood, distance, jobTime;
    } cases[] = {
        {"k;1;5;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8", "k", 100, 0, 5},          // 15 fields
        {"k;1;5;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8;40", "k", 40, 0, 5},        // 16 fields
        {"k;1;5;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8;40;9.5", "k", 40, 9.5f, 5},  // 17 fields
        {"k;1;5;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7", "", 100, 0, 0},             // 14: nothing
        {"", "", 100, 0, 0},
        {"k;1;five;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8", "", 100, 0, 0},        // unreadable: nothing
        {"k;1;5;90;True;NaN:NaN:NaN;0:0:0;1;2;3;4;5;6;7;8", "", 100, 0, 0},     // not finite: nothing
        {"k;1;Infinity;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8", "", 100, 0, 0},
    };
    for (const auto& c : cases) {
        JobDataObject job;
        // Sets the defaults that a short or refused record must leave standing, such as a mood of
        // 100 and a distance of 0.
        job.CleanJob();
        PlayerPrefs::SetString("MissionJobData", c.record);
        job.LoadData();
        EXPECT_EQ(job.jobKey, c.key) << c.record;
        EXPECT_FLOAT_EQ(job.passengerHappyValue, c.mood) << c.record;
        EXPECT_FLOAT_EQ(job.runDistance, c.distance) << c.record;
        EXPECT_FLOAT_EQ(job.jobTime, c.jobTime) << c.record;
        // The raw text is kept even when nothing in it was accepted.
        EXPECT_EQ(job.loadData, c.record);
    }
}

TEST_F(JobDataObjectTest, AnOrderThatNoLongerReadsEndsTheJob) {
    // The first order names a station that no table has, the second lacks fields. The run record
    // beside them is readable, so it is the order alone that ends the job.
    for (const char* text : {"7:12_1:99_1:1", "7:12_1"}) {
        PlayerPrefs::SetString("MissionJobData", "k;1;5;90;True;1:2:3;0:0:0;1;2;3;4;5;6;7;8;40;9.5");
        PlayerPrefs::SetString("PlayerTaskDataString", text);
        JobDataObject job;
        job.Init();
        EXPECT_FALSE(job.HaveJob()) << text;
        EXPECT_EQ(job.taskData, nullptr) << text;
        // The default "x" would come back for a missing key, so this asks for a key that is
        // present and emptied.
        EXPECT_EQ(PlayerPrefs::GetString("MissionJobData", "x"), "") << text;
        EXPECT_EQ(PlayerPrefs::GetString("PlayerTaskDataString", "x"), "") << text;
    }
}

// A pose that is not a number never reaches the save: the stored record stays.
TEST_F(JobDataObjectTest, ARecordWithAPoseThatIsNotANumberIsNotStored) {
    JobDataObject job;
    job.jobKey = "k";
    job.playerPosition = Platform::Vector3(1, 2, 3);
    job.SaveData();
    const std::string stored = PlayerPrefs::GetString("MissionJobData");
    ASSERT_NE(stored.find(";1:2:3;"), std::string::npos) << stored;
    // The earlier save's messages are dropped, so the one found below must come from the save with
    // the bad pose.
    Platform::Debug::ClearHistory();
    // One bad component is enough to refuse the whole record, and the last good one stays in
    // place.
    job.playerPosition.z = std::numeric_limits<float>::quiet_NaN();
    job.SaveData();
    EXPECT_EQ(PlayerPrefs::GetString("MissionJobData"), stored);
    EXPECT_TRUE(Platform::Debug::HistoryContains("the run record's position z is not a finite number"));
}

TEST_F(JobDataObjectTest, FinishAddsTheKilometresAndMovesTheClock) {
    struct Case {
        int day, hour, minute;
        // The clock first moves on 4 hours. If the hour it lands on is above 22 or at most 3, the
        // trip takes 8 hours instead: 18:59 lands on 22:59 and stays, while 23:30 would land on
        // 03:30 and so ends at 07:30.
        int endDay, endHour, endMinute;
    } cases[] = {
        {1, 19, 0, 2, 3, 0},    // 23:00 reached: 8 hours
        {1, 18, 59, 1, 22, 59},  // 4 hours
        {1, 20, 0, 2, 4, 0},    // 00:00 reached: 8 hours
        {2, 0, 0, 2, 4, 0},     // 04:00 is neither above 22 nor 3 or below
        {1, 23, 30, 2, 7, 30},  // 03:30 reached: 8 hours
    };
    for (const auto& c : cases) {
        SetGameClock(c.day, c.hour, c.minute);
        // Both totals keep growing from case to case, so each case compares with the value read
        // just before it.
        const int driven = CNPlayerDataManager::DriveDistance();
        const int mission = CNDailyMissionDataManager::GetMissionTypeCurrentCount(CNDailyMissionType::Distance);
        Job().SetJob(Order("7:12_1:15_3:1"));  // 137.8 km
        // Copied now because FinishJob clears the job, and the finished flag is stored under this
        // key.
        const std::string key = Job().jobKey;
        Job().FinishJob();
        EXPECT_EQ(CNPlayerDataManager::DriveDistance(), driven + 137);
        EXPECT_EQ(CNDailyMissionDataManager::GetMissionTypeCurrentCount(CNDailyMissionType::Distance), mission + 137);
        const auto t = CNTimeDataManager::GameTime();
        EXPECT_EQ(t.day, c.endDay) << c.hour << ":" << c.minute;
        EXPECT_EQ(t.hour, c.endHour) << c.hour << ":" << c.minute;
        EXPECT_EQ(t.minute, c.endMinute) << c.hour << ":" << c.minute;
        EXPECT_EQ(PlayerPrefs::GetInt("IsFinish" + key, 0), 1);
        EXPECT_FALSE(Job().HaveJob());
        EXPECT_EQ(JobsDataManager::CurrentJobData(), nullptr);
        EXPECT_EQ(PlayerPrefs::GetString("MissionJobData", "x"), "");
        EXPECT_EQ(PlayerPrefs::GetString("PlayerTaskDataString", "x"), "");
    }
}

// With no order there is no distance to add and no journey to time, so the driver's total and the
// clock's hour stay as they were.
TEST_F(JobDataObjectTest, FinishWithoutAnOrderOnlyMarksAndClears) {
    SetGameClock(1, 10, 0);
    const int driven = CNPlayerDataManager::DriveDistance();
    Job().FinishJob();
    EXPECT_EQ(CNPlayerDataManager::DriveDistance(), driven);
    EXPECT_EQ(CNTimeDataManager::GameTime().hour, 10);
}

TEST_F(JobDataObjectTest, GiveUpClearsWithoutChargingOrMarking) {
    // SetJob works out a giveUpMoney for the order, but GiveUpJob itself leaves the player's money
    // alone. It also sets no finished flag, unlike FinishJob.
    const int money = CNPlayerDataManager::Money();
    Job().SetJob(Order("7:12_1:12_2:1"));
    const std::string key = Job().jobKey;
    Job().GiveUpJob();
    EXPECT_FALSE(Job().HaveJob());
    EXPECT_EQ(CNPlayerDataManager::Money(), money);
    EXPECT_EQ(PlayerPrefs::GetInt("IsFinish" + key, 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("MissionJobData", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerTaskDataString", "x"), "");
    EXPECT_FLOAT_EQ(Job().passengerHappyValue, 100.0f);
    EXPECT_FLOAT_EQ(Job().goodsHealth, 100.0f);
}

TEST_F(JobDataObjectTest, SavedEveryTenSecondsWithThePlayTime) {
    Job().SetJob(Order("7:12_1:12_2:1"));
    const float playTime = DataManager::TotalTime();
    // Changed after SetJob has stored a 0. The record catches up only at the next ten-second save,
    // so a change made in between exists in memory alone.
    Job().jobTime = 33.0f;
    Seconds(9.9);
    EXPECT_EQ(Record().at(2), "0");
    Seconds(0.3);
    EXPECT_EQ(Record().at(2), "33");
    EXPECT_NEAR(DataManager::TotalTime(), playTime + 10.0f, 0.05f);  // saved when 10 s were passed
}

TEST_F(JobDataObjectTest, SmallReadings) {
    JobDataObject job;
    EXPECT_FLOAT_EQ(job.TimeLeave(), 60.0f);  // no job
    job.SetJob(Order("7:12_1:12_2:1"));
    job.jobTime = 100.0f;
    EXPECT_FLOAT_EQ(job.TimeLeave(), job.jobsData->jobNeedTime - 100.0f);
    job.jobTime = 1e6f;
    // Overrunning the limit gives 0, never a negative time.
    EXPECT_FLOAT_EQ(job.TimeLeave(), 0.0f);
    // A limit of exactly 1 is a special case: the answer is a fixed 28800 seconds, or 8 hours,
    // even with 1e6 seconds already spent.
    job.jobsData->jobNeedTime = 1.0f;
    EXPECT_FLOAT_EQ(job.TimeLeave(), 28800.0f);

    // Mood and goods health are held between 0 and 100: 100 - 130 stops at 0, and adding 250 stops
    // at 100.
    job.AddPassengerHappyValue(-130.0f);
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 0.0f);
    job.AddPassengerHappyValue(250.0f);
    EXPECT_FLOAT_EQ(job.passengerHappyValue, 100.0f);
    job.ReduceHealth(120.0f);
    EXPECT_FLOAT_EQ(job.goodsHealth, 0.0f);
    EXPECT_FLOAT_EQ(job.HealthPer(), 0.0f);

    // Has to come before the first Job() call of this test, which creates the manager. The local
    // job above is unknown to JobsDataManager.
    EXPECT_TRUE(JobsDataManager::IsNewJob());  // no manager
    Job().SetJob(Order("7:12_1:12_2:1"));
    EXPECT_TRUE(JobsDataManager::IsNewJob());  // pose (0,0,0)
    // The tiny values rule out a comparison with tolerance, which would take 1e-6 for zero and
    // treat a job under way as new.
    for (const Vector3& pose : {Vector3(0, 0, 0.5f), Vector3(1e-6f, 0, 0), Vector3(0, -1e-7f, 0)}) {
        Job().playerPosition = pose;
        EXPECT_FALSE(JobsDataManager::IsNewJob()) << pose.y << " " << pose.x;  // exactly (0,0,0) only
    }
}

TEST_F(JobDataObjectTest, OlderMainJobTable) {
    auto* go = Platform::GameObject::Create("Jobs");
    auto* manager = go->AddComponent<JobsDataManager>();
    // The second row has a letter where a number belongs and the third is too short. Both are
    // skipped and reading goes on, so rows one and four remain.
    manager->jobsDataAsset = TestSupport::TextOf(
        "送货;说明;钢材;贵重货物;北京;天津;0;1000;50;1;10;60;0;137;60\n"
        "坏行;说明;钢材;及时送达;北京;天津;x;1000;50;1;10;60;0;137;60\n"
        "短行;说明\n"
        "二号;说明;;及时送达;天津;北京;0;800;40;1;5;30;0;137;30\n");
    manager->ReadJobsData();
    ASSERT_EQ(manager->mainJobsList.size(), 2u);
    const auto& first = *manager->mainJobsList[0];
    EXPECT_TRUE(first.isMain);
    // A main job's key is made of goods, the two cities and True, so it cannot equal the key of an
    // order, which ends in False.
    EXPECT_EQ(first.Key(), "钢材北京天津True");
    // The table gives minutes and the job holds seconds: 60 becomes 3600, and the loading time of
    // 10 becomes 600.
    EXPECT_FLOAT_EQ(first.jobNeedTime, 3600.0f);
    EXPECT_FLOAT_EQ(first.loadTime, 600.0f);
    EXPECT_EQ(first.jobGoodsType(), JobsDataUnit::JobGoodsType::Expensive);
    // The fourth row leaves its goods field empty, which makes it a job without goods.
    EXPECT_TRUE(manager->mainJobsList[1]->IsNoGoodsJob());
    EXPECT_FLOAT_EQ(first.JobGoodsWeight(), 0.0f);  // a main job weighs its passenger count

    // One main job is on offer at a time, the first in table order that is not finished. Finishing
    // it brings up the next.
    ASSERT_EQ(manager->currentMainList().size(), 1u);
    EXPECT_EQ(manager->currentMainList()[0], manager->mainJobsList[0]);
    manager->mainJobsList[0]->Finish();
    EXPECT_EQ(manager->currentMainList()[0], manager->mainJobsList[1]);

    // The key alone is enough to find the definition again. The result is the manager's own shared
    // entry, found even though that job is already finished.
    manager->jobDataObject->jobKey = "钢材北京天津True";
    manager->jobDataObject->FindJobByKey();
    EXPECT_EQ(manager->jobDataObject->jobsData, manager->mainJobsList[0]);
}

}  // namespace
