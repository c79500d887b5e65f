/*
 * Runs the daily missions and the reward payout against a career hub built from small in-memory
 * tables. Progress counts and claim flags sit in PlayerPrefs, so the tests raise a count through
 * the static manager calls and read the effect through the mission and tier units of the hub.
 * Claiming a mission pays its money and experience and adds to the day's active value, and that
 * value in turn completes the tiers. Building the hub already runs the day check, which clears
 * counts on a new day, so counts meant to last are set after the build.
 */
#include "career/data/cn_daily_mission_data_manager.h"

#include <gtest/gtest.h>

#include "publisher/bw_online_config.h"
#include "career_hub_fixture.h"

using namespace TestSupport;
using Platform::PlayerPrefs;
using Platform::WallClock;

namespace {

// Levels of 100 experience each: level L at L × 100.
std::string Levels() {
    // Rows 0 to 39, so the highest experience set in these tests, 3000 or level 30, still falls
    // inside the table.
    std::string t;
    for (int i = 0; i < 40; ++i) t += std::to_string(i) + ";100;1\n";
    return t;
}

// Columns as the tests read them: name, text with {0} for the target, target, kind name,
// experience, money, active value. The distance row's 50 is not the target seen in play, since
// that one comes from the player's level. The stars row has a target of 0 and the lottery row has
// fractions, to reach those edge cases.
const char* kMissions =
    "每日登陆;登录游戏;1;每日登陆;10;100;10\n"
    "行驶里程1;行驶{0}公里;50;行驶里程;20;200;20\n"
    "星星达人;获得{0}颗星;0;星星达人;0;0;5\n"
    "抽奖达人;抽奖;2;抽奖达人;5.9;99.9;30\n";
// Each row is the active value needed, the kind of reward and its amount; 40.7 is there to show
// the truncation.
const char* kTiers = "10;金钱;500\n30;经验;40.7\n60;修理箱;2\n";

class CNDailyMissionDataManagerTest : public CareerTest {
protected:
    CareerHub Build() {
        return BuildCareerHub({.xpLevels = Levels(), .dailyMissions = kMissions, .dailyMissionRewards = kTiers});
    }
    // Returns a reference into the hub's own list, so it is valid only while that hub and its list
    // live. The loop variable must stay a reference too, or the caller would get a dead copy. An
    // unknown name throws, which fails the test at once.
    static CNDailyMissionUnit& Mission(CareerHub& h, const std::string& name) {
        for (auto& m : h.missions->missionList)
            if (m.missionName == name) return m;
        throw std::runtime_error("no mission " + name);
    }
    static int Count(CNDailyMissionType type) { return CNDailyMissionDataManager::GetMissionTypeCurrentCount(type); }
};

// The fixture's clock stands at 22:15:30 on 5 March, day 31 + 28 + 5 = 64 of the year.
TEST_F(CNDailyMissionDataManagerTest, ANewRealDayStartsEverythingAgainAndCountsTheLogin) {
    CareerHub h = Build();
    // Nothing has been called since the build, so this login was counted by the day check that
    // runs while the hub loads.
    EXPECT_EQ(Count(CNDailyMissionType::Login), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMissionLastLoginDay"), 64);
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::Distance, 80);
    Mission(h, "每日登陆").GetReward();

    h.missions->CheckDay();  // again the same day: nothing changes
    EXPECT_EQ(Count(CNDailyMissionType::Login), 1);
    EXPECT_EQ(Count(CNDailyMissionType::Distance), 80);
    EXPECT_TRUE(Mission(h, "每日登陆").HaveGet());

    // 22:15 plus two hours is 00:15 on day 65, which differs from the stored 64 and triggers the
    // reset.
    WallClock::Advance(2 * 3600);  // past midnight
    h.missions->CheckDay();
    EXPECT_EQ(Count(CNDailyMissionType::Login), 1);
    EXPECT_EQ(Count(CNDailyMissionType::Distance), 0);
    EXPECT_FALSE(Mission(h, "每日登陆").HaveGet());
    // The default of -1 tells a stored 0 from a missing key: the reset writes the claim flag back
    // as 0 and does not delete it.
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission每日登陆", -1), 0);
}

// The reset compares the stored day of the year with today's and ignores the year. 5 March 2022 is
// day 64 again, so the count of 7 survives there, while going from day 365 to day 1 clears it.
TEST_F(CNDailyMissionDataManagerTest, TheDayIsTheDayOfTheYearAlone) {
    struct Step {
        int y, m, d;
        bool reset;
    } steps[] = {
        {2021, 3, 5, true},    // first wake
        {2022, 3, 5, false},   // a year later, same day of the year (64)
        {2022, 12, 31, true},  // day 365
        {2023, 1, 1, true},    // over the year's end: day 1
    };
    for (const auto& s : steps) {
        WallClock::SetFixed(WallClock::FromLocal(s.y, s.m, s.d, 9, 0, 0));
        // A marker that must be planted before the build, because the reset happens while the hub
        // loads. Set afterwards, it would survive in each step and prove nothing.
        CNDailyMissionDataManager::SetMissionTypeCount(CNDailyMissionType::LotteryDraw, 7);
        CareerHub h = Build();  // a scene with the hub loads
        EXPECT_EQ(Count(CNDailyMissionType::LotteryDraw), s.reset ? 0 : 7) << s.y << "-" << s.m << "-" << s.d;
        // Removes this step's hub at once, so that the next step loads a new one and runs the day
        // check again.
        Platform::Object::DestroyImmediate(h.object);
    }
}

TEST_F(CNDailyMissionDataManagerTest, DistanceTargetsFollowTheExperienceLevel) {
    CareerHub h = Build();
    const struct {
        float xp;
        int need;
    } cases[] = {{900, 100}, {1000, 300}, {2999, 300}, {3000, 500}};
    // The values sit on both sides of each boundary: 900 is level 9 and 1000 is level 10, where
    // the target goes from 100 to 300; 2999 is level 29 and 3000 is level 30, where it becomes
    // 500.
    for (const auto& c : cases) {
        PlayerXPManager::SetPlayerXP(c.xp);
        EXPECT_EQ(Mission(h, "行驶里程1").needCount(), c.need) << c.xp;
    }
    // The loop leaves the player at 3000 experience, so {0} is filled with 500. The lottery text
    // has no placeholder and comes out unchanged, and its target stays the table's 2 at this
    // level.
    EXPECT_EQ(Mission(h, "行驶里程1").Describe(), "行驶500公里");
    EXPECT_EQ(Mission(h, "抽奖达人").Describe(), "抽奖");
    EXPECT_EQ(Mission(h, "抽奖达人").needCount(), 2);
}

TEST_F(CNDailyMissionDataManagerTest, ProgressAndItsBar) {
    CareerHub h = Build();
    // The cast drops the fraction before the manager sees the value, so 250 is added and stored.
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::Distance, static_cast<int>(250.7));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCountDistance"), 250);
    CNDailyMissionUnit& distance = Mission(h, "行驶里程1");  // target 100 at level 0
    EXPECT_TRUE(distance.HaveComplete());
    // 250 of 100 would be 2.5; the rate is capped at 1 so that a bar cannot overfill.
    EXPECT_FLOAT_EQ(distance.ProgressRate(), 1.0f);
    CNDailyMissionUnit& stars = Mission(h, "星星达人");  // a target of 0: full, never a division by zero
    EXPECT_TRUE(stars.HaveComplete());
    EXPECT_FLOAT_EQ(stars.ProgressRate(), 1.0f);
    // One draw of the two needed gives 0.5, which is not complete.
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::LotteryDraw, 1);
    EXPECT_FLOAT_EQ(Mission(h, "抽奖达人").ProgressRate(), 0.5f);
    EXPECT_FALSE(Mission(h, "抽奖达人").HaveComplete());
}

