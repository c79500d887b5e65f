/*
 * Keeps the playback clock of the sound sources and turns it into the voices the device plays.
 * Sources register themselves in one process-wide registry, which also holds the listener's
 * settings and the log. Play, PlayOneShot and their relatives only set up voice records and log
 * the start. Once per frame the engine's audio phase runs AudioService::Run, which moves these
 * records on by unscaled time, requests destruction of finished throwaway objects, then builds the
 * voice list and passes it to AudioDevice::Sync. Nothing is read back from the device to decide
 * whether a sound has ended.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Platform {

namespace {
// Slack in seconds for end-of-clip and end-of-delay tests. Positions are sums of many frame steps,
// so sixty steps of 1/60 may land just short of 1.0; without the slack such a sound would last one
// frame longer.
constexpr double kEndEpsilon = 1e-6;

struct ListenerState {
    bool pause = false;
    float volume = 1.0f;
};

struct LogState {
    std::vector<AudioPlayRecord> entries;
    Event<const std::string&> played;
    Event<const AudioPlayRecord&> started;
};

// Kept for the whole process (never destroyed), so sources that die during
// static destruction still find it.
uint64_t NextVoiceId() {
    // The first id handed out is 1, so 0 stays free to mean a voice that was never started;
    // HandToDevice skips those.
    static uint64_t next = 0;
    return ++next;
}

// The source pointers are not owned: a source adds itself in its constructors and blanks its slot
// in its destructor. hasHoles tells Run that there are blanks to squeeze out.
struct Registry {
    std::vector<AudioSource*> sources;  // creation order; dead slots are null
    bool hasHoles = false;
    double lastClock = 0.0;
    ListenerState listener;
    LogState log;
    std::vector<DeviceVoice> voices;  // the device's voices of this frame (kept for its storage)
};

Registry& RawRegistry() {
    static Registry* r = new Registry();
    return *r;
}

// Registered sources stay in place, since their objects manage their own entries. Taking the
// current time as lastClock keeps the first Run afterwards from counting time that passed before
// the reset.
void ResetAudio() {
    auto& r = RawRegistry();
    r.lastClock = Time::unscaledTime();
    r.listener = ListenerState{};
    r.log.entries.clear();
    r.log.played.Clear();
    r.log.started.Clear();
}

// Declared ahead because the hook below needs it, while its body needs AudioService, which is
// defined further down.
void RunAudio();

// The playback system and the reset hook, plugged into the engine at
// program start.
const bool kPlugged = [] {
    Engine::AddSystem(EnginePhase::Audio, [] { RunAudio(); });
    Engine::AddInitHook([] { ResetAudio(); });
    return true;
}();

Registry& Reg() {
    (void)kPlugged;
    return RawRegistry();
}
}  // namespace

// Lives outside the unnamed namespace because AudioSource befriends Platform::AudioService; a
// struct of that name inside the unnamed namespace would be another type without access to the
// private voices.
struct AudioService {
    static void Run() {
        auto& r = Reg();
        double now = Time::unscaledTime();
        double dt = now - r.lastClock;
        // Updated even under the global pause, so paused time is dropped and not made up in one
        // jump when the pause ends.
        r.lastClock = now;
        if (dt < 0.0) dt = 0.0;
        long frame = Time::frameCount();
        // Compacting happens only here, before the loop. During the loop a dying source just
        // blanks its slot, so the indices stay valid.
        if (r.hasHoles) {
            r.sources.erase(std::remove(r.sources.begin(), r.sources.end(), nullptr), r.sources.end());
            r.hasHoles = false;
        }
        bool globalPause = r.listener.pause;
        // Sources created while this runs (by a played-event handler) wait
        // for the next frame.
        size_t n = r.sources.size();
        // Goes by index, not iterator, because a handler that creates a source may make the vector
        // reallocate.
        for (size_t i = 0; i < n; ++i) {
            AudioSource* s = r.sources[i];
            if (!s || !s->alive()) continue;
            bool delayedStart = false;
            std::shared_ptr<AudioClip> mainClip;
            if (!globalPause || s->ignoreListenerPause_) {
                // Takes a share of the clip before Advance, which may start and finish a very
                // short clip in the same step and reset main_; the start can still be logged then.
                if (s->mainActive_ && s->main_.delay > 0.0) mainClip = s->main_.clip;
                delayedStart = s->Advance(dt, frame);
            }
            // startedOnce_ keeps an object whose sound has not begun yet, such as one waiting to
            // be enabled, from being destroyed as finished. The flag is cleared first so that
            // destruction is requested once.
            if (s->destroyWhenDone_ && s->startedOnce_ && !s->mainActive_ && s->oneShots_.empty() &&
                s->gameObject()) {
                s->destroyWhenDone_ = false;
                Object::Destroy(s->gameObject());
            }
            // Last, as the played event may run any code.
            if (delayedStart && mainClip) s->Record(*mainClip, false, 1.0f);
        }
        HandToDevice(r);
    }

    // The voices that sound now, as the device should play them.
    static void HandToDevice(Registry& r) {
        r.voices.clear();
        bool earsFound = false;
        Transform* ears = nullptr;
        Vector3 earAt, earRight = Vector3::right;
        bool globalPause = r.listener.pause;
        // Muted sources are left out here, although Run still advances them. After unmuting, the
        // voice is listed again with its current position, so it resumes where it would have been.
        // Paused voices stay in the list with their flag set, because a missing voice is stopped
        // by Sync.
        for (AudioSource* s : r.sources) {
            if (!s || (!s->mainActive_ && s->oneShots_.empty()) || s->mute_ || !s->alive() || !s->gameObject())
                continue;
            float gain = 1.0f, pan = 0.0f;
            if (s->spatialBlend_ > 0.0f) {
                // The camera is looked up at most once per frame, and only if a sounding source is
                // positional. Without a camera, gain stays 1 and pan 0.
                if (!earsFound) {
                    earsFound = true;
                    Camera* camera = Camera::main();
                    ears = camera && camera->gameObject() ? camera->transform() : nullptr;
                    if (ears) {
                        earAt = ears->position();
                        earRight = ears->right();
                    }
                }
                if (ears) {
                    Vector3 d = s->transform()->position() - earAt;
                    float dist = d.magnitude();
                    float rolled =
                        dist > s->maxDistance_ ? 0.0f : std::min(1.0f, s->minDistance_ / std::max(dist, 1e-4f));
                    // Blends the flat level with the rolled-off one. With minDistance 1, a
                    // distance of 4 and blend 0.5, rolled is 0.25 and gain is 0.5 + 0.5 * 0.25 =
                    // 0.625. Past maxDistance rolled is 0, so a blend of 0.5 still leaves a gain
                    // of 0.5.
                    gain = 1.0f - s->spatialBlend_ + s->spatialBlend_ * rolled;
                    // The dot product of the unit direction with the camera's right vector gives
                    // -1 for fully left and 1 for fully right. At almost zero distance there is no
                    // direction to divide out, so pan stays centred.
                    if (dist > 1e-4f) pan = s->spatialBlend_ * Vector3::Dot(d / dist, earRight);
                }
            }
            float base = s->volume_ * r.listener.volume * gain;
            bool paused = s->paused_ || (globalPause && !s->ignoreListenerPause_);
            // Adds one voice unless it has no decoded samples or is still waiting out its delay.
            // The entry points into the source's own voice, so sources must not change between
            // here and the Sync below.
            auto add = [&](AudioSource::Voice& v, bool loop) {
                if (!v.clip || !v.clip->data || v.delay > 0.0 || v.id == 0) return;
                DeviceVoice& d = r.voices.emplace_back();
                d.id = v.id;
                d.samples = &v.clip->data;
                d.channel = &v.channel;
                d.startSeconds = v.position;
                d.pitch = s->pitch_;
                d.loop = loop;
                d.volume = base * v.volumeScale;
                d.pan = pan;
                d.paused = paused;
            };
            if (s->mainActive_) add(s->main_, s->loop_);
            for (AudioSource::Voice& v : s->oneShots_) add(v, false);
        }
        AudioDevice::Sync(r.voices);
    }
};

namespace {
void RunAudio() { AudioService::Run(); }
}  // namespace

// ---------------------------------------------------------------------------
// AudioListener
// ---------------------------------------------------------------------------
bool AudioListener::pause() { return Reg().listener.pause; }
void AudioListener::SetPause(bool paused) { Reg().listener.pause = paused; }
float AudioListener::volume() { return Reg().listener.volume; }
// A non-finite value leaves the previous volume in place.
void AudioListener::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Debug::LogWarning("AudioListener: volume " + std::to_string(volume) + " refused");
        return;
    }
    Reg().listener.volume = Mathf::Clamp01(volume);
}

// ---------------------------------------------------------------------------
// AudioLog
// ---------------------------------------------------------------------------
const std::vector<AudioPlayRecord>& AudioLog::Entries() { return Reg().log.entries; }
void AudioLog::Clear() { Reg().log.entries.clear(); }
int AudioLog::Count(const std::string& clipName) {
    int n = 0;
    for (auto& e : Reg().log.entries)
        if (e.clip == clipName) ++n;
    return n;
}
Event<const std::string&>& AudioLog::played() { return Reg().log.played; }
Event<const AudioPlayRecord&>& AudioLog::started() { return Reg().log.started; }

// ---------------------------------------------------------------------------
// AudioSource
// ---------------------------------------------------------------------------
AudioSource::AudioSource() { Reg().sources.push_back(this); }

// Voices, the paused state and the throwaway flag are not listed, so they keep their defaults. The
// copy has to register itself, as this constructor does not go through the default one.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      spatialBlend_(other.spatialBlend_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {
    Reg().sources.push_back(this);
}

// Blanks the slot instead of erasing it, because Run may be walking the list when a source dies.
AudioSource::~AudioSource() {
    auto& r = RawRegistry();
    auto it = std::find(r.sources.begin(), r.sources.end(), this);
    if (it != r.sources.end()) {
        *it = nullptr;
        r.hasHoles = true;
    }
}

// Setting the same clip again returns early and leaves its playback undisturbed.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (mainActive_) {
        mainActive_ = false;
        main_ = Voice{};
    }
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Debug::LogWarning("AudioSource " + name() + ": volume " + std::to_string(volume) + " refused");
        return;
    }
    volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Debug::LogWarning("AudioSource " + name() + ": pitch " + std::to_string(pitch) + " refused");
        return;
    }
    pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
}

// The minimum is settled first and the maximum is then held against it: (5, 2) gives 5 and 5. If
// either value is not finite, both old distances stay.
void AudioSource::SetDistances(float minDistance, float maxDistance) {
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance)) return;
    minDistance_ = std::max(0.01f, minDistance);
    maxDistance_ = std::max(minDistance_, maxDistance);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!std::isfinite(blend)) return;
    spatialBlend_ = Mathf::Clamp01(blend);
}

float AudioSource::time() const { return mainActive_ ? static_cast<float>(main_.position) : 0.0f; }

// A delay still running is not touched, so a delayed sound begins at the new position once the
// delay is over. Seeking to the clip's end lets a non-looping sound finish at its next advance.
void AudioSource::SetTime(float seconds) {
    if (!mainActive_ || !main_.clip || !std::isfinite(seconds)) return;
    main_.position = Mathf::Clamp(seconds, 0.0f, main_.clip->length);
    main_.id = NextVoiceId();  // the device starts it again from there
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("AudioSource ") + name() + ": " + what +
                          " refused, the source is disabled or its object inactive");
        return false;
    }
    return true;
}

// The entry is stored before the events are raised, so handlers already find it in the log.
// Handlers may run any code, including calls on this source, which is why callers do this as their
// last step.
void AudioSource::Record(const AudioClip& clip, bool oneShot, float volumeScale) const {
    auto& log = Reg().log;
    AudioPlayRecord rec;
    rec.clip = clip.name;
    rec.source = gameObject() ? gameObject()->name() : std::string();
    rec.oneShot = oneShot;
    rec.time = Time::unscaledTime();
    rec.frame = Time::frameCount();
    rec.volume = volume_ * volumeScale;
    rec.muted = mute_;
    log.entries.push_back(rec);
    log.played.Invoke(rec.clip);
    log.started.Invoke(log.entries.back());
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!clip_) {
        Debug::LogWarning("AudioSource " + name() + ": Play without a clip");
        return;
    }
    if (!CanPlay("Play")) return;
    // A negative or non-finite delay counts as none.
    if (!std::isfinite(delaySeconds) || delaySeconds < 0.0f) delaySeconds = 0.0f;
    // Starting from a blank voice clears the old position and channel memo, and the new id makes a
    // restart a new voice for the device.
    main_ = Voice{};
    main_.clip = clip_;
    main_.delay = delaySeconds;
    main_.startFrame = Time::frameCount();
    main_.id = NextVoiceId();
    mainActive_ = true;
    // The pause flag covers the whole source, so Play also releases one-shots that were held.
    paused_ = false;
    startedOnce_ = true;
    // With a delay the start is not logged here; Run logs it in the frame the delay runs out.
    if (delaySeconds <= 0.0f) Record(*clip_, false, 1.0f);
}

void AudioSource::Stop() {
    mainActive_ = false;
    main_ = Voice{};
    oneShots_.clear();
    paused_ = false;
}

// With nothing on the source the flag is left alone, so pausing an idle source does not hold back
// a later one-shot.
void AudioSource::Pause() {
    if (mainActive_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

// Unlike Play, this leaves paused_ as it is: a one-shot added to a paused source waits for
// UnPause. The scale has no upper limit here.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource " + name() + ": PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    Voice v;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.startFrame = Time::frameCount();
    v.id = NextVoiceId();
    oneShots_.push_back(std::move(v));
    startedOnce_ = true;
    Record(*clip, true, volumeScale);
}

bool AudioSource::isPlaying() const { return !paused_ && (mainActive_ || !oneShots_.empty()); }

// A paused source returns at once, so its delay stands still as well as its positions. Speed is
// |pitch|, so a negative pitch also moves forward.
bool AudioSource::Advance(double dt, long frame) {
    if (paused_) return false;
    bool delayedStart = false;
    double rate = std::fabs(static_cast<double>(pitch_));
    // A sound started in this frame is not charged for dt, which covers time from before it began.
    if (mainActive_ && main_.startFrame != frame) {
        double step = dt;
        if (main_.delay > 0.0) {
            main_.delay -= step;
            if (main_.delay > kEndEpsilon) {
                step = 0.0;
            } else {
                // The part of the step beyond the delay goes to the sound. With 0.05 s left and a
                // step of 0.08 s, the delay becomes -0.03, and the clip starts 0.03 s in at pitch
                // 1.
                step = -main_.delay;
                main_.delay = 0.0;
                delayedStart = true;
            }
        }
        main_.position += step * rate;
        double length = main_.clip ? main_.clip->length : 0.0;
        if (main_.position + kEndEpsilon >= length) {
            if (loop_ && length > 0.0) {
                // Keeps the overshoot so loops stay in time: position 2.3 in a 1 s clip becomes
                // 0.3. A position within the slack below the end survives fmod unchanged, so the
                // next line wraps it to 0.
                main_.position = std::fmod(main_.position, length);
                if (main_.position + kEndEpsilon >= length) main_.position = 0.0;
            } else if (!loop_) {
                mainActive_ = false;
                main_ = Voice{};
            }
        }
    }
    for (auto& v : oneShots_)
        if (v.startFrame != frame) v.position += dt * rate;
    // Each one-shot is measured against its own clip, which PlayOneShot guarantees is not null.
    // The source's loop setting plays no part.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) {
                                       return v.startFrame >= 0 && v.position + kEndEpsilon >= v.clip->length;
                                   }),
                    oneShots_.end());
    return delayedStart;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Playback is dropped, not held, so enabling the source again starts the clip from the beginning,
// and only when playOnAwake_ is set.
void AudioSource::OnDisable() { Stop(); }

AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                          float volume) {
    if (!clip) {
        Debug::LogWarning("AudioSource: PlayClipAtPoint without a clip");
        return nullptr;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    // Set before Play, whose event handlers can run any code. Run then destroys the object once
    // its voices are gone, which also happens after an early Stop.
    source->destroyWhenDone_ = true;
    if (source->isActiveAndEnabled()) {
        source->Play();
    } else {
        // Inside a scene build the object wakes later: it plays then.
        source->SetPlayOnAwake(true);
    }
    return source;
}

}  // namespace Platform
