// What the sources hand the audio device each frame (on SDL's dummy
// output): positional level and panning as heard from the main camera,
// muting, pauses, pitch, looping, and the channels freed when sounds stop.
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class AudioDeviceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetDataPath(TG_SOURCE_DATA_DIR);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();  // at the origin, looking along +z, right is +x
    }
    AudioSource* Source(const std::string& name, const Vector3& at, float blend = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetSpatialBlend(blend);
        s->SetDistances(2.0f, 100.0f);
        s->SetClip(AudioClip::Load("Sounds/Vehicle/engine"));
        s->SetLoop(true);
        return s;
    }
    const DeviceVoice* VoiceOf(AudioSource* s) {
        for (const DeviceVoice& v : AudioDevice::lastVoices())
            if (v.samples && *v.samples == s->clip()->data && Matches(v, s)) return &v;
        return nullptr;
    }
    // Voices carry no source; the tests tell them apart by pitch.
    static bool Matches(const DeviceVoice& v, AudioSource* s) { return v.pitch == s->pitch(); }
};

TEST_F(AudioDeviceTest, PositionalSourcesAreLevelledAndPannedFromTheCamera) {
    struct Case {
        Vector3 at;
        float blend;
        float volume;  // expected, within 0.01
        int panSign;
    };
    const Case cases[] = {
        {{0, 0, 1}, 1.0f, 1.0f, 0},     // inside the minimum distance
        {{0, 0, 8}, 1.0f, 0.25f, 0},    // 2 / 8
        {{8, 0, 0}, 1.0f, 0.25f, 1},    // to the right
        {{-8, 0, 0}, 1.0f, 0.25f, -1},  // to the left
        {{0, 0, 150}, 1.0f, 0.0f, 0},   // beyond the maximum distance
        {{0, 0, 8}, 0.0f, 1.0f, 0},     // a flat sound ignores the distance
        {{8, 0, 0}, 0.5f, 0.625f, 1},   // half positional
    };
    std::vector<AudioSource*> sources;
    float pitch = 0.5f;
    for (const Case& c : cases) {
        AudioSource* s = Source("S", c.at, c.blend);
        s->SetPitch(pitch += 0.1f);
        s->Play();
        sources.push_back(s);
    }
    Frame();
    ASSERT_TRUE(AudioDevice::isOpen());
    EXPECT_EQ(AudioDevice::driver(), "dummy");
    EXPECT_EQ(AudioDevice::activeVoices(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const DeviceVoice* v = VoiceOf(sources[i]);
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->volume, cases[i].volume, 0.01f);
        EXPECT_EQ((v->pan > 0.01f) - (v->pan < -0.01f), cases[i].panSign);
        EXPECT_TRUE(v->loop);
    }
}

TEST_F(AudioDeviceTest, MutedPausedAndStoppedSourcesAndTheListener) {
    AudioSource* a = Source("A", {0, 0, 1}, 0.0f);
    AudioSource* b = Source("B", {0, 0, 1}, 0.0f);
    b->SetPitch(2.0f);
    b->SetIgnoreListenerPause(true);
    a->Play();
    b->Play();
    a->SetMute(true);
    Frame();
    EXPECT_EQ(AudioDevice::activeVoices(), 1) << "a muted source plays nothing";
    EXPECT_EQ(VoiceOf(a), nullptr);
    a->SetMute(false);
    a->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    Frame();
    ASSERT_NE(VoiceOf(a), nullptr);
    EXPECT_NEAR(VoiceOf(a)->volume, 0.25f, 1e-4f);
    AudioListener::SetPause(true);
    Frame();
    EXPECT_TRUE(VoiceOf(a)->paused);
    EXPECT_FALSE(VoiceOf(b)->paused) << "b ignores the listener's pause";
    AudioListener::SetPause(false);
    a->Pause();
    Frame();
    EXPECT_TRUE(VoiceOf(a)->paused);
    a->Stop();
    b->Stop();
    Frame();
    EXPECT_EQ(AudioDevice::activeVoices(), 0);
    // A one-shot ends on its own after its clip's length / pitch.
    auto click = AudioClip::Load("Sounds/UI/click");
    ASSERT_NE(click, nullptr);
    b->PlayOneShot(click);
    Frame();
    EXPECT_EQ(AudioDevice::activeVoices(), 1);
    Seconds(click->length / 2.0f + 0.05f);
    EXPECT_EQ(AudioDevice::activeVoices(), 0);
}

}  // namespace
