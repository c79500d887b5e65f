#pragma once
// "BSMenuScene": the menu scene. What the start-up leaves running meets it
// here: the SDK start-up manager with the channel adapter and the scene
// changer come along as persistent objects.
//
// Object tree:
//   MenuRoot                 the menu's canvas
//     Background
//     JumpButton             the channel's forum button ("论坛"), made by SDKJumpButtonManager
//   PublicCanvas             the shared top canvas with its popups and tips
//   BWADManager              the advert facade's cool-downs
#include "platform/core/scene_manager.h"

namespace Scenes {

void BuildBSMenuScene(Platform::Scene scene);

}  // namespace Scenes
