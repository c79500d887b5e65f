#pragma once
// The menu scene's shell around the career hub: the top bar with the
// player's money, premium currency and level; the settings panel with its
// rows; the departments, the hiring panel and the free gifts that the hub's
// buttons open; the hub's show area (the intro logo, the entry panel into
// regions, the first-naming panel, the list switcher and the main menu
// panel); and the page stack that takes the back key.
namespace Platform {
class Transform;
}
class MenuCanvas;
class TruckFactoryPanel;
class TCMainPanel;

namespace Scenes {

void BuildMenuTopPanel(Platform::Transform* root, MenuCanvas* menu);
void BuildMenuSettings(Platform::Transform* root, MenuCanvas* menu);
void BuildMenuDepartments(Platform::Transform* root, MenuCanvas* menu);
void BuildMenuDailyMissions(Platform::Transform* root, MenuCanvas* menu);
void BuildMenuGifts(Platform::Transform* root, MenuCanvas* menu);
void BuildHubShowArea(TruckFactoryPanel* hub, MenuCanvas* menu);
TCMainPanel* BuildMenuMainPanel(Platform::Transform* root, MenuCanvas* menu);

}  // namespace Scenes
