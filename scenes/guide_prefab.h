#pragma once
// The tutorial's widgets as the scenes place them: the talk box along the
// bottom edge, the pointer bubble template, and the menu scene's tutorial
// panel that holds both over a dark backdrop.
#include "platform/core/game_object.h"

class GuideTalkGirl;
class GuideHelpPane;
class MenuGuidePanel;
class GameGuidePanel;
class GuidePane;
class GameCanvas;
class MenuCanvas;
class StoryPanel;

namespace Scenes {

// The talk box, bottom centre of parent (its text under "TalkBox/TalkText").
GuideTalkGirl* BuildGuideTalkGirl(Platform::Transform* parent);
// The bubble template, inactive.
Platform::GameObject* BuildGuideHelpPaneClone(Platform::Transform* parent);
// The menu's tutorial canvas: backdrop, bubbles and talk box above the
// menu's pages.
MenuGuidePanel* BuildMenuGuidePanel(Platform::Transform* root);
// The menu canvas's story pages (hidden until shown).
StoryPanel* BuildStoryPanel(Platform::Transform* root, MenuCanvas* menu);
// The game scene's in-drive tutorial over the driving display (built after
// the drive HUD, whose controls it points at), with the seat-belt control it
// brings onto the HUD and the object that opens it at the first order.
GameGuidePanel* BuildGameGuidePanel(GameCanvas* canvas);
// The scripted first mission's controls walkthrough and its fly-over
// cameras, over the driving display; built only while the first-mission
// switch is on (nothing otherwise).
GuidePane* BuildGuidePane(GameCanvas* canvas);

}  // namespace Scenes
