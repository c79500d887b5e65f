/*
 * Plays made-up clips on sources and steps frames of a sixtieth of a second to check when sounds
 * start and end. A clip here is given just a name and a length, and its end follows from the real
 * time stepped. The tests read state from the source itself and from a shared log, which gains an
 * entry when a sound starts. The listener's pause and volume are shared between sources, and the
 * last test checks that starting the engine again resets them and the log.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class AudioTest : public TestSupport::EngineTest {
protected:
    // The source comes without a clip, so a test must set one before Play has anything to sound.
    // The log records the object's name as the source.
    AudioSource* MakeSource(const std::string& name = "Speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    std::shared_ptr<AudioClip> Clip(const std::string& name, float length) { return AudioClip::Create(name, length); }
};

TEST_F(AudioTest, SoundEndsAfterClipLengthOfRealTimeWhateverTheTimeScale) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("engine", 1.0f));
    // At this scale 60 frames add about 0.00001 s of game time, so the clip could not end within
    // the test if it followed the scaled clock.
    Time::SetTimeScale(1e-5f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frame(30);
    EXPECT_NEAR(src->time(), 0.5f, 1e-4f);
    Frame(29);
    EXPECT_TRUE(src->isPlaying());  // 59/60 s
    Frame(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    EXPECT_LT(Time::time(), 0.001);
}

TEST_F(AudioTest, LoopedClipPlaysUntilStoppedAndPlayRestarts) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("music", 0.5f));
    src->SetLoop(true);
    src->Play();
    // Four whole passes take 2.0 s, which leaves the place at 0.1 s in the fifth.
    Seconds(2.1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1f, 1e-3f);
    src->Play();
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    Frame();
    EXPECT_FALSE(src->isPlaying());
    // The two Play calls count, the wraps of the loop do not.
    EXPECT_EQ(AudioLog::Count("music"), 2);
}

TEST_F(AudioTest, OneShotsOverlapEachWithItsOwnEnd) {
    AudioSource* src = MakeSource("GameSound");
    std::vector<std::string> heard;
    AudioLog::played().Add([&](const std::string& clip) { heard.push_back(clip); });
    src->PlayOneShot(Clip("door", 1.0f));
    Seconds(0.5);
    src->PlayOneShot(Clip("card", 1.0f), 0.5f);
    src->PlayOneShot(Clip("card", 1.0f));  // the same clip twice in one frame: both play
    EXPECT_EQ(src->oneShotCount(), 3);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.5);
    // Both cards began at 0.5 s and run to 1.5 s.
    EXPECT_EQ(src->oneShotCount(), 2);  // "door" ended at 1.0 s
    Seconds(0.5);
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_FALSE(src->isPlaying());

    EXPECT_EQ(heard, (std::vector<std::string>{"door", "card", "card"}));
    const auto& log = AudioLog::Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].source, "GameSound");
    EXPECT_TRUE(log[1].oneShot);
    EXPECT_NEAR(log[1].time, 0.5, 1e-9);
    EXPECT_FLOAT_EQ(log[1].volume, 0.5f);
}

TEST_F(AudioTest, OneShotsSurvivePlayAndEndWithStop) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("bgm", 10.0f));
    src->PlayOneShot(Clip("beep", 5.0f));
    src->Play();
    Frame();
    EXPECT_EQ(src->oneShotCount(), 1);
    src->Stop();
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, GlobalPauseHoldsThePlacesAndResumes) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("announce", 1.0f));
    src->Play();
    src->PlayOneShot(Clip("tick", 0.75f));
    Seconds(0.5);
    AudioListener::SetPause(true);
    // Longer than what is left of either clip, 0.5 s and 0.25 s, so both would have ended had
    // their places moved on.
    Seconds(3.0);
    EXPECT_NEAR(src->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(src->isPlaying());  // held, not stopped
    EXPECT_EQ(src->oneShotCount(), 1);
    AudioListener::SetPause(false);
    Seconds(0.25);
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.25);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SourcePauseAndDisableStop) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("horn", 1.0f));
    src->Play();
    Seconds(0.25);
    src->Pause();
    // Unlike the listener's pause, a source's own pause makes it report that it is not playing.
    EXPECT_FALSE(src->isPlaying());
    Seconds(1.0);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-4f);

    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // refused while disabled
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Debug::HistoryContains(": Play refused"));
}

TEST_F(AudioTest, PlayOnAwakeStartsAtWakeAndOnEachEnable) {
    GameObject* go = nullptr;
    AudioSource* src = nullptr;
    {
        // The clip has to be in place before the source wakes, so both are set up inside the
        // scope, and the source is playing once it closes.
        Engine::BuildScope scope;
        go = GameObject::Create("Radio");
        src = go->AddComponent<AudioSource>();
        src->SetClip(Clip("song", 3.0f));
    }
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(AudioLog::Count("song"), 2);
}

TEST_F(AudioTest, PlayDelayedSoundsAfterTheDelay) {
    AudioSource* src = MakeSource();
    src->SetClip(Clip("bell", 0.5f));
    src->PlayDelayed(1.0f);
    // A delayed sound counts as playing while it waits, but enters the log only when the delay is
    // over.
    EXPECT_TRUE(src->isPlaying());
    Seconds(0.5);
    EXPECT_EQ(AudioLog::Count("bell"), 0);
    Seconds(0.5);
    ASSERT_EQ(AudioLog::Count("bell"), 1);
    EXPECT_NEAR(AudioLog::Entries()[0].time, 1.0, 1e-6);
    Seconds(0.5);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, ClipsLoadByPathAndAMissingOneIsNull) {
    auto clip = AudioClip::Register("Sounds/Game/刷卡声", 0.8f);
    EXPECT_EQ(clip->name, "刷卡声");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Game/刷卡声"), clip);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Game/nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Game/nothing"), nullptr);
    EXPECT_TRUE(Debug::HistoryContains("no clip at \"Sounds/Game/nothing\""));

    AudioSource* src = MakeSource();
    // Neither call has a clip to play, so the source stays idle and nothing is logged.
    src->PlayOneShot(nullptr);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(AudioLog::Entries().empty());
    Resources::Unregister("Sounds/Game/刷卡声");
}

TEST_F(AudioTest, PlayClipAtPointObjectGoesAwayAfterTheLength) {
    Time::SetTimeScale(1e-5f);
    AudioSource* src = AudioSource::PlayClipAtPoint(Clip("crash", 0.5f), Vector3(1, 2, 3), 0.7f);
    ASSERT_NE(src, nullptr);
    // The reference turns false once the object is destroyed, which the bare src pointer could not
    // show. 29 frames are 0.483 s, and the thirtieth reaches the clip's 0.5 s.
    Ref<GameObject> go = src->gameObject();
    EXPECT_EQ(go->name(), "One shot audio");
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(src->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(src->volume(), 0.7f);
    EXPECT_TRUE(src->isPlaying());
    Frame(29);
    EXPECT_TRUE(go);
    Frame();
    EXPECT_FALSE(go);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3::zero), nullptr);
}

TEST_F(AudioTest, ListenerStateAndLogResetAtInit) {
    AudioListener::SetPause(true);
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // A value other than 1, so that the reset by Init shows.
    AudioListener::SetVolume(0.25f);
    MakeSource()->PlayOneShot(Clip("x", 1.0f));
    Engine::Init();
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(AudioLog::Entries().empty());
}

}  // namespace
