/*
 * Plays the game's sounds and decides whether each may start. For GameSoundManager, a name becomes
 * a path, the clip table gives the path's kind, the kind picks a switch, and the clip then goes to
 * the single source. SoundManager takes clips from the bound hub, checks the profile's flag for
 * effects, and plays them on short-lived objects of their own. Switch values, table rows and
 * pending loop ids are static, and an engine init hook resets them together.
 */
#include "framework/sound/game_sound_manager.h"

#include "framework/sound/sound_hosts.h"

#include <algorithm>

#include "platform/core/bindings.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

using namespace Platform;

namespace {

std::vector<GameSoundManager::ClipRow>& TableRows() {
    static std::vector<GameSoundManager::ClipRow> rows;
    return rows;
}
bool& TableRead() {
    static bool read = false;
    return read;
}

// The constant exists only so that its initialiser registers the hook. Without the reset, a second
// engine run in one process would keep the first run's switches, rows and loop ids.
const int kResetSwitches = Engine::AddInitHook([] {
    GameSoundManager::ResetCache();
    SoundManager::map.clear();
    TableRows().clear();
    TableRead() = false;
});

// -1 marks a switch not read yet. Later reads use the cache, so a value stored under the key by
// other means goes unseen until ResetCache.
bool ReadSwitch(int& cache, const char* key) {
    if (cache == -1) cache = PlayerPrefs::GetInt(key, 1);
    return cache != 0;
}
// Affects later starts only; a clip already playing is not stopped here.
void WriteSwitch(int& cache, const char* key, bool open) {
    cache = open ? 1 : 0;
    PlayerPrefs::SetInt(key, cache);
    PlayerPrefs::Save();
}

// Null covers both a missing manager and a manager without a source, so callers need one test.
AudioSource* Source() {
    GameSoundManager* m = GameSoundManager::Instance();
    return m ? m->audioSource.get() : nullptr;
}

// Each component type that reaches the two hosts.
const Needs<GameSoundManager, ProfileSoundSwitch> kGameSoundNeeds;
const Needs<SoundManager, SoundClipHub, ProfileSoundSwitch> kSoundNeeds;
const Needs<ButtonSfx, ProfileSoundSwitch> kButtonSfxNeeds;

// Unbound, the flag reads on, as a profile without the setting does.
bool SoundOn() {
    ProfileSoundSwitch* flag = Bindings::Get<ProfileSoundSwitch>();
    return !flag || flag->IsSoundOn();
}

std::shared_ptr<AudioClip> HubClip(const std::string& name) {
    SoundClipHub* hub = Bindings::Get<SoundClipHub>();
    return hub ? hub->Clip(name) : nullptr;
}

}  // namespace

