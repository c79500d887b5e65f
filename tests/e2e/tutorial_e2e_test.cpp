// The tutorial of a career's first order, from the menu's guide to the
// in-drive walkthrough of the controls, played through real taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

const fs::path kHere = fs::path(TG_TESTS_DIR) / "e2e";
constexpr const char* kDate = "2026-03-05 10:20";

// A data folder whose career stands at the tutorial's first order: the
// stored step 3 of this version's save (no intro: the career is begun).
std::string CareerAtFirstOrder(const TempDir& scratch) {
    const std::string data = scratch.File("savedata");
    const std::string before = Platform::Application::persistentDataPath();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(data);
    Platform::PlayerPrefs::Reload();
    Platform::PlayerPrefs::SetInt("MenuGuideStep", 3);
    Platform::PlayerPrefs::SetString("UserLastVersion", "2.3.0");
    Platform::PlayerPrefs::Save();
    Platform::PlayerPrefs::Close();
    Platform::Application::SetPersistentDataPath(before);
    return data;
}

TEST(TutorialE2E, TheFirstOrderIsGuidedFromTheTaskMapThroughTheControlsAndTheStepIsStoredDone) {
    TempDir scratch("tg-tutorial-");
    const std::string data = CareerAtFirstOrder(scratch);
    GameResult run = RunFirstStart(
        {"--data-dir", data, "--seed", "7", "--date", kDate, "--script", (kHere / "first_order_tutorial.script").string()},
        scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "first_order_tutorial", run.out);
    EXPECT_EQ(CountContaining(run.out, "] scene GuideScene"), 0) << "a begun career plays no intro";

    GameResult store = RunFirstStart({"--data-dir", data, "--dump-store"}, scratch);
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(CountContaining(store.out, "MenuGuideStep = 6"), 1) << store.out;

    // The next visit of the task map guides nothing.
    const std::string again = scratch.File("again.script");
    std::ofstream(again) << "wait-scene BSMenuScene 30\nwait 1\ntap 任务地图\nwait 1\nexpect-no-text 点击总部所在城市\n";
    GameResult later = RunFirstStart({"--data-dir", data, "--seed", "7", "--date", kDate, "--script", again}, scratch);
    EXPECT_EQ(later.status, 0) << later.err;
}

}  // namespace
