#pragma once
// The developer's test scenes, started by name (--scene), never from the
// game's menus:
//   "TestMenuScene"    the level and truck drop-downs and the start button,
//                      with buttons to the driving ground and the truck test
//   "TestLevelTrack"   a straight course: the spawn marker, the finish line
//                      at 150 m, the run time and cargo damage, the result
//   "TestLevelSlalom"  the same with a slalom of cones before the finish
//   "TruckTestScene"   the catalogue's current truck spawned stand-alone,
//                      with a crate pushed forward by a button
#include <string>

#include "platform/core/scene_manager.h"

namespace Scenes {

inline const std::string TestMenuSceneName = "TestMenuScene";
inline const std::string TestLevelTrackName = "TestLevelTrack";
inline const std::string TestLevelSlalomName = "TestLevelSlalom";
inline const std::string TruckTestSceneName = "TruckTestScene";

void BuildTestMenuScene(Platform::Scene scene);
void BuildTestLevelTrack(Platform::Scene scene);
void BuildTestLevelSlalom(Platform::Scene scene);
void BuildTruckTestScene(Platform::Scene scene);

}  // namespace Scenes
