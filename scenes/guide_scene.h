#pragma once
// "GuideScene": the intro a new career's first start plays between the
// loading screen and the menu (pictures with their caption, the welcome
// lines, a short loading bar). GuideSceneChoice is the loading screen's way
// out: the intro once for a new career, the menu otherwise.
//
// Object tree: GuideCanvas/{Pictures/<picture>..., Caption, BlackView,
// TalkBox, GuideLoading}.
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string GuideSceneName = "GuideScene";

void BuildGuideScene(Platform::Scene scene);

// True for a career not begun yet (tutorial step 0, no company name) whose
// intro has not been chosen before; choosing it stores that.
bool TakeIntroForNewCareer();
// Leaves the loading screen: the intro when TakeIntroForNewCareer, else the menu.
void LeaveLoadingScreen();

}  // namespace Scenes