TEST_F(CNDailyMissionDataManagerTest, ActivityPointsComeOnlyFromClaimedMissions) {
    CareerHub h = Build();
    // Login (1/1), distance and stars are reached, none claimed.
    CNDailyMissionDataManager::AddMissionTypeCount(CNDailyMissionType::Distance, 100);
    EXPECT_EQ(h.missions->TodayTotalActiveValue(), 0);
    EXPECT_EQ(h.missions->MissionUnGetCount(), 3);
    EXPECT_EQ(h.missions->MissionActiveRewardUnGetCount(), 0);

    // Pays 10 experience and 100 money, taking the balance from 5000 to 5100, and adds 10 to the
    // active value. One mission fewer is then waiting, and the first tier, which needs 10, becomes
    // claimable while the one at 30 does not.
    Mission(h, "每日登陆").GetReward();
    Mission(h, "每日登陆").GetReward();  // a second claim does nothing
    EXPECT_EQ(h.missions->TodayTotalActiveValue(), 10);
    EXPECT_FLOAT_EQ(PlayerXPManager::PlayerXP(), 10.0f);
    EXPECT_EQ(CNPlayerDataManager::Money(), 5100);
    EXPECT_EQ(h.missions->MissionUnGetCount(), 2);
    EXPECT_EQ(h.missions->MissionActiveRewardUnGetCount(), 1);
    EXPECT_TRUE(h.missions->HaveUnGet());
    EXPECT_TRUE(h.missions->missionActiveRewardList[0].HaveComplete());
    EXPECT_FALSE(h.missions->missionActiveRewardList[1].HaveComplete());
}

