#pragma once
// The company's screens in the menu scene: the hiring panel.
namespace Platform {
class Transform;
}
class MenuCanvas;

namespace Scenes {

void BuildMenuStaffCenter(Platform::Transform* root, MenuCanvas* menu);

}  // namespace Scenes
