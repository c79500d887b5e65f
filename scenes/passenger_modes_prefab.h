#pragma once
// The passenger modes of the menu scene: the passenger-task map (task and
// free mode) opened from the main menu, the coach task map, and the main
// menu's way into the level mode; the bus-line page leads to the coach map
// and to the main menu.
namespace Platform {
class Transform;
}
class MenuCanvas;
class TCMainPanel;

namespace Scenes {

void BuildPassengerModes(Platform::Transform* root, MenuCanvas* menu, TCMainPanel* mainPanel);

}  // namespace Scenes
