#pragma once
// "TransitionScene": the light scene shown between the big scenes while the
// target loads: a progress bar with a truck icon running along it and the
// progress label, driven by TransitionController.
//
// Object tree: Canvas/{Background, Title, Bar, TruckIcon, ProgressText}; the
// controller sits on Canvas, whose width is the truck's run.
#include "platform/core/scene_manager.h"

namespace Scenes {

void BuildTransitionScene(Platform::Scene scene);

}  // namespace Scenes
