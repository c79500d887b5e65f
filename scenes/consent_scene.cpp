#include "scenes/consent_scene.h"

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/privacy_canvas.h"
#include "publisher/sdk_manager.h"
#include "scenes/career_bindings.h"
#include "scenes/framework_bindings.h"
#include "scenes/privacy_pop_up_prefab.h"

namespace Scenes {

void BuildConsentScene(Platform::Scene) {
    BindCareer();
    Scenes::BindFramework();
    Platform::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
    // The persistent sound service: the buttons' clicks play through it.
    Platform::GameObject* sound = Platform::GameObject::Create("SoundManager");
    sound->AddComponent<Platform::AudioSource>()->SetPlayOnAwake(false);
    sound->AddComponent<SoundManager>();

    // The popup is open in the scene; with consent already stored the gate
    // leaves in its first start step, before the canvas is ever drawn.
    BWSDKCanvas* sdkCanvas = BuildPrivacyPopUp(nullptr, true);
    sdkCanvas->gameObject()->AddComponent<PrivacyCanvas>();
}

}  // namespace Scenes
