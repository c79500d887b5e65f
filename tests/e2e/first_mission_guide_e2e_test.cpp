// The scripted first mission's controls walkthrough, played through real
// taps from a save whose first-mission switch is on; and an ordinary save
// meets none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace first_mission_guide_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

// Each test writes its starting state into the preferences of a new data folder, then runs the
// game on that folder with a fixed seed and date, so the stored values are what sets one career
// apart from another. The guided runs are checked against a trace, and one of them also against
// the store it leaves behind. The ordinary run is checked by the expectations inside its own
// script.
const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

// A begun career past the menu tutorial, with the first-mission switch as
// given (0: off, 1: the walkthrough, 2: the port).
std::string Career(const TempDir& scratch, int firstMission) {
    const std::string data = scratch.File("savedata");
    // The preferences and the data path are static state of the test process. The store is closed
    // before the path moves and reloaded after it, so the writes land in the new folder, and the
    // old path is put back at the end for whatever runs next.
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(data);
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MenuGuideStep", 6);
    Platform::PlayerPrefs::SetString("UserLastVersion", "2.3.0");
    // With 0 the key is not written at all, so the ordinary career stands for a save that lacks
    // the switch, not for one that stores 0.
    if (firstMission) Platform::PlayerPrefs::SetInt("FirstMissionGameGuide", firstMission);
    // The values must be saved and the store closed before the caller starts the game on the same
    // folder.
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(before);
    return data;
}

TEST(FirstMissionGuideE2E, TheWalkthroughStepsThroughTheControlsAndHandsOverToTheNavigation) {
    TempDir scratch("tg-e2e-");
    const std::string data = Career(scratch, 1);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                            (kHere / "first_mission_guide.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "first_mission_guide", r.out);
}

TEST(FirstMissionGuideE2E, ThePortsScriptIntroducesThePortReturnsTheCameraAndWaitsForTheSeatBelt) {
    TempDir scratch("tg-e2e-");
    const std::string data = Career(scratch, 2);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                            (kHere / "first_mission_port.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "first_mission_port", r.out);
}

TEST(FirstMissionGuideE2E, ThePortsScriptRefuelsDrivesBackParksAndPaysTheFarewellSalary) {
    TempDir scratch("tg-e2e-");
    // The same switch value as in the test before, but in a new folder, so this run starts the
    // port's script from its beginning.
    const std::string data = Career(scratch, 2);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                            (kHere / "first_mission_port_drive.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "first_mission_port_drive", r.out);
    // A second start on the same folder lists what the played game left stored.
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    // The fresh career's 5,000 and the salary of 8,000, less the refuelling's
    // premium shortcut only (paid in gold bars).
    EXPECT_EQ(CountContaining(store.out, "PlayerMoney = 13000"), 1) << store.out;
}

TEST(FirstMissionGuideE2E, AnOrdinaryCareerDrivesWithoutTheWalkthrough) {
    TempDir scratch("tg-e2e-");
    const std::string data = Career(scratch, 0);
    const std::string script = scratch.File("plain.script");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game reads it. Its expect-text line asks for a text in the game scene first, so
    // the two expect-no-text lines are not met merely by an empty screen.
    std::ofstream(script) << "wait 0.5\ntap 同意\nwait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
                             "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1\n"
                             "wait 0.5\ntap 开始任务\nwait-scene BSGameScene 10\nwait 1\nexpect-text 定速\n"
                             "expect-no-text 欢迎来到岚途！\nexpect-no-text 下一步\n";
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script", script}, scratch);
    // The exit status is the only check here, so the script's expectations count through it, and
    // the output is printed with the errors to show where the run stood.
    EXPECT_EQ(r.status, 0) << r.err << r.out;
}

}  // namespace first_mission_guide_e2e_test
