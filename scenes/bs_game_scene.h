#pragma once
// "BSGameScene": the game scene a job start asks for. It holds the job
// manager, which reloads the stored job, and a plain canvas naming the
// job; the trip itself is built here by the trip's start-up once it is in
// the build.
#include "platform/core/scene_manager.h"

namespace Scenes {

void BuildBSGameScene(Platform::Scene scene);

}  // namespace Scenes
