#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/http/fake_http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/brookway_interface.h"
#include "publisher/interface_manager.h"
#include "publisher/online_check_interface.h"
#include "publisher/service_config.h"
#include "startup_fixture.h"

using namespace Platform;

namespace interface_manager_test {

class InterfaceRecord : public StartupTest::StartupTest {
protected:
    // A manager with the scene's default text, and a listener noting every
    // announcement with its time.
    InterfaceManager* Spawn(const std::string& defaultText) {
        Engine::BuildScope scope;
        auto* manager = GameObject::Create("InterfaceManager")->AddComponent<InterfaceManager>();
        manager->defaultConfigAndroid = defaultText;
        manager->onInterfaceFinish.Add([this](const BrookwayInterface& record) {
            announced.push_back(record);
            announcedAt.push_back(Time::time());
        });
        return manager;
    }

    std::vector<BrookwayInterface> announced;
    std::vector<double> announcedAt;
};

TEST_F(InterfaceRecord, TheDefaultTextIsAnnouncedHalfASecondAfterStart) {
    InterfaceManager* manager =
        Spawn(R"({"market_reviwed_status":1,"comment_ctrl_switch":1,"itunes_updated_url":"http://u","unknown_key":5})");
    EXPECT_TRUE(InterfaceManager::isUseBWService) << "on in a fresh run until a manager starts";
    Frame();
    EXPECT_FALSE(InterfaceManager::isUseBWService);
    EXPECT_TRUE(Debug::HistoryContains("InterfaceManager Start"));
    Seconds(0.45);
    EXPECT_TRUE(announced.empty());
    Seconds(0.1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NEAR(announcedAt[0], 0.5 + kFrame, kFrame + 1e-6) << "0.5 s of scaled time after the start";
    EXPECT_EQ(announced[0].market_reviwed_status, 1);
    EXPECT_EQ(announced[0].comment_ctrl_switch, 1);
    EXPECT_EQ(announced[0].itunes_updated_url, "http://u");
    EXPECT_EQ(announced[0].ctrl_ad_percent, 300) << "missing keys keep their defaults";
    EXPECT_EQ(manager->bwInterface().market_reviwed_status, 1);
    EXPECT_EQ(PlayerPrefs::GetString(InterfaceManager::InterfaceKey), manager->defaultConfig())
        << "a released record's text is cached";
    Seconds(2.0);
    EXPECT_EQ(announced.size(), 1u) << "announced once";
}

TEST_F(InterfaceRecord, OnlyAReleasedRecordIsCachedAndUnreadableTextsGiveTheDefaultRecord) {
    struct Case {
        const char* text;
        int status;
        bool cached;
        const char* logged;  // a text of the one log line, or none
    };
    const Case cases[] = {
        {"", 0, false, nullptr},
        {R"({"market_reviwed_status":0})", 0, false, nullptr},
        {R"({"market_reviwed_status":2})", 2, false, nullptr},
        {R"({"market_reviwed_status":1})", 1, true, nullptr},
        // A field of the wrong kind keeps its default; the rest is read.
        {R"({"market_reviwed_status":"1"})", 0, false, "\"market_reviwed_status\" is \"1\""},
        {R"({"comment_download_link":3,"market_reviwed_status":1})", 1, true, "\"comment_download_link\" is 3"},
        {"{not json", 0, false, "ex = "},
        {"[1,2]", 0, false, "ex = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Init();
        PlayerPrefs::DeleteAll();
        Debug::ClearHistory();
        announced.clear();
        announcedAt.clear();
        Spawn(c.text);
        Seconds(0.6);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].market_reviwed_status, c.status);
        EXPECT_EQ(PlayerPrefs::HasKey(InterfaceManager::InterfaceKey), c.cached);
        if (c.logged) {
            EXPECT_TRUE(Debug::HistoryContains(c.logged));
        } else {
            EXPECT_FALSE(Debug::HistoryContains("ex = "));
            EXPECT_FALSE(Debug::HistoryContains("BrookwayInterface: "));
        }
        EXPECT_EQ(announced[0].comment_download_link, "");
        if (c.status == 0) {
            EXPECT_EQ(announced[0].umeng_code, ServiceConfig::UmengID);
            EXPECT_EQ(announced[0].umeng_Channel, "AppStore");
            EXPECT_EQ(announced[0].ctrl_admob_banner_id, ServiceConfig::AdMobBannerID);
        }
    }
}

TEST_F(InterfaceRecord, ARecordCarryingAnErrorIsReplacedByTheCachedTextOnce) {
    InterfaceManager* manager = Spawn("");
    PlayerPrefs::SetString(InterfaceManager::InterfaceKey, R"({"market_reviwed_status":1,"comment_ctrl_switch":1})");
    manager->SetInterface(R"({"market_reviwed_status":2,"errMsg":"bad sign"})");
    EXPECT_EQ(manager->bwInterface().market_reviwed_status, 1);
    EXPECT_EQ(manager->bwInterface().comment_ctrl_switch, 1);
    EXPECT_EQ(manager->bwInterface().errMsg, "");

    // The fall-back carries an error too: kept with the error cleared, and
    // never cached.
    const std::string broken = R"({"market_reviwed_status":1,"errMsg":"again"})";
    PlayerPrefs::SetString(InterfaceManager::InterfaceKey, broken);
    manager->SetInterface(R"({"errMsg":"bad sign"})");
    EXPECT_EQ(manager->bwInterface().market_reviwed_status, 1);
    EXPECT_EQ(manager->bwInterface().errMsg, "");
    EXPECT_EQ(PlayerPrefs::GetString(InterfaceManager::InterfaceKey), broken);
}

// The server path, reached only with the service switched on.
class InterfaceServer : public InterfaceRecord {
protected:
    InterfaceManager* StartServerFetch() {
        InterfaceManager* manager = Spawn(R"({"market_reviwed_status":0})");
        Frame();  // its own start switches the service off and schedules the default
        manager->StopAllCoroutines();
        InterfaceManager::isUseBWService = true;
        manager->StartCoroutine(manager->IntefaceGet());
        return manager;
    }
};

TEST_F(InterfaceServer, AConnectionErrorFallsBackToTheCachedText) {
    PlayerPrefs::SetString(InterfaceManager::InterfaceKey, R"({"market_reviwed_status":1,"weixin_pay":1})");
    StartServerFetch();  // the build's client: no network
    Seconds(0.5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(Debug::HistoryContains("www error = " + std::string(Http::kConnectionError)));
    EXPECT_EQ(announced[0].market_reviwed_status, 1);
    EXPECT_EQ(announced[0].weixin_pay, 1);
}

TEST_F(InterfaceServer, AReplyBecomesTheRecordAndASlowOneTimesOutAfter15s) {
    auto fake = std::make_shared<FakeHttpClient>();
    fake->Script(InterfaceManager::hostUrl, FakeHttpClient::Ok(R"({"market_reviwed_status":1,"ctrl_pop_switch":1})"));
    Http::SetClient(fake);
    StartServerFetch();
    Seconds(0.5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].ctrl_pop_switch, 1);
    ASSERT_NE(fake->LastRequest(), nullptr);
    ASSERT_EQ(fake->LastRequest()->query.size(), 1u);
    EXPECT_EQ(fake->LastRequest()->query[0].first, "content");
    EXPECT_EQ(fake->LastRequest()->query[0].second,
              R"({"app_bundle_id":")" + ServiceConfig::AppBundleID + R"(","app_version":")" + ServiceConfig::AppVersion +
                  R"("})");
    EXPECT_TRUE(PlayerPrefs::HasKey(InterfaceManager::InterfaceKey));

