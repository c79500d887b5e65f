#pragma once
// The runner's fingers on the screen: a finger goes down on a control and
// stays there while the game runs, so that pedals, steering buttons and the
// wheel can be held as a player holds them (several at once, one finger
// each):
//   touch-down PATH           a finger goes down at the centre of the object
//                             at PATH and stays (failing when PATH is not shown)
//   touch-move PATH DX DY     that finger slides by DX, DY pixels (X to the
//                             right, Y down, as on a screenshot) over 6 frames
//   touch-up PATH             that finger lifts where it is
//   touch-hold PATH SECONDS   down, the game runs SECONDS, up
//   touch-pinch PATH DX       two fingers go down 60 pixels left and right of
//                             PATH's centre, move DX pixels further apart
//                             (together when negative) over 6 frames and lift
// Each finger reaches the event system (the controls) and the touch input
// (the photo camera) alike.
//   tilt X                    the phone leans: the tilt sensor reads X (-1 left
//                             .. 1 right, in g) across the screen until told
//                             otherwise ("tilt 0" lies it level)
//   print-camera              a timeline line: the view the player sees,
//                             in the menu the showroom's ("showroom orbit
//                             ShowPoint yaw 150 pitch 10 fov 60", "showroom
//                             focus HoodAnchor fov 60"); in a drive
//                             "chase", "cab", "wheel", "top" or "photo", with
//                             the game's camera index
//                             ("camera cab index 1"), "none" without a camera
#include <string>

namespace TruckGame {

struct ScriptLine;

bool IsTouchCommand(const std::string& command);
std::string DescribeCamera();
// Checks the arguments; line.seconds is the hold's time.
bool ParseTouchCommand(ScriptLine& line, std::string& error);
// The PATH of a touch line.
std::string TouchPath(const ScriptLine& line);
// Puts the finger down; false (with the reason) when PATH is not shown or a
// finger is already on it.
bool TouchDown(const std::string& path, std::string& error);
// One step of a slide: the finger on PATH moves by (dx, dy) screen pixels
// from the bottom left; false when no finger is on PATH.
bool TouchMoveBy(const std::string& path, float dx, float dy, std::string& error);
bool TouchUp(const std::string& path, std::string& error);
// The two fingers of a pinch on PATH: down, one step apart by dx, up.
bool PinchDown(const std::string& path, std::string& error);
bool PinchMoveBy(const std::string& path, float dx, std::string& error);
bool PinchUp(const std::string& path, std::string& error);
// The slide of a touch-move line, in screen pixels from the bottom left.
void TouchMoveDelta(const ScriptLine& line, float& dx, float& dy);
// The sensor reading of a tilt line.
void Tilt(const ScriptLine& line);
// Every finger lifts (end of a run).
void LiftAllFingers();

}  // namespace TruckGame
