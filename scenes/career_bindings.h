#pragma once
// The career data's neighbours, bound for a scene: the vehicle catalogue
// (CareerVehicles, and TCVehicleClasses for the orders), the hired drivers (CareerStaffRoster, an empty roster:
// the hiring market is not in the game) and the career menus and shops
// (CareerMenus, CareerShops).

namespace Scenes {

// A scene without the career menu: the menus' stand-ins (nothing shown, the
// stored guide step).
void BindCareer();
// The menu scenes: the live menu's popups, pages and shops.
void BindCareerMenu();

}  // namespace Scenes
