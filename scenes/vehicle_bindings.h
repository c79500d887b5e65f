#pragma once
// The vehicle's interfaces bound to the trip and the menus: the trip being
// driven, the driving display's wipers and the menu around the showroom.
// Called by the set-up of every scene that holds vehicle parts (the game
// scene, the menu scenes with their showroom, the driving ground).
namespace Scenes {
void BindVehicle();
}
