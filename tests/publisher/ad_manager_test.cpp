/*
 * Checks when the ad manager lets an interstitial through and which ad network it picks. The first
 * test counts the ad calls that reach the simulated activity. The others hand a settings record
 * straight to HandleInterfaceFinish and then look at the manager's current targets, so no download
 * is involved. The fixture installs a simulated channel and creates its adapter before each test,
 * and the static AdManager calls work with or without a manager object in the scene.
 */
#include <gtest/gtest.h>

#include "channels/simulated_channel.h"
#include "platform/core/game_object.h"
#include "platform/java/simulated_activity.h"
#include "publisher/ad_manager.h"
#include "publisher/brookway_interface.h"
#include "publisher/bw_id_manager.h"
#include "publisher/channel_adapter.h"
#include "publisher/interface_manager.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace ad_manager_test {

class LegacyMediation : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The channel is installed before the adapter template is looked up by channelType below.
        Channels::SimulatedChannel::Install(BWIDManager::ChannelType::Vivo);
        EngineTest::SetUp();
        ChannelTemplate sdk = ChannelAdapter::TemplatesFor(BWIDManager::channelType).adapter;
        sdk.Instantiate(nullptr);
        Seconds(1.5);  // the interstitials loaded
    }
    // Image and video ads both count as interstitials, so the tests need not know which kind the
    // channel chose to show.
    static int Interstitials() {
        return SimulatedActivity::CallCount("ShowImageAd") + SimulatedActivity::CallCount("ShowVideoAd");
    }
};

TEST_F(LegacyMediation, TheOverGameInterstitialWaitsSixtySecondsOfRunningTimeWithAManager) {
    AdManager::ShowOverAD();
    AdManager::ShowOverAD();
    EXPECT_EQ(Interstitials(), 2) << "without a manager every call goes to the facade";

    GameObject::Create("AdManager")->AddComponent<AdManager>();
    Seconds(30.0);
    AdManager::ShowOverAD();
    EXPECT_EQ(Interstitials(), 2) << "30 s of running time";
    // 61 s have now passed since the manager was added. The refused call at 30 s did not restart
    // the wait, or this one would be refused too.
    Seconds(31.0);
    AdManager::ShowOverAD();
    EXPECT_EQ(Interstitials(), 3);
    // The call that went through did restart it: only 30 of the next 60 seconds have passed.
    Seconds(30.0);
    AdManager::ShowOverAD();
    EXPECT_EQ(Interstitials(), 3) << "30 s since the previous one";
}

TEST_F(LegacyMediation, ReviewStatusZeroMakesThePlaceholderEveryTargetAndTheGameFake) {
    auto* m = GameObject::Create("AdManager")->AddComponent<AdManager>();
    EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "no record yet";
    BrookwayInterface record;
    record.market_reviwed_status = 0;
    m->HandleInterfaceFinish(record);
    EXPECT_TRUE(InterfaceManager::IsFakeGame());
    ASSERT_NE(m->targetBanner, nullptr);
    // Both targets are the same placeholder object, not two objects of one kind.
    EXPECT_EQ(m->targetBanner, m->targetInterstitial);
    EXPECT_EQ(m->targetInterstitial->Name(), "AdDummyImplemention");

    // A status of 1 ends the fake state, and the switches then decide for each kind of ad. Only
    // pop switches are on, so the interstitial gets a network while the banner target goes back to
    // null.
    record.market_reviwed_status = 1;
    record.ctrl_pop_switch = 1;
    record.ctrl_enginead_pop_switch = 1;
    m->HandleInterfaceFinish(record);
    EXPECT_FALSE(InterfaceManager::IsFakeGame());
    EXPECT_EQ(m->targetInterstitial->Name(), "AdEngineAdsImplemention");
    EXPECT_EQ(m->targetBanner, nullptr) << "no banner switch is on";
}

TEST_F(LegacyMediation, InterstitialChoiceFollowsRankSwitchAndInterval) {
    auto* m = GameObject::Create("AdManager")->AddComponent<AdManager>();
    BrookwayInterface record;
    record.market_reviwed_status = 1;
    record.ctrl_admob_pop_switch = 1;
    record.ctrl_enginead_pop_switch = 1;
    // The lower level is tried first, so the engine network at 0 comes before AdMob at 1.
    record.admob_pop_level = 1;
    record.enginead_pop_level = 0;
    // The first pick starts this interval. The second call follows with no time in between, so the
    // choice falls through to the next rank.
    record.ctrl_enginead_pop_time = 30;
    record.ctrl_bu_pop_switch = 1;  // an empty slot: skipped
    // It shares the best rank with the engine network, so the test also shows that an empty slot
    // does not block the networks after it.
    record.bu_pop_level = 0;
    m->HandleInterfaceFinish(record);
    m->InterstitialSafe(true);
    EXPECT_EQ(m->targetInterstitial->Name(), "AdEngineAdsImplemention") << "rank 0 first";
    m->InterstitialSafe(true);
    EXPECT_EQ(m->targetInterstitial->Name(), "AdMobImplemention") << "the engine network's interval has not passed";
    // The false argument consults a separate set of switches. None of them is set in the record,
    // which leaves the placeholder.
    m->InterstitialSafe(false);
    EXPECT_EQ(m->targetInterstitial->Name(), "AdDummyImplemention") << "no unsafe switch is on";
    EXPECT_FALSE(AdManager::IsRewardReady());
}

}  // namespace ad_manager_test
