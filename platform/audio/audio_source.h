#pragma once
// Audio sources. A source knows which clip plays and where it is in it, and
// a sound ends after its clip's length / |pitch|. Sounds run on real
// (unscaled) time like a real audio device, so a game paused by a time
// scale of 1e-5 still hears its sounds end; only the listener's global pause
// holds them.
//
// Playback advances once per frame after the updates (EnginePhase::Audio)
// by the real time the frame took; a sound started during a frame moves on
// from the next frame. Every sound that starts is written to the AudioLog.
// The same step hands the sounding voices to the AudioDevice, which plays
// their decoded clips: volume x the listener's volume, pitch, looping, and
// for a positional source (spatial blend) a logarithmic roll-off from
// minDistance (full volume) to maxDistance (silent beyond) and panning, as
// heard from the main camera. A muted source plays nothing on the device.
// What the game does never waits for or reads the device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace Platform {

// One sound that started.
struct AudioPlayRecord {
    std::string clip;      // the clip's name
    std::string source;    // the name of the source's object
    bool oneShot = false;  // PlayOneShot (true) or Play / PlayDelayed / PlayClipAtPoint (false)
    double time = 0.0;     // real time the sound started (Time::unscaledTime)
    long frame = 0;        // Time::frameCount at that moment
    float volume = 1.0f;   // source volume x one-shot scale (the listener's volume not applied)
    bool muted = false;    // the source was muted (the sound runs, nothing is heard)
};

// What played in this run, for tests and the headless runner's timeline.
// Cleared (listeners too) at every Engine::Init.
class AudioLog {
public:
    static const std::vector<AudioPlayRecord>& Entries();
    static void Clear();
    // How many sounds of the clip named so started.
    static int Count(const std::string& clipName);
    // Raised with the clip's name each time a sound starts.
    static Event<const std::string&>& played();
    // Raised with the whole record each time a sound starts.
    static Event<const AudioPlayRecord&>& started();
};

class AudioSource : public Behaviour {
public:
    AudioSource();
    // A copy takes the settings (clip, volume, ...), never the playback.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // ---- settings ----
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the sound that Play started (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);              // clamped to 0 .. 1
    float pitch() const { return pitch_; }
    // Playback speed, clamped to -3 .. 3; a sound lasts length / |pitch|
    // (pitch 0 holds it).
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Play the clip whenever the source becomes enabled on an active object
    // (default true, as in scene data; a source added at run time is already
    // awake when its clip is set, so it waits for Play).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0 = flat 2D sound, 1 = fully positional 3D sound.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);         // clamped to 0 .. 1
    // Distances of the roll-off of a positional sound, in metres (defaults 1
    // and 500; min at least 0.01, max at least min).
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void SetDistances(float minDistance, float maxDistance);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

    // Seconds into the clip of the sound that Play started; 0 when none.
    float time() const;
    // Moves the current sound (clamped to the clip); ignored when none.
    void SetTime(float seconds);

    // ---- playback ----
    // Starts the clip from its beginning (restarting it when it plays).
    // Needs a clip and an enabled source on an active object; otherwise a
    // log line and nothing.
    void Play();
    // Play after the delay in real seconds; playing meanwhile.
    void PlayDelayed(float delaySeconds);
    // Stops everything on the source, one-shots included.
    void Stop();
    // Holds everything on the source where it is; UnPause goes on.
    void Pause();
    void UnPause();
    // Plays the clip once over whatever plays (overlapping earlier
    // one-shots; each ends after its own clip's length). Neither loop nor a
    // later Play stops it; Stop does.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // True while the clip started by Play or any one-shot plays (also
    // under the listener's global pause); false once paused or stopped.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // One-shots that are still playing.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Plays the clip once at a point, on a new object "One shot audio" with
    // a fully positional source, which destroys itself when the sound ends
    // (after the clip's length of real time). Returns its source, or null
    // (with a log line) without a clip.
    static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                        float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AudioService;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;  // seconds into the clip
        double delay = 0.0;     // real seconds before it starts (PlayDelayed)
        float volumeScale = 1.0f;
        long startFrame = -1;   // the frame it started in; it moves on from the next one
        uint64_t id = 0;        // the device's name for it
        int channel = -1;       // the device's channel of it (a memo)
    };

    bool CanPlay(const char* what) const;
    void Record(const AudioClip& clip, bool oneShot, float volumeScale) const;
    // Moves the sounds on by dt real seconds; true when a delayed Play
    // began to sound.
    bool Advance(double dt, long frame);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    bool ignoreListenerPause_ = false;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    bool mainActive_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool destroyWhenDone_ = false;  // the object of PlayClipAtPoint
    bool startedOnce_ = false;
};

}  // namespace Platform
