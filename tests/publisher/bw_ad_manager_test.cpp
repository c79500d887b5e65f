/*
 * Drives the static advert facade against an adapter that writes down what reaches it, so a test
 * can tell a request that passed the facade's guards from one held back. The fixture creates a
 * facade component and a recording adapter and runs one frame before the test body starts. The
 * shown flag, close count and cool-down maxima are statics of the facade, which tests read and set
 * directly. Later tests work through components instead: marked screens that want the banner while
 * enabled, and house banners that change their sprites on timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "publisher/bw_ad_manager.h"
#include "publisher/channel_adapter.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace bw_ad_manager_test {

// An adapter that notes what the facade asked of it.
class RecordingAdapter : public ChannelAdapter {
public:
    // Requests in order of arrival. The labels are this class's own: "Image" and "Video" are the
    // two interstitial calls and "Splash" is ShowSplash, so expectations must use these spellings.
    std::vector<std::string> calls;
    // Starts false, so a test has to turn it on before the facade may answer that a reward is
    // ready.
    bool rewardReady = false;

    // Registration makes this object the one ChannelAdapter::Current answers with, which is how
    // the facade's static calls find it.
    void Awake() override { RegisterAsCurrent(); }
    void Login() override { calls.push_back("Login"); }
    void Certification() override { calls.push_back("Certification"); }
    void Jump() override { calls.push_back("Jump"); }
    void ExitGame() override { calls.push_back("ExitGame"); }
    void ShowSplash() override { calls.push_back("Splash"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowInterstitialImage() override { calls.push_back("Image"); }
    void ShowInterstitialVideo() override { calls.push_back("Video"); }
    void ShowReward() override { calls.push_back("Reward"); }
    bool IsRewardReady() const override { return rewardReady; }

    int Count(const std::string& call) const {
        int n = 0;
        // The comparison gives a bool that adds as 0 or 1: with calls Image, Video, Image the
        // count for "Image" is 2.
        for (auto& c : calls) n += c == call;
        return n;
    }
};

class AdvertFacade : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        facade = GameObject::Create("BWADManager")->AddComponent<BWADManager>();
        adapter = GameObject::Create("Channel")->AddComponent<RecordingAdapter>();
        Frame();
    }
    BWADManager* facade = nullptr;
    RecordingAdapter* adapter = nullptr;
};

TEST_F(AdvertFacade, WithoutAnAdapterEveryRequestIsSilentAndNoRewardIsReady) {
    // Immediate destruction matters here: Current has to be null by the next line, with no frame
    // run in between.
    Object::DestroyImmediate(adapter->gameObject());
    ASSERT_EQ(ChannelAdapter::Current(), nullptr);
    BWADManager::ShowBanner();
    BWADManager::HideBanner();
    BWADManager::ShowSpashADOneTime();
    BWADManager::ShowInterstitialAD();
    BWADManager::ShowRewardAD();
    EXPECT_FALSE(BWADManager::IsRewardReady());
    // The reports still reach their subscribers; with none they do nothing.
    BWADManager::RewardComplete();
    int heard = 0;
    Handler<> h([&] { ++heard; });
    BWADManager::onRewardUnFinish.Add(h);
    BWADManager::RewardUnFinishClose();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Debug::HistoryContains("$$$$$$$$$$$$RewardUnFinishClose"));
}

TEST_F(AdvertFacade, RewardReadinessAndShowGoToTheAdapter) {
    // The same question is answered false and then true with nothing but the adapter's field
    // changed in between, so the facade asks the adapter afresh and keeps no copy.
    EXPECT_FALSE(BWADManager::IsRewardReady());
    adapter->rewardReady = true;
    EXPECT_TRUE(BWADManager::IsRewardReady());
    BWADManager::ShowRewardAD();
    EXPECT_EQ(adapter->calls, std::vector<std::string>{"Reward"});
}

TEST_F(AdvertFacade, BannerIsRequestedOnceWhileShownAndStaysAwayAfterTheFifthClose) {
    BWADManager::ShowBanner();
    BWADManager::ShowBanner();
    EXPECT_EQ(adapter->Count("ShowBanner"), 1) << "a banner believed shown is not asked for again";
    EXPECT_TRUE(Debug::HistoryContains("***************ShowBanner"));

    // A close by the player leaves the facade believing the banner stands.
    BWADManager::BannerClose();
    BWADManager::ShowBanner();
    EXPECT_EQ(adapter->Count("ShowBanner"), 1);
    EXPECT_TRUE(BWADManager::bannerIsShow);

    // The first close was made above, so the loop starts at 2 and its counter equals the number of
    // banners requested so far. In the first pass HideBanner clears the shown flag, ShowBanner
    // makes request 2 and BannerClose records close 2. Without the hide, ShowBanner would be
    // ignored as in the lines above.
    for (int close = 2; close <= 5; ++close) {
        BWADManager::HideBanner();
        BWADManager::ShowBanner();
        EXPECT_EQ(adapter->Count("ShowBanner"), close);
        BWADManager::BannerClose();
    }
    EXPECT_EQ(BWADManager::bannerCloseTimes, 5);
    // Clears the shown flag, so that the five closes and not a banner believed shown are what hold
    // back the two requests below.
    BWADManager::HideBanner();
    BWADManager::ShowBanner();
    BWADManager::ShowBanner();
    EXPECT_EQ(adapter->Count("ShowBanner"), 5) << "no banner for the rest of the run";
    // Four hides from the loop and one after it: reaching the close limit stops shows but still
    // lets a hide through.
    EXPECT_EQ(adapter->Count("HideBanner"), 5);
}

TEST_F(AdvertFacade, InterstitialsAlternateImageFirstAndTheSplashComesOncePerRun) {
    // Four calls make two full rounds, so the step from video back to image is checked as well as
    // the one from image to video.
    for (int i = 0; i < 4; ++i) BWADManager::ShowInterstitialAD();
    EXPECT_EQ(adapter->calls, (std::vector<std::string>{"Image", "Video", "Image", "Video"}));

    adapter->calls.clear();
    BWADManager::ShowSpashADOneTime();
    BWADManager::ShowSpashADOneTime();
    EXPECT_EQ(adapter->calls, std::vector<std::string>{"Splash"});
    BWADManager::ShowSpashAD();
    EXPECT_EQ(adapter->Count("Splash"), 2) << "the plain request has no once-per-run guard";
}

TEST_F(AdvertFacade, NewRunStartsTheFacadeAfresh) {
    BWADManager::ShowSpashADOneTime();
    BWADManager::ShowInterstitialAD();
    // The calls above move the splash flag, the alternation and the close count off their starting
    // values. Without them the checks below would pass even if a new run reset nothing.
    for (int i = 0; i < 5; ++i) BWADManager::BannerClose();
    Engine::Init();
    EXPECT_TRUE(BWADManager::firstShowSpashAD);
    EXPECT_EQ(BWADManager::interstitialType, 0);
    EXPECT_EQ(BWADManager::bannerCloseTimes, 0);
    // The fixture's facade object belonged to the run that ended, so there is no instance until a
    // new one is created.
    EXPECT_EQ(BWADManager::Instance(), nullptr);
}

// The build's maxima are 0; with tuned ones the cool-downs hold, counted
// down by the facade's component on scaled time.
TEST_F(AdvertFacade, CoolDownsHoldRequestsUntilSpentOnScaledTime) {
    BWADManager::bannerCloseMaxCD = 10.0f;
    BWADManager::ShowBanner();
    BWADManager::BannerClose();
    // With the shown flag cleared, the cool-down is the one thing left that can refuse the next
    // request.
    BWADManager::HideBanner();
    Time::SetTimeScale(0.5f);
    Seconds(9.0);  // 4.5 s of game time
    BWADManager::ShowBanner();
    EXPECT_EQ(adapter->Count("ShowBanner"), 1);
    // 10 s less the 4.5 s spent leaves about 5.5 s, which the log line prints as 5.
    EXPECT_TRUE(Debug::HistoryContains("$$$$$$$$$$$$Banner CD未到，剩余：5"));
    // At half speed this adds 5.6 s to the 4.5 s, 10.1 s of game time in all and just past the
    // wait of 10 s.
    Seconds(11.2);
    BWADManager::ShowBanner();
    EXPECT_EQ(adapter->Count("ShowBanner"), 2);

    Time::SetTimeScale(1.0f);
    BWADManager::InterstitialMaxShowCD = 2;
    BWADManager::InterstitialMaxCD = 3.0f;
    BWADManager::ShowInterstitialAD();  // shows, then holds two calls and 3 s
    // A refused call itself spends one of the held calls: this one logs 2 left, the next logs 1,
    // and the one after finds the count spent and reports the time. That time is still the full 3
    // s because no frame runs between the calls.
    BWADManager::ShowInterstitialAD();
    EXPECT_TRUE(Debug::HistoryContains("$$$$$$$$$$$$插屏展示次数CD未到，剩余：2"));
    BWADManager::ShowInterstitialAD();
    EXPECT_TRUE(Debug::HistoryContains("$$$$$$$$$$$$插屏展示次数CD未到，剩余：1"));
    BWADManager::ShowInterstitialAD();
    EXPECT_TRUE(Debug::HistoryContains("$$$$$$$$$$$$插屏时间CD未到，剩余：3"));
    EXPECT_EQ(adapter->Count("Image") + adapter->Count("Video"), 1) << "nothing shown while a cool-down holds";
    // The call count is already spent, so at normal scale 3.1 s is enough to outlast the remaining
    // 3 s.
    Seconds(3.1);
    BWADManager::ShowInterstitialAD();
    // The first show was an image, and the three refused calls did not move the alternation, so
    // the video is next.
    EXPECT_EQ(adapter->calls.back(), "Video");
    EXPECT_EQ(adapter->Count("Image"), 1);
}

class BannerMarks : public AdvertFacade {
protected:
    BWADBannerShow* Mark(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The object is switched off before the component goes on, so a mark does not count as
        // enabled until the test activates its screen.
        go->SetActive(false);
        return go->AddComponent<BWADBannerShow>();
    }
};

TEST_F(BannerMarks, BannerStandsWhileAnyMarkedScreenIsEnabled) {
    BWADBannerShow* a = Mark("ShopScreen");
    BWADBannerShow* b = Mark("MapScreen");
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(BWADBannerShow::showList().size(), 2u);
    Seconds(0.05);
    EXPECT_EQ(adapter->Count("ShowBanner"), 0) << "the check waits 0.1 s";
    // Brings the total to 0.15 s, past the wait. Two screens enabled together still lead to a
    // single request.
    Seconds(0.1);
    EXPECT_EQ(adapter->Count("ShowBanner"), 1);

    a->gameObject()->SetActive(false);
    // This is longer than the check's wait, so the missing hide is due to the second screen still
    // being enabled and not to a check yet to run.
    Seconds(0.2);
    EXPECT_EQ(adapter->Count("HideBanner"), 0);
    b->gameObject()->SetActive(false);
    // Hiding waits just as showing does: nothing after 0.05 s, and the request is there after 0.15
    // s.
    Seconds(0.05);
    EXPECT_EQ(adapter->Count("HideBanner"), 0);
    Seconds(0.1);
    EXPECT_EQ(adapter->Count("HideBanner"), 1);
    EXPECT_FALSE(BWADManager::bannerIsShow);

    // Destroying the last enabled screen hides at once.
    b->gameObject()->SetActive(true);
    Seconds(0.2);
    EXPECT_EQ(adapter->Count("ShowBanner"), 2);
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(adapter->Count("HideBanner"), 2);
    EXPECT_TRUE(BWADBannerShow::showList().empty());
}

TEST_F(BannerMarks, ModalPageStretchesTheBannerCheck) {
    // At this scale the 5 s below amount to 0.00005 s of game time, far short of the 0.1 s wait.
    // The check runs on scaled time and is put off, not lost: it completes once the scale is back
    // at 1.
    Time::SetTimeScale(1e-5f);
    Mark("ShopScreen")->gameObject()->SetActive(true);
    Seconds(5.0);
    EXPECT_EQ(adapter->Count("ShowBanner"), 0);
    Time::SetTimeScale(1.0f);
    Seconds(0.15);
    EXPECT_EQ(adapter->Count("ShowBanner"), 1);
}

// In a fresh run there is no released interface record: review mode.
TEST_F(AdvertFacade, ReviewModeHouseBannersShowAndCycleTheirImages) {
    auto first = Sprite::Create("banner_a", 640.0f, 100.0f);
    auto second = Sprite::Create("banner_b", 640.0f, 100.0f);

    GameObject* fakeObject = GameObject::CreateWith<RectTransform>("FakeBanner");
    auto* fakeImage = fakeObject->AddComponent<Image>();
    // Switched off beforehand, so the enabled check further down shows that the component turned
    // it on.
    fakeImage->SetEnabled(false);
    auto* fake = fakeObject->AddComponent<FakeBanner>();
    fake->spriteList = {first, second};
    GameObject::Create("HideInReview")->AddComponent<FakeHide>();

    GameObject* dummyObject = GameObject::CreateWith<RectTransform>("DummyBanner");
    auto* dummyImage = dummyObject->AddComponent<Image>();
    auto* dummy = dummyObject->AddComponent<DummyBanner>();
    dummy->sprites = {first, second};
    dummy->interval = 2.0f;
    // The sprite lists and the interval are filled in before this first frame, after which both
    // banners are expected to show an image already.
    Frame();

    EXPECT_TRUE(fakeImage->enabled());
    EXPECT_EQ(fakeImage->spriteName(), "banner_b") << "the first image shown is slot 1";
    EXPECT_EQ(GameObject::Find("HideInReview"), nullptr);
    EXPECT_EQ(dummyImage->spriteName(), "banner_a");
    Seconds(2.1);
    EXPECT_EQ(dummyImage->spriteName(), "banner_b");
    Seconds(2.1);
    EXPECT_EQ(dummyImage->spriteName(), "banner_a");
    // 2.1 + 2.1 + 16.0 gives 20.2 s since the first image, just past the 20 s period. With two
    // sprites the slot after 1 is 0, which holds banner_a.
    Seconds(16.0);
    EXPECT_EQ(fakeImage->spriteName(), "banner_a") << "20 s later the next slot, wrapping";
}

}  // namespace bw_ad_manager_test
