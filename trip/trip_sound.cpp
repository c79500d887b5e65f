#include "trip/trip_sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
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

std::shared_ptr<Platform::AudioClip> Clip(const std::string& name) {
    const std::string path = "Sounds/Game/" + name;
    if (auto clip = Platform::Resources::Load<Platform::AudioClip>(path)) return clip;
    return Platform::AudioClip::Create(name, 0.5f);
}

}  // namespace

void TripSound::PlayOneShot(const std::string& name) {
    if (name.empty()) return;
    Source()->PlayOneShot(Clip(name));
}

void TripSound::PlayClip(const std::string& name) {
    Platform::AudioSource* source = Source();
    if (name.empty()) {
        source->Stop();
        return;
    }
    source->SetClip(Clip(name));
    source->Play();
}