    announced.clear();
    fake->Clear();
    fake->Script(InterfaceManager::hostUrl, FakeHttpClient::Ok(R"({"ctrl_pop_switch":2})", 60.0));
    PlayerPrefs::SetString(InterfaceManager::InterfaceKey, R"({"market_reviwed_status":1,"ctrl_pop_switch":3})");
    StartServerFetch();
    Seconds(14.5);
    EXPECT_TRUE(announced.empty());
    Seconds(1.0);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].ctrl_pop_switch, 3) << "the cached text stands in";
    Seconds(60.0);
    EXPECT_EQ(announced.size(), 1u) << "the late reply is dropped";
}

TEST_F(InterfaceServer, TheStoreCheckComparesVersionsPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {{"1.2", "1.2.0", 0}, {"1.10.0", "1.9.5", 1}, {"1.9.5", "1.10.0", -1},
                          {"2", "1.99.99", 1}, {"1.x.3", "1.0.3", 0}, {"", "0.0.0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        int order = OnlineCheckInterface::CompareVersions(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.order);
    }

    InterfaceManager* manager = Spawn("");
    Seconds(0.6);
    announced.clear();
    // The store holds an older version than the app: still in review.
    manager->SetOnlineInterface(R"({"resultCount":1,"results":[{"version":"0.9.9"}]})");
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey("CheckAppHaveOnLine"));
    manager->SetOnlineInterface(R"({"resultCount":0,"results":[]})");
    manager->SetOnlineInterface("oops");
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_TRUE(Debug::HistoryContains("ex = "));

    // The same version is live in the store: remembered, and the record is fetched.
    announced.clear();
    manager->SetOnlineInterface(R"({"resultCount":1,"results":[{"version":")" + ServiceConfig::AppVersion + R"("}]})");
    EXPECT_EQ(PlayerPrefs::GetInt("CheckAppHaveOnLine", 0), 1);
    Seconds(0.6);
    EXPECT_EQ(announced.size(), 1u);
}

// A stand-in for the legacy advert manager, lending its copy of the record.
class AdvertLender : public Platform::Behaviour {};

TEST_F(InterfaceRecord, ReviewModeFollowsTheLegacyAdvertManagersRecordOnly) {
    InterfaceManager* manager = Spawn(R"({"market_reviwed_status":1})");
    Seconds(0.6);
    EXPECT_EQ(manager->bwInterface().market_reviwed_status, 1);
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "no legacy advert manager";

    std::unique_ptr<BrookwayInterface> held;
    GameObject* lender = GameObject::Create("AdvertManager");
    InterfaceManager::LendAdvertRecord(lender->AddComponent<AdvertLender>(), &held);
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "a manager without a record";
    held = std::make_unique<BrookwayInterface>();
    EXPECT_TRUE(InterfaceManager::IsFakeGame());
    held->market_reviwed_status = 1;
    EXPECT_FALSE(InterfaceManager::IsFakeGame());
    Object::DestroyImmediate(lender);
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "the loan ends with the manager";

    GameObject* again = GameObject::Create("AdvertManager");
    InterfaceManager::LendAdvertRecord(again->AddComponent<AdvertLender>(), &held);
    EXPECT_FALSE(InterfaceManager::IsFakeGame());
    Engine::Init();
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "a new run starts without the manager";
}

}  // namespace interface_manager_test
