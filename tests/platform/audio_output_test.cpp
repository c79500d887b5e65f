// What the player hears, written to a file by SDL's disk audio driver and
// measured: the driving ground's horn, its engine at idle and at full
// revolutions, a spoken arrival line, and the same with the sound switches
// off. Each run plays on the real clock (the disk driver writes at the
// device's pace), so the frames are stepped in step with the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/input_mapping.h"
#include "platform/storage/player_prefs.h"
#include "scenes/build_list.h"
#include "scenes/vehicle_test_scene.h"
#include "support/temp_dir.h"
#include "trip/trip_sound.h"
#include "vehicle/package/car_controller.h"
#include "vehicle/package/car_sounds.h"
#include "vehicle/package/vehicle_scene.h"

using namespace Platform;

namespace {

struct Heard {
    double rms = 0.0;           // of the measured stretch, 0 .. 32767
    int peak = 0;               // largest sample
    double crossingsPerSecond = 0.0;  // zero crossings of the left channel
    double loudest = 0.0;       // RMS of the loudest tenth of a second of the whole file
    size_t frames = 0;          // in the whole file
};

// The raw file (16-bit stereo at the device's rate), measured over its
// second half (the first holds the device's start-up and the run's set-up).
Heard Measure(const std::string& file) {
    std::vector<int16_t> data;
    {
        std::ifstream again(file, std::ios::binary);
        again.seekg(0, std::ios::end);
        std::streamsize bytes = again.tellg();
        again.seekg(0);
        data.resize(static_cast<size_t>(bytes) / 2);
        again.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size() * 2));
    }
    Heard h;
    h.frames = data.size() / 2;
    size_t from = h.frames / 2;
    double sum = 0.0;
    int crossings = 0;
    int16_t last = 0;
    for (size_t i = from; i < h.frames; ++i) {
        int16_t l = data[2 * i], r = data[2 * i + 1];
        sum += (static_cast<double>(l) * l + static_cast<double>(r) * r) / 2.0;
        h.peak = std::max({h.peak, std::abs(static_cast<int>(l)), std::abs(static_cast<int>(r))});
        if (i > from && ((last < 0 && l >= 0) || (last >= 0 && l < 0))) ++crossings;
        last = l;
    }
    const size_t window = AudioDevice::kRate / 10;
    for (size_t w = 0; w + window <= h.frames; w += window / 2) {
        double e = 0.0;
        for (size_t i = w; i < w + window; ++i)
            e += (static_cast<double>(data[2 * i]) * data[2 * i] + static_cast<double>(data[2 * i + 1]) * data[2 * i + 1]) / 2.0;
        h.loudest = std::max(h.loudest, std::sqrt(e / window));
    }
    size_t n = h.frames - from;
    if (n > 0) {
        h.rms = std::sqrt(sum / n);
        h.crossingsPerSecond = crossings * static_cast<double>(AudioDevice::kRate) / n;
    }
    return h;
}

// sox's RMS amplitude (0 .. 1) of the file's second half, or -1 when sox is
// not installed.
double SoxRms(const std::string& file, double seconds) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) return -1.0;
    char cmd[1024];
    std::snprintf(cmd, sizeof cmd,
                  "sox -t raw -r %d -e signed -b 16 -c 2 '%s' -n trim %.3f stat 2>&1 | grep 'RMS     amplitude'",
                  AudioDevice::kRate, file.c_str(), seconds / 2.0);
    FILE* p = popen(cmd, "r");
    if (!p) return -1.0;
    char line[256] = {};
    double rms = -1.0;
    if (std::fgets(line, sizeof line, p)) std::sscanf(line, " RMS amplitude: %lf", &rms);
    pclose(p);
    return rms;
}

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { AudioDevice::Close(); }
    void TearDown() override {
        if (running) Engine::Shutdown();
        AudioDevice::Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // A fresh engine and store; the disk driver into a new file; the driving
    // ground, `play` once it stands, then `seconds` of frames on the wall
    // clock. The engine runs on until the next run (its audio log is read).
    std::string Run(const std::string& name, double seconds, const std::function<void()>& play) {
        std::string file = dir.File(name + ".raw");
        if (running) Engine::Shutdown();
        Engine::Init();
        running = true;
        std::string store = dir.File(name);
        std::filesystem::create_directories(store);
        Application::SetPersistentDataPath(store);
        Application::SetDataPath(TG_SOURCE_DATA_DIR);
        Scenes::RegisterBuildList();
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        EXPECT_TRUE(AudioDevice::Open());
        EXPECT_EQ(AudioDevice::driver(), "disk");
        SceneManager::LoadScene(Scenes::VehicleTestSceneName, LoadSceneMode::Single);
        for (int i = 0; i < 90; ++i) Engine::Step(1.0 / 60.0);  // settle on the springs, unheard pace
        play();
        auto start = std::chrono::steady_clock::now();
        int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            Engine::Step(1.0 / 60.0);
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>((i + 1) * 1e6 / 60.0)));
        }
        AudioDevice::Close();
        return file;
    }

    static VehiclePhysics::CarController* Car() { return VehiclePhysics::VehicleScene::activePlayerVehicle(); }

    TestSupport::TempDir dir;
    bool running = false;
};

