// Golden screenshots of the driving display with each control type the
// player can choose (touch buttons, tilt, steering wheel) at 640 x 360 and
// 1280 x 720, the first order of Beijing just started; the wheel is shown
// turned by a finger. TG_UPDATE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/truckgame/runner.h"
#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "render/golden_compare.h"
#include "support/temp_dir.h"
#include "support/intro_seen_main.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    int controlType;
    int width, height;
};

class DriveControlsScreens : public ::testing::TestWithParam<Shot> {};

TEST_P(DriveControlsScreens, TheDrivingDisplayWithTheChosenControlsLooksAsCommitted) {
    const Shot& shot = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out(dir.path());
    // The control type as the settings panel stores it.
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath((out / "save").string());
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MobileControllerType", shot.controlType);
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();

    std::string steps = "wait 0.5\n";
    if (shot.controlType == 2)
        steps += "touch-down GameCanvas/GamePanel/DriveHud/SteeringWheel\n"
                 "touch-move GameCanvas/GamePanel/DriveHud/SteeringWheel 0 -100\n"
                 "touch-move GameCanvas/GamePanel/DriveHud/SteeringWheel 100 0\n";
    const fs::path png = out / (std::string(shot.name) + ".png");
    const fs::path script = out / "shot.script";
    std::ofstream(script) << TestSupport::kFirstBeijingOrderScript << steps << "screenshot " << png.string() << "\n";

    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    const std::string size = std::to_string(shot.width) + "x" + std::to_string(shot.height);
    const int status = TestSupport::MainWithIntroSeen({"--seed", "7", "--date", "2026-03-05 10:20", "--size", size, "--data-dir",
                                        (out / "save").string(), "--script", script.string()},
                                       in, stdoutText, stderrText);
    Platform::Application::SetPersistentDataPath(before);
    if (stderrText.str().find("running headless") != std::string::npos) GTEST_SKIP() << stderrText.str();
    ASSERT_EQ(status, 0) << stderrText.str() << stdoutText.str();
    std::string why;
    EXPECT_TRUE(TestSupport::MatchesGolden(shot.name, png, why)) << why;
}

INSTANTIATE_TEST_SUITE_P(EachControlType, DriveControlsScreens,
                         ::testing::Values(Shot{"drive_buttons_640", 0, 640, 360}, Shot{"drive_tilt_640", 1, 640, 360},
                                           Shot{"drive_wheel_640", 2, 640, 360},
                                           Shot{"drive_buttons_1280", 0, 1280, 720},
                                           Shot{"drive_tilt_1280", 1, 1280, 720},
                                           Shot{"drive_wheel_1280", 2, 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The left indicator, the low beam and the wipers switched on and the cab
// view chosen: each button shows its state.
TEST(DriveControlsScreens, TheSwitchedButtonsShowTheirStateInTheCabView) {
    TestSupport::ExpectFirstOrderScreenLooksAsCommitted("drive_cab_switched",
                                                        "wait 0.5\ntap 左转\ntap 大灯\ntap 雨刷\ntap 视角\nwait 0.5\n");
}

}  // namespace
