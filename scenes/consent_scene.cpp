#include "scenes/consent_scene.h"

#include "platform/core/game_object.h"
#include "publisher/bw_sdk_canvas.h"
#include "publisher/privacy_canvas.h"
#include "publisher/sdk_manager.h"
#include "scenes/privacy_pop_up_prefab.h"

namespace Scenes {

void BuildConsentScene(Platform::Scene) {
    Platform::GameObject::Create("SDKManager")->AddComponent<SDKManager>();

    // The popup is open in the scene; with consent already stored the gate
    // leaves in its first start step, before the canvas is ever drawn.
    BWSDKCanvas* sdkCanvas = BuildPrivacyPopUp(nullptr, true);
    sdkCanvas->gameObject()->AddComponent<PrivacyCanvas>();
}

}  // namespace Scenes
