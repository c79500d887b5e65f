// The drive as a player has it, through the built game: the truck driven by
// fingers on the driving display's pedals, steering buttons and wheel, the
// camera view kept from one trip to the next, and a photo saved as the
// picture on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/application.h"
#include "platform/render/png.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace drive_controls_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

GameResult Play(const TempDir& scratch, const std::string& data, const std::string& script,
                const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--data-dir", data, "--seed", "7", "--date", kDate, "--script", script};
    args.insert(args.end(), more.begin(), more.end());
    return RunGame(args, scratch);
}

// A data folder whose player chose a control type in the settings, as the
// settings panel stores it.
std::string DataWithControlType(const TempDir& scratch, int type) {
    const std::string data = scratch.File("savedata");
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(data);
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MobileControllerType", type);
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(before);
    return data;
}

std::string StoredValue(const TempDir& scratch, const std::string& data, const std::string& key) {
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    for (const std::string& line : Lines(store.out))
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "";
}

TEST(DriveControlsE2E, TheTruckIsDrivenByFingersOnThePedalsAndTheSteeringButtons) {
    TempDir scratch("tg-drive-");
    GameResult run = Play(scratch, scratch.File("savedata"), (kHere / "drive_by_hand.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "drive_by_hand", run.out);
}

TEST(DriveControlsE2E, DrivenIntoTheLoadingDockTheTruckStopsAndTheTripControllerFeelsIt) {
    TempDir scratch("tg-drive-");
    GameResult run = Play(scratch, scratch.File("savedata"), (kHere / "drive_into_dock.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "drive_into_dock", run.out);
    EXPECT_EQ(CountContaining(run.out, "vehicle hit"), 1);
}

TEST(DriveControlsE2E, WithTheWheelChosenAFingerOnTheWheelSteers) {
    TempDir scratch("tg-drive-");
    GameResult run = Play(scratch, DataWithControlType(scratch, 2), (kHere / "drive_by_wheel.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "drive_by_wheel", run.out);
}

TEST(DriveControlsE2E, WithTiltChosenThePhonesLeanSteers) {
    TempDir scratch("tg-drive-");
    GameResult run = Play(scratch, DataWithControlType(scratch, 1), (kHere / "drive_by_tilt.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "drive_by_tilt", run.out);
}

// The pause page's selector switches the control type while driving: it is
// stored at once, and the driving display follows it.
TEST(DriveControlsE2E, TheControlTypeSwitchedOnThePausePageIsStoredAndTheDisplayFollowsIt) {
    TempDir scratch("tg-drive-");
    const std::string data = scratch.File("savedata");
    GameResult run = Play(scratch, data, (kHere / "pause_control_type.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(StoredValue(scratch, data, "MobileControllerType"), "2");
}

TEST(DriveControlsE2E, TheCabViewChosenInOneTripIsTheViewOfTheNext) {
    TempDir scratch("tg-drive-");
    const std::string data = scratch.File("savedata");
    GameResult run = Play(scratch, data, (kHere / "camera_kept.script").string());
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "camera_kept", run.out);
    EXPECT_EQ(StoredValue(scratch, data, "PlayerCameraMode"), "0") << "the chase view chosen last is stored";
}

// The picture the shutter saves is the screen: every pixel of it but the
// rows and columns the photo controls and the logo take is the pixel of the
// screen drawn just before, the game standing still in between.
TEST(DriveControlsE2E, APhotoIsSavedAsAPngOfTheScreen) {
    TempDir scratch("tg-photo-");
    const std::string data = scratch.File("savedata");
    const std::string screen = scratch.File("screen.png");
    std::ifstream in(kHere / "photo_mode.script");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    script.replace(script.find("SCREEN.png", script.find("screenshot")), 10, screen);
    const std::string scriptFile = scratch.File("photo.script");
    std::ofstream(scriptFile) << script;

    GameResult run = Play(scratch, data, scriptFile, {"--size", "640x360"});
    if (run.err.find("running headless") != std::string::npos) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "photo_mode", run.out);

    // The 5th at 10 o'clock: E and J.
    const fs::path photo = fs::path(data) / "EJScreenshot.png";
    std::vector<uint8_t> p, s;
    int pw = 0, ph = 0, sw = 0, sh = 0;
    ASSERT_TRUE(Platform::ReadPng(photo.string(), p, pw, ph)) << photo;
    ASSERT_TRUE(Platform::ReadPng(screen, s, sw, sh));
    ASSERT_EQ(sw, 640);
    // The preview covers the screen; the capture stays one pixel inside it.
    ASSERT_EQ(pw, 639);
    ASSERT_EQ(ph, 359);
    int compared = 0, differing = 0;
    for (int y = 40; y < 300; ++y)
        for (int x = 20; x < 540; ++x) {
            // The picture's top row is the screen's second.
            const uint8_t* a = &p[(static_cast<size_t>(y) * pw + x) * 4];
            const uint8_t* b = &s[(static_cast<size_t>(y + 1) * sw + x) * 4];
            ++compared;
            if (std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8 || std::abs(a[2] - b[2]) > 8) ++differing;
        }
    EXPECT_LT(differing, compared / 200) << differing << " of " << compared << " pixels differ";
}

}  // namespace drive_controls_e2e_test
