#pragma once
// Sound playback: GameSoundManager plays effects and announcements by name
// ("Sounds/Game/" + name) on its one source and keeps the three sound
// switches of the settings panel; SoundManager is the older persistent
// service for music, positional one-shots and speech; ButtonSfx,
// PlaySfxOnEnable and SoundOpenRandom are its small users.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/audio/audio_source.h"

class GameSoundManager : public Tarn::Template::SingletonComponent<GameSoundManager> {
public:
    GameSoundManager() = default;
    GameSoundManager(const GameSoundManager&) : SingletonComponent<GameSoundManager>() {}

    Platform::Ref<Platform::AudioSource> audioSource;

    static void PlayOneShot(const std::string& soundName);
    static void PlayOneShot(const std::shared_ptr<Platform::AudioClip>& clip);
    static void PlayClip(const std::string& soundName);
    static void PlayClip(const std::shared_ptr<Platform::AudioClip>& clip);
    static void PlayOneShotRandom(const std::vector<std::shared_ptr<Platform::AudioClip>>& clips);

    // Switches: key (1 on, 0 off, default 1), cached after the first read.
    static bool EnvironmentSoundOpen();
    static void SetEnvironmentSoundOpen(bool open);
    static bool VehicleSoundOpen();
    static void SetVehicleSoundOpen(bool open);
    static bool NavigationSoundOpen();
    static void SetNavigationSoundOpen(bool open);
    // The ambient volume scale of the sky package: 0 with the switch off,
    // 0.1 in the cab view, 0.3 otherwise.
    static float AmbientVolumeScale(bool cabView);

    // The clip table (data/Sounds/clip_table.txt): every clip path the game
    // plays with the switch that silences it. A clip of the kind
    // "navigation" plays while NavigationSoundOpen, "vehicle" while
    // VehicleSoundOpen, "environment" while EnvironmentSoundOpen, "ui" while
    // the profile's sound flag is set; a path missing from the table plays.
    // A silenced clip does not start at all (nothing is heard or logged).
    static bool ClipAllowed(const std::string& clipPath);
    // The table's kind of a path ("" when it is not listed).
    static std::string ClipKind(const std::string& clipPath);
    struct ClipRow {
        std::string path, kind, how;
    };
    // The table's rows in file order (read once per engine start).
    static const std::vector<ClipRow>& ClipTable();

    static inline int environmentSoundOpenInt = -1;
    static inline int vehicleSoundOpenInt = -1;
    static inline int navigationSoundOpenInt = -1;
    static void ResetCache() { environmentSoundOpenInt = vehicleSoundOpenInt = navigationSoundOpenInt = -1; }
};

class SoundManager : public Tarn::Template::SingletonComponent<SoundManager> {
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) : SingletonComponent<SoundManager>() {}

    Platform::Ref<Platform::AudioSource> audioSource;
    Platform::Ref<Platform::AudioSource> currentSpeech;
    static inline std::map<std::string, int> map;
    // Music and effects by name are the world configuration hub's clips
    // (SoundClipHub, none without a hub); effects and clicks stay silent
    // while the profile's sound flag is off (ProfileSoundSwitch).

    static void PlayDefaultBGM() { PlayBGM("背景音乐"); }
    static void PlayBGM(const std::string& name);
    static void StopBGM();
    static void PlaySfx(const std::string& name);
    static void PlaySfx(const std::string& name, bool loop);
    static void StopSfx(const std::string& name);
    // Lives the clip's length in real time, whatever the time scale.
    static Platform::AudioSource* PlayClipAtPoint(const std::shared_ptr<Platform::AudioClip>& clip,
                                                  const Platform::Vector3& position, float volume);
    void PlaySpeech(const std::string& name);

    void Start() override;

protected:
    void OnWake() override;
};

// The clip of the buttons' clicks.
inline constexpr const char* kButtonClickClip = "Sounds/UI/click";

class ButtonSfx : public Platform::Behaviour {
public:
    ButtonSfx() = default;
    ButtonSfx(const ButtonSfx&) = default;
    std::shared_ptr<Platform::AudioClip> clip;
    void Start() override;
    void OnClick();
};

class PlaySfxOnEnable : public Platform::Behaviour {
public:
    PlaySfxOnEnable() = default;
    PlaySfxOnEnable(const PlaySfxOnEnable&) = default;
    std::string sfx;
    void OnEnable() override { SoundManager::PlaySfx(sfx); }
};

class SoundOpenRandom : public Platform::Behaviour {
public:
    SoundOpenRandom() = default;
    SoundOpenRandom(const SoundOpenRandom&) = default;
    Platform::Ref<Platform::AudioSource> audioSource;
    float openPer = 10.0f;
    void Start() override;
};
