#pragma once
// The paint shop's scene set-up: the paint projection engine, the decal
// manager, the paint shop page and its entry in the hub, and the watchers
// that keep the shown and the driven truck painted.
namespace Platform {
class Transform;
}

namespace Scenes {

// The menu scene: everything under the menu's root canvas.
void BuildPaintShop(Platform::Transform* menuRoot);
// The game scene: the engine and the driven truck's paint.
void BuildTripPaint();

}  // namespace Scenes
