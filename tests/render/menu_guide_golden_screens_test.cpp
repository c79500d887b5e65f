// Golden screenshots of the skill guide's first bubble on the skills screen
// at two screen shapes, 16:9 (1280 x 720) and 4:3 (1024 x 768), from a
// career whose stored guide step asks for the skill guide. Compared as in
// golden_screens_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "render/golden_compare.h"
#include "support/temp_dir.h"

namespace menu_guide_golden_screens_test {

namespace fs = std::filesystem;
using TestSupport::MatchesGolden;
using TestSupport::RunScreensScript;
using TestSupport::ScreensRun;

// Seeds a data folder with the preferences of a career already at the given guide step, before the
// game starts on it. PlayerPrefs and the persistent path are shared by the whole process, so the
// order matters: close the current store, switch the path, reload, write, save, close again. The
// tests call this with out/save, the folder RunScreensScript passes as --data-dir, and must do so
// before the run. With firstMission 0 the FirstMissionGameGuide key is not written at all.
void StoreGuideStep(const fs::path& data, int step, int firstMission = 0) {
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(data.string());
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MenuGuideStep", step);
    Platform::PlayerPrefs::SetString("UserLastVersion", "2.3.0");
    if (firstMission) Platform::PlayerPrefs::SetInt("FirstMissionGameGuide", firstMission);
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();
    // The former path is put back so that later code in this process doesn't go on using the
    // test's temporary folder.
    Platform::Application::SetPersistentDataPath(before);
}

// The parameter is the screen size, used both for the run and as the golden's suffix, so each test
// here compares against two goldens.
class MenuGuideScreens : public testing::TestWithParam<const char*> {};

TEST_P(MenuGuideScreens, TheSkillGuidesFirstBubbleLooksAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    StoreGuideStep(out / "save", 7);
    const std::string script =
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1.5\ntap-path MenuRoot/TruckFactoryPanel/ShowroomDragBoard\nwait 1\n"
        "tap-path MenuRoot/TruckFactoryPanel/ShowroomDragBoard\nwait 1\ntap 部门\nwait 1\ntap 技能中心\nwait 1.5\n"
        "screenshot " +
        (out / "skill.png").string() + "\n";
    // The name "skill" only names the script file, skill.script; the shot's path is written in the
    // script itself.
    ScreensRun run = RunScreensScript(out, "skill", script, size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string golden = "guide_skill_" + size;
    fs::rename(out / "skill.png", out / (golden + ".png"));
    std::string why;
    EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
}

// The scripted first mission's walkthrough at its gear step: the display
// hidden, the gear lifted with the pointer over it.
TEST_P(MenuGuideScreens, TheFirstMissionWalkthroughsGearStepLooksAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    // The 1 stored as FirstMissionGameGuide brings up the first mission's walkthrough; the port
    // test below stores 2 with the same step 6.
    StoreGuideStep(out / "save", 6, 1);
    std::string script =
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
        "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1\nwait 0.5\n"
        "tap 开始任务\nwait-scene BSGameScene 10\nwait 1\n";
    // Six taps on the next button lead to the gear step. Each has its own half second, 3 s in all,
    // and another second passes before the shot. A step added to or removed from the walkthrough
    // changes the count needed here.
    for (int i = 0; i < 6; ++i) script += "tap 下一步\nwait 0.5\n";
    script += "wait 1\nscreenshot " + (out / "gear.png").string() + "\n";
    ScreensRun run = RunScreensScript(out, "gear", script, size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string golden = "guide_first_mission_" + size;
    fs::rename(out / "gear.png", out / (golden + ".png"));
    std::string why;
    EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
}

// The port's script at its seat-belt step: the belt lifted, the next
// button held back until it is fastened.
TEST_P(MenuGuideScreens, ThePortScriptsSeatBeltStepLooksAsCommitted) {
    const std::string size = GetParam();
    TestSupport::TempDir dir("tg-golden-");
    const fs::path out = fs::path(dir.path());
    StoreGuideStep(out / "save", 6, 2);
    // The way to the order is the same as in the test above, but here three taps on the next
    // button reach the belt step, with waits of 0.5, 2 and 1 s after them.
    const std::string script =
        "tap 同意\nwait-scene BSMenuScene 60\nwait 1\ntap 任务地图\nwait 1\ntap 北京\nwait 1\n"
        "tap-path MenuRoot/TaskMapPanel/InfoPane/InUsePage/TaskListPane/TaskScroll/Layout/TaskUnit1\nwait 0.5\n"
        "tap 开始任务\nwait-scene BSGameScene 10\nwait 1\ntap 下一步\nwait 0.5\ntap 下一步\nwait 2\ntap 下一步\nwait 1\n"
        "screenshot " +
        (out / "belt.png").string() + "\n";
    ScreensRun run = RunScreensScript(out, "belt", script, size);
    if (run.headless()) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string golden = "guide_port_belt_" + size;
    // Gives the shot its golden's name, such as guide_port_belt_1024x768.png. This overload of
    // rename throws when belt.png is missing, so the test then fails here and not in
    // MatchesGolden.
    fs::rename(out / "belt.png", out / (golden + ".png"));
    std::string why;
    EXPECT_TRUE(MatchesGolden(golden, out / (golden + ".png"), why)) << golden << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuGuideScreens, testing::Values("1280x720", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The text is compared, not the pointers; the result becomes the last
                             // part of the test's name, as in
                             // Sizes/MenuGuideScreens.ThePortScriptsSeatBeltStepLooksAsCommitted/Wide.
                             return std::string(info.param) == "1280x720" ? "Wide" : "Tablet";
                         });

}  // namespace menu_guide_golden_screens_test
