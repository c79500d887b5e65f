#pragma once
// The paint shop's scene set-up: the paint projection engine, the decal
// manager, the paint shop page and its entry in the hub, and the watchers
// that keep the shown and the driven truck painted.
#include <string>

#include "platform/core/scene_manager.h"

namespace Platform {
class Transform;
}

namespace Scenes {

// The menu scene: everything under the menu's root canvas.
void BuildPaintShop(Platform::Transform* menuRoot);
// The game scene: the engine and the driven truck's paint.
void BuildTripPaint();

// "CustomisationEditorScene": the editor on its own, reached by no game path:
// the first catalogue truck at the origin, the orbit camera round it, and
// the paint shop's page opened from its "开始涂装" button.
inline const std::string CustomisationEditorSceneName = "CustomisationEditorScene";
void BuildCustomisationEditorScene(Platform::Scene scene);

}  // namespace Scenes
