#pragma once
// The passenger modes of the menu scene: the passenger-task map (task and
// free mode) opened from the main menu, the coach task map opened from the
// hub, and the main menu's way into the level mode.
namespace Platform {
class Transform;
}
class MenuCanvas;
class TCMainPanel;

namespace Scenes {

void BuildPassengerModes(Platform::Transform* root, MenuCanvas* menu, TCMainPanel* mainPanel);

}  // namespace Scenes
