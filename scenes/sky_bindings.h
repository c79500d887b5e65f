#pragma once
// The sky, the day-night flag and the weather of a scene: the game scene's
// sky with its clock, the weather cycle and the rain and snow around the
// player camera; the menu's sky. One call from each scene builder.
namespace Platform {
class GameObject;
}

namespace Scenes {
// In the game scene, after the camera rig exists.
void BuildGameSky(Platform::GameObject* cameraRig);
void BuildMenuSky();
// The minimap on the driving display: its camera above the vehicle draws
// the minimap layer into a texture; small corner view and full screen.
void BuildMinimap(Platform::GameObject* cameraRig);
}  // namespace Scenes
