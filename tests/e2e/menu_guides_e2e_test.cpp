// The menu tutorial's later guides, from a career whose stored step asks for
// them: the skill guide through the skills screen, and the staff-centre
// guide's wait for the staff centre.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace menu_guides_e2e_test {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(__FILE__).parent_path();
constexpr const char* kDate = "2026-03-05 10:20";

// A data folder of a begun career standing at the given guide step, its
// company founded and at the level given.
std::string CareerAtStep(const TempDir& scratch, int step, int companyLevel = 0) {
    const std::string data = scratch.File("savedata");
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(data);
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MenuGuideStep", step);
    Platform::PlayerPrefs::SetString("UserLastVersion", "2.3.0");
    if (companyLevel > 0) {
        Platform::PlayerPrefs::SetInt("GameCompanyIsOpen", 1);
        Platform::PlayerPrefs::SetInt("CompanyLevel", companyLevel);
    }
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(before);
    return data;
}

TEST(MenuGuidesE2E, TheSkillGuideTeachesThreeSkillsAndStoresItsStepDone) {
    ScopedEnv on("TG_DEVELOPER", "1");
    TempDir scratch("tg-e2e-");
    // The first level of a skill asks for company level 1.
    const std::string data = CareerAtStep(scratch, 7, 1);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                            (kHere / "menu_skill_guide.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_skill_guide", r.out);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "MenuGuideStep = 6"), 1) << store.out;
    EXPECT_EQ(CountContaining(store.out, "PlayerSkillData = 1:1:1:0:0:0"), 1) << store.out;
}

TEST(MenuGuidesE2E, TheStaffCentreGuideWaitsForTheStaffCentreAndKeepsItsStep) {
    TempDir scratch("tg-e2e-");
    const std::string data = CareerAtStep(scratch, 4);
    GameResult r = RunGame({"--data-dir", data, "--seed", "7", "--date", kDate, "--script",
                            (kHere / "menu_staff_guide.script").string()},
                           scratch);
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectTrace(kHere, "menu_staff_guide", r.out);
    GameResult store = RunGame({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "MenuGuideStep = 4"), 1) << store.out;
}

}  // namespace menu_guides_e2e_test
