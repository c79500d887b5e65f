// The whole delivery with the settings' sound switches off (stored as the
// settings panel stores them): the engine, the voices and the effects stay
// silent, so the timeline shows no sound but the buttons' clicks, which
// follow the profile's own sound flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "support/temp_dir.h"
#include "support/truckgame_run.h"

namespace {

namespace fs = std::filesystem;
using namespace TestSupport;

const fs::path kHere = fs::path(__FILE__).parent_path();

TEST(SoundOffE2E, TheDeliveryWithTheSoundSwitchesOffPlaysNoSound) {
    TempDir scratch("tg-sound-");
    const std::string data = scratch.File("savedata");
    fs::create_directories(data);
    Platform::Engine::Init();
    Platform::Application::SetPersistentDataPath(data);
    for (const char* key : {"EnvironmentSoundOpen", "VehicleSoundOpen", "NavigationSoundOpen"})
        Platform::PlayerPrefs::SetInt(key, 0);
    Platform::PlayerPrefs::Save();
    Platform::Engine::Shutdown();

    GameResult run = RunGame({"--data-dir", data, "--seed", "7", "--date", "2026-03-05 10:20", "--script",
                              (kHere / "trip_delivery.script").string()},
                             scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectTrace(kHere, "trip_delivery_sound_off", run.out);
    for (const std::string& line : Lines(run.out))
        if (line.find("] sound ") != std::string::npos)
            EXPECT_NE(line.find("] sound click "), std::string::npos) << line;
}

}  // namespace
