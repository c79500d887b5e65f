#pragma once
// The skills screen of the menu scene.
namespace Platform {
class Transform;
}
class MenuCanvas;

namespace Scenes {

// The skills screen, hidden, and the departments panel's button that opens
// it (build after the departments panel).
void BuildSkillViewPanel(Platform::Transform* root, MenuCanvas* menu);

}  // namespace Scenes
