/*
 * Checks the analytics layer from the reporting call to what the service records as sent. Online
 * parameters are read from BWOnlineConfig::dict, where the caller's default answers for text that
 * does not read, and the UMClose parameter can hold reports back. Event counts live in PlayerPrefs
 * and so outlast Engine::Init, while the dictionary and the start-game flag begin anew with a run.
 * The fixture listens on BWAnalyst::onEvent, so a test sees both the announcement and the record
 * sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "platform/core/wall_clock.h"
#include "publisher/analytics_service.h"
#include "publisher/bw_analyst.h"
#include "publisher/bw_id_manager.h"
#include "publisher/bw_online_config.h"
#include "publisher/interface_manager.h"
#include "publisher/online_key_hide.h"
#include "publisher/tank_event.h"
#include "startup_fixture.h"

using namespace Platform;

namespace bw_analyst_test {

class Analytics : public StartupTest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        seen.clear();
        BWAnalyst::onEvent.Add(listener);
    }
    void TearDown() override {
        // The listener captures this fixture. Left subscribed, it would write into a destroyed
        // object at the next event, so it goes before the base class tears down.
        BWAnalyst::onEvent.Remove(listener);
        StartupTest::TearDown();
    }
    std::vector<std::string> Labels(const std::string& id) const {
        std::vector<std::string> out;
        // Level records are of other kinds and are skipped, so the result holds just the labels of
        // plain events with this id, in the order sent.
        for (auto& s : AnalyticsService::sent())
            if (s.kind == AnalyticsService::Sent::Kind::Event && s.id == id) out.push_back(s.label);
        return out;
    }

    std::vector<std::string> seen;
    Handler<const std::string&> listener{[this](const std::string& id) { seen.push_back(id); }};
};

TEST_F(Analytics, OnlineParametersAnswerTheCallersDefaultUnlessTheStoredTextReads) {
    // The store stays empty in the game: every call site's default applies.
    EXPECT_EQ(BWAnalyst::GetIntValue("FreeModeNeedCarCount", 3), 3);
    EXPECT_EQ(BWAnalyst::GetIntValue("PlayerEnergyAddCD", 600), 600);
    EXPECT_FLOAT_EQ(BWAnalyst::GetFloatValue("OverFullScreenTimes", 60.0f), 60.0f);
    EXPECT_EQ(BWAnalyst::GetStringValue("QRCodeURL", ""), "");
    EXPECT_TRUE(BWAnalyst::GetBolValue("Anything", true));

    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        int asBool;  // -1: the default
    };
    // The defaults 9 and 9.5 are spelled by none of the texts, so a fallback cannot pass for a
    // value read. Surrounding spaces are accepted, as " -4 " shows. "1.5" and "2e3" read as floats
    // but not as integers, and "99999999999" exceeds a 32-bit integer, so the integer call answers
    // 9 while the float call takes the number.
    const Case cases[] = {
        {"", 9, 9.5f, -1},      {"12", 12, 12.0f, -1},   {" -4 ", -4, -4.0f, -1}, {"1.5", 9, 1.5f, -1},
        {"abc", 9, 9.5f, -1},   {"2e3", 9, 2000.0f, -1}, {"true", 9, 9.5f, 1},    {"FALSE", 9, 9.5f, 0},
        {"99999999999", 9, 99999999999.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        BWOnlineConfig::dict["Key"] = c.text;
        EXPECT_EQ(BWAnalyst::GetIntValue("Key", 9), c.asInt);
        EXPECT_FLOAT_EQ(BWAnalyst::GetFloatValue("Key", 9.5f), c.asFloat);
        // The default is true, so "12" and "abc" must answer true because they are no booleans,
        // while "FALSE" must really be read to answer false.
        EXPECT_EQ(BWAnalyst::GetBolValue("Key", true), c.asBool == -1 ? true : c.asBool == 1);
        // A string has no parse that could fail, so the empty text is the one case here that gives
        // way to the default.
        EXPECT_EQ(BWAnalyst::GetStringValue("Key", "dflt"), *c.text ? std::string(c.text) : "dflt");
    }
    Engine::Init();
    EXPECT_TRUE(BWOnlineConfig::dict.empty()) << "a new run starts empty";
}

TEST_F(Analytics, CountedEventsKeepTheirCountInTheStoreAndSendItAsLabel) {
    BWAnalyst::EventAddTime("VideoGetCoin");
    BWAnalyst::EventAddTime("VideoGetCoin");
    // The count belongs to the event's id: this one starts at 1 although another event already
    // stands at 2.
    BWAnalyst::EventAddTime("TaskStart");
    BWAnalyst::Event("TaskEnd", "任务完成");
    EXPECT_EQ(Labels("VideoGetCoin"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(AnalyticsService::LastLabel("TaskEnd"), "任务完成");
    EXPECT_EQ(seen, (std::vector<std::string>{"VideoGetCoin", "VideoGetCoin", "TaskStart", "TaskEnd"}));

    // Reads the store again, so a count that had been changed in memory but not saved would be
    // missing from the checks below. The stored key is "UM" followed by the event's id.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("UMVideoGetCoin", 0), 2) << "saved at once";
    EXPECT_EQ(PlayerPrefs::GetInt("UMTaskStart", 0), 1);
    Engine::Init();  // counters persist across runs
    BWAnalyst::EventAddTime("VideoGetCoin");
    EXPECT_EQ(AnalyticsService::LastLabel("VideoGetCoin"), "3");
}

TEST_F(Analytics, UMCloseStopsSendingButCountersStillGrow) {
    BWOnlineConfig::dict["UMClose"] = "1";
    BWAnalyst::EventAddTime("VideoLottery");
    BWAnalyst::Event("BuyTools", "加油卡");
    BWAnalyst::StartLevel("3");
    EXPECT_TRUE(AnalyticsService::sent().empty());
    EXPECT_TRUE(seen.empty());
    // The count is raised and stored even though nothing was sent or announced.
    EXPECT_EQ(PlayerPrefs::GetInt("UMVideoLottery", 0), 1);

    BWOnlineConfig::dict["UMClose"] = "2";  // only 1 closes
    BWAnalyst::EventAddTime("VideoLottery");
    // The withheld call had already taken the count to 1, so the first label to reach the service
    // is "2".
    EXPECT_EQ(Labels("VideoLottery"), (std::vector<std::string>{"2"}));
}

TEST_F(Analytics, DayCountsStartAgainAfterLocalMidnight) {
    // Two seconds before local midnight. Advancing by 5 s gives 00:00:03 on the 10th, the date in
    // the key changes from 2024_03_09 to 2024_03_10, and the count starts again at 1.
    WallClock::SetFixed(WallClock::FromLocal(2024, 3, 9, 23, 59, 58));
    BWAnalyst::EventAddTimeDay("StartTaskDay");
    BWAnalyst::EventAddTimeDay("StartTaskDay");
    EXPECT_EQ(PlayerPrefs::GetInt("UMStartTaskDay2024_03_09", 0), 2);
    WallClock::Advance(5);
    BWAnalyst::EventAddTimeDay("StartTaskDay");
    EXPECT_EQ(PlayerPrefs::GetInt("UMStartTaskDay2024_03_10", 0), 1);
    EXPECT_EQ(Labels("StartTaskDay"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("UMStartTaskDay")) << "the day count has no running total";
    // The fixed time is shared state and would otherwise carry over into later tests.
    WallClock::UseSystem();
}

TEST_F(Analytics, TheServiceStartsWhenTheRecordIsAnnounced) {
    struct Case {
        const char* record;
        const char* logLine;
    };
    // The review status selects the log prefix, "****UM:" for 0 and "****UMOL:" for 1, while the
    // key used must be the same in both cases.
    const Case cases[] = {{R"({"market_reviwed_status":0})", "****UM:"},
                          {R"({"market_reviwed_status":1,"umeng_code":"from-record"})", "****UMOL:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // A new run for each case leaves the service not started again, and the cleared history
        // makes sure the log line found below was written by this case.
        Engine::Init();
        Debug::ClearHistory();
        {
            Engine::BuildScope scope;
            GameObject::Create("InterfaceManager")->AddComponent<InterfaceManager>()->defaultConfigAndroid = c.record;
            GameObject::Create("BWAnalyst")->AddComponent<BWAnalyst>();
        }
        // The start is expected between 0.4 s and 0.6 s after the objects are built, so the two
        // checks stand on either side of it.
        Seconds(0.4);
        EXPECT_FALSE(AnalyticsService::started());
        Seconds(0.2);
        ASSERT_TRUE(AnalyticsService::started());
        const std::string key = BWIDManager::UmengID();
        EXPECT_EQ(key, "000000000000000000000000") << "the identifier file's key, not the record's";
        EXPECT_EQ(AnalyticsService::appKey(), key);
        EXPECT_EQ(AnalyticsService::channelId(), "Vivo");
        EXPECT_TRUE(Debug::HistoryContains(std::string(c.logLine) + key + " ChannelID:Vivo"));
    }
}

TEST_F(Analytics, TankEventSendsStartGameOncePerRunPastUMClose) {
    BWOnlineConfig::dict["UMClose"] = "1";
    GameObject::Create("TankEvent")->AddComponent<TankEvent>();
    Frame();
    // A second component in the same run finds firstGame already spent, so the event count stays
    // at 1.
    GameObject::Create("TankEvent2")->AddComponent<TankEvent>();
    Frame();
    EXPECT_EQ(AnalyticsService::EventCount("StartGame"), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"StartGame"}));
    EXPECT_FALSE(TankEvent::firstGame);

    // UMClose is still "1" here, so the level result goes past it too. The labelled event is
    // followed by a level-failure record, which is the last one sent.
    TankEvent::Instance()->EventLevelEnd(4, false);
    EXPECT_EQ(AnalyticsService::LastLabel("LevelResult"), "Level:4,Lost");
    EXPECT_EQ(AnalyticsService::sent().back().kind, AnalyticsService::Sent::Kind::LevelFail);

    Engine::Init();
    EXPECT_TRUE(TankEvent::firstGame);
}

TEST_F(Analytics, OnlineKeyHideHidesItsObjectUnlessTheParameterIsSet) {
    GameObject* hidden = GameObject::Create("WechatAdd");
    // Keeps the component's own default Key, whose parameter is not set in this test, so this
    // object is the one to be hidden.
    hidden->AddComponent<OnlineKeyHide>();
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<OnlineKeyHide>()->Key = "ShowIt";
    // Set before the first frame, so the value is in place by the time the component decides about
    // its object.
    BWOnlineConfig::dict["ShowIt"] = "1";
    Frame();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace bw_analyst_test
