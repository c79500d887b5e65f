// Sound files decoded ahead on the audio device's decoding thread: a later
// load gets the very samples a decode on the spot gives, a file that does not
// decode still fails with its log line when it is loaded, and a load of a
// file still queued does not wait for the thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace {

class AudioPrefetchTest : public TestSupport::EngineTest {};

void Copy(const std::string& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

bool WaitDecoded(const std::string& file) {
    for (int i = 0; i < 2000 && !AudioDevice::Decoded(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return AudioDevice::Decoded(file);
}

TEST_F(AudioPrefetchTest, AFolderDecodedAheadLoadsTheSamplesOfADecodeOnTheSpotAndABrokenFileStillFails) {
    const std::string source = std::string(TG_SOURCE_DATA_DIR) + "/Sounds/Vehicle/";
    // The reference: decoded on the spot from the shipped files.
    std::string error;
    auto horn = AudioDevice::Decode(source + "horn.ogg", error);
    auto door = AudioDevice::Decode(source + "door_open.ogg", error);
    ASSERT_TRUE(horn && door) << error;

    TestSupport::TempDir dir("tg-prefetch-");
    const std::filesystem::path data = dir.path();
    Copy(source + "horn.ogg", data / "Ahead/horn.ogg");
    Copy(source + "door_open.ogg", data / "Ahead/Deeper/door_open.ogg");
    std::ofstream(data / "Ahead/broken.ogg") << "OggS but nothing after it";
    const std::string before = Application::dataPath();
    Application::SetDataPath(dir.path());

    AudioClip::PrefetchFolder("Ahead");
    ASSERT_TRUE(WaitDecoded(dir.File("Ahead/horn.ogg")));
    ASSERT_TRUE(WaitDecoded(dir.File("Ahead/Deeper/door_open.ogg")));

    auto a = AudioClip::Load("Ahead/horn");
    auto b = AudioClip::Load("Ahead/Deeper/door_open");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->data->data, horn->data);
    EXPECT_EQ(b->data->data, door->data);
    EXPECT_EQ(b->name, "door_open");

    EXPECT_EQ(AudioClip::Load("Ahead/broken"), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("broken.ogg does not decode"));

    // Queued behind others and loaded at once: decoded here, the same.
    Copy(source + "indicator.ogg", data / "Later/a.ogg");
    Copy(source + "engine.ogg", data / "Later/b.ogg");
    Copy(source + "indicator.ogg", data / "Later/c.ogg");
    AudioClip::PrefetchFolder("Later");
    auto c = AudioClip::Load("Later/c");
    auto ref = AudioDevice::Decode(source + "indicator.ogg", error);
    ASSERT_TRUE(c && ref);
    EXPECT_EQ(c->data->data, ref->data);
    ASSERT_TRUE(WaitDecoded(dir.File("Later/b.ogg")));

    for (const char* p : {"Ahead/horn", "Ahead/Deeper/door_open", "Later/c"}) Resources::Unregister(p);
    Application::SetDataPath(before);
}

}  // namespace
