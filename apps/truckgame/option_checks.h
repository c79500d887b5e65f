#pragma once
// Checks of the runner's options and script that must hold before the game
// starts: each failure is one clear message and status 2.
#include <cstdint>
#include <string>
#include <vector>

#include "apps/truckgame/runner.h"

namespace TruckGame {

// A seed is plain decimal digits that fit 32 bits (no sign, no spaces).
bool ParseSeed(const std::string& text, uint32_t& seed);

// The data folder is a folder or can become one (not empty, not a file);
// a script file names a readable file, not a folder. False with the reason.
bool CheckOptions(const Options& options, std::string& error);

// A screenshot goes into a folder that exists (nothing creates it); the
// file itself is not a folder. False with the reason.
bool CheckScreenshotPath(const std::string& path, std::string& error);

// Waits and time-outs longer than the run may last end with the run's time,
// as any other wait that outlasts --max-time does.
void BoundScriptTimes(const Options& options, std::vector<ScriptLine>& script);

}  // namespace TruckGame
