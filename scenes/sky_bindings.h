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
// The test levels' sky: a dome turned to a random theme, sky boxes swapped
// by an area across the road at swapZ, and a lit sign with a colour cycle
// and a scrolling LED board beside it.
void BuildLevelSkyThemes(float swapZ);
// The minimap on the driving display: its camera above the vehicle draws
// the minimap layer into a texture; small corner view and full screen.
void BuildMinimap(Platform::GameObject* cameraRig);
}  // namespace Scenes
