#pragma once
// The bus-line mode in the scenes: its data hub in the menu and the game
// scene, the bus-line menu, and the game scene's bus-line trip (start-up,
// stops, passengers, announcements, the bus's driving display and the
// result page).
namespace Platform {
class GameObject;
class Text;
class Transform;
}  // namespace Platform
class GameCanvas;

namespace Scenes {

// The menu's bus-line page and its entry button.
void BuildBusLineMenu(Platform::Transform* root);
// With a current bus-line task, builds its trip into the game scene and
// returns true; the delivery trip's start-up is then not built. The failed
// pane and its message show why a task cannot start.
bool BuildBusLineTrip(GameCanvas* canvas, Platform::GameObject* failed, Platform::Text* message);

}  // namespace Scenes
