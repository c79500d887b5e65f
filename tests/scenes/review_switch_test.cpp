// The review switch as the game meets it: the loading screen's interface
// record reaches the legacy advert manager, which stays for the run, so
// InterfaceManager::IsFakeGame answers from that record in the menu and in
// the game scene alike. Only a released record (status 1, the shipped one)
// turns review mode off.
#include <gtest/gtest.h>

#include "platform/storage/player_prefs.h"

#include <string>

#include "framework/scene_flow/scene_config.h"
#include "platform/core/scene_manager.h"
#include "publisher/ad_manager.h"
#include "publisher/interface_manager.h"
#include "support/menu_scene_fixture.h"

namespace review_switch_test {

struct ReviewCase {
    const char* name;
    // The record text the loading screen reads; empty: the shipped one.
    const char* record;
    bool fakeGame;
};

class ReviewSwitch : public TestSupport::MenuSceneTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewSwitch, TheLoadingScreensRecordDecidesTheMenuAndTheGameScene) {
    const ReviewCase& c = GetParam();
    // The intro of a new career was seen: the loading screen leaves for the menu.
    Platform::PlayerPrefs::SetInt("EnterGuide", 1);
    Platform::SceneManager::LoadScene("LoadingScene", Platform::LoadSceneMode::Single);
    Frame();
    ASSERT_NE(InterfaceManager::Instance(), nullptr);
    if (*c.record) InterfaceManager::Instance()->defaultConfigAndroid = c.record;
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "no record yet";
    for (int i = 0; i < 120 && ActiveScene() != SceneConfig::MenuScene; ++i) Seconds(0.5);
    ASSERT_EQ(ActiveScene(), SceneConfig::MenuScene);
    Frame(3);
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_EQ(InterfaceManager::IsFakeGame(), c.fakeGame) << "in the menu";
    EXPECT_EQ(AdManager::Instance()->gameObject()->name(), "AdManager") << "the loading screen's manager";

    Platform::SceneManager::LoadScene(SceneConfig::GameScene, Platform::LoadSceneMode::Single);
    Frame(3);
    ASSERT_EQ(ActiveScene(), SceneConfig::GameScene);
    EXPECT_EQ(InterfaceManager::IsFakeGame(), c.fakeGame) << "in the game scene";
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReviewSwitch,
    testing::Values(ReviewCase{"Shipped", "", false},
                    ReviewCase{"InReview", R"({"market_reviwed_status": 0, "ctrl_pop_switch": 0})", true},
                    ReviewCase{"Rejected", R"({"market_reviwed_status": 2})", true},
                    ReviewCase{"Unreadable", "{ market", true}),
    [](const testing::TestParamInfo<ReviewCase>& info) { return std::string(info.param.name); });

class MenuOnItsOwn : public TestSupport::MenuSceneTest {};

// A menu entered on its own (no loading screen) places a manager without a
// record: review mode stays on.
TEST_F(MenuOnItsOwn, KeepsReviewModeWithoutARecord) {
    LoadMenu();
    Seconds(1.0);
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_EQ(AdManager::Instance()->gameObject()->name(), "MenuAds");
    EXPECT_TRUE(InterfaceManager::IsFakeGame());
}

}  // namespace review_switch_test
