#pragma once
// The level mode's scenes: the title page "Menu" with its level list, and
// the level scenes (one builder; the level played comes from the list).
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string LevelTitleSceneName = "Menu";
inline const std::string LevelTownSceneName = "BusLevelTown";
inline const std::string LevelHarbourSceneName = "BusLevelHarbour";

void BuildLevelTitleScene(Platform::Scene scene);
void BuildLevelScene(Platform::Scene scene);

}  // namespace Scenes
