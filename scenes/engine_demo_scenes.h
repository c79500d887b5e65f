#pragma once
// The engine demo scenes, started by name (--scene) and reached by no game
// path:
//   "ChunkWorldDemo"  the whole map with the vehicle at the debug start, a
//                     minimap camera (M toggles its size, R reloads), a
//                     figure beside the origin, the auto-drive on the start
//                     chunk's road and a route test button;
//   "ChunkSampleDemo" one chunk template at a time (previous, next, spawn)
//                     and the 3 x 3 tile grid built three ways;
//   "QuadTreeDemo"    cells in a quad tree: generate, query, time;
//   "PaintingDemo"    the first painted vehicle, a decal shot by a ray and
//                     the decal textures swapped every frame.
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {
inline const std::string ChunkWorldDemoSceneName = "ChunkWorldDemo";
inline const std::string ChunkSampleDemoSceneName = "ChunkSampleDemo";
inline const std::string QuadTreeDemoSceneName = "QuadTreeDemo";
inline const std::string PaintingDemoSceneName = "PaintingDemo";
void BuildChunkWorldDemoScene(Platform::Scene scene);
void BuildChunkSampleDemoScene(Platform::Scene scene);
void BuildQuadTreeDemoScene(Platform::Scene scene);
void BuildPaintingDemoScene(Platform::Scene scene);
}  // namespace Scenes
