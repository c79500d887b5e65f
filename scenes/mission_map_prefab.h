#pragma once
// The older mission map in the menu scene: the job list of a city with its
// tabs and destination chooser, the map of the older city table's cities
// with the route of the selected job, the truck choice, and the start and
// back buttons. Built hidden; the developer pane opens it.
namespace Platform {
class Transform;
}
class MenuCanvas;
class MissionMapPanel;

namespace Scenes {

// The older city tables' manager, the panel under root (hidden) and the
// menu side of the panel's calls, bound while the panel lives.
MissionMapPanel* BuildMissionMap(Platform::Transform* root, MenuCanvas* menu);

}  // namespace Scenes
