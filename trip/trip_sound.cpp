#include "trip/trip_sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "framework/sound/game_sound_manager.h"

namespace {

// The game's sound manager's source when the scene has one, else a source of
// its own.
Platform::AudioSource* Source() {
    if (GameSoundManager* manager = GameSoundManager::Instance(); manager && manager->audioSource)
        return manager->audioSource.get();
    Platform::GameObject* go = Platform::GameObject::Find("GameSound");
    if (!go) go = Platform::GameObject::Create("GameSound");
    auto* source = go->GetComponent<Platform::AudioSource>();
    return source ? source : go->AddComponent<Platform::AudioSource>();
}

// The clip of a name; none (with a log line) when its file is missing.
std::shared_ptr<Platform::AudioClip> Clip(const std::string& name) {
    return Platform::AudioClip::Load("Sounds/Game/" + name);
}

// False while the clip table's sound switch for the name is off.
bool Allowed(const std::string& name) { return GameSoundManager::ClipAllowed("Sounds/Game/" + name); }

}  // namespace

void TripSound::PlayOneShot(const std::string& name) {
    if (name.empty() || !Allowed(name)) return;
    if (auto clip = Clip(name)) Source()->PlayOneShot(clip);
}

void TripSound::PlayClip(const std::string& name) {
    if (!name.empty() && !Allowed(name)) return;  // silenced: what plays goes on
    Platform::AudioSource* source = Source();
    if (name.empty()) {
        source->Stop();
        return;
    }
    auto clip = Clip(name);
    if (!clip) {
        source->Stop();
        return;
    }
    source->SetClip(clip);
    source->Play();
}