TEST_F(AudioOutputTest, HornEngineAndVoiceAreHeardAndTheSwitchesSilenceThem) {
    // The engine at idle, standing in first gear.
    float idleRpm = 0, fullRpm = 0;
    Heard idle = Measure(Run("idle", 1.2, [] {}));
    ASSERT_NE(Car(), nullptr);
    idleRpm = Car()->engineRPM;
    EXPECT_EQ(AudioLog::Count("engine"), 1);

    // Full revolutions: neutral, full throttle.
    Heard full = Measure(Run("full", 1.2, [] {
        ASSERT_NE(Car(), nullptr);
        Car()->NGear = true;
        InputMapping::InputManager::Hold("Vertical", 1.0f, 30.0f);
        for (int i = 0; i < 60; ++i) Engine::Step(1.0 / 60.0);
    }));
    fullRpm = Car()->engineRPM;
    InputMapping::InputManager::ClearHolds();

    // The horn, pressed once on the keyboard.
    Heard horn = Measure(Run("horn", 0.9, [] { Input::InjectKeyPress(KeyCode::B); }));
    EXPECT_EQ(AudioLog::Count("horn"), 1);

    // The arrival line, with the vehicle sounds switched off so that only
    // the voice is heard.
    std::string voiceFile = Run("voice", 1.6, [] {
        GameSoundManager::SetVehicleSoundOpen(false);
        Engine::Step(1.0 / 60.0);
        TripSound::PlayOneShot("您已到达目的地");
    });
    Heard voice = Measure(voiceFile);
    EXPECT_EQ(AudioLog::Count("您已到达目的地"), 1);

    // Everything off: the horn pressed and the line asked for, nothing heard.
    Heard muted = Measure(Run("muted", 1.0, [] {
        GameSoundManager::SetVehicleSoundOpen(false);
        GameSoundManager::SetNavigationSoundOpen(false);
        Engine::Step(1.0 / 60.0);
        Input::InjectKeyPress(KeyCode::B);
        TripSound::PlayOneShot("您已到达目的地");
    }));
    EXPECT_EQ(AudioLog::Count("horn"), 0);
    EXPECT_EQ(AudioLog::Count("您已到达目的地"), 0);

    for (const Heard* h : {&idle, &full, &horn, &voice, &muted}) EXPECT_GT(h->frames, AudioDevice::kRate / 2u);
    EXPECT_GT(fullRpm, idleRpm * 2.0f);
    EXPECT_GT(idle.rms, 300.0) << "the idling engine is not heard";
    EXPECT_GT(full.rms, 300.0);
    EXPECT_GT(horn.loudest, idle.loudest * 1.5) << "the horn is not heard over the engine";
    EXPECT_GT(voice.rms, 300.0) << "the arrival line is not heard";
    EXPECT_EQ(muted.peak, 0) << "the switched-off sounds are heard";
    // Pitched by the revolutions: 0.8 at idle, 2.0 at full, so every
    // frequency of the loop 2.5 times higher.
    EXPECT_GT(full.crossingsPerSecond, idle.crossingsPerSecond * 1.8)
        << idle.crossingsPerSecond << " -> " << full.crossingsPerSecond;

    double soxVoice = SoxRms(voiceFile, 1.6);
    if (soxVoice >= 0.0) {
        EXPECT_GT(soxVoice, 0.01) << "sox hears no arrival line";
    }
}

}  // namespace
