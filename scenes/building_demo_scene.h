#pragma once
// "BuildingDemo": the strip world laid between the test mode's two cities,
// the camera flown along it while the pieces stream in ahead of it and out
// behind it; the curved-world values switch at the highway's two ends.
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {
inline const std::string BuildingDemoSceneName = "BuildingDemo";
void BuildBuildingDemoScene(Platform::Scene scene);
}  // namespace Scenes
