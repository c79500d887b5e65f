#pragma once
// The runner's commands for the clock, the sky and the weather:
//   game-time H[:M[:S]]  moves the career clock on to the next such time of day
//                        (the game scene's sky takes it when the scene starts)
//   sky-time H[:M]       sets the live sky's time of day at once
//   weather NAME         the live sky's weather preset NAME, at once
//   print-sky            a timeline line: the sky's time, weather and day or night
//   print-minimap        a timeline line: the minimap's size, zoom, camera
//                        placement and the city names inside its view
//   print-lamps          a timeline line: the roadside lamps built, lit, and
//                        the lens flares shining
#include <string>

#include "apps/truckgame/runner.h"

namespace TruckGame {

bool IsSkyCommand(const std::string& command);
// Checks the line's words; false with the reason.
bool ParseSkyCommand(const ScriptLine& line, std::string& error);
// Runs it; false with the reason (no sky in the scene, no such preset).
bool RunSkyCommand(const ScriptLine& line, std::string& printed, std::string& error);
// Timeline lines when the game scene's night flag changes ("sky night at
// 18:47") and when the player's headlamps follow it ("sky lamps on"); once
// a frame.
void PollSkyTimeline(TimelineWatcher& watcher);
// "18:42 Clear day" (time, preset, night flag), or "none" without a sky.
std::string DescribeSky();
// "full height 300 size 300 pan 0,0 point 2 cities 北京" (or "small ...",
// "cities none"), "none" without a minimap.
std::string DescribeMinimap();
// "12 lamps, 12 lit, 3 flares 0.70 0.41 0.26" (brightest first).
std::string DescribeLamps();

}  // namespace TruckGame
