// Golden screenshots of the trip at 640 x 360, compared with the committed
// PNGs in tests/golden/ within the tolerance of render/golden_compare.h
// (TG_UPDATE_GOLDEN=1 writes them anew): the driving display of a job
// started from the menu while the vehicle pulls away, the loaded truck with
// its trailer in the chase view, and, on the driving
// display's own canvas, the loading progress page and the settlement of a
// delivered order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "framework/popups/public_canvas.h"
#include "platform/core/screen.h"
#include "platform/render/png.h"
#include "platform/render/render_system.h"
#include "render/golden_compare.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/trip_canvas_prefab.h"
#include "support/temp_dir.h"
#include "trip/over_panel.h"
#include "trip/truck_trigger_event_pane.h"
#include "trip/trip_fixture.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

// The first order of Beijing (to Tianjin) from a fresh start, the game
// scene, two seconds of full throttle.
TEST(TripGoldenScreens, TheDrivingDisplayLooksAsCommitted) {
    TestSupport::ExpectFirstOrderScreenLooksAsCommitted("trip_hud", "wait 0.5\nhold gas 2\n");
}

// The same order loaded at its departure centre: the tractor's trailer
// stands coupled behind it on the road, the chase camera set back and up to
// frame both.
TEST(TripGoldenScreens, TheLoadedTruckAndItsTrailerInTheChaseViewLookAsCommitted) {
    TestSupport::ExpectFirstOrderScreenLooksAsCommitted("trip_trailer", "tap 装货 10\ntap 1金条\ntap 5金条\nwait 3\n");
}

// The driving display's canvas over a job of the trip fixture, drawn
// offscreen at 640 x 360.
class TripPagesOnScreen : public TestSupport::TripTest {
protected:
    TestSupport::TempDir shots{"tg-golden-"};
    GameCanvas* canvas = nullptr;

    void SetUp() override {
        TripTest::SetUp();
        Platform::Screen::SetResolution(640, 360);
        if (!Platform::RenderSystem::Start({Platform::SurfaceKind::Offscreen, 640, 360}))
            GTEST_SKIP() << "no offscreen OpenGL here";
        StartJob();
        Player();
        Levels();
        Scenes::BuildPublicCanvas();
        canvas = Scenes::BuildTripCanvas();
        Frame();
    }
    void TearDown() override {
        Platform::RenderSystem::Stop();
        TripTest::TearDown();
    }
    // Draws a frame and compares it with the golden.
    void ExpectLooksAsCommitted(const std::string& name) {
        Frame();
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(Platform::RenderSystem::ReadPixels(rgba, w, h));
        const fs::path file = fs::path(shots.path()) / (name + ".png");
        ASSERT_TRUE(Platform::WritePng(file.string(), rgba, w, h));
        std::string why;
        EXPECT_TRUE(MatchesGolden(name, file, why)) << why;
    }
};

TEST_F(TripPagesOnScreen, TheLoadingProgressPageLooksAsCommitted) {
    TruckTriggerEventPane* hub = TruckTriggerEventPane::Instance();
    ASSERT_TRUE(hub && hub->progressPane);
    hub->currentType = TruckEventTrigger::TriggerType::Load;
    hub->progressPane->Show();
    Seconds(3.0);  // a third of the way
    ExpectLooksAsCommitted("trip_loading");
}

TEST_F(TripPagesOnScreen, TheSettlementLooksAsCommitted) {
    canvas->gamePanel->GameWin();
    Seconds(4.0);  // the counts have run up
    ASSERT_TRUE(canvas->goodsOverPanel->gameObject()->activeSelf());
    ExpectLooksAsCommitted("trip_settlement");
}

}  // namespace
