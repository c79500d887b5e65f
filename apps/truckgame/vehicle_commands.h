#pragma once
// The runner's commands for the player's vehicle:
//   hold gas SECONDS          full throttle for that long (the game runs meanwhile)
//   hold brake SECONDS        full brake
//   hold steer VALUE SECONDS  steering at VALUE (-1 left .. 1 right)
//   hold handbrake SECONDS
//   print-vehicle             a timeline line: the speed the driving display shows
//                             (km/h), gear and position
//   autodrive [SECONDS]       hands the vehicle to its auto-drive (Player::TryStartAI),
//                             waiting up to SECONDS (default 10) for a route spline
//                             in the current chunk; a timeline line "vehicle autodrive".
//                             The auto-drive hands the vehicle back at the end of the
//                             route ("tip 已到达终点，自动驾驶结束"), or where it cannot
//                             go on ("tip 自动驾驶无法继续，请手动驾驶")
#include <string>

namespace TruckGame {

struct ScriptLine;

// Whether the line is one of these commands; checks its arguments (false
// with the reason when they are wrong).
bool IsVehicleCommand(const std::string& command);
bool ParseVehicleCommand(ScriptLine& line, std::string& error);
// Starts a hold (the caller then runs line.seconds of game), or describes the
// vehicle for print-vehicle.
void StartVehicleHold(const ScriptLine& line);
// "speed 12.3 km/h gear 2 at (x, y, z)", or "none" without a player vehicle.
std::string DescribePlayerVehicle();
// The traffic around the player: the NPC car count, the nearest cars with
// their distance, speed and lane, and the nearest junction's lights
// (traffic_commands.cpp).
std::string DescribeTraffic();
// print-crossing: the railway crossing nearest the player's vehicle: its
// distance, state, lamps, gates and train ("none" without one).
std::string DescribeCrossing();
// print-people: the pedestrians around the player: how many walk, stand and
// run, how many are on a crossing, the spawns and despawns so far, the
// nearest three, and the pedestrian heads of the nearest junction.
std::string DescribePeople();
// print-npc-looks: the tractor-trailers in range (the nearest with its
// trailer and plate) and the NPC lamps lit.
std::string DescribeNpcLooks();
// One start request to the player vehicle's auto-drive: whether it runs now.
// heedRoad false: the auto-drive keeps its cruising speed through the
// road's turns and rules (a run that must pass a camera too fast).
bool StartAutoDrive(bool heedRoad = true);

}  // namespace TruckGame
