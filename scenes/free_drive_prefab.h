#pragma once
// The game scene's parts for a drive without an order and for developers:
// opened with no current job, the scene spawns the shown catalogue vehicle
// at the debug start place through a TruckCreater (the trip's start-up
// spawns nothing then); the trip's developer keys are added where they are
// enabled (TripDebugKeys::Enabled).
class GameCreater;

namespace Scenes {
void BuildFreeDriveAndDebugKeys(GameCreater* creater);
}
