#pragma once
// The road world's interfaces bound to the trip: the player's vehicle, the
// driving display and the current job. Called by the set-up of every scene
// whose road world drives (the game scene).
namespace Scenes {
void BindWorld();
}
