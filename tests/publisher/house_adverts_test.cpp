/*
 * Tests the house adverts, whose images are fetched by address through a scripted HTTP client and
 * shown at an interval measured on the wall clock. The fixture hands AdManager a released record
 * first, then BWScreenAD::Init builds its list from the online parameters and ShowAD opens the
 * canvas if the interval has passed and an image has arrived. Two clocks are in play: Seconds
 * moves engine time, which the downloads need, and WallClock::Advance moves the time of day.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/wall_clock.h"
#include "platform/http/fake_http_client.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/ad_manager.h"
#include "publisher/brookway_interface.h"
#include "publisher/bw_online_config.h"
#include "publisher/bw_screen_ad.h"
#include "publisher/qr_code_pop_up.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace house_adverts_test {

class HouseAdverts : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        fake = std::make_shared<FakeHttpClient>();
        Http::SetClient(fake);
        // Released: not in review mode.
        auto* m = GameObject::Create("AdManager")->AddComponent<AdManager>();
        BrookwayInterface record;
        record.market_reviwed_status = 1;
        m->HandleInterfaceFinish(record);
    }
    void TearDown() override {
        // The parameters, the HTTP client and the clock are shared by all tests, so each is put
        // back here and nothing set for one test reaches the next.
        BWOnlineConfig::dict.clear();
        Http::SetClient(nullptr);
        WallClock::UseSystem();
        EngineTest::TearDown();
    }
    BWScreenAD* Make() {
        auto* ad = GameObject::Create("BWScreenAD")->AddComponent<BWScreenAD>();
        GameObject* c = GameObject::Create("Canvas");
        // Starts hidden, so an active canvas later on shows that ShowAD opened it.
        c->SetActive(false);
        ad->canvas = c->AddComponent<BWScreenADCanvas>();
        return ad;
    }
    TestSupport::TempDir dir{"tg-house-"};
    std::shared_ptr<FakeHttpClient> fake;
};

TEST_F(HouseAdverts, AdvertsAreShownAtTheirIntervalAndOnlyOnceTheirImageLoaded) {
    // The wait is given in minutes, so 2 means 120 s between adverts. The numbers ending the other
    // keys pair an image with its link and may have gaps: 3 and 7 give a list of two.
    BWOnlineConfig::dict = {{"BWADWaitTime", "2"},
                            {"BWADImageUrl3", "https://cdn.example.com/a.png"},
                            {"BWADLineUrl3", "https://store.example.com/a"},
                            {"BWADImageUrl7", "https://cdn.example.com/slow.png"}};
    fake->Script("https://cdn.example.com/a.png", FakeHttpClient::Ok("IMG-A"));
    // The answer takes 600 s while the test runs 1 s of engine time, so this image is still
    // loading at every ShowAD.
    fake->Script("https://cdn.example.com/slow.png", FakeHttpClient::Ok("IMG-B", 600.0));
    WallClock::SetFixed(WallClock::FromLocal(2026, 3, 6, 10, 0, 0));
    BWScreenAD* ad = Make();
    ad->Init();
    ASSERT_EQ(ad->adList.size(), 2u);
    BWScreenAD::ShowAD();
    EXPECT_FALSE(ad->canvas->gameObject()->activeSelf()) << "no image has loaded yet";
    Seconds(1.0);
    BWScreenAD::ShowAD();
    ASSERT_TRUE(ad->canvas->gameObject()->activeSelf()) << "no stored time: at once";
    EXPECT_EQ(ad->canvas->shownImage, "IMG-A") << "the still loading one is skipped";
    ad->canvas->Close();

    // The advert was shown at 10:00:00, so 119 s later is one second too early and the next second
    // completes the 120 s.
    WallClock::Advance(119);
    BWScreenAD::ShowAD();
    EXPECT_FALSE(ad->canvas->gameObject()->activeSelf()) << "10:01:59";
    WallClock::Advance(1);
    BWScreenAD::ShowAD();
    EXPECT_TRUE(ad->canvas->gameObject()->activeSelf()) << "10:02:00";
}

TEST_F(HouseAdverts, WithTheDefaultEmptyAddressTheQrImageFailsAndIsLogged) {
    auto* qr = GameObject::Create("QR")->AddComponent<Plenor::QRCodePopUp>();
    qr->showPane = GameObject::Create("Pane");
    qr->showPane->SetActive(false);
    // Time for the request to fail and be logged before the history is searched.
    Seconds(0.5);
    EXPECT_TRUE(Debug::HistoryContains(Http::kConnectionError));
    qr->ToShow();
    // The pane opens even though the image failed to load; what is missing is the content of
    // qrCode.
    EXPECT_TRUE(qr->showPane->activeSelf());
    EXPECT_TRUE(qr->qrCode.empty());
}

}  // namespace house_adverts_test
