#pragma once
// The framework's hosts a scene binds: the world configuration hub's clips
// and the profile's sound flag for the sound players, and the profile's
// driving settings for the settings panel.
namespace Scenes {
// Binds every framework interface; called once by each scene's set-up.
void BindFramework();
}  // namespace Scenes
