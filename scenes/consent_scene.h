#pragma once
// "ConsentScene" (build index 0): the first scene. It holds the player until
// privacy consent is stored, then loads the loading scene (build index 1).
// The SDK start-up manager starts here and lives for the whole run.
//
// Object tree:
//   SDKManager               creates the channel adapter (VivoSDK), logs in,
//                            maps Menu / Escape / Home to the exit dialog; persistent
//   BWSDKCanvas              the SDK canvas with the consent gate (PrivacyCanvas)
//     PrivacyPopUp           open at start: "同意" stores consent, "不同意" quits
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string ConsentSceneName = "ConsentScene";

void BuildConsentScene(Platform::Scene scene);

}  // namespace Scenes
