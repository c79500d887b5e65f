#pragma once
// The tutorial's widgets as the scenes place them: the talk box along the
// bottom edge, the pointer bubble template, and the menu scene's tutorial
// panel that holds both over a dark backdrop.
#include "platform/core/game_object.h"

class GuideTalkGirl;
class GuideHelpPane;
class MenuGuidePanel;

namespace Scenes {

// The talk box, bottom centre of parent (its text under "TalkBox/TalkText").
GuideTalkGirl* BuildGuideTalkGirl(Platform::Transform* parent);
// The bubble template, inactive.
Platform::GameObject* BuildGuideHelpPaneClone(Platform::Transform* parent);
// The menu's tutorial canvas: backdrop, bubbles and talk box above the
// menu's pages.
MenuGuidePanel* BuildMenuGuidePanel(Platform::Transform* root);

}  // namespace Scenes
