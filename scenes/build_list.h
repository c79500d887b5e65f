#pragma once
// The game's build list: every scene in build order, by name.
namespace Scenes {

// Registers the scenes with the engine's scene manager (build index order).
void RegisterBuildList();

}  // namespace Scenes