TEST_F(CNDailyMissionDataManagerTest, RewardsAreTruncatedAndTiersPayTheirKind) {
    CareerHub h = Build();
    CNDailyMissionUnit& lottery = Mission(h, "抽奖达人");
    // 5.9 and 99.9 lose their fraction instead of being rounded to 6 and 100.
    EXPECT_EQ(lottery.XPReward(), 5);
    EXPECT_EQ(lottery.MoneyReward(), 99);
    auto& tiers = h.missions->missionActiveRewardList;
    EXPECT_EQ(tiers[1].rewardType, CNRewardType::XP);
    EXPECT_EQ(tiers[1].RewardValue(), 40);
    EXPECT_EQ(tiers[1].Describe(), "经验x40");
    // The first call pays 40 and marks the tier as claimed; the second finds the mark and adds
    // nothing.
    tiers[1].GetReward();
    tiers[1].GetReward();
    EXPECT_FLOAT_EQ(PlayerXPManager::PlayerXP(), 40.0f);
    tiers[2].GetReward();
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(1), 2);  // 修理箱 is item 1
    // Drops the cached values, so the next read shows that the claim flag reached the store. The
    // key ends in the tier's threshold, 60, and must keep its spelling, or flags already saved
    // would no longer be found.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMissionAcitveRewardUnit60"), 1);
}

// A mission of unknown kind becomes a login mission and a reward of unknown kind becomes money;
// each leaves the unread name in the log.
TEST_F(CNDailyMissionDataManagerTest, UnknownNamesFallBackAndKindsOutsideTheSixAreIgnored) {
    CareerHub h =
        BuildCareerHub({.dailyMissions = "夜行;夜里开车;1;夜间驾驶;1;1;1\n", .dailyMissionRewards = "5;宝石;3\n"});
    EXPECT_EQ(h.missions->missionList[0].missionType, CNDailyMissionType::Login);
    EXPECT_EQ(h.missions->missionActiveRewardList[0].rewardType, CNRewardType::Money);
    EXPECT_TRUE(Platform::Debug::HistoryContains("夜间驾驶"));
    EXPECT_TRUE(Platform::Debug::HistoryContains("宝石"));

    // The six kinds run from 0 to 5, so 6 is the first value past them.
    const auto outside = static_cast<CNDailyMissionType>(6);
    CNDailyMissionDataManager::AddMissionTypeCount(outside, 5);
    EXPECT_EQ(Count(outside), 0);
    // Counts are stored under this prefix plus the name of the kind, so a count kept for an
    // outside kind would show up under the bare prefix.
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentCount"));
    EXPECT_EQ(CNDailyMissionDataManager::GetMissionTypeName(outside), "");
}