void GameSoundManager::PlayOneShot(const std::string& soundName) {
    if (!Source() || !ClipAllowed("Sounds/Game/" + soundName)) return;
    PlayOneShot(AudioClip::Load("Sounds/Game/" + soundName));
}
// Clips handed over directly skip the table, so the switches apply only to the overload that takes
// a name.
void GameSoundManager::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* s = Source();
    if (s && clip) s->PlayOneShot(clip);
}
void GameSoundManager::PlayClip(const std::string& soundName) {
    if (!Source()) return;
    const std::string path = "Sounds/Game/" + soundName;
    // The early return matters: passing on a null clip would stop the source. An empty name skips
    // the check, so a stop request works whatever the switches say.
    if (!soundName.empty() && !ClipAllowed(path)) return;  // silenced: what plays goes on
    PlayClip(AudioClip::Load(path));
}
void GameSoundManager::PlayClip(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* s = Source();
    if (!s) return;
    if (!clip) {
        s->Stop();
        return;
    }
    s->SetClip(clip);
    s->Play();
}
void GameSoundManager::PlayOneShotRandom(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty()) return;
    // Relies on the integer Range excluding its upper bound: three clips must give 0 to 2.
    PlayOneShot(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

bool GameSoundManager::EnvironmentSoundOpen() { return ReadSwitch(environmentSoundOpenInt, "EnvironmentSoundOpen"); }
void GameSoundManager::SetEnvironmentSoundOpen(bool open) {
    WriteSwitch(environmentSoundOpenInt, "EnvironmentSoundOpen", open);
}
bool GameSoundManager::VehicleSoundOpen() { return ReadSwitch(vehicleSoundOpenInt, "VehicleSoundOpen"); }
void GameSoundManager::SetVehicleSoundOpen(bool open) { WriteSwitch(vehicleSoundOpenInt, "VehicleSoundOpen", open); }
bool GameSoundManager::NavigationSoundOpen() { return ReadSwitch(navigationSoundOpenInt, "NavigationSoundOpen"); }
void GameSoundManager::SetNavigationSoundOpen(bool open) {
    WriteSwitch(navigationSoundOpenInt, "NavigationSoundOpen", open);
}
float GameSoundManager::AmbientVolumeScale(bool cabView) {
    if (!EnvironmentSoundOpen()) return 0.0f;
    return cabView ? 0.1f : 0.3f;
}

const std::vector<GameSoundManager::ClipRow>& GameSoundManager::ClipTable() {
    auto& rows = TableRows();
    if (TableRead()) return rows;
    // Set before loading, so a missing table warns once and is not looked for again at every
    // sound.
    TableRead() = true;
    auto text = Resources::LoadText("Sounds/clip_table");
    if (!text) {
        Debug::LogWarning("GameSoundManager: no clip table (Sounds/clip_table.txt); every clip plays");
        return rows;
    }
    size_t start = 0;
    const std::string& t = text->text;
    int number = 0;
    while (start < t.size()) {
        size_t end = t.find('\n', start);
        if (end == std::string::npos) end = t.size();
        std::string line = t.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number in a warning matches the text file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // A missing first separator also leaves b at npos, so one test catches both cases. For
        // "a/b;ui;once", a is 3 and b is 6, giving "a/b", "ui" and "once". Spaces are not trimmed,
        // and further semicolons stay in the last field.
        size_t a = line.find(';'), b = a == std::string::npos ? a : line.find(';', a + 1);
        if (b == std::string::npos) {
            Debug::LogWarning("GameSoundManager: clip table line " + std::to_string(number) + " has no kind: " + line);
            continue;
        }
        rows.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return rows;
}

// Compares whole paths exactly; when a path is listed twice, the first row wins.
std::string GameSoundManager::ClipKind(const std::string& clipPath) {
    for (const auto& row : ClipTable())
        if (row.path == clipPath) return row.kind;
    return "";
}

// An unrecognised kind plays, just like an unlisted path, so a misspelt kind in the table escapes
// its switch.
bool GameSoundManager::ClipAllowed(const std::string& clipPath) {
    const std::string kind = ClipKind(clipPath);
    if (kind == "navigation") return NavigationSoundOpen();
    if (kind == "vehicle") return VehicleSoundOpen();
    if (kind == "environment") return EnvironmentSoundOpen();
    if (kind == "ui") return SoundOn();
    return true;
}

// ---- SoundManager ----

void SoundManager::OnWake() {
    SingletonComponent<SoundManager>::OnWake();
    audioSource = GetComponent<AudioSource>();
}

void SoundManager::Start() { Object::DontDestroyOnLoad(transform()->root()->gameObject()); }

// Music ignores the profile's flag. Without a hub the current music is left alone.
void SoundManager::PlayBGM(const std::string& name) {
    SoundManager* m = Instance();
    if (!m || !m->audioSource) return;
    SoundClipHub* hub = Bindings::Get<SoundClipHub>();
    if (!hub) return;
    m->audioSource->SetClip(hub->Clip(name));
    if (!m->audioSource->isPlaying()) m->audioSource->Play();
}
void SoundManager::StopBGM() {
    if (SoundManager* m = Instance(); m && m->audioSource) m->audioSource->Stop();
}
void SoundManager::PlaySfx(const std::string& name) {
    auto clip = HubClip(name);
    SoundManager* m = Instance();
    if (clip && SoundOn() && m) PlayClipAtPoint(clip, m->transform()->position(), 1.0f);
}
// Looping is a chain of delayed calls, each pass starting the clip and scheduling the next. If the
// flag is off or the clip is gone when a pass comes due, the chain ends and does not resume by
// itself.
void SoundManager::PlaySfx(const std::string& name, bool loop) {
    auto clip = HubClip(name);
    if (!clip || !SoundOn()) return;
    Camera* cam = Camera::main();
    AudioSource::PlayClipAtPoint(clip, cam ? cam->transform()->position() : Vector3::zero, 1.0f);
    if (!loop) return;
    static int nextId = 0x50000;
    int id = ++nextId;
    // The name is captured by value because the caller's string may be gone when the call fires.
    Tweens::DelayedCall(clip->length, [name] { PlaySfx(name, true); }).SetId(id);
    map[name] = id;
}
// Cancels the next repeat only; the pass being heard plays to its end.
void SoundManager::StopSfx(const std::string& name) {
    auto it = map.find(name);
    if (it == map.end()) return;
    Tweens::Kill(it->second);
    map.erase(it);
}
AudioSource* SoundManager::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                           float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    Object::DontDestroyOnLoad(go);
    go->transform()->SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetSpatialBlend(1.0f);
    s->SetVolume(volume);
    s->Play();
    // The delay counts scaled time, hence the factor: at time scale 0.5 a 2-second clip gets a
    // delay of 1. The floor keeps the delay above zero when time is stopped.
    Object::Destroy(go, clip->length * std::max(Time::timeScale(), 0.01f));
    return s;
}
void SoundManager::PlaySpeech(const std::string& name) {
    Debug::Log("speech = " + name);
    auto clip = AudioClip::Load("Speech/" + name);
    if (!clip) {
        Debug::LogWarning("no speech = " + name);
        return;
    }
    // Reached only once the new clip has loaded, so a missing speech leaves the current one
    // talking.
    if (currentSpeech) Object::Destroy(currentSpeech->gameObject());
    currentSpeech = PlayClipAtPoint(clip, transform()->position(), 1.0f);
}

void ButtonSfx::Start() {
    if (auto* b = GetComponent<Button>()) b->onClick.Add(this, &ButtonSfx::OnClick);
}
// The flag is read at each click, so a change takes effect without binding the button again.
void ButtonSfx::OnClick() {
    SoundManager* m = SoundManager::Instance();
    if (clip && m && SoundOn()) SoundManager::PlayClipAtPoint(clip, m->transform()->position(), 1.0f);
}

void SoundOpenRandom::Start() {
    if (!audioSource) return;
    // Rolled once, at start: openPer is a percentage, so 10 enables the source about one time in
    // ten and 100 always does.
    audioSource->SetEnabled(Random::Range(0.0f, 100.0f) <= openPer);
}
