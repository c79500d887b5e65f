#pragma once
// The developer's panes, built only where the developer switch allows
// (devtools/developer_mode.h).
namespace Platform {
class Transform;
}

namespace Scenes {
// In the settings pane: the "开发者模式" switch; beside the menu, the cheat and
// advert test buttons it shows and hides. Nothing without the developer tools.
void BuildMenuDeveloperPanes(Platform::Transform* menuRoot, Platform::Transform* settingsPane);
// Over the driving display, when developer mode is on: the frame-time label
// and the cheat buttons.
void BuildGameDeveloperPanes();
}  // namespace Scenes
