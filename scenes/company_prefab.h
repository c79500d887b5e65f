#pragma once
// The company's screens in the menu scene: the hiring panel and the task
// map's driver and garage panes.
namespace Platform {
class Transform;
}
class MenuCanvas;

namespace Scenes {

void BuildMenuStaffCenter(Platform::Transform* root, MenuCanvas* menu);
// The pay details of a hired driver's finished task, hidden until asked.
void BuildStaffRewardDetailPanel(Platform::Transform* root, MenuCanvas* menu);
// The company panel: registration, changes and the career statistics.
void BuildCompanyInfoPanel(Platform::Transform* root, MenuCanvas* menu);
// The task map's driver list, garage list, driver page and the garage slots
// of a city in use, inside the objects the task map's builder made for them.
void BuildCompanyTaskMapPanes(MenuCanvas* menu);

}  // namespace Scenes

namespace Scenes {

// The company upgrade panel, hidden, and the departments panel's button
// that opens it (build after the departments panel).
void BuildCompanyUpGradePanel(Platform::Transform* root, MenuCanvas* menu);

}  // namespace Scenes