// ---- rewards ----

class CNRewardDataManagerTest : public CareerTest {};

// Checks that names and kinds map onto each other both ways and that a reward lands in the right
// balance. Item ids do not follow the order of the kinds.
TEST_F(CNRewardDataManagerTest, EachKindGoesWhereItBelongs) {
    [[maybe_unused]] CareerHub hub = BuildCareerHub();
    struct Case {
        CNRewardType type;
        const char* name;
        int itemId;  // -1 for the currencies and experience
    } cases[] = {
        {CNRewardType::Money, "金钱", -1},       {CNRewardType::Diamond, "金条", -1},
        {CNRewardType::XP, "经验", -1},          {CNRewardType::FuleTool, "油霸", 4},
        {CNRewardType::HealthTool, "修理箱", 1}, {CNRewardType::RestTool, "功能饮料", 0},
        {CNRewardType::LoadTool, "搬运机", 2},   {CNRewardType::TimeTool, "道歉电话", 3},
        {CNRewardType::StarTicket, "星选券", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CNRewardDataManager::GetRewardName(c.type), c.name);
        EXPECT_EQ(CNRewardDataManager::GetRewardType(c.name), c.type);
        // Money and diamonds do not start at zero, so the gain is compared and not the total.
        const int before = CNRewardDataManager::GetRewardCount(c.type);
        CNRewardDataManager::AddReward(c.type, 3);
        EXPECT_EQ(CNRewardDataManager::GetRewardCount(c.type), before + 3) << c.name;
        if (c.itemId >= 0) {
            EXPECT_EQ(CNPlayerDataManager::GetItemNum(c.itemId), 3) << c.name;
        }
    }
    EXPECT_EQ(CNPlayerDataManager::Money(), 5003);
    EXPECT_EQ(CNRewardDataUnit::CreateData(CNRewardType::StarTicket, 2).describe(), "星选券x2");
    CNRewardDataManager::AddReward(static_cast<CNRewardType>(12), 5);  // ignored, logged
    EXPECT_TRUE(Platform::Debug::HistoryContains("reward kind 12"));
}

// The gift waits until no warning popup is showing, then gives two of each of the six tools and
// opens a single reward list for them.
TEST_F(CNRewardDataManagerTest, FoundingToolGift) {
    CareerHub h = BuildCareerHub();
    neighbours.warningShowing = true;
    h.rewards->GetStarToolReward();
    Frame(3);
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(4), 0);  // waits for the warning popup
    neighbours.warningShowing = false;
    // A single frame after the popup has gone is enough for the waiting gift to be paid.
    Frame();
    for (int id : {0, 1, 2, 3, 4, 5}) EXPECT_EQ(CNPlayerDataManager::GetItemNum(id), 2) << id;
    EXPECT_EQ(LinesWith("Warning RewardList 6 这是给您的创业道具"), 1);

    // The online setting decides how many of each tool are given. With 0 the counts stay at 2 and
    // no second reward list opens.
    BWOnlineConfig::dict["GameStarToolCount"] = "0";
    h.rewards->GetToolReward();
    EXPECT_EQ(CNPlayerDataManager::GetItemNum(0), 2);
    EXPECT_EQ(LinesWith("Warning RewardList"), 1);
    // The dictionary is static and outlives this test, so a leftover entry would change the gift
    // in later ones.
    BWOnlineConfig::dict.erase("GameStarToolCount");
}

}  // namespace
