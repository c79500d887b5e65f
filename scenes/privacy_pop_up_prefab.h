#pragma once
// The SDK canvas with the privacy consent popup: one call adds it to a scene.
//
//   BWSDKCanvas* sdkCanvas = Scenes::BuildPrivacyPopUp();        // popup open at start
//   BWSDKCanvas* sdkCanvas = Scenes::BuildPrivacyPopUp(nullptr, false);  // opened by PrivacyPopUp::Show
//
// Object tree (paths from the root "BWSDKCanvas"):
//   PrivacyPopUp                                   the popup (shade over the screen)
//   PrivacyPopUp/Pane/{Title, ShowText}            title and notice
//   PrivacyPopUp/Pane/PrivacyLink/Text             "《隐私政策》" (privacy page)
//   PrivacyPopUp/Pane/UserLink/Text                "《用户协议》" (user agreement)
//   PrivacyPopUp/Pane/CancleButton/Text            "不同意": quits the app
//   PrivacyPopUp/Pane/OKButton/Text                "同意": stores consent, closes the popup
#include "platform/core/game_object.h"

class BWSDKCanvas;

namespace Scenes {

// Builds the canvas under parent (a root of the scene being built when
// null) and returns it with its privacyPopUp set; the popup object is
// active when open is set.
BWSDKCanvas* BuildPrivacyPopUp(Platform::Transform* parent = nullptr, bool open = true);

}  // namespace Scenes
