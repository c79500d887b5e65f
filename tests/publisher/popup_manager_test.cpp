#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/pop_up_panel.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui.h"
#include "platform/core/wall_clock.h"
#include "publisher/analytics_service.h"
#include "publisher/bw_id_config.h"
#include "publisher/bw_online_config.h"
#include "publisher/feed_back_button.h"
#include "publisher/interface_manager.h"
#include "publisher/popup_manager.h"
#include "publisher/rate_button.h"
#include "publisher/url_opener.h"
#include "scenes/public_canvas_prefab.h"
#include "startup_fixture.h"

using namespace Platform;

namespace popup_manager_test {

class Prompts : public StartupTest::StartupTest {
protected:
    // The interface manager with a default text, the popup manager, and the
    // record announced.
    PopupManager* Start(const std::string& record) {
        {
            Engine::BuildScope scope;
            interfaceManager = GameObject::Create("InterfaceManager")->AddComponent<InterfaceManager>();
            interfaceManager->defaultConfigAndroid = record;
            manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        }
        Seconds(0.6);
        return manager;
    }
    std::vector<int> Tags() const {
        std::vector<int> tags;
        for (auto& a : manager->shownAlerts) tags.push_back(a.tag);
        return tags;
    }

    Ref<InterfaceManager> interfaceManager;
    Ref<PopupManager> manager;
};

const char* const kRateOn = R"({"comment_ctrl_switch":1,"comment_download_link":"http://store/rate"})";
const char* const kForcedUpdate =
    R"({"itunes_update_ctrl_switch":1,"itunes_is_forced":1,"itunes_updated_url":"http://store/update"})";

TEST_F(Prompts, EveryThirdChanceShowsTheRatePromptOncePerInstallation) {
    Start(kRateOn);
    ASSERT_TRUE(manager->bwInterface);
    PopupManager::ToShowRate();
    PopupManager::ToShowRate();
    EXPECT_TRUE(manager->shownAlerts.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRateTime", -1), 2);
    PopupManager::ToShowRate();
    ASSERT_EQ(Tags(), (std::vector<int>{PopupManager::RateTag}));
    EXPECT_TRUE(manager->shownAlerts[0].fiveStars);
    EXPECT_TRUE(Debug::HistoryContains("show dummy alert view"));
    EXPECT_EQ(PlayerPrefs::GetInt("HaveShowGameRate", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRateTime", -1), 0);

    for (int i = 0; i < 3; ++i) PopupManager::ToShowRate();
    EXPECT_EQ(manager->shownAlerts.size(), 1u) << "shown at most once";

    int rated = 0;
    manager->onRateSure.Add([&] { ++rated; });
    manager->_onAlertViewClick("200,1");
    EXPECT_EQ(UrlOpener::LastOpened(), "http://store/rate");
    EXPECT_EQ(PlayerPrefs::GetInt("HaveRate", 0), 1);
    EXPECT_EQ(rated, 1);
    PopupManager::ToShowRate();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentRateTime", -1), 0) << "no more counting once rated";
}

TEST_F(Prompts, ThePlainRateAlertAndASilentRecord) {
    BWOnlineConfig::dict["UnUseFiveStart"] = "1";
    Start(kRateOn);
    manager->ShowRate();
    ASSERT_EQ(manager->shownAlerts.size(), 1u);
    EXPECT_FALSE(manager->shownAlerts[0].fiveStars);

    Engine::Init();
    PlayerPrefs::DeleteAll();
    Start("");  // rating and updates switched off
    manager->ShowRate();
    manager->ShowUpdate();
    EXPECT_TRUE(manager->shownAlerts.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("HaveShowGameRate"));
}

TEST_F(Prompts, AForcedUpdateReturnsUntilThePlayerStayedAwayLongEnough) {
    WallClock::SetFixed(1'700'000'000);
    Start(kForcedUpdate);
    EXPECT_TRUE(manager->IsForceUpdate());
    manager->ShowUpdate();
    EXPECT_EQ(Tags(), (std::vector<int>{PopupManager::UpdateTag}));
    EXPECT_EQ(AnalyticsService::LastLabel("ShowPopURL"), "http://store/update");

    manager->_onAlertViewClick("250,0");
    EXPECT_EQ(manager->shownAlerts.size(), 2u) << "a forced update cannot be dismissed";

    manager->_onAlertViewClick("250,1");
    EXPECT_EQ(UrlOpener::LastOpened(), "http://store/update");
    EXPECT_EQ(AnalyticsService::LastLabel("ToPopURL"), "http://store/update");
    EXPECT_TRUE(manager->toUpdateURL);
    WallClock::Advance(10);
    manager->OnApplicationFocus(true);
    EXPECT_FALSE(manager->toUpdateURL);
    EXPECT_EQ(manager->shownAlerts.size(), 3u) << "back after 10 s: shown again";

    manager->_onAlertViewClick("250,1");
    WallClock::Advance(60);
    manager->OnApplicationFocus(true);
    EXPECT_EQ(manager->shownAlerts.size(), 3u);
    EXPECT_EQ(PlayerPrefs::GetInt("HasFinishUpdate", 0), 1);
    EXPECT_FALSE(manager->IsForceUpdate());
    manager->ShowUpdate();
    EXPECT_EQ(manager->shownAlerts.size(), 3u) << "a finished forced update is not shown again";
    WallClock::UseSystem();
}

TEST_F(Prompts, ANonForcedUpdateCanBeDeclined) {
    Start(R"({"itunes_update_ctrl_switch":1,"itunes_updated_url":"http://store/update"})");
    manager->ShowUpdate();
    manager->_onAlertViewClick("250,0");
    EXPECT_EQ(manager->shownAlerts.size(), 1u);
    EXPECT_FALSE(manager->IsForceUpdate());
    manager->_onAlertViewClick("250,1");
    EXPECT_FALSE(manager->toUpdateURL) << "only a forced update waits for the player's return";
    manager->_onAlertViewClick("nonsense");
    manager->_onAlertViewClick("999,1");
    EXPECT_EQ(manager->shownAlerts.size(), 1u);
}

TEST_F(Prompts, ThePrivacyNoticeHasItsOwnKey) {
    Start("");
    manager->ShowPrivacy();
    manager->_onAlertViewClick("300,0");
    EXPECT_EQ(UrlOpener::LastOpened(), BWIDConfig::PrivacyURL);
    EXPECT_EQ(Tags(), (std::vector<int>{PopupManager::PrivacyTag, PopupManager::PrivacyTag}));
    manager->_onAlertViewClick("300,1");
    EXPECT_EQ(PlayerPrefs::GetInt("HavePrivacy", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("HavePrivacty"));
    manager->ShowPrivacy();
    EXPECT_EQ(manager->shownAlerts.size(), 2u);
}

// A stand-in for the legacy advert manager, lending its copy of the record.
class AdvertLender : public Platform::Behaviour {};

TEST_F(Prompts, TheRateButtonHidesInReviewModeAndFeedbackShowsTheAddress) {
    Start(kRateOn);
    GameObject* rate = GameObject::Create("RateButton");
    rate->AddComponent<RateButton>();
    Frame();
    EXPECT_FALSE(rate->activeSelf()) << "no legacy advert manager: review mode";

    auto released = std::make_unique<BrookwayInterface>();
    released->market_reviwed_status = 1;
    InterfaceManager::LendAdvertRecord(GameObject::Create("AdvertManager")->AddComponent<AdvertLender>(), &released);
    GameObject* shown = GameObject::Create("RateButton2");
    auto* button = shown->AddComponent<RateButton>();
    Frame();
    EXPECT_TRUE(shown->activeSelf());
    button->ToRate();
    EXPECT_EQ(UrlOpener::LastOpened(), "http://store/rate");
    EXPECT_EQ(PlayerPrefs::GetInt("HaveRate", 0), 1);

    ::Scenes::BuildPublicCanvas();
    Frame();
    GameObject::Create("Feedback")->AddComponent<FeedBackButton>()->TouchButton();
    Seconds(0.5);
    auto texts = UIDriver::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "客服邮箱：\n" + FeedBackButton::ServiceEmail), texts.end());
    EXPECT_TRUE(PopUpPanel::IsShow());
}

}  // namespace popup_manager_test
